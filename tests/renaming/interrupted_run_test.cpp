// A run cut short at any point (the power, kill -9, another Tarvel) can always
// be finished: every file under its planned name, none doubled, none parked.

#include "renaming/errors.h"
#include "renaming/folder_listing.h"
#include "renaming/rename_run.h"
#include "support/folder_ops_doubles.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tarvel;

namespace {

// A chain (a -> b -> c -> d), a cycle of three (x -> y -> z -> x), a swap and
// a lone move, with every file's content its own old name.
const std::vector<JournalFile> kMoves = {
    {"a.jpg", "b.jpg", "a.jpg"}, {"b.jpg", "c.jpg", "b.jpg"}, {"c.jpg", "d.jpg", "c.jpg"},
    {"x.jpg", "y.jpg", "x.jpg"}, {"y.jpg", "z.jpg", "y.jpg"}, {"z.jpg", "x.jpg", "z.jpg"},
    {"s.jpg", "t.jpg", "s.jpg"}, {"t.jpg", "s.jpg", "t.jpg"}, {"q.jpg", "r.jpg", "q.jpg"},
};

// Maps each target name to the file's start name. Since a file's content is its start name, this
// equals dir.files() after a finished run.
std::map<std::string, std::string> planned(const std::vector<JournalFile>& moves)
{
    std::map<std::string, std::string> out;
    for (const JournalFile& move : moves) out[move.target] = move.start;
    return out;
}

// No second name of one file: every name has a single link.
void expectSingleLinks(const TempFolder& dir, const std::string& context)
{
    // A link count above 1 would show that a move by link and unlink left the file under both
    // names.
    for (const auto& [name, content] : dir.files()) {
        struct stat st;
        ASSERT_EQ(::stat((dir / name).c_str(), &st), 0);
        EXPECT_EQ(st.st_nlink, 1u) << context << ": " << name;
    }
}

enum class Way { Rename, Link, Placeholder };

// Rename allows both the no-replace flag and links, Link allows links only, and Placeholder allows
// neither.
void takeWays(TestFolderOps& ops, Way way)
{
    ops.noRenameFlag = way != Way::Rename;
    ops.noLinks = way == Way::Placeholder;
}

}  // namespace

class PowerCutTest : public ::testing::TestWithParam<Way> {};

TEST_P(PowerCutTest, EveryCutIsFinishedOnTheNextReading)
{
    KeepCurrentDirectory keep;
    std::map<std::string, std::string> untouched;
    for (const JournalFile& move : kMoves) untouched[move.start] = move.start;

    int cuts = 0;
    // Each k cuts the power one change later in a fresh folder. The loop stops at the first k
    // whose run ends without a cut, so every cut point of the run is tried.
    for (long k = 0;; ++k) {
        TempFolder dir;
        for (const JournalFile& move : kMoves) dir.file(move.start);
        const std::string context = "power cut after change " + std::to_string(k);

        TestFolderOps dying;
        takeWays(dying, GetParam());
        dying.powerFor = k;
        bool cut = false;
        try {
            runMoves(dir.path(), kMoves, dying);
        } catch (const PowerLoss&) {
            cut = true;
        }
        dying.closeFolder();  // the process is gone, and its lock with it

        Recovery::Status status = Recovery::Status::Nothing;
        if (cut) {
            ++cuts;
            // The interrupted folder is made current before a new listing asks whether it holds a
            // journal.
            std::filesystem::current_path(dir.path());
            FolderListing listing;
            // Without a journal there is nothing to finish, and status stays Nothing, which is why
            // the files must be untouched then.
            if (listing.holdsJournal()) {
                TestFolderOps restarted;
                takeWays(restarted, GetParam());
                const Recovery recovery = finishInterruptedRun(dir.path(), restarted);
                status = recovery.status;
                for (const FileResult& file : recovery.report.files)
                    EXPECT_NE(file.outcome, FileOutcome::Failed) << context << ": " << file.name << " " << file.reason;
            }
        }
        // Cut before the plan was whole and synced, nothing had moved.
        EXPECT_EQ(dir.files(), cut && status == Recovery::Status::Nothing ? untouched : planned(kMoves)) << context;
        expectSingleLinks(dir, context);
        if (!cut) break;
    }
    // More than ten cuts show that powerFor really stopped the run at many different points.
    EXPECT_GT(cuts, 10);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, PowerCutTest, ::testing::Values(Way::Rename, Way::Link, Way::Placeholder),
                         [](const auto& info) {
                             return std::string(info.param == Way::Rename ? "Rename"
                                                : info.param == Way::Link ? "LinkAndUnlink"
                                                                          : "Placeholder");
                         });

TEST(InterruptedRun, AnotherTarvelAtWorkIsLeftAlone)
{
    TempFolder dir;
    dir.file("a.jpg");
    RealFolderOps other;
    // other opens the folder, takes the journal lock and writes a first journal line, like a run
    // that is still at work.
    ASSERT_EQ(other.openFolder(dir.path()), 0);
    int err = 0;
    ASSERT_EQ(other.lockJournal(err), JournalLock::Acquired);
    ASSERT_EQ(other.appendJournal("tarvel-protokoll 1\n"), 0);

    RealFolderOps ops;
    // While the lock is held, a new run throws FolderBusyError, and finishing reports Busy without
    // touching the file or the journal.
    EXPECT_THROW(runMoves(dir.path(), {{"a.jpg", "b.jpg", "a.jpg"}}, ops), FolderBusyError);
    EXPECT_EQ(finishInterruptedRun(dir.path(), ops).status, Recovery::Status::Busy);
    EXPECT_TRUE(dir.files().count("a.jpg"));
    EXPECT_TRUE(dir.files().count(kJournalName));

    // Once it is gone, its half-written journal is cleared and a run may go.
    other.closeFolder();
    EXPECT_EQ(finishInterruptedRun(dir.path(), ops).status, Recovery::Status::Nothing);
    runMoves(dir.path(), {{"a.jpg", "b.jpg", "a.jpg"}}, ops);
    EXPECT_EQ(dir.files(), (std::map<std::string, std::string>{{"b.jpg", "a.jpg"}}));
}

TEST(InterruptedRun, ARunWaitingToBeFinishedRefusesANewOne)
{
    TempFolder dir;
    for (const JournalFile& move : kMoves) dir.file(move.start);
    TestFolderOps dying;
    dying.powerFor = 5;
    RunOptions options;
    options.description = "9 Dateien sollten neue Namen bekommen";
    // Cutting after five changes leaves a journal behind; the description given here is stored
    // with the run.
    EXPECT_THROW(runMoves(dir.path(), kMoves, dying, options), PowerLoss);
    dying.closeFolder();

    RealFolderOps ops;
    // A new run is refused until the interrupted one is finished, and finishing returns the stored
    // description.
    EXPECT_THROW(runMoves(dir.path(), {{"q.jpg", "w.jpg", "q.jpg"}}, ops), InterruptedRunError);
    const Recovery recovery = finishInterruptedRun(dir.path(), ops);
    EXPECT_EQ(recovery.status, Recovery::Status::Finished);
    EXPECT_EQ(recovery.description, options.description);
    EXPECT_EQ(dir.files(), planned(kMoves));
}

// 20,000 photos numbered backwards: 10,000 swaps, each through a parking name.
TEST(InterruptedRun, KilledInTheMiddleOfALargeRunWithCycles)
{
    KeepCurrentDirectory keep;
    TempFolder dir;
    constexpr int kCount = 20000;
    const auto name = [](int n) {
        std::string digits = std::to_string(n);
        // Zero-padding to five digits makes the names sort in numeric order.
        return "n-" + std::string(5 - digits.size(), '0') + digits + ".jpg";
    };
    for (int n = 1; n <= kCount; ++n) dir.file(name(n));
    FolderListing listing;
    listing.goTo(dir.path());

    // The pipe lets the child tell the parent once a third of the run is done, so the kill lands
    // mid-run.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RealFolderOps ops;
        RunOptions options;
        options.progress = [&](std::size_t done, std::size_t, const std::string&) {
            // 20000 / 3 is 6666 in integer division, so the byte is written once; returning true
            // lets the run go on.
            if (done == kCount / 3) (void)!::write(ready[1], "x", 1);
            return true;
        };
        // A negative start numbers the files backwards, as the final check expects. _exit ends the
        // forked copy without running the parent's destructors.
        renameListing(listing, "n", -kCount, ops, options);
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // If the child had ended by itself, the kill came too late to test anything.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";

    listing.readAgain();
    ASSERT_TRUE(listing.holdsJournal());
    RealFolderOps ops;
    const Recovery recovery = finishInterruptedRun(dir.path(), ops);
    ASSERT_EQ(recovery.status, Recovery::Status::Finished);
    EXPECT_EQ(recovery.files.size(), static_cast<std::size_t>(kCount));

    const auto files = dir.files();
    ASSERT_EQ(files.size(), static_cast<std::size_t>(kCount));
    for (int n = 1; n <= kCount; ++n) {
        const auto it = files.find(name(n));
        ASSERT_NE(it, files.end()) << name(n);
        // For example, n-00001 must end up holding the content of n-20000.
        ASSERT_EQ(it->second, name(kCount + 1 - n));
    }
}
