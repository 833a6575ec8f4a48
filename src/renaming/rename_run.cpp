#include "renaming/rename_run.h"

#include "renaming/folder_listing.h"
#include "renaming/io_error.h"
#include "renaming/text_rules.h"

#include <cerrno>
#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_map>

namespace tarvel {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// A parked file's name begins with "tarv": a later run leaves a leftover alone,
// and it is never a name of this run, since a run that parks files renames
// names that are its own targets, and those never begin with "tarv".
constexpr const char* kTempPrefix = "tarvel-zwischenname-";

bool hasAsciiLetter(const std::string& name)
{
    for (char c : name)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return false;
}

std::string swapAsciiCase(std::string name)
{
    for (char& c : name) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

class Executor {
public:
    Executor(const RenamePlan& plan, FileSystem& fs) : plan_(plan), fs_(fs) {}

    RenameResult run(const std::string& folder)
    {
        const auto& moves = plan_.moves;
        status_.assign(moves.size(), Status::Pending);
        current_.resize(moves.size());
        for (std::size_t m = 0; m < moves.size(); ++m) current_[m] = &moves[m].oldName;

        if (const int err = fs_.openFolder(folder); err != 0) {
            for (std::size_t m = 0; m < moves.size(); ++m) fail(m, err);
            return result();
        }
        ignoresCase_ = folderIgnoresCase();
        linkHolders();

        // Chains first: a move whose target is free, then whoever waited for its old name.
        for (std::size_t m = 0; m < moves.size(); ++m)
            if (status_[m] == Status::Pending && !blocked(m)) runChain(m);
        // What is left are cycles of names: park one file, then the rest unwinds.
        for (std::size_t m = 0; m < moves.size(); ++m) {
            if (status_[m] != Status::Pending) continue;
            if (const int err = moveToTemp(m); err != 0) fail(m, err);
            runChain(waiterOf_[m]);
            if (status_[m] == Status::Pending) perform(m);
        }
        fs_.closeFolder();
        return result();
    }

private:
    enum class Status { Pending, Done, Failed };

    // On vfat or exfat another spelling of a name reaches the same file.
    bool folderIgnoresCase()
    {
        for (const auto& move : plan_.moves) {
            if (!hasAsciiLetter(move.oldName)) continue;
            return fs_.sameFile(move.oldName, swapAsciiCase(move.oldName));
        }
        return false;
    }

    // Finds, once, which move holds the name another move is to get.
    void linkHolders()
    {
        const auto& moves = plan_.moves;
        holderOf_.assign(moves.size(), kNone);
        waiterOf_.assign(moves.size(), kNone);
        std::vector<std::string> folded;
        const auto key = [&](const std::string& name) -> std::string_view {
            if (!ignoresCase_) return name;
            folded.push_back(lowerAscii(name));
            return folded.back();
        };
        if (ignoresCase_) folded.reserve(2 * moves.size());

        std::unordered_map<std::string_view, std::size_t> byOldName;
        byOldName.reserve(moves.size());
        for (std::size_t m = 0; m < moves.size(); ++m) {
            if (moves[m].oldName == moves[m].newName)
                status_[m] = Status::Done;  // already bears its name
            else
                byOldName.emplace(key(moves[m].oldName), m);
        }
        for (std::size_t m = 0; m < moves.size(); ++m) {
            if (status_[m] != Status::Pending) continue;
            const auto it = byOldName.find(key(moves[m].newName));
            if (it == byOldName.end()) continue;
            if (it->second == m) {
                caseOnly_.push_back(m);  // another spelling of its own name
                continue;
            }
            holderOf_[m] = it->second;
            waiterOf_[it->second] = m;
        }
        std::sort(caseOnly_.begin(), caseOnly_.end());
    }

    // Whether another file of this run, yet to move, still holds m's target.
    bool blocked(std::size_t m) const
    {
        const std::size_t h = holderOf_[m];
        return h != kNone && status_[h] == Status::Pending && current_[h] == &plan_.moves[h].oldName;
    }

    void runChain(std::size_t m)
    {
        while (m != kNone && status_[m] == Status::Pending && !blocked(m)) {
            perform(m);
            m = waiterOf_[m];
        }
    }

    void perform(std::size_t m)
    {
        const PlannedMove& move = plan_.moves[m];
        // A change of letter case alone would meet the file itself.
        if (current_[m] == &move.oldName && std::binary_search(caseOnly_.begin(), caseOnly_.end(), m)) {
            if (const int err = moveToTemp(m); err != 0) return fail(m, err);
        }
        if (const int err = fs_.move(*current_[m], move.newName); err != 0) {
            if (current_[m] != &move.oldName && fs_.move(*current_[m], move.oldName) == 0) current_[m] = &move.oldName;
            return fail(m, err);
        }
        current_[m] = &move.newName;
        status_[m] = Status::Done;
    }

    int moveToTemp(std::size_t m)
    {
        const std::string extension = extensionOf(plan_.moves[m].oldName);
        for (int attempt = 0; attempt < 10000; ++attempt) {
            std::string temp = kTempPrefix + std::to_string(temps_.size() + 1 + attempt) + extension;
            const int err = fs_.move(*current_[m], temp);
            if (err == 0) {
                current_[m] = &temps_.emplace_back(std::move(temp));
                return 0;
            }
            if (err != EEXIST) return err;
        }
        return EEXIST;
    }

    void fail(std::size_t m, int err)
    {
        status_[m] = Status::Failed;
        failures_.push_back({*current_[m], plan_.moves[m].newName, moveFailureReason(err)});
    }

    RenameResult result()
    {
        RenameResult out;
        out.notRenamed = plan_.leftAlone;
        std::size_t last = kNone;
        for (std::size_t m = 0; m < plan_.moves.size(); ++m) {
            if (status_[m] == Status::Done) {
                ++out.renamed;
                last = m;
            } else {
                ++out.notRenamed;
            }
        }
        if (last != kNone) out.lastNewFullName = plan_.folderPart + plan_.moves[last].newName;
        out.failures = std::move(failures_);
        return out;
    }

    const RenamePlan& plan_;
    FileSystem& fs_;
    bool ignoresCase_ = false;
    std::vector<Status> status_;
    std::vector<const std::string*> current_;  // the name each file bears now
    std::deque<std::string> temps_;            // parked names; a deque keeps them in place
    std::vector<std::size_t> holderOf_;        // the move holding m's new name
    std::vector<std::size_t> waiterOf_;        // the move waiting for m's old name
    std::vector<std::size_t> caseOnly_;        // moves that change letter case alone
    std::vector<RenameFailure> failures_;
};

}  // namespace

RenameResult executePlan(const RenamePlan& plan, const std::string& folder, FileSystem& fs)
{
    return Executor(plan, fs).run(folder);
}

RenameResult renameListing(const FolderListing& listing, const std::string& namePart, std::int32_t startNumber,
                           FileSystem& fs)
{
    checkNamePart(namePart);
    const RenamePlan plan = planRename(listing.entries(), listing.folder(), namePart, startNumber);
    return executePlan(plan, listing.folder(), fs);
}

std::string failureReport(const std::vector<RenameFailure>& failures)
{
    constexpr std::size_t kShown = 10;
    std::string text = failures.size() == 1 ? "1 Datei konnte nicht umbenannt werden:"
                                            : std::to_string(failures.size()) + " Dateien konnten nicht umbenannt werden:";
    for (std::size_t i = 0; i < failures.size() && i < kShown; ++i)
        text += "\n" + failures[i].name + " -> " + failures[i].newName + ": " + failures[i].reason;
    if (failures.size() > kShown) text += "\n... und " + std::to_string(failures.size() - kShown) + " weitere";
    return text;
}

}  // namespace tarvel
