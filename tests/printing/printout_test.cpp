// "Datei-Liste drucken" through the real window into a real PDF file, read
// back with pdftotext -bbox.

#include "support/window_fixture.h"

#include "support/pdf_text.h"

#include <QFile>
#include <QProcess>

class PrintoutTest : public WindowTest {
protected:
    QString pdf() const { return QString::fromStdString(dir / "liste.pdf"); }
    void print()
    {
        desktop.printToPdf = pdf();
        form->Beenden1->trigger();
    }
    const Word* find(const std::vector<Word>& words, const QString& text) const
    {
        for (const Word& w : words)
            if (w.text == text) return &w;
        return nullptr;
    }
};

TEST_F(PrintoutTest, HeadingRuleAndNamesAtTheirPlaces)
{
    // 61 names at 10 points fill the first A4 page exactly: no empty page after them.
    dir.folder("Fotos");
    for (int i = 0; i < 61; ++i) dir.file("Fotos/bild" + std::to_string(100 + i) + ".jpg");
    open();
    form->FileListBox1->goTo(dir / "Fotos");
    QFont font("Arial");
    font.setPointSize(10);
    font.setBold(true);
    form->FontDialog1.Font = font;
    form->FontDialog1.Color = QColor(0, 0, 255);
    print();
    ASSERT_TRUE(desktop.boxes.empty()) << desktop.boxes[0].text.toStdString();

    const std::vector<Word> words = wordsOf(pdf());
    const double p = 4;
    const Word* heading = find(words, "Dateiliste:");
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(heading->x, 20.0, 0.1);
    EXPECT_NEAR(heading->y, 20.0, 0.1);
    EXPECT_NE(find(words, QString::fromStdString(dir / "Fotos")), nullptr);
    const Word* rule = find(words, QString(82, u'_'));
    ASSERT_NE(rule, nullptr);
    EXPECT_NEAR(rule->y, 20.0 + p, 0.1);
    const Word* first = find(words, "bild100.jpg");
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->y, 20.0 + 4 * p, 0.1);
    EXPECT_NEAR(first->x, 20.0, 0.1);
    const Word* last = find(words, "bild160.jpg");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->page, 0);
    EXPECT_NEAR(last->y, 276.0, 0.1);
    EXPECT_EQ(pageCount(pdf()), 1);
    // The printout takes the font's face, not its bold style.
    QProcess fonts;
    fonts.start("pdffonts", {pdf()});
    fonts.waitForFinished();
    const QString fontList = QString::fromUtf8(fonts.readAllStandardOutput());
    EXPECT_TRUE(fontList.contains("LiberationSans ")) << fontList.toStdString();
    EXPECT_FALSE(fontList.contains("Bold")) << fontList.toStdString();

    // One more name starts a second page at its top line.
    dir.file("Fotos/bild161.jpg");
    form->FileListBox1->readAgain();
    print();
    const std::vector<Word> again = wordsOf(pdf());
    const Word* overflow = find(again, "bild161.jpg");
    ASSERT_NE(overflow, nullptr);
    EXPECT_EQ(overflow->page, 1);
    EXPECT_NEAR(overflow->y, 20.0, 0.1);
    EXPECT_EQ(pageCount(pdf()), 2);
}

TEST_F(PrintoutTest, AnEmptyFolderPrintsHeadingAndRuleOnOnePage)
{
    open();
    print();
    const std::vector<Word> words = wordsOf(pdf());
    ASSERT_EQ(words.size(), 3u);  // "Dateiliste:", the folder, the rule
    EXPECT_EQ(words[1].text, QString::fromStdString(dir.path()));
    EXPECT_NEAR(words[2].y, 20.0 + 3, 0.1);  // the initial font: 8 points, p = 3
    EXPECT_EQ(pageCount(pdf()), 1);
}

TEST_F(PrintoutTest, CancellingThePrintDialogPrintsNothing)
{
    dir.file("a.jpg");
    open();
    form->Beenden1->trigger();
    EXPECT_EQ(desktop.printDialogs, 1);
    EXPECT_FALSE(QFile::exists(pdf()));
    EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(PrintoutTest, APrinterThatCannotBeUsedShowsTheErrorBox)
{
    open();
    desktop.printToPdf = QString::fromStdString(dir / "fehlt/liste.pdf");
    form->Beenden1->trigger();
    EXPECT_EQ(desktop.takeBoxes(), QStringList{"Der Drucker kann nicht benutzt werden."});
}

// p = 4 gives characters 3.3 mm high at any resolution: the box of a word is
// one line of Liberation Sans (ascent and descent, 1.117 of its height).
TEST_F(PrintoutTest, CharactersAreAsHighAtEveryResolution)
{
    dir.file("bild.jpg");
    open();
    QFont font("Arial");
    font.setPointSize(10);
    form->FontDialog1.Font = font;
    std::vector<double> heights;
    for (const int dpi : {1200, 600}) {
        form->Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        form->Printer->setResolution(dpi);
        print();
        const std::vector<Word> words = wordsOf(pdf());
        const Word* name = find(words, "bild.jpg");
        ASSERT_NE(name, nullptr) << dpi;
        heights.push_back(name->height);
    }
    EXPECT_NEAR(heights[0], 3.3 * 1.117, 0.15);
    EXPECT_NEAR(heights[1], heights[0], 0.05);
}

// A printer whose printable area is the whole sheet: Qt's own margins must
// not move the printout, and the first page holds 82 names at 8 points.
TEST_F(PrintoutTest, ThePageIsThePrintersPrintableArea)
{
    for (int i = 0; i < 83; ++i) dir.file("bild" + std::to_string(100 + i) + ".jpg");
    open();
    desktop.pdfPage = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));
    print();
    const std::vector<Word> words = wordsOf(pdf());
    const Word* heading = find(words, "Dateiliste:");
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(heading->x, 20.0, 0.1);
    EXPECT_NEAR(heading->y, 20.0, 0.1);
    const Word* last = find(words, "bild181.jpg");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->page, 0);
    EXPECT_NEAR(last->y, 275.0, 0.1);
    const Word* next = find(words, "bild182.jpg");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->page, 1);
}
