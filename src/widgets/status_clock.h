#pragma once
// The texts and colours of the status bar clock.

#include "widgets/system_colors.h"

#include <QString>
#include <QTime>

#include <optional>

namespace tarvel {

// "  " day piece, month piece (a German month name where it is "01." .. "12."),
// year piece, cut from the short date text by position, whatever its format.
QString datePanelText(const QString& shortDate);

// "hh:nn:ss" with the given separator.
QString timeText(const QTime& time, QChar separator);

// What the seconds 00 to 06 of a minute do to the indicator and the bar.
struct SecondMark {
    std::optional<QString> glyph;
    std::optional<TColor> barColor;
};
SecondMark secondMark(const QString& timeText);

}  // namespace tarvel
