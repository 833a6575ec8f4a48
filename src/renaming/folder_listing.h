#pragma once
// The files of one folder, in the order the user sees them. Sub-folders and
// hidden files (names beginning with ".") are not listed; names stay bytes.

#include "renaming/collation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvel {

class FolderListing {
public:
    // Lists the process's current directory.
    FolderListing();

    std::int32_t count() const { return static_cast<std::int32_t>(entries_.size()); }
    const std::string& entry(std::int32_t index) const { return entries_.at(static_cast<std::size_t>(index)); }
    const std::vector<std::string>& entries() const { return entries_; }

    // Absolute, without a trailing "/" except for "/" itself.
    const std::string& folder() const { return folder_; }

    // Enters path and lists it; does nothing when path is the listed folder.
    // A relative path is taken from the listed folder. Throws InOutError and
    // then keeps the listed folder and the entries as they were. Returns
    // whether it read a folder.
    bool goTo(const std::string& path);

    // Lists the listed folder again, as it is now. Throws InOutError.
    void readAgain();

    const Collation& collation() const { return collation_; }

    // Whether the last reading found the journal of a run that was cut short
    // (or that another Tarvel is making right now).
    bool holdsJournal() const { return journal_; }

private:
    std::vector<std::string> read(const std::string& folder);

    Collation collation_;
    std::string folder_;
    std::vector<std::string> entries_;
    bool journal_ = false;
};

// The names in a folder that are not hidden: its files (broken links
// included) or its sub-folders (links to folders included), unsorted.
// Throws InOutError. Where journal is given, it tells whether the folder
// holds the journal of a run.
enum class EntryKind { Files, Folders };
std::vector<std::string> readFolderNames(const std::string& folder, EntryKind kind, bool* journal = nullptr);

// The process's current directory; throws InOutError.
std::string currentDirectory();

// Enters a folder; throws InOutError.
void enterFolder(const std::string& path);

}  // namespace tarvel
