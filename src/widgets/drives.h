#pragma once
// Which mounted volumes the drive box offers, and which of them holds a folder.

#include <string>
#include <vector>

namespace tarvel {

struct Volume {
    std::string root;  // mount path
    std::string name;
    std::string device;
    std::string fileSystemType;
    bool valid = true;
    bool ready = true;
};

// The volumes a user would pick: real devices and network shares that are
// ready, no pseudo or system file systems; "/" always, first; then by path.
std::vector<Volume> selectDrives(const std::vector<Volume>& mounted);

// The root of the volume with the longest mount path that contains path.
std::string driveOf(const std::vector<Volume>& drives, const std::string& path);

// What the system has mounted now.
std::vector<Volume> mountedVolumes();

}  // namespace tarvel
