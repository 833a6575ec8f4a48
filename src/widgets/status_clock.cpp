/*
 * Builds the clock's texts. datePanelText cuts a short date apart at fixed positions. timeText
 * joins hours, minutes and seconds with the locale's separator. secondMark reads the seconds back
 * out of such a time text and picks the indicator glyph and bar colour for seconds 00 to 06.
 */
#include "widgets/status_clock.h"

namespace tarvel {

QString datePanelText(const QString& shortDate)
{
    static const QString months[][2] = {
        {"01.", "Januar"}, {"02.", "Februar"}, {"03.", "März"},     {"04.", "April"},
        {"05.", "Wonnemonat Mai"}, {"06.", "Juni"}, {"07.", "Juli"}, {"08.", "August"},
        {"09.", "September"}, {"10.", "Oktober"}, {"11.", "November"}, {"12.", "Dezember"},
    };
    // The positions fit dd.MM.yyyy: "05.03.2026" gives "05.", "03." and "2026", and the month
    // piece then becomes "März".
    const QString day = shortDate.mid(0, 2) + ".";
    QString month = shortDate.mid(3, 3);
    for (const auto& [piece, name] : months)
        if (month == piece) month = name;
    const QString year = shortDate.mid(6, 4);
    return "  " + day + " " + month + " " + year;
}

QString timeText(const QTime& time, QChar separator)
{
    return time.toString("hh") + separator + time.toString("mm") + separator + time.toString("ss");
}

SecondMark secondMark(const QString& timeText)
{
    // The seconds are always at positions 6 and 7 of timeText's output, because its separator is
    // one character.
    const QString seconds = timeText.mid(6, 2);
    if (seconds == "00") return {QString(u'|'), clSkyBlue};
    if (seconds == "01") return {QString(u'/'), clSilver};
    if (seconds == "02") return {QString(QChar(0x2014)), clSkyBlue};
    // Second 03 changes only the colour; seconds 07 to 59 return both fields empty.
    if (seconds == "03") return {std::nullopt, clSilver};
    if (seconds == "04") return {QString(u'\\'), clSkyBlue};
    if (seconds == "05") return {QString(QChar(0x7F)), clSilver};
    if (seconds == "06") return {QString("  "), clGradientActiveCaption};
    return {};
}

}  // namespace tarvel
