#pragma once
// The user's date and time conventions from LC_TIME.

#include <QDate>
#include <QRegularExpression>
#include <QString>

namespace tarvel {

// The short date as strftime's %x gives it in the user's LC_TIME locale; the
// German dd.MM.yyyy where the locale is C or POSIX (no user format) or missing.
QString localShortDate(const QDate& date);

// The character between hours and minutes in the locale's time format; ":" where it has none.
QChar localTimeSeparator();

}  // namespace tarvel
