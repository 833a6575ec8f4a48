#pragma once
// The order of the moves of a run, worked out before the first one: a name
// still held by another file of the run is freed first, a cycle of names and
// a change of letter case alone on a case-blind folder go through a parking
// name. Who holds a name is asked of the folder as it is on disk.

#include "renaming/folder_ops.h"
#include "renaming/run_journal.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace tarvel {

// Parking names are hidden and begin with "tarv" after the dot: no listing
// shows them, and no name part (which may not begin with ".") can meet them.
inline constexpr const char* kParkPrefix = ".tarvel-zwischenname-";

struct FolderFacts {
    std::unordered_set<std::string_view> names;  // every name in the folder, exactly as stored
    bool ignoresCase = false;
    // Whether the file system answers to a name under some spelling.
    std::function<bool(const std::string&)> answers;
};

struct HeldTarget {
    std::size_t file;
    std::string holder;  // the name that holds the target: something outside the run, or a file that cannot move
};

struct Schedule {
    std::vector<JournalOp> ops;
    std::vector<bool> inPlace;            // the file bears its target already
    std::vector<HeldTarget> heldOutside;  // files that cannot get their target
};

Schedule scheduleMoves(const std::vector<JournalFile>& files, const FolderFacts& facts);

// The facts of a folder from all its names, asking ops where spelling may matter.
// The names must outlive the facts.
FolderFacts folderFacts(FolderOps& ops, const std::vector<std::string>& names);

// Whether a folder tells letter case apart, asked of several names (the
// journal's own first), so that one vanished file cannot mislead it.
bool folderIgnoresCase(const std::unordered_set<std::string_view>& names,
                       const std::function<bool(const std::string&)>& answers);

}  // namespace tarvel
