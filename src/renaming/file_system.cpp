#include "renaming/file_system.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvel {

RealFileSystem::~RealFileSystem()
{
    closeFolder();
}

int RealFileSystem::openFolder(const std::string& folder)
{
    closeFolder();
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd_ < 0 ? errno : 0;
}

void RealFileSystem::closeFolder()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

int RealFileSystem::move(const std::string& from, const std::string& to)
{
    if (!linkFallback_) {
        if (::renameat2(fd_, from.c_str(), fd_, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
        if (errno != EINVAL) return errno;
    }
    // EINVAL means either a file system that refuses the flag or a name it
    // refuses; a hard link tells them apart, and it never replaces either.
    int err = 0;
    if (::linkat(fd_, from.c_str(), fd_, to.c_str(), 0) != 0) {
        err = errno;
    } else if (::unlinkat(fd_, from.c_str(), 0) != 0) {
        err = errno;
        ::unlinkat(fd_, to.c_str(), 0);  // leave the file under its old name only
    }
    if (err == 0) {
        linkFallback_ = true;
        return 0;
    }
    return linkFallback_ || err == EEXIST ? err : EINVAL;
}

bool RealFileSystem::sameFile(const std::string& a, const std::string& b)
{
    struct stat first, second;
    return ::fstatat(fd_, a.c_str(), &first, 0) == 0 && ::fstatat(fd_, b.c_str(), &second, 0) == 0
        && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace tarvel
