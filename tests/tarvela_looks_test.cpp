// What the window shows, as pixels and as the keyboard meets it: colours that
// reach the file list, texts that fit, row heights, the tab order, the dialogs.

#include "support/window_fixture.h"
#include "widgets/system_colors.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QAbstractButton>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

using namespace tarvel;

namespace {

// How many pixels of a rectangle have this colour, or nearly (smoothed edges).
int pixelsOf(const QImage& image, const QRect& area, const QColor& color, int tolerance = 0)
{
    // Counts pixels whose summed red, green and blue differences are at most the tolerance. With 0
    // only exact matches count; with 250 the smoothed edge pixels of text count too. Both
    // rectangle edges are inclusive, as QRect's bottom() and right() are.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) + std::abs(c.blue() - color.blue())
                 <= tolerance;
        }
    return n;
}

double luminance(const QColor& c)
{
    // Linearises one sRGB channel; the weighted sum below is the relative luminance used for
    // contrast ratios. For grey 0x80, v is about 0.502, and the channel gives about 0.216.
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// Runs a step on the modal dialog a call is about to open.
template <class Dialog>
void onDialog(std::function<void(Dialog&)> step)
{
    // The zero-delay timer fires once the caller's modal dialog runs its own event loop. The step
    // runs once, on the first visible top-level dialog of the given type. If none is visible at
    // that moment, nothing happens.
    QTimer::singleShot(0, [step] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<Dialog*>(widget); dialog && dialog->isVisible()) return step(*dialog);
    });
}

}  // namespace

TEST_F(WindowTest, TheChosenColourIsWhatTheFileListShows)
{
    dir.file("a.jpg");
    dir.file("b.jpg");
    open();
    // The colour command is triggered once before the cases; each case then clicks BitBtn1.
    form->Farben1->trigger();
    // Cancel at first use gives black; then yellow, blue and white.
    const std::pair<std::optional<QColor>, QColor> cases[] = {{std::nullopt, Qt::black},
                                                              {QColor(255, 255, 0), Qt::black},
                                                              {QColor(0, 0, 255), Qt::white},
                                                              {QColor(255, 255, 255), Qt::black}};
    // Each case gives the fake colour dialog one answer, clicks BitBtn1 and grabs the file list's
    // viewport. A cancel counts as black. Every pixel of the empty band must be the chosen colour.
    // The names must be drawn in a contrasting colour: black on black, yellow and white, white on
    // blue.
    for (const auto& [answer, names] : cases) {
        const QColor chosen = answer.value_or(Qt::black);
        desktop.colorAnswers = {answer};
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        const QImage shown = form->FileListBox1->viewport()->grab().toImage();
        // Row index 1 is the second name. The band starts 20 px below its bottom and is 40 px
        // high, so it lies below both names.
        const QRect firstRow = form->FileListBox1->visualRect(form->FileListBox1->model()->index(1, 0));
        const QRect below(0, firstRow.bottom() + 20, shown.width(), 40);
        EXPECT_EQ(pixelsOf(shown, below, chosen), below.width() * below.height()) << chosen.name().toStdString();
        // A tolerance of 250 admits smoothed glyph edges. More than 10 such pixels in the row
        // shows the name was drawn in that colour.
        EXPECT_GT(pixelsOf(shown, firstRow, names, 250), 10) << "names on " << chosen.name().toStdString();
    }
}

TEST_F(WindowTest, OneLineTextsFitTheirControls)
{
    open();
    const std::pair<QLabel*, QString> texts[] = {
        {form->Label1, "---"},
        {form->Label1, "100000"},
        {form->Label2, ">> Anzahl Dateien: im Verzeichnis >>"},
        {form->Label4, "letzter neuer Dateiname nach Umbenennung"},
        {form->Label5, "Umbenennung"},
        {form->Label9, "letzte umbenannte Datei"},
        {form->StaticText1, "---"},
        {form->StaticText2, "100000"},
    };
    for (const auto& [label, text] : texts) {
        // The text's advance in the label's own font is compared with the contents rectangle,
        // which excludes frame and margins. "100000" is a six-digit count.
        const int needed = QFontMetrics(label->font()).horizontalAdvance(text);
        EXPECT_LE(needed, label->contentsRect().width()) << label->objectName().toStdString() << ": " << text.toStdString();
    }
    EXPECT_EQ(form->Label2->text(), ">> Anzahl Dateien: im Verzeichnis >>");
}

TEST_F(WindowTest, RowHeightsOfTheTwoLists)
{
    dir.folder("a");
    dir.folder("b");
    dir.file("x.jpg");
    dir.file("y.jpg");
    open();
    QListWidget* folders = form->DirectoryListBox1;
    ASSERT_GE(folders->count(), 3);
    // The distance between the tops of consecutive rows is the row height: 16 px in the folder
    // list, measured on rows 1 and 2, and 13 px in the file list.
    EXPECT_EQ(folders->visualItemRect(folders->item(2)).top() - folders->visualItemRect(folders->item(1)).top(), 16);
    const QAbstractItemModel* files = form->FileListBox1->model();
    EXPECT_EQ(form->FileListBox1->visualRect(files->index(1, 0)).top()
                  - form->FileListBox1->visualRect(files->index(0, 0)).top(),
              13);
}

TEST_F(WindowTest, TabFromTheStatusBarGoesOnToTheSpinEdit)
{
    open();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_EQ(QApplication::focusWidget(), form->StatusBar1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->SpinEdit1);
    form->StatusBar1->setFocus();
    // From the status bar, Shift+Tab must lead back to Edit1, the mirror of Tab leading on to
    // SpinEdit1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
}

TEST_F(WindowTest, TheNamePartHasNoLengthLimit)
{
    open();
    // 40000 characters is more than QLineEdit's default maxLength of 32767. The full length comes
    // back only if that limit was raised.
    const QString longText(40000, u'x');
    form->Edit1->setText(longText);
    EXPECT_EQ(form->Edit1->text().size(), longText.size());
}

TEST_F(WindowTest, GreyTextsAreReadableOnTheWindowColour)
{
    open();
    const QImage shown = form->ClientArea->grab().toImage();
    const QColor background = shown.pixelColor(5, 300);  // left of the labels, nothing drawn there
    EXPECT_EQ(background, QColor(0xE3, 0xE3, 0xE3));
    // Contrast ratio of the background against grey 0x80. With luminances of about 0.768 for 0xE3
    // and 0.216 for 0x80, (0.818) / (0.266) is about 3.07, which passes the 3.0 bound.
    const double contrast = (luminance(background) + 0.05) / (luminance(QColor(0x80, 0x80, 0x80)) + 0.05);
    EXPECT_GT(contrast, 3.0);
}

// The real dialogs: the font dialog opens on the font the program prints
// with, and custom colours count only when the colour dialog says OK.
TEST_F(WindowTest, TheFontDialogOpensOnThePrintFont)
{
    open();
    QtDesktop real;
    // Copies the print font and colour, because chooseFont writes the choice back into the
    // references passed to it.
    QFont font = form->FontDialog1.Font;
    QColor color = form->FontDialog1.Color;
    QString opened;
    int size = 0;
    onDialog<QFontDialog>([&](QFontDialog& dialog) {
        opened = dialog.currentFont().family();
        size = dialog.currentFont().pointSize();
        dialog.accept();
    });
    // The dialog must open on Liberation Sans at 8 pt. Accepting it unchanged leaves the family
    // and size as they were.
    EXPECT_TRUE(real.chooseFont(form.get(), font, color));
    EXPECT_EQ(opened, "Liberation Sans");
    EXPECT_EQ(size, 8);
    EXPECT_EQ(font.family(), form->FontDialog1.Font.family());
    EXPECT_EQ(font.pointSize(), 8);
}

TEST_F(WindowTest, ACustomColourAddedBeforeCancelIsGone)
{
    open();
    QtDesktop real;
    // Custom colour slot 0 belongs to QColorDialog, not to one dialog, so it carries over between
    // tests. Its value is saved here and restored at the end.
    const QColor before = QColorDialog::customColor(0);
    QColor color = Qt::black;
    onDialog<QColorDialog>([](QColorDialog& dialog) {
        QColorDialog::setCustomColor(0, QColor(12, 34, 56));
        dialog.reject();
    });
    // The step sets slot 0 while the dialog is open. After a reject, slot 0 must be back to its
    // old value; after an accept, the new value stays.
    EXPECT_FALSE(real.chooseColor(form.get(), color));
    EXPECT_EQ(QColorDialog::customColor(0), before);

    onDialog<QColorDialog>([](QColorDialog& dialog) {
        QColorDialog::setCustomColor(0, QColor(12, 34, 56));
        dialog.accept();
    });
    EXPECT_TRUE(real.chooseColor(form.get(), color));
    EXPECT_EQ(QColorDialog::customColor(0), QColor(12, 34, 56));
    QColorDialog::setCustomColor(0, before);
}

// Where letter case counts, a lower-cased path names another folder.
TEST_F(WindowTest, TheLastNewNameShowsTheFolderAsItIs)
{
    dir.folder("DCIM");
    dir.file("DCIM/IMG_1.JPG");
    open();
    // The capitalised folder is selected and opened before the run, so the new names are made
    // inside it.
    form->DirectoryListBox1->setCurrentRow(rowOf(dir / "DCIM"));
    form->Ordnerwaehlen1->trigger();
    start();
    // Label4 must show the path with the folder's capitals intact, and a file must exist at
    // exactly that path.
    EXPECT_EQ(form->Label4->text().toStdString(), dir / "DCIM/abc-0.jpg");
    EXPECT_TRUE(std::filesystem::exists(form->Label4->text().toStdString()));
}

// The printout has no page range: the print dialog offers none, also after
// its options are opened.
TEST_F(WindowTest, ThePrintDialogOffersNoPageRange)
{
    open();
    QtDesktop real;
    QPrinter printer;
    QStringList offered;
    onDialog<QPrintDialog>([&](QPrintDialog& dialog) {
        // Opens the options section through any button captioned in English or German, then clicks
        // the print-range control if there is one. After that it collects every named range widget
        // that is visible and enabled; the list must stay empty.
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            if (button->text().contains("Options") || button->text().contains("Optionen")) button->click();
        if (auto* range = dialog.findChild<QAbstractButton*>("printRange")) range->click();
        for (const char* name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit"})
            if (auto* widget = dialog.findChild<QWidget*>(name); widget && widget->isVisible() && widget->isEnabled())
                offered << name;
        dialog.reject();
    });
    // Rejecting the dialog makes choosePrinter return false, and the printer keeps its default
    // AllPages range.
    EXPECT_FALSE(real.choosePrinter(form.get(), printer));
    EXPECT_TRUE(offered.isEmpty()) << offered.join(", ").toStdString();
    EXPECT_EQ(printer.printRange(), QPrinter::AllPages);
}
