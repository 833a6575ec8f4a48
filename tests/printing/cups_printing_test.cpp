// Printing the file list through CUPS, as on a real printer: a scheduler of
// the test's own with a queue that writes PDF, and one that refuses jobs.

#include "support/pdf_text.h"
#include "support/print_scheduler.h"
#include "support/window_fixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>

class CupsPrintingTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        if (!scheduler.whyNot().empty()) GTEST_SKIP() << scheduler.whyNot();
    }
    PrintScheduler scheduler;
};

// The user opens the print dialog, finds the system's printers in it, picks
// the PDF printer and prints a folder of 150 photos.
TEST_F(CupsPrintingTest, TheDialogListsTheSystemsPrintersAndTheJobComesOutWhole)
{
    // Its settings lie in /etc/cups for the time of the test: a name of its own.
    const QString queue = QString("tarvel-pdf-%1").arg(::getpid());
    if (const std::string why = scheduler.addPdfQueue(queue); !why.empty()) GTEST_SKIP() << why;
    ASSERT_EQ(scheduler.addRejectingQueue("tarvel-zweiter"), "");
    for (int i = 1; i <= 148; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Foto_%03d.jpg", i);
        dir.file(name);
    }
    dir.file("Ägypten-Reise.jpg");
    dir.file("Überfahrt.JPG");
    open();
    ASSERT_EQ(listed().size(), 150);

    QStringList offered;
    bool dialogSeen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll.stop();
        dialogSeen = true;
        auto* printers = dialog->findChild<QComboBox*>("printers");
        if (!printers) return dialog->reject();
        for (int i = 0; i < printers->count(); ++i) offered << printers->itemText(i);
        const int row = printers->findText(queue);
        if (row < 0) return dialog->reject();
        printers->setCurrentIndex(row);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    poll.start(50);
    desktop.realPrintDialog = true;
    form->Beenden1->trigger();
    ASSERT_TRUE(dialogSeen);
    EXPECT_TRUE(offered.contains(queue)) << offered.join(", ").toStdString();
    EXPECT_TRUE(offered.contains("tarvel-zweiter")) << offered.join(", ").toStdString();
    ASSERT_TRUE(desktop.boxes.empty()) << desktop.boxes[0].text.toStdString();

    ASSERT_TRUE(scheduler.waitForJobs()) << scheduler.log().right(2000).toStdString();
    const QStringList pdfs = QDir(scheduler.pdfFolder()).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1) << scheduler.log().right(2000).toStdString();
    const QString pdf = QDir(scheduler.pdfFolder()).filePath(pdfs[0]);

    const std::vector<Word> words = wordsOf(pdf);
    ASSERT_GE(words.size(), 3u);
    EXPECT_EQ(words[0].text, "Dateiliste:");
    EXPECT_EQ(words[1].text, QString::fromStdString(dir.path()));
    EXPECT_EQ(words[2].text, QString(82, u'_'));
    EXPECT_EQ(words[0].page, 0);
    QStringList printed;
    int lastPage = 0;
    for (std::size_t i = 3; i < words.size(); ++i) {
        printed << words[i].text;
        EXPECT_GE(words[i].page, lastPage) << "out of order: " << words[i].text.toStdString();
        lastPage = words[i].page;
    }
    EXPECT_EQ(printed, listed());
    // 150 names at 8 points take a second page, and no more.
    EXPECT_EQ(pageCount(pdf), 2);
    EXPECT_EQ(lastPage, 1);
}

// A queue that rejects jobs: the user learns that nothing was printed.
TEST_F(CupsPrintingTest, AJobThePrintSystemRefusesShowsTheErrorBox)
{
    const QString queue = "tarvel-abgelehnt";
    ASSERT_EQ(scheduler.addRejectingQueue(queue), "");
    dir.file("bild.jpg");
    open();
    desktop.printToQueue = queue;
    form->Beenden1->trigger();
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_TRUE(desktop.boxes[0].text.startsWith("Das Drucksystem hat den Druckauftrag abgelehnt: "))
        << desktop.boxes[0].text.toStdString();
    EXPECT_EQ(desktop.boxes[0].icon, tarvel::BoxIcon::Error);
    std::printf("the print system said: %s\n", qPrintable(desktop.boxes[0].text));
}
