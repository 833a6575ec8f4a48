#pragma once
// Carries out a rename plan: never replaces a file, goes on past failures and
// reports each of them, and keeps a journal in the folder so that a run cut
// short (a crash, a pulled card, a power cut) can always be finished.

#include "renaming/folder_ops.h"
#include "renaming/rename_plan.h"
#include "renaming/run_journal.h"
#include "renaming/safe_move.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvel {

class FolderListing;

struct RunOptions {
    // Shown to the user if the run is interrupted.
    std::string description;
    // After every move: files finished, files to move, the name just handled.
    // Returning false stops the run at the next point where no file is parked.
    std::function<bool(std::size_t done, std::size_t total, const std::string& name)> progress;
};

enum class FileOutcome { InPlace, Moved, Failed, NotTried };

struct FileResult {
    FileOutcome outcome = FileOutcome::NotTried;
    std::string name;    // the name it bears now
    std::string reason;  // why it failed
    int error = 0;       // the errno behind the reason
};

struct MoveReport {
    std::vector<FileResult> files;  // by the index of the request
    bool journal = false;           // a journal guarded the run
    bool journalLeft = false;       // a file could not leave its parking name
};

// Moves every file to its target, chains and cycles included. Throws
// FolderBusyError when another Tarvel works in the folder, and
// InterruptedRunError when a run there waits to be finished.
MoveReport runMoves(const std::string& folder, const std::vector<JournalFile>& files, FolderOps& ops,
                    const RunOptions& options = {});

struct RenameFailure {
    std::string name;     // the name the file bears now
    std::string newName;  // the name it was meant to get
    std::string reason;
};

struct RenameResult {
    std::int32_t renamed = 0;     // files that bear their new name now
    std::int32_t notRenamed = 0;  // entries left alone, failed moves and moves not made
    std::optional<std::string> lastNewFullName;  // of the last renamed entry in list order
    std::vector<RenameFailure> failures;
    // Old and new name of every file that moved, in list order.
    std::vector<std::pair<std::string, std::string>> moved;
};

RenameResult executePlan(const RenamePlan& plan, const std::string& folder, FolderOps& ops,
                         const RunOptions& options = {});

// The whole run over a listing: checks the name part, plans and moves.
// The caller reads the listing again afterwards.
RenameResult renameListing(const FolderListing& listing, const std::string& namePart, std::int32_t startNumber,
                           FolderOps& ops, const RunOptions& options = {});

// The text of the error box that reports failed moves; done says what could
// not be done to them.
std::string failureReport(const std::vector<RenameFailure>& failures, const std::string& done = "umbenannt");

// The description of a run, for the journal.
std::string runDescription(const std::string& namePart, std::int32_t startNumber, std::size_t files);

struct Recovery {
    enum class Status { Nothing, Busy, Finished } status = Status::Nothing;
    std::string description;
    std::vector<JournalFile> files;  // as the interrupted run planned them
    MoveReport report;
};

// Finishes a run that was cut short in folder: every file ends under its
// planned name or, where that cannot be had, its old one. Leaves the journal
// of a run that is still going alone (Busy).
Recovery finishInterruptedRun(const std::string& folder, FolderOps& ops, const RunOptions& options = {});

enum class JournalState { None, Busy, Interrupted };

// Whether another Tarvel works in the folder, or a run there waits to be
// finished; changes nothing.
JournalState journalState(const std::string& folder, FolderOps& ops);

}  // namespace tarvel
