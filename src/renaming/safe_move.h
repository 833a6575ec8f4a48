#pragma once
// Moving a file without ever replacing another, on every writable file system:
// renameat2(RENAME_NOREPLACE); where the file system refuses that flag, a hard
// link and the removal of the old name; where it has no hard links either
// (FAT, exFAT, phones), an empty placeholder reserved with O_EXCL and a rename
// over it. The first way that works is kept for the rest of the run.

#include "renaming/folder_ops.h"

#include <functional>
#include <string>

namespace tarvel {

enum class MoveWay { Unknown, Rename, Link, Placeholder };

class SafeMover {
public:
    explicit SafeMover(FolderOps& ops) : ops_(ops) {}

    // 0 or an errno value; EEXIST when the name is taken. beforeTwoSteps runs
    // right before a way that leaves a moment with two names or a
    // placeholder, so that the journal can say so first.
    int move(const std::string& from, const std::string& to, const std::function<void()>& beforeTwoSteps = {});

    // Whether every further move takes two steps.
    bool twoSteps() const { return way_ == MoveWay::Link || way_ == MoveWay::Placeholder; }

private:
    int byRename(const std::string& from, const std::string& to);
    int byLink(const std::string& from, const std::string& to);
    int byPlaceholder(const std::string& from, const std::string& to);

    FolderOps& ops_;
    MoveWay way_ = MoveWay::Unknown;
};

}  // namespace tarvel
