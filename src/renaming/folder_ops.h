#pragma once
// The file operations a rename run needs, inside one opened folder. Behind an
// interface so that tests can make single operations fail, take away the ways
// of moving a file one by one, or cut the power in the middle of a run.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// The hidden file that holds the plan of a run while it lasts.
inline constexpr const char* kJournalName = ".tarvel-protokoll";

struct EntryFacts {
    bool isFolder = false;
    std::uint64_t size = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t links = 0;
};

enum class JournalLock { Acquired, Busy, Failed };

class FolderOps {
public:
    virtual ~FolderOps() = default;

    // 0 or an errno value, as for every call that returns int.
    virtual int openFolder(const std::string& folder) = 0;
    virtual void closeFolder() = 0;

    // Every name in the folder, hidden ones and sub-folders included.
    virtual int readNames(std::vector<std::string>& names) = 0;
    // Follows links; ENOENT when nothing answers to the name.
    virtual int stat(const std::string& name, EntryFacts& facts) = 0;

    // The three ways of moving a file that never replace another one.
    virtual int renameNoReplace(const std::string& from, const std::string& to) = 0;
    virtual int link(const std::string& from, const std::string& to) = 0;
    virtual int unlink(const std::string& name) = 0;
    // An empty file that only this call can have made (O_EXCL).
    virtual int createEmpty(const std::string& name) = 0;
    // Moves from onto to, replacing it: only ever onto our own placeholder.
    virtual int renameOver(const std::string& from, const std::string& to) = 0;

    // The journal, locked against every other Tarvel while this one holds it.
    // lockJournal creates it empty where it does not exist.
    virtual JournalLock lockJournal(int& error) = 0;
    virtual int readJournal(std::string& content) = 0;
    virtual int appendJournal(std::string_view text) = 0;
    virtual int syncJournal() = 0;
    // Removes the journal and lets go of it.
    virtual int removeJournal() = 0;
    // Lets go of the journal and keeps it.
    virtual void releaseJournal() = 0;
};

class RealFolderOps : public FolderOps {
public:
    ~RealFolderOps() override;
    int openFolder(const std::string& folder) override;
    void closeFolder() override;
    int readNames(std::vector<std::string>& names) override;
    int stat(const std::string& name, EntryFacts& facts) override;
    int renameNoReplace(const std::string& from, const std::string& to) override;
    int link(const std::string& from, const std::string& to) override;
    int unlink(const std::string& name) override;
    int createEmpty(const std::string& name) override;
    int renameOver(const std::string& from, const std::string& to) override;
    JournalLock lockJournal(int& error) override;
    int readJournal(std::string& content) override;
    int appendJournal(std::string_view text) override;
    int syncJournal() override;
    int removeJournal() override;
    void releaseJournal() override;

private:
    int fd_ = -1;
    int journalFd_ = -1;
};

}  // namespace tarvel
