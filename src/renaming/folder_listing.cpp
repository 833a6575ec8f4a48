#include "renaming/folder_listing.h"

#include "renaming/folder_ops.h"
#include "renaming/io_error.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvel {

std::string currentDirectory()
{
    std::string buffer(256, '\0');
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) throw makeInOutError(errno);
        buffer.resize(buffer.size() * 2);
    }
    buffer.resize(std::char_traits<char>::length(buffer.c_str()));
    return buffer;
}

void enterFolder(const std::string& path)
{
    if (::chdir(path.c_str()) != 0) throw makeInOutError(errno);
}

namespace {
// Going back to a folder that may be gone meanwhile; failing is harmless here.
void tryEnter(const std::string& path)
{
    if (::chdir(path.c_str()) != 0) errno = 0;
}
}  // namespace

FolderListing::FolderListing()
    : folder_(currentDirectory())
{
    entries_ = read(folder_);
}

std::vector<std::string> readFolderNames(const std::string& folder, EntryKind kind, bool* journal)
{
    if (journal) *journal = false;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) throw makeInOutError(errno);

    std::vector<std::string> names;
    const int fd = ::dirfd(dir);
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (name[0] == '.') {  // hidden, and "." and ".."
            if (journal && std::strcmp(name, kJournalName) == 0) *journal = true;
            continue;
        }
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            // Follow links; a broken link counts as a file.
            struct stat st;
            isFolder = ::fstatat(fd, name, &st, 0) == 0 && S_ISDIR(st.st_mode);
        }
        if (isFolder == (kind == EntryKind::Folders)) names.emplace_back(name);
        errno = 0;
    }
    const int readError = errno;
    ::closedir(dir);
    if (readError != 0) throw makeInOutError(readError);
    return names;
}

std::vector<std::string> FolderListing::read(const std::string& folder)
{
    // The current directory follows the listed folder.
    enterFolder(folder);
    std::vector<std::string> names;
    bool journal = false;
    try {
        names = readFolderNames(".", EntryKind::Files, &journal);
    } catch (const InOutError& error) {
        // A folder that may be entered but not read shows no files: the file
        // list must show the folder that was entered, never the one before.
        if (error.code() != ioErrorCode(EACCES)) throw;
    }
    collation_.sort(names);
    journal_ = journal;
    return names;
}

bool FolderListing::goTo(const std::string& path)
{
    if (path == folder_) return false;
    const std::string previous = folder_;
    // A relative path is meant from the listed folder.
    tryEnter(previous);
    try {
        enterFolder(path);
        std::string entered = currentDirectory();
        entries_ = read(entered);
        folder_ = std::move(entered);
    } catch (const InOutError&) {
        tryEnter(previous);  // keep the current directory on the listed folder
        throw;
    }
    return true;
}

void FolderListing::readAgain()
{
    entries_ = read(folder_);
}

}  // namespace tarvel
