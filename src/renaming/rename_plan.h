#pragma once
// The rename run as a pure plan: which entry gets which new name.

#include <cstdint>
#include <string>
#include <vector>

namespace tarvel {

struct PlannedMove {
    std::size_t position;  // index in the listing
    std::string oldName;   // bare entry name, bytes as stored
    std::string newName;   // bare new name: name part, number text, extension
};

struct RenamePlan {
    std::string folderPart;           // the folder path ending in "/", as shown to the user
    std::vector<PlannedMove> moves;   // in list order
    std::int32_t leftAlone = 0;       // entries beginning with "Tarv"
    int width = 1;                    // digits of every number of this run
};

// Refuses a name part that would move files out of the folder ("/"), cut the
// name short (NUL) or
// hide them (a leading "."); throws NamePartError.
void checkNamePart(const std::string& namePart);

// Numbers the entries from startNumber on; entries left alone use no number.
// All numbers of one run share one width, so none is ever cut.
RenamePlan planRename(const std::vector<std::string>& entries, const std::string& folder,
                      const std::string& namePart, std::int32_t startNumber);

// The folder path with one "/" at its end. Not lower-cased: where letter case
// counts, that would name another folder.
std::string folderPartOf(const std::string& folder);

}  // namespace tarvel
