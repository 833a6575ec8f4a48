/*
 * Turns the program's arguments into one action and at most one start folder, and checks and
 * enters that folder. readCommandLine stops at the first --help, --version or unknown option it
 * meets; enterStartFolder then turns a bad folder into one German line. Every message begins with
 * "tarvel: " and puts names between „ and “.
 */
#include "command_line.h"

#include "renaming/io_error.h"

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef TARVEL_VERSION
#define TARVEL_VERSION "?"
#endif

namespace tarvel {

namespace {

std::string quoted(const std::string& text) { return "\u201E" + text + "\u201C"; }

CommandLine refuse(std::string line) { return {CommandLine::Action::Refuse, {}, "tarvel: " + std::move(line)}; }

const std::string kSeeHelp = " Hilfe gibt \u201Etarvel --help\u201C.";

}  // namespace

// Options count only before "--": "a --help" gives Help at once, "-- --help" takes --help as a
// folder, and a lone "-" is a folder, since an option needs a second character.
CommandLine readCommandLine(const std::vector<std::string>& arguments)
{
    std::vector<std::string> folders;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == "--help") {
            return {CommandLine::Action::Help, {}, {}};
        } else if (!optionsEnded && argument == "--version") {
            return {CommandLine::Action::Version, {}, {}};
        } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            return refuse("Unbekannte Option " + quoted(argument) + "." + kSeeHelp);
        } else {
            folders.push_back(argument);
        }
    }
    // The folders are counted only after the loop, so "a b --help" still returns Help, while "a b"
    // is refused.
    if (folders.size() > 1) return refuse("Bitte höchstens einen Ordner angeben." + kSeeHelp);
    CommandLine line;
    if (!folders.empty()) line.folder = folders.front();
    return line;
}

std::string enterStartFolder(const std::string& folder)
{
    const std::string notOpened = "tarvel: Der Ordner " + quoted(folder) + " kann nicht geöffnet werden: ";
    const std::string noFolder = "tarvel: " + quoted(folder) + " ist kein Ordner.";
    struct stat facts {};
    // stat comes first, so a missing folder, a path that runs through a plain file (ENOTDIR) and
    // any other failure each get their own line.
    if (::stat(folder.c_str(), &facts) != 0) {
        if (errno == ENOENT) return "tarvel: Den Ordner " + quoted(folder) + " gibt es nicht.";
        if (errno == ENOTDIR) return noFolder;
        return notOpened + ioErrorMessage(errno) + ".";
    }
    if (!S_ISDIR(facts.st_mode)) return noFolder;
    // Entering is not enough: a folder that cannot be read would show as empty.
    DIR* listing = ::opendir(folder.c_str());
    if (!listing || ::chdir(folder.c_str()) != 0) {
        // errno is saved before closedir, which may change it.
        const int err = errno;
        if (listing) ::closedir(listing);
        return notOpened + ioErrorMessage(err) + ".";
    }
    ::closedir(listing);
    return {};
}

std::string helpText()
{
    return "Aufruf: tarvel [ORDNER]\n"
           "Tarvel benennt die Fotos eines Ordners in einem Zug um: jede Datei bekommt einen\n"
           "gemeinsamen Namensbestandteil, eine fortlaufende Nummer und ihre Endung in\n"
           "Kleinbuchstaben.\n"
           "\n"
           "  ORDNER       der Ordner, den das Fenster beim Start zeigt;\n"
           "               ohne ihn der Ordner, in dem Tarvel gestartet wird\n"
           "  --help       diese Hilfe zeigen und beenden\n"
           "  --version    die Version zeigen und beenden\n"
           "\n"
           "Rückgabewert: 0 nach dem Beenden, 1 ohne Bildschirm, 2 bei falschen Angaben\n"
           "oder einem Ordner, den es nicht gibt oder der nicht gelesen werden kann.\n";
}

std::string versionText() { return "Tarvel " TARVEL_VERSION "\n"; }

}  // namespace tarvel
