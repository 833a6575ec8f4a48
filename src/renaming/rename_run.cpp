/*
 * Carries out rename moves under a journal and finishes runs that were cut short. runMoves and
 * finishInterruptedRun both open the folder, take the journal lock and hand the files to a Runner.
 * The Runner schedules the moves, writes the plan to the journal, makes the moves and records
 * marks. finish then removes the journal, or releases it when a file stayed parked. For an
 * interrupted run, Replay works out from the journal's marks and the folder's present names where
 * each file stands, and that becomes the new start of each file. executePlan and renameListing
 * wrap runMoves for a RenamePlan and turn the per-file report into counts and failures.
 */
#include "renaming/rename_run.h"

#include "renaming/errors.h"
#include "renaming/folder_listing.h"
#include "renaming/io_error.h"
#include "renaming/move_schedule.h"

#include <algorithm>
#include <cerrno>
#include <unordered_map>
#include <unordered_set>

namespace tarvel {
namespace {

// Runs the moves of one plan, writing what the journal needs as it goes.
class Runner {
public:
    // A required journal is one that already holds an interrupted plan: if the
    // new plan cannot be added to it, nothing moves.
    Runner(FolderOps& ops, bool journal, bool required, const RunOptions& options)
        : ops_(ops), mover_(ops), journal_(journal), required_(required), options_(options)
    {
    }

    // Reads the folder's names once and schedules every move from them, so the order of moves is
    // fixed before the first one is made. Returns one FileResult for each file, indexed like
    // files.
    MoveReport run(const std::vector<JournalFile>& files, int generation)
    {
        MoveReport report;
        report.files.resize(files.size());
        std::vector<std::string> names;
        names.reserve(files.size() + 16);
        // Without the names nothing can be scheduled, so every file is reported Failed under its
        // start name with the read error.
        if (const int err = ops_.readNames(names); err != 0) {
            for (std::size_t f = 0; f < files.size(); ++f)
                report.files[f] = {FileOutcome::Failed, files[f].start, moveFailureReason(err), err};
            return report;
        }
        const FolderFacts facts = folderFacts(ops_, names);
        const Schedule schedule = scheduleMoves(files, facts);
        const std::vector<JournalOp>& plannedOps = schedule.ops;

        // The plan is appended and synced before any move, so a crash after this point always
        // leaves a complete plan behind. A required journal reports everything failed and leaves
        // the journal standing (journalLeft), so finish releases it rather than removing it.
        if (journal_) {
            int err = ops_.appendJournal(planText(options_.description, files, plannedOps, generation));
            if (err == 0) err = ops_.syncJournal();
            if (err != 0 && required_) {
                for (std::size_t f = 0; f < files.size(); ++f)
                    report.files[f] = {FileOutcome::Failed, files[f].start, moveFailureReason(err), err};
                report.journal = true;
                report.journalLeft = true;
                return report;
            }
            if (err != 0) {
                ops_.removeJournal();  // a full or failing medium: go on without
                journal_ = false;
            }
        }
        report.journal = journal_;

        // Names point into files and the planned moves: no copies on the way.
        current_.resize(files.size());
        // Each pointer targets a string owned by files or by schedule.ops, and both outlive the
        // loop below, so no name is copied as a file moves through its parking name.
        for (std::size_t f = 0; f < files.size(); ++f) {
            current_[f] = &files[f].start;
            if (schedule.inPlace[f]) report.files[f].outcome = FileOutcome::InPlace;
        }
        // Files whose target a file outside the plan holds fail with EEXIST, and the loop skips
        // all their ops; their name is filled in at the end.
        for (const HeldTarget& held : schedule.heldOutside)
            report.files[held.file] = {FileOutcome::Failed, {}, moveFailureReason(EEXIST), EEXIST};

        std::size_t total = 0;
        // Only Move and Unpark steps count towards progress; parking is an intermediate step.
        // Example: ops m, p, q, q give a total of 3.
        for (const JournalOp& op : plannedOps) total += op.kind != OpKind::Park;
        std::size_t done = 0, parked = 0;
        bool stop = false;
        // Once progress asks to stop, the loop still runs until no file is parked, so a cancelled
        // run never leaves a file under a parking name it could reach out of.
        for (std::size_t j = 0; j < plannedOps.size() && !(stop && parked == 0); ++j) {
            const JournalOp& op = plannedOps[j];
            FileResult& result = report.files[op.file];
            // A file that has failed once, whether held outside or at an earlier op, takes no
            // further steps, including its later Unpark.
            if (result.outcome == FileOutcome::Failed) continue;

            // An unpark without two steps is marked before it happens, because afterwards the
            // folder alone could not tell whether it was made. For two-step moves the mover calls
            // back and TwoSteps is recorded instead.
            if (journal_ && op.kind == OpKind::Unpark && !mover_.twoSteps()) record(Mark::Intent, j);
            const std::string& to = op.kind == OpKind::Park ? op.to : files[op.file].target;
            const int err = mover_.move(*current_[op.file], to, [&] { record(Mark::TwoSteps, j); });
            if (err == 0) {
                // The file now bears to, which is either its parking name in schedule.ops or its
                // target in files.
                current_[op.file] = &to;
                if (op.kind == OpKind::Park) ++parked;
                if (op.kind == OpKind::Unpark) --parked;
                if (op.kind != OpKind::Park) result.outcome = FileOutcome::Moved;
            } else {
                record(Mark::Failed, j);
                result.outcome = FileOutcome::Failed;
                result.reason = moveFailureReason(err);
                result.error = err;
                // A failed unpark leaves the file under its parking name. Back is recorded before
                // the file is moved to its fallback. If that move also fails, parked stays above
                // zero and the journal is kept.
                if (op.kind == OpKind::Unpark) {
                    // A parked file goes back to its old name where it can.
                    record(Mark::Back, j);
                    if (mover_.move(*current_[op.file], files[op.file].fallback) == 0) {
                        current_[op.file] = &files[op.file].fallback;
                        --parked;
                    }
                }
            }
            // Park steps do not advance done and are not reported to progress.
            if (op.kind == OpKind::Park) continue;
            ++done;
            if (options_.progress && !options_.progress(done, total, to)) stop = true;
        }
        for (std::size_t f = 0; f < files.size(); ++f) report.files[f].name = *current_[f];
        // Any file still under a parking name means the journal must survive for a later recovery.
        report.journalLeft = parked > 0;
        return report;
    }

private:
    // Write errors of marks are ignored; the run goes on either way.
    void record(Mark mark, std::size_t op)
    {
        if (journal_) ops_.appendJournal(recordText(mark, op));
    }

    FolderOps& ops_;
    SafeMover mover_;
    bool journal_;
    bool required_;
    const RunOptions& options_;
    std::vector<const std::string*> current_;  // the name each file bears now
};

// Removes the journal after a run that left every file off its parking name; otherwise it only
// releases it, so the next reading of the folder finds an interrupted run.
void finish(FolderOps& ops, const MoveReport& report)
{
    if (report.journal) {
        if (report.journalLeft) ops.releaseJournal();  // the next reading of the folder tries again
        else ops.removeJournal();
    }
    ops.closeFolder();
}

// Where every file of an interrupted plan stands: the moves are replayed on
// paper until the names present match the folder. Lines of the journal narrow
// down how far the run got; a cycle of names, which ends where it began, is
// always preceded by a line of its own.
class Replay {
public:
    Replay(const ParsedJournal& journal, FolderOps& ops) : journal_(journal), ops_(ops) {}

    // Returns, for each plan file, the name it most likely bears now. It starts from the names
    // after the surely done steps (lower_). It then tries each step up to upper_ and keeps the
    // state whose set of touched names differs least from the folder's, taking the earliest state
    // on a tie.
    std::vector<std::string> currentNames()
    {
        const JournalPlan& plan = journal_.plan;
        buildSteps();
        std::vector<std::string> names;
        ops_.readNames(names);
        std::unordered_set<std::string> present(names.begin(), names.end());

        // Names at the point the last journal line speaks of.
        std::vector<std::string> at(plan.files.size());
        for (std::size_t f = 0; f < at.size(); ++f) at[f] = plan.files[f].start;
        // Only steps before lower_ are applied here; the steps from lower_ to upper_ are tried one
        // by one below.
        for (std::size_t s = 0; s < lower_; ++s) at[steps_[s].file] = steps_[s].to;

        // A move of two steps cut in between leaves two names or a placeholder.
        if (twoSteps_ && lower_ < steps_.size()) {
            const Step& step = steps_[lower_];
            undoHalfMove(at[step.file], step.to, present);
        }

        // Which names the plan touches are borne at that point, against the folder.
        std::unordered_map<std::string, bool> simulated;
        // Every name the plan can give a file is tracked, and each is on only if some file bears
        // it at this point. differ counts the names whose on state disagrees with the folder.
        for (const JournalFile& file : plan.files) simulated.emplace(file.start, false);
        for (const Step& step : steps_) simulated.emplace(step.to, false);
        for (const std::string& name : at) simulated[name] = true;
        std::ptrdiff_t differ = 0;
        for (const auto& [name, on] : simulated) differ += on != (present.count(name) > 0);

        std::ptrdiff_t bestDiffer = differ;
        std::vector<std::string> bestNames = at;
        // Each further step turns off the file's old name and turns on its new one, changing
        // differ by the two flips. The search ends early once a state matches the folder exactly.
        for (std::size_t k = lower_; k < upper_ && k < steps_.size() && bestDiffer != 0; ++k) {
            const Step& step = steps_[k];
            std::string& from = at[step.file];
            differ += flip(simulated, present, from, false);
            differ += flip(simulated, present, step.to, true);
            from = step.to;
            if (differ < bestDiffer) {
                bestDiffer = differ;
                bestNames = at;
            }
        }
        return bestNames;
    }

private:
    struct Step {
        std::size_t file;
        std::string to;
        bool unpark;
        bool marked;
    };

    // +1 or -1 as the name's presence moves away from or towards the folder's.
    static std::ptrdiff_t flip(std::unordered_map<std::string, bool>& simulated,
                               const std::unordered_set<std::string>& present, const std::string& name, bool on)
    {
        // Example: a name simulated on but absent from the folder gives before 1; setting it off
        // makes it agree, so the result is -1.
        bool& state = simulated[name];
        const bool real = present.count(name) > 0;
        const std::ptrdiff_t before = state != real;
        state = on;
        return static_cast<std::ptrdiff_t>(state != real) - before;
    }

    // Turns the plan's ops into the steps that were actually attempted, using the marks each op
    // got. stepOf maps an op to the index its step has, or would have had, so that the last
    // journal line can be turned into a step position.
    void buildSteps()
    {
        const JournalPlan& plan = journal_.plan;
        std::vector<std::vector<Mark>> marks(plan.ops.size());
        for (const JournalRecord& r : journal_.records) {
            marks[r.op].push_back(r.mark);
            twoSteps_ = twoSteps_ || r.mark == Mark::TwoSteps;
        }
        std::vector<bool> failed(plan.files.size(), false);
        // The step at which op j stands (or its move back, after a failure).
        std::vector<std::size_t> stepOf(plan.ops.size(), 0);
        for (std::size_t j = 0; j < plan.ops.size(); ++j) {
            const JournalOp& op = plan.ops[j];
            stepOf[j] = steps_.size();
            // Ops after a file's failure made no move. A failed op adds a step only when its file
            // was sent back to its fallback (Back mark).
            if (failed[op.file]) continue;
            const auto& m = marks[j];
            const bool failedHere = std::find(m.begin(), m.end(), Mark::Failed) != m.end();
            const bool marked = !m.empty();
            if (failedHere) {
                failed[op.file] = true;
                if (std::find(m.begin(), m.end(), Mark::Back) != m.end())
                    steps_.push_back({op.file, plan.files[op.file].fallback, false, true});
                continue;
            }
            steps_.push_back({op.file, op.kind == OpKind::Park ? op.to : plan.files[op.file].target,
                              op.kind == OpKind::Unpark, marked});
        }

        // The last line tells what is surely done (lower) and what surely not (upper).
        lower_ = 0;
        bool lastIsFailure = false;
        if (!journal_.records.empty()) {
            const JournalRecord& r = journal_.records.back();
            // Steps before the one the last line names are surely done. The named step itself may
            // or may not be done, or for a failure, the move back may or may not be done.
            lower_ = stepOf[r.op];
            lastIsFailure = r.mark == Mark::Failed;
        }
        // With two-step moves only the step of the last line is left open: upper_ is one past it.
        // When that line is a failure or there are no lines, upper_ equals lower_, and no step is
        // tried.
        if (twoSteps_) {
            upper_ = lastIsFailure || journal_.records.empty() ? lower_ : lower_ + 1;
        } else {
            // Without two-step moves, every unpark is marked before it is made, so the first
            // unmarked unpark at or after lower_ surely did not happen, and no step from it on can
            // have happened either.
            upper_ = steps_.size();
            for (std::size_t s = lower_; s < steps_.size(); ++s)
                if (steps_[s].unpark && !steps_[s].marked) {
                    upper_ = s;
                    break;
                }
        }
        upper_ = std::min(upper_, steps_.size());
    }

    // Resolves a move cut between its two steps. If both names are the same inode with two or more
    // links, the link exists and the old name is removed. If the target is an empty regular file,
    // it is taken as the placeholder and removed. In all other cases the folder is left as it is.
    void undoHalfMove(const std::string& from, const std::string& to, std::unordered_set<std::string>& present)
    {
        if (!present.count(from) || !present.count(to)) return;
        EntryFacts a, b;
        if (ops_.stat(from, a) != 0 || ops_.stat(to, b) != 0) return;
        if (a.device == b.device && a.inode == b.inode && a.links >= 2) {
            if (ops_.unlink(from) == 0) present.erase(from);  // the link was made: the move is done
        } else if (b.size == 0 && !b.isFolder) {
            if (ops_.unlink(to) == 0) present.erase(to);  // our placeholder: the move is not
        }
    }

    const ParsedJournal& journal_;
    FolderOps& ops_;
    std::vector<Step> steps_;
    std::size_t lower_ = 0, upper_ = 0;
    bool twoSteps_ = false;
};

}  // namespace

// A folder that cannot be opened, or that has no journal file, reports None. A journal whose lock
// cannot be taken for another reason also reports None.
JournalState journalState(const std::string& folder, FolderOps& ops)
{
    EntryFacts facts;
    if (ops.openFolder(folder) != 0 || ops.stat(kJournalName, facts) != 0) {
        ops.closeFolder();
        return JournalState::None;
    }
    int err = 0;
    JournalState state = JournalState::None;
    switch (ops.lockJournal(err)) {
    case JournalLock::Busy: state = JournalState::Busy; break;
    case JournalLock::Failed: break;
    case JournalLock::Acquired: {
        std::string content;
        ops.readJournal(content);
        // Only a complete plan means an interrupted run. A journal that is incomplete but not
        // empty is reported as None and left in place.
        if (parseJournal(content).complete) state = JournalState::Interrupted;
        else if (content.empty()) ops.removeJournal();  // it was gone before we looked; leave nothing behind
        break;
    }
    }
    ops.closeFolder();
    return state;
}

MoveReport runMoves(const std::string& folder, const std::vector<JournalFile>& files, FolderOps& ops,
                    const RunOptions& options)
{
    // Every file fails with the open error, and nothing is thrown.
    if (const int err = ops.openFolder(folder); err != 0) {
        MoveReport report;
        for (const JournalFile& file : files)
            report.files.push_back({FileOutcome::Failed, file.start, moveFailureReason(err), err});
        return report;
    }
    int err = 0;
    bool journal = false;
    switch (ops.lockJournal(err)) {
    case JournalLock::Busy:
        ops.closeFolder();
        throw FolderBusyError();
    case JournalLock::Failed: break;  // a read-only or full medium: the run goes ahead without
    case JournalLock::Acquired: {
        std::string content;
        ops.readJournal(content);
        if (parseJournal(content).complete) {
            ops.closeFolder();
            throw InterruptedRunError();
        }
        // An empty journal under the fresh lock is used as is. An incomplete one, whose moves
        // never began, is removed and locked again; if either step fails, the run goes ahead
        // without a journal.
        journal = content.empty() || (ops.removeJournal() == 0 && ops.lockJournal(err) == JournalLock::Acquired);
        break;
    }
    }
    MoveReport report;
    try {
        // Generation 1 makes planText start the journal with its header. The folder is closed
        // before any exception leaves.
        report = Runner(ops, journal, false, options).run(files, 1);
    } catch (...) {
        ops.closeFolder();
        throw;
    }
    finish(ops, report);
    return report;
}

// Returns Nothing when the folder cannot be opened or the lock fails, Busy when another run holds
// the lock, and Finished once a complete plan was found and run again.
Recovery finishInterruptedRun(const std::string& folder, FolderOps& ops, const RunOptions& options)
{
    Recovery recovery;
    if (ops.openFolder(folder) != 0) return recovery;
    int err = 0;
    const JournalLock lock = ops.lockJournal(err);
    if (lock != JournalLock::Acquired) {
        ops.closeFolder();
        if (lock == JournalLock::Busy) recovery.status = Recovery::Status::Busy;
        return recovery;
    }
    std::string content;
    ops.readJournal(content);
    const ParsedJournal journal = parseJournal(content);
    if (!journal.complete) {
        // No plan was whole, so no move had begun.
        ops.removeJournal();
        ops.closeFolder();
        return recovery;
    }
    recovery.status = Recovery::Status::Finished;
    recovery.description = journal.plan.description;
    recovery.files = journal.plan.files;
    try {
        // The replayed names become the new start of each file. Targets and fallbacks stay as
        // planned, and the new plan is appended as generation + 1 to the same journal, which is
        // required so nothing moves without it.
        const std::vector<std::string> now = Replay(journal, ops).currentNames();
        std::vector<JournalFile> rest = journal.plan.files;
        for (std::size_t f = 0; f < rest.size(); ++f) rest[f].start = now[f];
        RunOptions withText = options;
        withText.description = journal.plan.description;
        recovery.report = Runner(ops, true, true, withText).run(rest, journal.generation + 1);
    } catch (...) {
        ops.closeFolder();
        throw;
    }
    finish(ops, recovery.report);
    return recovery;
}

RenameResult executePlan(const RenamePlan& plan, const std::string& folder, FolderOps& ops, const RunOptions& options)
{
    std::vector<JournalFile> files;
    files.reserve(plan.moves.size());
    // Each file falls back to its own old name.
    for (const PlannedMove& move : plan.moves) files.push_back({move.oldName, move.newName, move.oldName});
    const MoveReport report = runMoves(folder, files, ops, options);

    RenameResult result;
    result.notRenamed = plan.leftAlone;
    for (std::size_t m = 0; m < plan.moves.size(); ++m) {
        const FileResult& file = report.files[m];
        switch (file.outcome) {
        case FileOutcome::Moved:
            result.moved.emplace_back(plan.moves[m].oldName, plan.moves[m].newName);
            // A moved file also counts as renamed. lastNewFullName is overwritten by each renamed
            // file, so it ends with the last one in plan order.
            [[fallthrough]];
        case FileOutcome::InPlace:
            ++result.renamed;
            result.lastNewFullName = plan.folderPart + plan.moves[m].newName;
            break;
        case FileOutcome::Failed:
            // The failure carries the name the file bears now, which can be a fallback rather than
            // its old name.
            result.failures.push_back({file.name, plan.moves[m].newName, file.reason});
            ++result.notRenamed;
            break;
        case FileOutcome::NotTried: ++result.notRenamed; break;
        }
    }
    return result;
}

std::string runDescription(const std::string& namePart, std::int32_t startNumber, std::size_t files)
{
    return std::to_string(files) + (files == 1 ? " Datei" : " Dateien") + " sollten den Namensbestandteil \""
           + namePart + "\" mit Nummern ab " + std::to_string(startNumber) + " bekommen";
}

RenameResult renameListing(const FolderListing& listing, const std::string& namePart, std::int32_t startNumber,
                           FolderOps& ops, const RunOptions& options)
{
    checkNamePart(namePart);
    const RenamePlan plan = planRename(listing.entries(), listing.folder(), namePart, startNumber);
    RunOptions withText = options;
    // A caller-given description is kept; only an empty one is replaced.
    if (withText.description.empty()) withText.description = runDescription(namePart, startNumber, plan.moves.size());
    return executePlan(plan, listing.folder(), ops, withText);
}

std::string failureReport(const std::vector<RenameFailure>& failures, const std::string& done)
{
    // At most ten failures are listed. Example: 13 failures give ten lines, then "... und 3
    // weitere".
    constexpr std::size_t kShown = 10;
    std::string text = failures.size() == 1 ? "1 Datei konnte nicht " + done + " werden:"
                                            : std::to_string(failures.size()) + " Dateien konnten nicht " + done + " werden:";
    for (std::size_t i = 0; i < failures.size() && i < kShown; ++i)
        text += "\n" + failures[i].name + " -> " + failures[i].newName + ": " + failures[i].reason;
    if (failures.size() > kShown) text += "\n... und " + std::to_string(failures.size() - kShown) + " weitere";
    return text;
}

}  // namespace tarvel
