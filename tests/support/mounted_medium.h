/*
 * Builds a 64 MB FAT32 or exFAT image on a loop device and mounts it through FUSE, and the
 * destructor takes it away again. The constructor checks for root, /dev/fuse, loop control and the
 * needed tools, then makes the image, attaches it, mounts it and creates the camera folder.
 * Whichever step fails stores its reason in whyNot_ and returns, so ready() stays false. The
 * destructor undoes only what was done, going by mounted_, loop_ and base_, so a medium that was
 * only partly built is still cleaned up.
 */
#pragma once
// A memory card for tests: a FAT or exFAT image on a loop device, mounted
// through FUSE as a user's desktop does it, and taken away afterwards.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class MountedMedium {
public:
    enum class Kind { ExFat, Fat };

    explicit MountedMedium(Kind kind)
    {
        if (::geteuid() != 0) {
            whyNot_ = "mounting needs root";
            return;
        }
        if (::access("/dev/fuse", R_OK | W_OK) != 0) {
            whyNot_ = "/dev/fuse is missing";
            return;
        }
        if (::access("/dev/loop-control", R_OK | W_OK) != 0) {
            whyNot_ = "loop devices are missing";
            return;
        }
        const char* const tools = kind == Kind::ExFat ? "mkfs.exfat mount.exfat-fuse" : "mkfs.vfat fusefat";
        // The loop exits with 1 at the first of these tools, or losetup, that command -v cannot
        // find, so shell() reports false.
        if (!shell(std::string("for t in ") + tools + " losetup; do command -v $t >/dev/null || exit 1; done"))
            {
            whyNot_ = std::string("one of these is not installed: ") + tools;
            return;
        }

        char pattern[] = "/tmp/tarvel-card-XXXXXX";
        if (!::mkdtemp(pattern)) {
            whyNot_ = "no temporary folder";
            return;
        }
        base_ = pattern;
        path_ = base_ + "/card";
        std::filesystem::create_directory(path_);
        const std::string image = base_ + "/card.img";
        const std::string make = kind == Kind::ExFat ? "mkfs.exfat -L CARD " : "mkfs.vfat -F 32 -s 64 -n CARD ";
        if (!shell("truncate -s 64M " + image + " && " + make + image + " >/dev/null 2>&1"))
            {
            whyNot_ = "the image could not be made";
            return;
        }
        // losetup prints the device it took, but system() returns only a status, so the name is
        // passed on through a file.
        if (!shell("losetup -f --show " + image + " > " + base_ + "/loop")) {
            whyNot_ = "no free loop device";
            return;
        }
        loop_ = readFirstLine(base_ + "/loop");
        const std::string mount = kind == Kind::ExFat ? "mount.exfat-fuse " + loop_ + " " + path_
                                                      : "fusefat -o rw+ " + loop_ + " " + path_;
        if (!shell(mount + " >/dev/null 2>&1")) {
            whyNot_ = "the FUSE mount failed";
            return;
        }
        mounted_ = true;
        // Photos lie in a camera's folder, as on every card.
        folder_ = path_ + "/DCIM/100CANON";
        std::filesystem::create_directories(folder_);
    }

    ~MountedMedium()
    {
        // When a plain umount fails because the mount is busy, it is detached lazily instead. The
        // loop device is freed only after the unmount.
        if (mounted_) shell("umount " + path_ + " || umount -l " + path_);
        if (!loop_.empty()) shell("losetup -d " + loop_);
        if (!base_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(base_, ignored);
        }
    }
    MountedMedium(const MountedMedium&) = delete;
    MountedMedium& operator=(const MountedMedium&) = delete;

    // True only once the FUSE mount has succeeded.
    bool ready() const { return mounted_; }
    const std::string& whyNot() const { return whyNot_; }
    // The camera's folder on the card.
    const std::string& path() const { return folder_; }
    // Joins the name onto the camera folder, not onto the card's root.
    std::string operator/(const std::string& name) const { return folder_ + "/" + name; }

private:
    // True only when the command ran and exited with status 0.
    static bool shell(const std::string& command) { return std::system(command.c_str()) == 0; }
    static std::string readFirstLine(const std::string& file)
    {
        std::string line;
        if (FILE* in = std::fopen(file.c_str(), "r")) {
            char buffer[256];
            if (std::fgets(buffer, sizeof buffer, in)) line = buffer;
            std::fclose(in);
        }
        while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.pop_back();
        return line;
    }

    std::string base_, path_, folder_, loop_, whyNot_;
    bool mounted_ = false;
};
