// Window colour, the colour button and the print font.

#include "support/window_fixture.h"
#include "widgets/system_colors.h"

#include <QMenu>

using namespace tarvel;

class ColourTest : public WindowTest {
protected:
    // These read the colours back from the palettes: the file names' text, the list background and
    // the window of the client area.
    QColor fileNames() const { return form->FileListBox1->palette().color(QPalette::Text); }
    QColor fileListBackground() const { return form->FileListBox1->palette().color(QPalette::Base); }
    QColor window() const { return form->ClientArea->palette().color(QPalette::Window); }
    // Checks that all five labels keep their purple text, whatever window colour was chosen.
    void expectPurpleLabels() const
    {
        for (QWidget* label : std::initializer_list<QWidget*>{form->Label1, form->Label2, form->Label3, form->Label4,
                                                              form->Label5})
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x80))
                << label->objectName().toStdString();
    }
};

TEST_F(ColourTest, FileNamesTakeTheContrastOfTheChosenColour)
{
    open();
    // Shows the colour button, which stays hidden until this command runs.
    form->Farben1->trigger();
    // The S values listed here equal 61·R + 174·G + 21·B; red, for example, gives 61·255 = 15555.
    // Names are expected black from 32768 up and white below it.
    const std::pair<QColor, QColor> cases[] = {
        {QColor(255, 255, 255), Qt::black},  // S = 65280
        {QColor(128, 128, 128), Qt::black},  // clGray: S = 32768, exactly the threshold
        {QColor(127, 127, 127), Qt::white},  // S = 32512
        {QColor(255, 0, 0), Qt::white},      // S = 15555
        {QColor(0, 255, 0), Qt::black},      // S = 44370
        {QColor(0, 0, 255), Qt::white},      // S = 5355
        {QColor(255, 255, 0), Qt::black},    // S = 59925
        {QColor(255, 0, 255), Qt::white},    // clFuchsia: S = 20910
        {QColor(128, 0, 128), Qt::white},    // purple: the labels stay purple on it
    };
    for (const auto& [chosen, names] : cases) {
        // Each click uses the next answer the fake desktop holds for the colour dialog. The window
        // and the list background both take the chosen colour.
        desktop.colorAnswers = {chosen};
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(window(), chosen);
        EXPECT_EQ(fileListBackground(), chosen);
        EXPECT_EQ(fileNames(), names) << chosen.name().toStdString();
        expectPurpleLabels();
    }
    // Controls with colours of their own keep them.
    EXPECT_EQ(form->Label1->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(form->Edit1->palette().color(QPalette::Text), QColor(0, 0, 0));
}

TEST_F(ColourTest, CancelAtFirstUseGivesBlackWithWhiteNames)
{
    open();
    form->Farben1->trigger();
    // No colour answer is queued, so the dialog is cancelled. The expected black is the colour the
    // dialog is first offered.
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(window(), QColor(Qt::black));
    EXPECT_EQ(fileListBackground(), QColor(Qt::black));
    EXPECT_EQ(fileNames(), QColor(Qt::white));
    expectPurpleLabels();
}

TEST_F(ColourTest, BothCommandsShareTheLastConfirmedColour)
{
    open();
    form->Farben1->trigger();
    desktop.colorAnswers = {QColor(255, 0, 0)};
    // The font command also asks for a colour, and red is confirmed there. The click below then
    // has no answer left, so it is cancelled.
    form->Schriftwaehlen1->trigger();
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);  // cancelled: red stands
    // The colour dialog is first offered black and then the red just confirmed, so both commands
    // preset it with the last confirmed colour.
    EXPECT_EQ(desktop.colorsOffered, (std::vector<QColor>{Qt::black, QColor(255, 0, 0)}));
    EXPECT_EQ(window(), QColor(255, 0, 0));

    desktop.colorAnswers = {QColor(0, 0, 255)};
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    // With no answers left, the font command only shows which colour it presets: the blue
    // confirmed through the button.
    form->Schriftwaehlen1->trigger();
    EXPECT_EQ(desktop.colorsOffered.back(), QColor(0, 0, 255));
}

TEST_F(ColourTest, ThePrintFont)
{
    open();
    EXPECT_EQ(form->FontDialog1.Font.family(), "Liberation Sans");  // what stands in for MS Sans Serif
    EXPECT_EQ(form->FontDialog1.Font.pointSize(), 8);

    // Cancel in both dialogs: the colour is still the colour dialog's.
    form->FontDialog1.Color = Qt::gray;
    // Nothing is queued, so both dialogs are cancelled, and the gray set above gives way to the
    // colour dialog's black.
    form->Schriftwaehlen1->trigger();
    EXPECT_EQ(form->FontDialog1.Color, QColor(Qt::black));
    EXPECT_EQ(form->FontDialog1.Font.family(), "Liberation Sans");  // what stands in for MS Sans Serif

    // OK in both: the font dialog's own colour wins where it chose one.
    QFont chosen("Arial");
    chosen.setPointSize(14);
    chosen.setBold(true);
    desktop.colorAnswers = {QColor(0, 255, 0)};
    // Each font answer pairs a font with the colour chosen in the font dialog, or with none.
    desktop.fontAnswers = {std::make_pair(chosen, std::optional<QColor>(QColor(0, 0, 255)))};
    form->Schriftwaehlen1->trigger();
    EXPECT_EQ(form->FontDialog1.Font, chosen);
    EXPECT_EQ(form->FontDialog1.Color, QColor(0, 0, 255));

    desktop.colorAnswers = {QColor(0, 255, 0)};
    desktop.fontAnswers = {std::make_pair(chosen, std::optional<QColor>())};
    form->Schriftwaehlen1->trigger();
    // The font dialog chose no colour this time, so the green from the colour dialog is kept.
    EXPECT_EQ(form->FontDialog1.Color, QColor(0, 255, 0));

    // The print font leaves the window alone.
    EXPECT_EQ(window(), toQColor(cl3DLight, form->palette()));
}

TEST_F(ColourTest, TheColourButtonComesAndGoes)
{
    dir.folder("Sub");
    // A card mounted on a subfolder gives the drive box another entry to switch to below.
    desktop.mounted.push_back({dir / "Sub", "KARTE", "/dev/sdb1", "vfat", true, true});
    open();
    EXPECT_FALSE(form->BitBtn1->isVisible());
    form->Farben1->trigger();
    EXPECT_TRUE(form->BitBtn1->isVisible());
    form->Farbwahlausblenden1->trigger();
    EXPECT_FALSE(form->BitBtn1->isVisible());
    form->Farben1->trigger();
    form->DriveComboBox1->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so
    // the signal is emitted by hand.
    emit form->DriveComboBox1->activated(1);
    EXPECT_FALSE(form->BitBtn1->isVisible());
}
