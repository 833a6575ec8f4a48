/*
 * Filters the volumes read through QStorageInfo down to the ones offered as drives, with "/"
 * first. It also finds the drive of a path as the drive with the longest mount path containing it.
 */
#include "widgets/drives.h"

#include <QStorageInfo>

#include <algorithm>
#include <set>

namespace tarvel {
namespace {

bool under(const std::string& path, const std::string& folder)
{
    // Every absolute path lies under "/". Any other folder matches itself or a path with a
    // following slash, so "/media/card2" is not under "/media/card".
    if (folder == "/") return !path.empty() && path[0] == '/';
    return path == folder || path.rfind(folder + "/", 0) == 0;
}

bool isNetworkShare(const Volume& volume)
{
    static const std::set<std::string> network = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "9p", "davfs"};
    // A device starting with "//" counts as a share whatever its file system type.
    return network.count(volume.fileSystemType) > 0 || volume.device.rfind("//", 0) == 0;
}

bool isWanted(const Volume& volume)
{
    static const std::set<std::string> pseudo = {"tmpfs", "devtmpfs", "squashfs", "overlay", "proc", "sysfs",
                                                 "ramfs", "cgroup", "cgroup2", "devpts", "mqueue", "debugfs",
                                                 "tracefs", "securityfs", "pstore", "bpf", "autofs", "efivarfs",
                                                 "configfs", "fusectl", "hugetlbfs", "nsfs", "binfmt_misc"};
    if (!volume.valid || !volume.ready || pseudo.count(volume.fileSystemType)) return false;
    for (const char* system : {"/boot", "/snap", "/proc", "/sys", "/dev"})
        if (under(volume.root, system)) return false;
    // Apart from shares, only volumes whose device lies under /dev/ are kept.
    return volume.device.rfind("/dev/", 0) == 0 || isNetworkShare(volume);
}

}  // namespace

std::vector<Volume> selectDrives(const std::vector<Volume>& mounted)
{
    std::vector<Volume> drives;
    for (const Volume& volume : mounted) {
        // The root is skipped here and inserted first below. When a mount path repeats, the first
        // volume seen is kept.
        if (!isWanted(volume) || volume.root == "/") continue;
        const bool seen = std::any_of(drives.begin(), drives.end(), [&](const Volume& d) { return d.root == volume.root; });
        if (!seen) drives.push_back(volume);
    }
    std::sort(drives.begin(), drives.end(), [](const Volume& a, const Volume& b) { return a.root < b.root; });

    // If no mounted volume has root "/", this plain valid entry is used. If several do, the last
    // one wins.
    Volume root{"/", "", "", "", true, true};
    for (const Volume& volume : mounted)
        if (volume.root == "/") root = volume;
    drives.insert(drives.begin(), root);
    return drives;
}

std::string driveOf(const std::vector<Volume>& drives, const std::string& path)
{
    std::string best = "/";
    for (const Volume& drive : drives)
        if (under(path, drive.root) && drive.root.size() > best.size()) best = drive.root;
    return best;
}

std::vector<Volume> mountedVolumes()
{
    std::vector<Volume> volumes;
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
        volumes.push_back({info.rootPath().toStdString(), info.name().toStdString(), info.device().toStdString(),
                           info.fileSystemType().toStdString(), info.isValid(), info.isReady()});
    }
    return volumes;
}

}  // namespace tarvel
