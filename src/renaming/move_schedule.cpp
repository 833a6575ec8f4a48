#include "renaming/move_schedule.h"

#include "renaming/case_folding.h"
#include "renaming/folder_ops.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace tarvel {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
constexpr std::size_t kOutside = static_cast<std::size_t>(-2);

struct Holder {
    std::size_t file = kNone;  // kNone, kOutside or the file of the run
    std::string outside;       // the name outside the run
};

std::string swapAsciiCase(std::string name)
{
    for (char& c : name) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

class Scheduler {
public:
    Scheduler(const std::vector<JournalFile>& files, const FolderFacts& facts) : files_(files), facts_(facts) {}

    Schedule run()
    {
        const std::size_t n = files_.size();
        state_.assign(n, State::Pending);
        parked_.assign(n, false);
        holder_.assign(n, kNone);
        waiter_.assign(n, kNone);
        caseOnly_.assign(n, false);
        out_.inPlace.assign(n, false);
        // Where no target is taken (the usual first run), no file waits for
        // another, and the index of old names is not needed.
        if (facts_.ignoresCase
            || std::any_of(files_.begin(), files_.end(), [&](const JournalFile& f) { return facts_.names.count(f.target); })) {
            indexNames();
            findHolders();
        } else {
            for (std::size_t m = 0; m < n; ++m)
                if (files_[m].start == files_[m].target) {
                    state_[m] = State::Scheduled;
                    out_.inPlace[m] = true;
                }
        }

        for (std::size_t m = 0; m < n; ++m)
            if (state_[m] == State::Pending && !blocked(m)) chain(m);
        // What is left are cycles of names: park one file, and the rest unwinds.
        for (std::size_t m = 0; m < n; ++m) {
            if (state_[m] != State::Pending) continue;
            park(m);
            chain(waiter_[m]);
            if (state_[m] == State::Pending) emit(m);
        }
        return std::move(out_);
    }

private:
    enum class State { Pending, Scheduled, Refused };

    // The name itself, or where letter case does not count, its folding.
    std::string_view key(const std::string& name)
    {
        return facts_.ignoresCase ? std::string_view(foldedKeys_.emplace_back(foldCase(name))) : name;
    }

    void indexNames()
    {
        byStart_.reserve(files_.size());
        for (std::size_t m = 0; m < files_.size(); ++m) byStart_.emplace(key(files_[m].start), m);
        if (!facts_.ignoresCase) return;
        for (const std::string_view name : facts_.names) folded_.emplace(foldCase(name), name);
    }

    // Which file of the run holds m's target, or what else does.
    Holder holderOf(std::size_t m)
    {
        const std::string& target = files_[m].target;
        if (facts_.names.count(target)) {
            const auto it = byStart_.find(facts_.ignoresCase ? std::string_view(foldCase(target)) : target);
            if (it != byStart_.end() && files_[it->second].start == target) return {it->second, {}};
            return {kOutside, target};
        }
        if (!facts_.ignoresCase) return {};
        // Another spelling: only the file system knows whether it counts, and
        // it is asked only where a name of the folder folds to the same.
        const std::string folded = foldCase(target);
        const auto spelling = folded_.find(folded);
        if (spelling == folded_.end() || !facts_.answers(target)) return {};
        const auto it = byStart_.find(folded);
        if (it != byStart_.end()) return {it->second, {}};
        return {kOutside, std::string(spelling->second)};
    }

    void findHolders()
    {
        for (std::size_t m = 0; m < files_.size(); ++m) {
            if (files_[m].start == files_[m].target) {
                state_[m] = State::Scheduled;
                out_.inPlace[m] = true;
                continue;
            }
            const Holder holder = holderOf(m);
            const std::size_t h = holder.file;
            if (h == m) {
                caseOnly_[m] = true;
            } else if (h == kOutside) {
                refuse(m, holder.outside);
            } else if (h != kNone) {
                if (waiter_[h] != kNone) {
                    refuse(m, files_[h].start);  // two targets that the folder cannot tell apart
                    continue;
                }
                holder_[m] = h;
                waiter_[h] = m;
            }
        }
        // A file whose holder cannot move cannot move either.
        for (std::size_t m = 0; m < files_.size(); ++m)
            if (state_[m] == State::Refused && waiter_[m] != kNone) refuseWaiters(m);
    }

    void refuse(std::size_t m, const std::string& holder)
    {
        if (state_[m] == State::Refused) return;
        state_[m] = State::Refused;
        out_.heldOutside.push_back({m, holder});
    }

    void refuseWaiters(std::size_t m)
    {
        for (std::size_t h = m, w = waiter_[m]; w != kNone && w != m && state_[w] == State::Pending; h = w, w = waiter_[w])
            refuse(w, files_[h].start);
    }

    bool blocked(std::size_t m) const
    {
        const std::size_t h = holder_[m];
        return h != kNone && state_[h] == State::Pending && !parked_[h];
    }

    void chain(std::size_t m)
    {
        while (m != kNone && state_[m] == State::Pending && !blocked(m)) {
            emit(m);
            m = waiter_[m];
        }
    }

    void emit(std::size_t m)
    {
        if (caseOnly_[m] && !parked_[m]) park(m);
        out_.ops.push_back({m, parked_[m] ? OpKind::Unpark : OpKind::Move, {}});
        state_[m] = State::Scheduled;
    }

    void park(std::size_t m)
    {
        std::string name;
        do {
            name = kParkPrefix + std::to_string(++parkCount_);
        } while (facts_.names.count(name) || (facts_.ignoresCase && folded_.count(foldCase(name))));
        out_.ops.push_back({m, OpKind::Park, name});
        parked_[m] = true;
    }

    const std::vector<JournalFile>& files_;
    const FolderFacts& facts_;
    std::deque<std::string> foldedKeys_;  // a deque keeps them in place
    std::unordered_map<std::string_view, std::size_t> byStart_;
    std::unordered_map<std::string, std::string_view> folded_;  // folded -> the name as stored
    std::vector<State> state_;
    std::vector<bool> parked_;
    std::vector<std::size_t> holder_;  // the file holding m's target
    std::vector<std::size_t> waiter_;  // the file waiting for m's name
    std::vector<bool> caseOnly_;       // m's target is another spelling of its own name
    std::size_t parkCount_ = 0;
    Schedule out_;
};

}  // namespace

FolderFacts folderFacts(FolderOps& ops, const std::vector<std::string>& names)
{
    FolderFacts facts;
    facts.names.insert(names.begin(), names.end());
    facts.answers = [&ops](const std::string& name) {
        EntryFacts ignored;
        return ops.stat(name, ignored) == 0;
    };
    facts.ignoresCase = folderIgnoresCase(facts.names, facts.answers);
    return facts;
}

Schedule scheduleMoves(const std::vector<JournalFile>& files, const FolderFacts& facts)
{
    return Scheduler(files, facts).run();
}

bool folderIgnoresCase(const std::unordered_set<std::string_view>& names,
                       const std::function<bool(const std::string&)>& answers)
{
    // A name that is still there while its other spelling is not stored:
    // whether the file system answers to that spelling settles it.
    const auto settles = [&](const std::string& name, bool& ignores) {
        const std::string other = swapAsciiCase(name);
        if (other == name || names.count(other) || !answers(name)) return false;
        ignores = answers(other);
        return true;
    };
    bool ignores = false;
    if (names.count(kJournalName) && settles(kJournalName, ignores)) return ignores;
    for (const std::string_view name : names)
        if (settles(std::string(name), ignores)) return ignores;
    return false;
}

}  // namespace tarvel
