/*
 * Finds the user's time locale in the environment, opens it once as a POSIX locale_t, and formats
 * the short date and finds the time separator with it. TimeLocale owns the handle and frees it
 * when the program exits. timeLocale() creates the one static instance the first time it is asked.
 * Both public functions use dd.MM.yyyy and ':' when the locale is C or POSIX, or when it cannot be
 * opened.
 */
#include "widgets/local_time.h"

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <langinfo.h>
#include <locale.h>
#include <string>

namespace tarvel {
namespace {

std::string timeLocaleName()
{
    // The first non-empty variable wins, in setlocale's order: with LC_ALL unset and
    // LC_TIME="de_DE.UTF-8", LANG is never read.
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "C";
}

bool isPlainC(const std::string& name)
{
    // The codeset after the dot is dropped, so "C.UTF-8" also counts as plain C.
    const std::string base = name.substr(0, name.find('.'));
    return base == "C" || base == "POSIX";
}

// The user's LC_TIME locale, or none for C, POSIX or one that is not installed.
class TimeLocale {
public:
    TimeLocale()
    {
        const std::string name = timeLocaleName();
        // newlocale gives null for a locale that is not installed; locale_ stays null and the
        // callers use their fallbacks.
        if (!isPlainC(name)) locale_ = ::newlocale(LC_TIME_MASK, name.c_str(), nullptr);
    }
    ~TimeLocale()
    {
        if (locale_) ::freelocale(locale_);
    }
    // Copying is deleted so that only one object ever frees the handle.
    TimeLocale(const TimeLocale&) = delete;
    TimeLocale& operator=(const TimeLocale&) = delete;
    locale_t get() const { return locale_; }

private:
    locale_t locale_ = nullptr;
};

// Loaded once: the clock asks every second.
const TimeLocale& timeLocale()
{
    static const TimeLocale locale;
    return locale;
}

}  // namespace

QString localShortDate(const QDate& date)
{
    const TimeLocale& locale = timeLocale();
    if (!locale.get()) return date.toString("dd.MM.yyyy");
    std::tm tm{};
    // tm counts years from 1900 and months and year days from 0; QDate's dayOfWeek runs from 1
    // (Monday) to 7 (Sunday), so % 7 turns Sunday into tm's 0.
    tm.tm_year = date.year() - 1900;
    tm.tm_mon = date.month() - 1;
    tm.tm_mday = date.day();
    tm.tm_wday = date.dayOfWeek() % 7;
    tm.tm_yday = date.dayOfYear() - 1;
    char text[64];
    // strftime_l returns 0 when the text does not fit in 64 bytes, which gives an empty string.
    const std::size_t length = ::strftime_l(text, sizeof text, "%x", &tm, locale.get());
    return QString::fromUtf8(text, static_cast<qsizetype>(length));
}

QChar localTimeSeparator()
{
    const TimeLocale& locale = timeLocale();
    if (!locale.get()) return u':';
    const QString format = QString::fromUtf8(::nl_langinfo_l(T_FMT, locale.get()));
    // Formats such as "%H:%M:%S" or "%H.%M.%S": the character after the hours.
    const qsizetype hours = format.indexOf(QRegularExpression("%[HIkl]"));
    // The separator is two characters after the match: "%H.%M.%S" matches at 0 and gives '.',
    // while "%H%M" gives ':' because position 2 holds '%'.
    return hours >= 0 && hours + 2 < format.size() && format[hours + 2] != u'%' ? format[hours + 2] : QChar(u':');
}

}  // namespace tarvel
