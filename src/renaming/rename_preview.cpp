/*
 * Builds a per-entry preview of a rename from the same plan and move schedule the run uses, and
 * moves nothing. previewRename plans the moves, then reads the folder's names through ops to learn
 * which files already bear their target and which targets are held by files outside the plan. It
 * then fills one PreviewLine for each listing entry. previewStateText turns a line's state into
 * its display text.
 */
#include "renaming/rename_preview.h"

#include "renaming/folder_listing.h"
#include "renaming/move_schedule.h"
#include "renaming/rename_plan.h"

namespace tarvel {

std::vector<PreviewLine> previewRename(const FolderListing& listing, const std::string& namePart,
                                       std::int32_t startNumber, FolderOps& ops)
{
    checkNamePart(namePart);
    RenamePlan plan = planRename(listing.entries(), listing.folder(), namePart, startNumber);
    std::vector<JournalFile> files;  // the plan's names, moved: nothing is kept of it but the lines
    files.reserve(plan.moves.size());
    for (PlannedMove& move : plan.moves) files.push_back({std::move(move.oldName), std::move(move.newName), {}});

    std::vector<std::string> names;
    Schedule schedule;
    // When the folder cannot be opened or read, no file counts as in place and none as taken;
    // closeFolder runs in both cases.
    if (ops.openFolder(listing.folder()) == 0 && ops.readNames(names) == 0) {
        schedule = scheduleMoves(files, folderFacts(ops, names));
    } else {
        schedule.inPlace.assign(files.size(), false);  // the run will find out, move by move
    }
    ops.closeFolder();

    std::vector<PreviewLine> lines(listing.entries().size());
    for (std::size_t m = 0; m < plan.moves.size(); ++m) {
        PreviewLine& line = lines[plan.moves[m].position];
        line.oldName = std::move(files[m].start);
        line.newName = std::move(files[m].target);
        line.state = schedule.inPlace[m] ? PreviewState::InPlace : PreviewState::Renamed;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Entries that no move touched still have an empty old name, so they are shown under their
        // own name, unchanged.
        if (!lines[i].oldName.empty()) continue;
        lines[i] = {listing.entries()[i], listing.entries()[i], PreviewState::LeftAlone, {}};
    }
    // Taken is set last, so it overrides Renamed or InPlace for any file whose target is held by a
    // file outside the plan.
    for (const HeldTarget& held : schedule.heldOutside) {
        PreviewLine& line = lines[plan.moves[held.file].position];
        line.state = PreviewState::Taken;
        line.holder = held.holder;
    }
    return lines;
}

std::string previewStateText(const PreviewLine& line)
{
    switch (line.state) {
    case PreviewState::Renamed: return "wird umbenannt";
    case PreviewState::LeftAlone: return "bleibt (Tarv…)";
    case PreviewState::InPlace: return "hat seinen Namen schon";
    case PreviewState::Taken: return "Name vergeben: " + line.holder;
    }
    return {};
}

}  // namespace tarvel
