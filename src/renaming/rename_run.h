#pragma once
// Carries out a rename plan: never replaces a file, goes on past failures and
// reports each of them.

#include "renaming/file_system.h"
#include "renaming/rename_plan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvel {

class FolderListing;

struct RenameFailure {
    std::string name;     // the name the file bears now
    std::string newName;  // the name it was meant to get
    std::string reason;
};

struct RenameResult {
    std::int32_t renamed = 0;     // files that bear their new name now
    std::int32_t notRenamed = 0;  // entries left alone plus failed moves
    std::optional<std::string> lastNewFullName;  // of the last renamed entry in list order
    std::vector<RenameFailure> failures;
};

// Moves are ordered so that a name still held by another file of the same run
// is freed first; a cycle of names goes through a temporary name.
RenameResult executePlan(const RenamePlan& plan, const std::string& folder, FileSystem& fs);

// The whole run over a listing: checks the name part, plans and moves.
// The caller reads the listing again afterwards.
RenameResult renameListing(const FolderListing& listing, const std::string& namePart,
                           std::int32_t startNumber, FileSystem& fs);

// The text of the error box that reports failed moves.
std::string failureReport(const std::vector<RenameFailure>& failures);

}  // namespace tarvel
