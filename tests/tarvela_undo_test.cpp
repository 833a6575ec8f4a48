// Before and after START: the preview, Rückgängig and the progress of long runs.

#include "renaming/errors.h"
#include "support/folder_ops_doubles.h"
#include "support/window_fixture.h"

#include <QProgressDialog>
#include <QTimer>

#include <chrono>
#include <thread>

using namespace tarvel;

namespace {

// Each move takes a while, as on a slow card.
std::function<std::unique_ptr<FolderOps>()> slowFolderOps(std::chrono::milliseconds perMove)
{
    // Each call of the factory makes a new TestFolderOps whose refuse hook sleeps perMove and
    // returns 0; the slow-run tests below still find files renamed, so the run goes on after each
    // delay.
    return [perMove] {
        auto ops = std::make_unique<TestFolderOps>();
        ops->refuse = [perMove](const std::string&, const std::string&) {
            std::this_thread::sleep_for(perMove);
            return 0;
        };
        return ops;
    };
}

}  // namespace

TEST_F(WindowTest, ThePreviewSaysWhatStartWillDo)
{
    // With prefix "x-" and start 1, b.jpg would want x-1.jpg, but the folder made next holds that
    // name.
    for (const char* name : {"b.jpg", "c.jpg", "Tarvel.exe", "x-3.jpg", "d.JPG"}) dir.file(name);
    dir.folder("x-1.jpg");  // a sub-folder holds the name b would get
    open();
    form->Edit1->setText("x-");
    form->SpinEdit1->setText("1");
    // Vorschau1 only fills a table on the desktop double; if a message box appeared instead, the
    // assertion prints its text.
    form->Vorschau1->trigger();
    ASSERT_TRUE(desktop.boxes.empty()) << desktop.boxes[0].text.toStdString();
    ASSERT_EQ(desktop.tables.size(), 1u);
    EXPECT_EQ(desktop.tables[0].first, "Vorschau: " + QString::fromStdString(dir.path()));
    // Rows read "old | new | status" in case-insensitive name order; b.jpg keeps its name and
    // still uses up number 1, so c.jpg gets 2, while Tarvel.exe gets a row but no number.
    EXPECT_EQ(desktop.tables[0].second, (QStringList{
                                            "b.jpg | x-1.jpg | Name vergeben: x-1.jpg",
                                            "c.jpg | x-2.jpg | wird umbenannt",
                                            "d.JPG | x-3.jpg | wird umbenannt",  // x-3 moves on first
                                            "Tarvel.exe | Tarvel.exe | bleibt (Tarv…)",
                                            "x-3.jpg | x-4.jpg | wird umbenannt",
                                        }));
    // Nothing moved, nothing on the window changed.
    EXPECT_TRUE(dir.files().count("b.jpg"));
    EXPECT_EQ(form->StaticText1->text(), "---");
    EXPECT_FALSE(form->Rueckgaengig1->isEnabled());

    // START does just that.
    start();
    // dir.files() maps each name to its content, and each file's content is its first name, so
    // every check reads new name to old name.
    const auto files = dir.files();
    EXPECT_EQ(files.at("b.jpg"), "b.jpg");
    EXPECT_EQ(files.at("x-2.jpg"), "c.jpg");
    EXPECT_EQ(files.at("x-4.jpg"), "x-3.jpg");
    EXPECT_EQ(files.at("x-3.jpg"), "d.JPG");  // its holder had moved on by then

    // In the second preview, Tarvel.exe sorts second after b.jpg, and x-2.jpg is reported as
    // already carrying its target name.
    form->Vorschau1->trigger();
    EXPECT_EQ(desktop.tables.back().second.at(1), "Tarvel.exe | Tarvel.exe | bleibt (Tarv…)");
    EXPECT_TRUE(desktop.tables.back().second.contains("x-2.jpg | x-2.jpg | hat seinen Namen schon"));
}

TEST_F(WindowTest, ThePreviewRefusesWhatStartRefuses)
{
    open();
    form->SpinEdit1->setText("12a");
    desktop.boxes.clear();
    form->Vorschau1->trigger();
    form->Edit1->setText("a/b");
    form->SpinEdit1->setText("1");
    desktop.boxes.clear();
    form->Vorschau1->trigger();
    // Boxes are cleared before each trigger, so takeBoxes sees only the message from that one
    // preview.
    EXPECT_EQ(desktop.takeBoxes(), QStringList{"Der Namensbestandteil darf kein \"/\" enthalten."});
    form->Edit1->setText("a");
    form->SpinEdit1->setText("12a");
    desktop.boxes.clear();
    form->Vorschau1->trigger();
    EXPECT_EQ(desktop.takeBoxes(), QStringList{"'12a' ist kein gültiger Integerwert."});
    // A refused preview opens no table at all.
    EXPECT_TRUE(desktop.tables.empty());
}

TEST_F(WindowTest, UndoPutsTheLastRunBackAlsoFromAnotherFolder)
{
    // Numbered backwards: the run swaps names through parking names, and so does Rückgängig.
    for (const char* name : {"p-01.jpg", "p-02.jpg", "p-03.jpg", "IMG_9.JPG"}) dir.file(name);
    dir.folder("anderswo");
    const auto before = dir.files();
    open();
    form->Edit1->setText("p");
    form->SpinEdit1->setText("-4");
    start();
    ASSERT_NE(dir.files(), before);
    ASSERT_TRUE(form->Rueckgaengig1->isEnabled());

    // Switching to the sub-folder before undoing shows that Rückgängig acts on the folder of the
    // last run, which the message names, and not on the folder now shown.
    form->DirectoryListBox1->setCurrentRow(rowOf(dir / "anderswo"));
    form->Ordnerwaehlen1->trigger();
    ASSERT_EQ(form->FileListBox1->folder(), dir / "anderswo");
    form->Rueckgaengig1->trigger();
    EXPECT_EQ(dir.files(), before);
    EXPECT_EQ(desktop.takeBoxes(), QStringList{"Die letzte Umbenennung in " + QString::fromStdString(dir.path())
                                               + " ist zurückgenommen: 4 Dateien tragen wieder den alten Namen."});
    // StaticText1 counts files named back (4) and StaticText2 counts failures (0); afterwards
    // Rückgängig is disabled again.
    EXPECT_EQ(form->StaticText1->text(), "4");
    EXPECT_EQ(form->StaticText2->text(), "0");
    EXPECT_FALSE(form->Rueckgaengig1->isEnabled());
}

TEST_F(WindowTest, UndoSaysWhatCouldNotGoBackAndWhy)
{
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) dir.file(name);
    open();
    start();  // abc-0, abc-1, abc-2
    // The removed abc-0.jpg and the new b.jpg give two different failures, while c.jpg can still
    // go back.
    std::filesystem::remove(dir / "abc-0.jpg");  // deleted since
    dir.file("b.jpg", "neu");                    // a new file on an old name
    form->Rueckgaengig1->trigger();

    const QStringList boxes = desktop.takeBoxes();
    ASSERT_EQ(boxes.size(), 1);
    // Both failures come in one box, one line each as "new -> old: reason".
    EXPECT_EQ(boxes[0], "Rückgängig in " + QString::fromStdString(dir.path())
                            + ": 2 Dateien konnten nicht zurückbenannt werden:\n"
                              "abc-0.jpg -> a.jpg: Die Datei wurde seitdem verschoben oder gelöscht\n"
                              "abc-1.jpg -> b.jpg: Den alten Namen trägt jetzt eine andere Datei.");
    // abc-1.jpg keeps its content "b.jpg" because the new file with content "neu" holds the old
    // name.
    EXPECT_EQ(dir.files(), (std::map<std::string, std::string>{
                               {"abc-1.jpg", "b.jpg"}, {"b.jpg", "neu"}, {"c.jpg", "c.jpg"}}));
    EXPECT_EQ(form->StaticText1->text(), "1");
    EXPECT_EQ(form->StaticText2->text(), "2");
}

TEST_F(WindowTest, StoppingALongRunLeavesEveryFileUnderOneOfItsNames)
{
    for (int n = 1; n <= 12; ++n) dir.file("IMG_" + std::to_string(100 + n) + ".JPG");
    open();
    // The factory is swapped in after open(), so only the run started below uses the slow moves.
    form->makeFolderOps = slowFolderOps(std::chrono::milliseconds(5));
    // The desktop double stops the run once five files are done.
    desktop.stopAfter = 5;
    form->SpinEdit1->setText("1");
    start();

    // The progress window is started once, with the full total of 12.
    EXPECT_EQ(desktop.progressTotals, std::vector<int>{12});
    const auto files = dir.files();
    ASSERT_EQ(files.size(), 12u);
    for (int n = 1; n <= 12; ++n) {
        const std::string old = "IMG_" + std::to_string(100 + n) + ".JPG";
        // The expected name pads n below 10 with a zero, as the test expects for twelve files.
        const std::string renamed = "abc-" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".jpg";
        EXPECT_EQ(files.count(n <= 5 ? renamed : old), 1u) << n;
    }
    EXPECT_EQ(form->StaticText1->text(), "5");
    EXPECT_EQ(form->StaticText2->text(), "7");
    // Label4 shows the path of the last file renamed before the stop.
    EXPECT_EQ(form->Label4->text().toStdString(), dir / "abc-05.jpg");
    EXPECT_TRUE(desktop.boxes.empty());
}

// The real progress window: it appears on a slow run and its button stops it.
class ProgressOnScreen : public FakeDesktop {
public:
    // Only the progress window comes from QtDesktop; every other desktop call still goes to
    // FakeDesktop.
    std::unique_ptr<Progress> startProgress(QWidget* parent, const QString& text, int total) override
    {
        return QtDesktop().startProgress(parent, text, total);
    }
};

// Sixty files at 25 ms per move take at least 1.5 s, long enough for the real progress window to
// show.
TEST(ProgressWindow, AppearsOnASlowRunAndStopsIt)
{
    KeepCurrentDirectory keep;
    TempFolder dir;
    for (int n = 1; n <= 60; ++n) dir.file("IMG_" + std::to_string(100 + n) + ".JPG");
    std::filesystem::current_path(dir.path());
    ProgressOnScreen desktop;
    // The current directory is set to dir before the form is made, and the files checked
    // afterwards are the ones in dir.
    TForm1 form(desktop);
    form.show();
    form.makeFolderOps = slowFolderOps(std::chrono::milliseconds(25));
    QString label;
    // The watcher re-arms itself every 50 ms until it finds a visible QProgressDialog, then
    // records its label, clicks its "Abbrechen" button and stops polling.
    std::function<void()> watch = [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(widget); progress && progress->isVisible()) {
                label = progress->labelText();
                for (QPushButton* button : progress->findChildren<QPushButton*>())
                    if (button->text() == "Abbrechen") button->click();
                return;
            }
        QTimer::singleShot(50, watch);
    };
    QTimer::singleShot(50, watch);
    // The checks after the click need the run, and the timer watching it, to have happened inside
    // this click.
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);

    EXPECT_TRUE(label.startsWith("Tarvel benennt die Dateien um …\n")) << label.toStdString();
    EXPECT_TRUE(label.contains(" von 60 Dateien")) << label.toStdString();
    const int renamed = form.StaticText1->text().toInt();
    EXPECT_GT(renamed, 0);
    EXPECT_LT(renamed, 60);
    int onDisk = 0;
    // rfind with position 0 tests for the "abc-" prefix, so renamed files on disk must match the
    // counter, and the total of 60 shows no file was lost.
    for (const auto& [name, content] : dir.files()) onDisk += name.rfind("abc-", 0) == 0;
    EXPECT_EQ(onDisk, renamed);
    EXPECT_EQ(dir.files().size(), 60u);
}
