#pragma once
// Folder operations for tests: the real ones with single moves refused, with
// the ways of moving taken away as FAT and exFAT take them, or with the power
// cut after a number of changes; and a folder in memory that ignores letter
// case the way a memory card does.

#include "renaming/case_folding.h"
#include "renaming/folder_ops.h"

#include <cerrno>
#include <functional>
#include <map>
#include <stdexcept>

// Thrown where the power went: nothing after it reaches the disk.
struct PowerLoss : std::runtime_error {
    PowerLoss() : std::runtime_error("power lost") {}
};

class TestFolderOps : public tarvel::RealFolderOps {
public:
    // Refuses a move with an errno, or lets it pass with 0.
    std::function<int(const std::string& from, const std::string& to)> refuse;
    bool noRenameFlag = false;  // renameat2(RENAME_NOREPLACE) gives EINVAL
    bool noLinks = false;       // linkat gives EPERM
    long powerFor = -1;         // changes allowed before the power goes; -1: no end
    int moves = 0;              // moves tried, by any way

    int renameNoReplace(const std::string& from, const std::string& to) override
    {
        if (noRenameFlag) return EINVAL;
        return change([&] { return RealFolderOps::renameNoReplace(from, to); }, from, to);
    }
    int link(const std::string& from, const std::string& to) override
    {
        if (noLinks) return EPERM;
        return change([&] { return RealFolderOps::link(from, to); }, from, to);
    }
    int renameOver(const std::string& from, const std::string& to) override
    {
        return change([&] { return RealFolderOps::renameOver(from, to); }, from, to);
    }
    int unlink(const std::string& name) override { return change([&] { return RealFolderOps::unlink(name); }); }
    int createEmpty(const std::string& name) override
    {
        return change([&] { return RealFolderOps::createEmpty(name); });
    }
    int appendJournal(std::string_view text) override
    {
        if (powerFor == 0) throw PowerLoss();
        return RealFolderOps::appendJournal(text);
    }

private:
    template <class Op>
    int change(Op op, const std::string& from = {}, const std::string& to = {})
    {
        if (powerFor == 0) throw PowerLoss();
        if (!from.empty()) {
            ++moves;
            if (refuse)
                if (const int err = refuse(from, to); err != 0) return err;
        }
        if (powerFor > 0) --powerFor;
        return op();
    }
};

// A folder in memory on a case-blind file system: every spelling of a name
// reaches the one file, hard links and the no-replace flag are missing.
class CaseBlindFolder : public tarvel::FolderOps {
public:
    std::map<std::string, std::pair<std::string, std::string>> files;  // folded -> (name, content)
    std::string journal;
    bool journalThere = false;

    void add(const std::string& name, const std::string& content) { files[tarvel::foldCase(name)] = {name, content}; }
    std::map<std::string, std::string> byName() const
    {
        std::map<std::string, std::string> out;
        for (const auto& [key, file] : files) out[file.first] = file.second;
        return out;
    }

    int openFolder(const std::string&) override { return 0; }
    void closeFolder() override {}
    int readNames(std::vector<std::string>& names) override
    {
        for (const auto& [key, file] : files) names.push_back(file.first);
        if (journalThere) names.push_back(tarvel::kJournalName);
        return 0;
    }
    int stat(const std::string& name, tarvel::EntryFacts& facts) override
    {
        const auto it = files.find(tarvel::foldCase(name));
        if (it == files.end())
            return journalThere && tarvel::foldCase(name) == tarvel::kJournalName ? 0 : ENOENT;
        facts = {false, it->second.second.size(), 1, 0, 1};  // no inode worth trusting
        return 0;
    }
    int renameNoReplace(const std::string&, const std::string&) override { return EINVAL; }
    int link(const std::string&, const std::string&) override { return EPERM; }
    int unlink(const std::string& name) override { return files.erase(tarvel::foldCase(name)) ? 0 : ENOENT; }
    int createEmpty(const std::string& name) override
    {
        if (files.count(tarvel::foldCase(name))) return EEXIST;
        add(name, "");
        return 0;
    }
    int renameOver(const std::string& from, const std::string& to) override
    {
        const auto source = files.find(tarvel::foldCase(from));
        if (source == files.end()) return ENOENT;
        const std::string content = source->second.second;
        files.erase(source);
        add(to, content);
        return 0;
    }
    tarvel::JournalLock lockJournal(int&) override
    {
        journalThere = true;
        return tarvel::JournalLock::Acquired;
    }
    int readJournal(std::string& content) override
    {
        content = journal;
        return 0;
    }
    int appendJournal(std::string_view text) override
    {
        journal += text;
        return 0;
    }
    int syncJournal() override { return 0; }
    int removeJournal() override
    {
        journal.clear();
        journalThere = false;
        return 0;
    }
    void releaseJournal() override {}
};
