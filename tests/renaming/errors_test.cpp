/*
 * Checks two pieces of the error reporting, both from tables that print the failing input.
 * errorBoxText adds a closing period only after certain last characters, and makeInOutError turns
 * an errno into an InOutError that carries the user's numeric code and German message.
 */
#include "renaming/errors.h"
#include "renaming/io_error.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace tarvel;

TEST(ErrorBoxText, AppendsAPeriodOnlyAfterCharactersAboveIt)
{
    // An empty message stays empty, with no lone period added.
    const std::pair<std::string, std::string> cases[] = {
        {"Datei nicht gefunden", "Datei nicht gefunden."},
        {"'12a' ist kein gültiger Integerwert", "'12a' ist kein gültiger Integerwert."},
        {"E/A-Fehler 21", "E/A-Fehler 21."},   // '1' lies above '.'
        {"Fertig.", "Fertig."},
        {"Wirklich?", "Wirklich?."},           // '?' lies above '.' too
        {"Ende -", "Ende -"},                  // '-' lies below '.'
        {"Grüße ä", "Grüße ä."},               // non-ASCII last character
        {"", ""},
    };
    for (const auto& [message, shown] : cases) EXPECT_EQ(errorBoxText(message), shown) << message;
}

TEST(IoError, MapsErrnoToTheUsersCodesAndWords)
{
    struct Case {
        int err;
        int code;
        const char* message;
    };
    // Several errno values share one code and message. ENOMEDIUM gets 21, while the EIO row passes
    // its errno through as the code, and the message names that code.
    const Case cases[] = {
        {ENOENT, 2, "Datei nicht gefunden"},
        {ENOTDIR, 3, "Ungültiger Dateiname"},
        {ENAMETOOLONG, 3, "Ungültiger Dateiname"},
        {EMFILE, 4, "Zu viele geöffnete Dateien"},
        {ENFILE, 4, "Zu viele geöffnete Dateien"},
        {EACCES, 5, "Dateizugriff verweigert"},
        {EPERM, 5, "Dateizugriff verweigert"},
        {ENOMEDIUM, 21, "E/A-Fehler 21"},
        {EIO, EIO, "E/A-Fehler 5"},
        {ENETDOWN, 100, "E/A-Fehler 100"},  // not the end-of-file message
    };
    for (const auto& c : cases) {
        const InOutError error = makeInOutError(c.err);
        EXPECT_EQ(error.code(), c.code) << c.err;
        EXPECT_STREQ(error.what(), c.message) << c.err;
    }
}
