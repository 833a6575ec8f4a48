// The status bar clock at fixed instants.

#include "support/window_fixture.h"
#include "widgets/system_colors.h"

using namespace tarvel;

class ClockTest : public WindowTest {
protected:
    // Sets the fake desktop's clock and calls the creation handler again with the timer as sender.
    // This fills the panels anew for that instant without reopening the window.
    void at(const QDateTime& when)
    {
        desktop.clock = when;
        form->FormCreate(form->Timer1);
    }
    QString panel(int index) const { return form->StatusBar1->panelText(index); }
    QColor bar() const { return form->StatusBar1->color(); }
    QColor colour(TColor c) const { return toQColor(c, form->palette()); }
};

TEST_F(ClockTest, GermanDateAndTimeAtCreation)
{
    open();  // created at 14 December 2024, 09:05:07
    EXPECT_EQ(panel(0), "© 2018 Tarvel-Projekt, Musterstadt");
    EXPECT_EQ(panel(1), "  14. Dezember 2024");
    EXPECT_EQ(panel(2), "");  // second 07 leaves the indicator alone
    EXPECT_EQ(panel(3), "09:05:07 Uhr");
    EXPECT_EQ(panel(4), "");
    EXPECT_EQ(bar(), colour(clGradientActiveCaption));
    EXPECT_EQ(form->StatusBar1->textColor(), colour(clGray));
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 1000);

    at(QDateTime(QDate(2025, 5, 1), QTime(23, 0, 30)));
    EXPECT_EQ(panel(1), "  01. Wonnemonat Mai 2025");
    // From here on the desktop's time separator is a dot, which the time panel takes up, as the
    // last check shows.
    desktop.separator = u'.';
    at(QDateTime(QDate(2025, 1, 31), QTime(7, 8, 9)));
    EXPECT_EQ(panel(1), "  31. Januar 2025");
    EXPECT_EQ(panel(3), "07.08.09 Uhr");
}

TEST_F(ClockTest, OtherDateFormatsAreCutByPosition)
{
    open();
    // The expected text is cut from the short date by position. For "yyyy-MM-dd" on 2024-12-14,
    // "20" from the first two characters stands as the day, "4-1" from the fourth character as the
    // month, and "2-14" from the seventh as the year. Only "dd.MM.yy" puts 12 at the month's
    // place, and that 12 turns into Dezember.
    const std::tuple<QString, QDate, QString> cases[] = {
        {"dd.MM.yy", QDate(2024, 12, 14), "  14. Dezember 24"},
        {"d.M.yyyy", QDate(2024, 3, 5), "  5.. .20 24"},
        {"MM/dd/yyyy", QDate(2024, 12, 14), "  12. 14/ 2024"},
        {"yyyy-MM-dd", QDate(2024, 12, 14), "  20. 4-1 2-14"},
    };
    for (const auto& [format, date, shown] : cases) {
        desktop.dateFormat = format;
        at(QDateTime(date, QTime(12, 0, 30)));
        EXPECT_EQ(panel(1), shown) << format.toStdString();
    }
}

TEST_F(ClockTest, TheFirstSevenSecondsOfAMinuteFlashTheBar)
{
    open();
    // Seconds 00 to 05 each show a glyph, on sky blue and silver by turns. From 06 on the panel
    // holds two spaces on the normal bar colour.
    const std::tuple<int, QString, TColor> seconds[] = {
        {0, "|", clSkyBlue},     {1, "/", clSilver},          {2, QString(QChar(0x2014)), clSkyBlue},
        {3, QString(QChar(0x2014)), clSilver},  // 03 leaves the glyph of 02
        {4, "\\", clSkyBlue},    {5, QString(QChar(0x7F)), clSilver}, {6, "  ", clGradientActiveCaption},
        {7, "  ", clGradientActiveCaption},     {59, "  ", clGradientActiveCaption},
    };
    for (const auto& [second, glyph, color] : seconds) {
        at(QDateTime(QDate(2024, 12, 14), QTime(10, 0, second)));
        EXPECT_EQ(panel(2), glyph) << second;
        EXPECT_EQ(bar(), colour(color)) << second;
    }
}

TEST_F(ClockTest, AWindowCreatedAtSecondThreeShowsNoGlyphOnSilver)
{
    // The clock is set before open(), so second 03 finds no earlier glyph to keep. The panel stays
    // empty while the bar already turns silver.
    desktop.clock = QDateTime(QDate(2024, 12, 14), QTime(9, 5, 3));
    open();
    EXPECT_EQ(panel(2), "");
    EXPECT_EQ(bar(), colour(clSilver));
}

TEST_F(ClockTest, DateAndTimeComeFromOneReadingAtMidnight)
{
    open();
    // Any second reading of the clock would already be in the new year.
    desktop.laterReadings = {QDateTime(QDate(2025, 1, 1), QTime(0, 0, 0))};
    at(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)));
    EXPECT_EQ(panel(1), "  31. Dezember 2024");
    EXPECT_EQ(panel(3), "23:59:59 Uhr");
}
