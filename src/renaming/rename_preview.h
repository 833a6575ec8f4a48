#pragma once
// What START would do, line by line, worked out from the same plan and the
// same order of moves as the run itself; reads the folder, changes nothing.

#include "renaming/folder_ops.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvel {

class FolderListing;

enum class PreviewState { Renamed, LeftAlone, InPlace, Taken };

struct PreviewLine {
    std::string oldName;
    std::string newName;  // the old name where nothing happens to the file
    PreviewState state = PreviewState::Renamed;
    std::string holder;   // who holds the new name, for Taken
};

// In list order. Throws NamePartError like the run.
std::vector<PreviewLine> previewRename(const FolderListing& listing, const std::string& namePart,
                                       std::int32_t startNumber, FolderOps& ops);

// "wird umbenannt", "bleibt (Tarv…)", "hat seinen Namen schon", "Name vergeben: <wer>".
std::string previewStateText(const PreviewLine& line);

}  // namespace tarvel
