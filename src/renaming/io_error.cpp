/*
 * Turns errno values into the code and German words shown to the user; makeInOutError pairs both,
 * and moveFailureReason adds words for errors a move meets before falling back to ioErrorMessage.
 */
#include "renaming/io_error.h"

#include <cerrno>

namespace tarvel {

int ioErrorCode(int err)
{
    switch (err) {
    case ENOENT: return 2;
    // Several errno values share one code: ENOTDIR and ENAMETOOLONG both give 3.
    case ENOTDIR:
    case ENAMETOOLONG: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM: return 5;
    case ENOMEDIUM: return 21;
    default: return err;
    }
}

std::string ioErrorMessage(int err)
{
    // Only mapped errors have words; an unmapped errno stays a number, even one
    // that happens to equal another code of the table.
    switch (err) {
    case ENOENT: return "Datei nicht gefunden";
    case ENOTDIR:
    case ENAMETOOLONG: return "Ungültiger Dateiname";
    case EMFILE:
    case ENFILE: return "Zu viele geöffnete Dateien";
    case EACCES:
    case EPERM: return "Dateizugriff verweigert";
    // ENOMEDIUM has a code but no words, so it lands here and shows as "E/A-Fehler 21".
    default: return "E/A-Fehler " + std::to_string(ioErrorCode(err));
    }
}

InOutError makeInOutError(int err)
{
    return InOutError(ioErrorCode(err), ioErrorMessage(err));
}

std::string moveFailureReason(int err)
{
    switch (err) {
    // A rename onto a non-empty folder reports ENOTEMPTY, so it reads as a taken name too.
    case EEXIST:
    case ENOTEMPTY: return "Eine Datei dieses Namens gibt es schon";
    case ENOSPC: return "Zu wenig Speicherplatz";
    case EROFS: return "Der Datenträger ist schreibgeschützt";
    case EBUSY: return "Die Datei wird gerade benutzt";
    default: return ioErrorMessage(err);
    }
}

}  // namespace tarvel
