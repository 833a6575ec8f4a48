/*
 * Runs the file operations of a rename run against one folder descriptor opened by openFolder, so
 * every name is looked up in that folder through the *at calls and the process's current directory
 * plays no part. The journal has a second descriptor, held under an exclusive non-blocking flock
 * from lockJournal until releaseJournal, removeJournal or closeFolder lets it go. readJournal,
 * appendJournal and syncJournal rely on lockJournal having returned Acquired. The methods that
 * return int give 0 or the errno of the call that failed.
 */
#include "renaming/folder_ops.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvel {

RealFolderOps::~RealFolderOps()
{
    closeFolder();
}

int RealFolderOps::openFolder(const std::string& folder)
{
    // Closing first keeps a second openFolder from leaking the earlier descriptor or keeping the
    // journal lock of the earlier folder.
    closeFolder();
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd_ < 0 ? errno : 0;
}

void RealFolderOps::closeFolder()
{
    // Closing the journal descriptor frees its flock, so another run can take the journal.
    releaseJournal();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

int RealFolderOps::readNames(std::vector<std::string>& names)
{
    // A descriptor of its own: readdir moves the position of the one it reads.
    const int fd = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        const int err = errno;
        ::close(fd);
        return err;
    }
    // readdir returns null both at the end and on error; only a nonzero errno tells them apart.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        // Hidden names stay, the journal and parking names included; names is appended to, not
        // cleared, and keeps what was read before an error.
        if (name != "." && name != "..") names.emplace_back(name);
        errno = 0;
    }
    const int err = errno;
    ::closedir(dir);
    return err;
}

int RealFolderOps::stat(const std::string& name, EntryFacts& facts)
{
    struct stat st;
    if (::fstatat(fd_, name.c_str(), &st, 0) != 0) return errno;
    // Flags 0 follow links, so the facts are those of the link's target.
    facts = {S_ISDIR(st.st_mode), static_cast<std::uint64_t>(st.st_size), st.st_dev, st.st_ino, st.st_nlink};
    return 0;
}

int RealFolderOps::renameNoReplace(const std::string& from, const std::string& to)
{
    // An existing target fails with EEXIST instead of being replaced.
    return ::renameat2(fd_, from.c_str(), fd_, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
}

int RealFolderOps::link(const std::string& from, const std::string& to)
{
    return ::linkat(fd_, from.c_str(), fd_, to.c_str(), 0) == 0 ? 0 : errno;
}

int RealFolderOps::unlink(const std::string& name)
{
    return ::unlinkat(fd_, name.c_str(), 0) == 0 ? 0 : errno;
}

int RealFolderOps::createEmpty(const std::string& name)
{
    // O_EXCL fails with EEXIST when anything, even a dangling link, already has the name.
    const int fd = ::openat(fd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    return ::close(fd) == 0 ? 0 : errno;
}

int RealFolderOps::renameOver(const std::string& from, const std::string& to)
{
    return ::renameat(fd_, from.c_str(), fd_, to.c_str()) == 0 ? 0 : errno;
}

JournalLock RealFolderOps::lockJournal(int& error)
{
    releaseJournal();
    // The file may be removed by the run holding it between our open and our
    // lock; then the lock is on a file nobody sees, and we try again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // O_CREAT without O_TRUNC keeps the content of a journal left by a run that was cut short.
        const int fd = ::openat(fd_, kJournalName, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            error = errno;
            return JournalLock::Failed;
        }
        // LOCK_NB makes a lock held by another process fail at once with EWOULDBLOCK, reported as
        // Busy, instead of waiting.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? JournalLock::Busy : JournalLock::Failed;
        }
        struct stat held, named;
        // Only a lock on the file the name reaches now counts.
        if (::fstat(fd, &held) == 0 && ::fstatat(fd_, kJournalName, &named, 0) == 0 && held.st_ino == named.st_ino
            && held.st_dev == named.st_dev) {
            journalFd_ = fd;
            return JournalLock::Acquired;
        }
        ::close(fd);
    }
    // Five attempts each locked a file that had lost the name: reported as Busy, not Failed.
    error = EAGAIN;
    return JournalLock::Busy;
}

int RealFolderOps::readJournal(std::string& content)
{
    content.clear();
    char buffer[65536];
    // pread from offset 0 reads the whole journal whatever the descriptor's position; a read of 0
    // bytes ends it.
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(journalFd_, buffer, sizeof buffer, at);
        if (n < 0) return errno;
        if (n == 0) return 0;
        content.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
}

int RealFolderOps::appendJournal(std::string_view text)
{
    // The end is found once; a short write continues at end plus the bytes done, so 10 bytes
    // written as 4 then 6 land in order.
    const off_t end = ::lseek(journalFd_, 0, SEEK_END);
    if (end < 0) return errno;
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::pwrite(journalFd_, text.data() + done, text.size() - done, end + static_cast<off_t>(done));
        if (n < 0) return errno;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

int RealFolderOps::syncJournal()
{
    if (::fsync(journalFd_) != 0) return errno;
    // The journal's name must survive a power cut as well as its content.
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) return errno;
    return 0;
}

int RealFolderOps::removeJournal()
{
    // The name goes while the lock is still held; the unlink error is returned though the journal
    // is let go either way.
    const int err = ::unlinkat(fd_, kJournalName, 0) == 0 ? 0 : errno;
    releaseJournal();
    return err;
}

void RealFolderOps::releaseJournal()
{
    if (journalFd_ >= 0) ::close(journalFd_);
    journalFd_ = -1;
}

}  // namespace tarvel
