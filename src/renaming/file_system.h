#pragma once
// The file operations of a rename run, behind an interface so that tests can
// make single operations fail. Every operation works inside one opened folder.

#include <string>

namespace tarvel {

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Opens the folder the moves happen in; 0 or an errno value.
    virtual int openFolder(const std::string& folder) = 0;
    virtual void closeFolder() = 0;

    // Moves a file to a new name in the opened folder without ever replacing
    // an existing file; 0 or an errno value (EEXIST when the name is taken).
    virtual int move(const std::string& from, const std::string& to) = 0;

    // Whether two names reach the same file (a folder that ignores letter case).
    virtual bool sameFile(const std::string& a, const std::string& b) = 0;
};

// renameat2(RENAME_NOREPLACE) on the opened folder; link + unlink where the
// file system refuses that flag.
class RealFileSystem : public FileSystem {
public:
    ~RealFileSystem() override;
    int openFolder(const std::string& folder) override;
    void closeFolder() override;
    int move(const std::string& from, const std::string& to) override;
    bool sameFile(const std::string& a, const std::string& b) override;

private:
    int fd_ = -1;
    bool linkFallback_ = false;  // the file system refused RENAME_NOREPLACE
};

}  // namespace tarvel
