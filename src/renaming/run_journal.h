#pragma once
// The journal of a run: a hidden file in the folder that holds the run's plan
// (every file's name now, its target and its name to fall back on, and every
// move in the order it is made), written and synced before the first move.
// While the run lasts it gains a line before each move that could not be told
// apart from its result afterwards, and one for each move that failed. A run
// that ends removes it; a journal found later means an interrupted run.
//
// The file only ever grows: finishing an interrupted run appends a new plan,
// and the last complete plan with the lines after it is what counts.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

struct JournalFile {
    std::string start;     // its name when the plan was written
    std::string target;    // the name it is to get
    std::string fallback;  // where it goes back to when the target cannot be had
};

enum class OpKind : char { Move = 'm', Park = 'p', Unpark = 'q' };

struct JournalOp {
    std::size_t file = 0;
    OpKind kind = OpKind::Move;
    std::string to;  // the parking name for Park; empty otherwise, the move goes to the file's target
};

struct JournalPlan {
    std::string description;  // what the user was told the run does
    std::vector<JournalFile> files;
    std::vector<JournalOp> ops;
};

enum class Mark : char {
    Intent = 'I',    // this move may have happened; all before it have
    TwoSteps = 'T',  // the same, for a move of two steps (link, placeholder)
    Failed = 'X',  // this move failed and changed nothing
    Back = 'B',    // after this failed move, the parked file goes back to its fallback
};

struct JournalRecord {
    Mark mark;
    std::size_t op;
};

struct ParsedJournal {
    bool complete = false;  // a whole plan is there; moves may have begun
    int generation = 0;
    JournalPlan plan;
    std::vector<JournalRecord> records;
};

std::string planText(const std::string& description, const std::vector<JournalFile>& files,
                     const std::vector<JournalOp>& ops, int generation);
std::string recordText(Mark mark, std::size_t op);
ParsedJournal parseJournal(std::string_view content);

}  // namespace tarvel
