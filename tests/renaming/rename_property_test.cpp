// Random folders on the real file system: whatever they hold, a run loses no
// file, replaces none, touches nothing it does not list, and counts right.

#include "renaming/folder_listing.h"
#include "renaming/rename_preview.h"
#include "renaming/rename_run.h"
#include "renaming/text_rules.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <set>

using namespace tarvel;

namespace {

const char* const kStems[] = {"a", "B", "img_0042", "IMG_9", "Ärger", "ärger", "straße", "tarvel", "Tarv",
                              "TARVx", "tar", "x y", "\xff\xfe", "\xc3", "abc-1", "abc-01", "abc--1", "Urlaub 3",
                              "1", "10", "p-2", "-"};
const char* const kExtensions[] = {"", ".jpg", ".JPG", ".Jpeg", ".2018.PNG", "."};
const char* const kNameParts[] = {"", "abc-", "Abc-", "Urlaub ", "ä", "tarv-", "TARV", "p", "1", "IMG_"};

}  // namespace

TEST(RenameProperty, RandomFoldersLoseAndReplaceNothing)
{
    KeepCurrentDirectory keep;
    // A fixed seed makes every round repeat exactly, so any failing round can be rerun.
    std::mt19937 random(20261215);
    // Picks one element of a fixed array at random, using the shared generator.
    const auto pick = [&](const auto& pool) { return pool[random() % std::size(pool)]; };

    FolderListing listing;
    int roundsWithFailures = 0, roundsMovingOntoRunNames = 0, roundsWithCycles = 0;
    for (int round = 0; round < 300; ++round) {
        TempFolder dir;
        const std::string namePart = pick(kNameParts);
        // Start numbers range from -20 to 20, so many rounds produce negative numbers.
        std::int32_t start = static_cast<std::int32_t>(random() % 41) - 20;
        // Between 0 and 24 further entries per round, so empty folders occur too.
        const int count = static_cast<int>(random() % 25);
        std::set<std::string> folders;
        if (round % 5 == 0) {
            // Numbered backwards: negative numbers sort in reverse, so names swap.
            const int n = 2 + static_cast<int>(random() % 12);
            // Files numbered 01 to n in two digits, combined with start -n, produce planned names
            // already held by other files of the same run.
            for (int k = 1; k <= n; ++k) dir.file(namePart + "-" + numberText(k, 2) + ".jpg", "swap " + std::to_string(k));
            start = -n;
        }
        for (int i = 0; i < count; ++i) {
            // Many names look like names of this run, as after an earlier run.
            std::string name = random() % 5 < 2
                                   ? namePart + numberText(static_cast<int>(random() % 30) - 5, 1 + random() % 2) +
                                         (random() % 3 ? ".jpg" : ".JPG")
                                   : std::string(pick(kStems)) + pick(kExtensions);
            // About one name in six is hidden, and the run must not list these.
            if (random() % 6 == 0) name = "." + name;
            // Skips names already created, so each content string stays tied to a single name.
            if (std::filesystem::exists(std::filesystem::path(dir / name))) continue;
            // About one in five becomes a folder with a file inside; the run must neither move it
            // nor move anything onto its name.
            if (random() % 5 == 0) {
                dir.folder(name);
                dir.file(name + "/inside", "inside " + name);
                folders.insert(name);
            } else {
                dir.file(name, "content " + std::to_string(i));
            }
        }
        // Snapshot of names and contents, compared against after the run and after the undo.
        const auto before = dir.files();

        listing.goTo(dir.path());
        const auto entries = listing.entries();
        const RenamePlan plan = planRename(entries, listing.folder(), namePart, start);
        RealFolderOps fs;
        // The preview is computed before executePlan changes the folder, so it predicts from the
        // same state the run starts from.
        const std::vector<PreviewLine> preview = previewRename(listing, namePart, start, fs);
        const RenameResult result = executePlan(plan, listing.folder(), fs);
        const auto after = dir.files();
        const std::string context = "round " + std::to_string(round) + ", name part '" + namePart + "', start " +
                                    std::to_string(start);

        // Every content still there exactly once, and no new one.
        std::multiset<std::string> contentsBefore, contentsAfter;
        for (const auto& [name, content] : before) contentsBefore.insert(content);
        for (const auto& [name, content] : after) contentsAfter.insert(content);
        EXPECT_EQ(contentsBefore, contentsAfter) << context;

        // Hidden files and sub-folders untouched.
        for (const auto& [name, content] : before) {
            if (name[0] == '.') {
                EXPECT_EQ(after.count(name) ? after.at(name) : "", content) << context << " " << name;
            }
        }
        for (const auto& name : folders) {
            EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(dir / name))) << context;
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir / (name + "/inside")))) << context;
        }

        // Counts add up; a move fails only when its name is held by something
        // outside the run, or by a file of the run that could not move.
        EXPECT_EQ(result.renamed + result.notRenamed, static_cast<std::int32_t>(entries.size())) << context;
        // Folders and left-alone entries never move, so their names stay taken for the whole run.
        std::set<std::string> held(folders.begin(), folders.end());
        for (const auto& entry : entries)
            if (isLeftAlone(entry)) held.insert(entry);
        std::set<std::string> expectedFailures;
        // Repeats until nothing changes: a move fails when its target is held, and the failed file
        // keeps holding its old name, which can make a further move fail. For example, with 1→2
        // and 2→3 where 2.jpg is held, 2→3 fails first, and on the next pass 1→2 fails too.
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& move : plan.moves)
                if (move.oldName != move.newName && held.count(move.newName) && expectedFailures.insert(move.oldName).second) {
                    held.insert(move.oldName);
                    grew = true;
                }
        }
        roundsWithFailures += !expectedFailures.empty();
        // Counts rounds where some target is the current name of another entry of the run, that
        // is, chains of moves.
        std::set<std::string> oldNames(entries.begin(), entries.end());
        for (const auto& move : plan.moves)
            if (move.oldName != move.newName && oldNames.count(move.newName) && !isLeftAlone(move.newName)) {
                ++roundsMovingOntoRunNames;
                break;
            }
        std::map<std::string, std::string> next;
        for (const auto& move : plan.moves) next[move.oldName] = move.newName;
        for (const auto& move : plan.moves) {
            std::string at = move.newName;
            // Follows targets as old names, at most next.size() steps, so a cycle that does not
            // pass through the start still ends.
            for (std::size_t steps = 0; steps < next.size() && next.count(at) && at != move.oldName; ++steps) at = next[at];
            // Coming back to the start means the moves form a cycle, which needs a parked name to
            // resolve.
            if (at == move.oldName && move.oldName != move.newName) {
                ++roundsWithCycles;
                break;
            }
        }
        std::set<std::string> failed;
        for (const auto& failure : result.failures) failed.insert(failure.name);
        // The real failures must equal the predicted set exactly, with nothing missing and nothing
        // extra.
        EXPECT_EQ(failed, expectedFailures) << context;

        // Every other entry now bears its planned name with its own content.
        for (const auto& move : plan.moves) {
            if (failed.count(move.oldName)) continue;
            ASSERT_TRUE(after.count(move.newName)) << context << ": " << move.oldName << " -> " << move.newName;
            EXPECT_EQ(after.at(move.newName), before.at(move.oldName)) << context;
        }

        // The preview said exactly this, line by line.
        ASSERT_EQ(preview.size(), entries.size()) << context;
        for (const PreviewLine& line : preview) {
            // Only lines in these two states place the content under the new name; every other
            // state leaves it under the old name.
            const bool moves = line.state == PreviewState::Renamed || line.state == PreviewState::InPlace;
            const std::string& where = moves ? line.newName : line.oldName;
            ASSERT_TRUE(after.count(where)) << context << ": " << line.oldName << " " << previewStateText(line);
            EXPECT_EQ(after.at(where), before.at(line.oldName)) << context << ": " << previewStateText(line);
        }

        // Undo puts every name back, cycles and all.
        std::vector<JournalFile> back;
        // Reverses each completed move, so undoing a cycle is itself a cycle that runMoves has to
        // resolve.
        for (const auto& [oldName, newName] : result.moved) back.push_back({newName, oldName, newName});
        const MoveReport undone = runMoves(listing.folder(), back, fs);
        for (const FileResult& file : undone.files) EXPECT_NE(file.outcome, FileOutcome::Failed) << context << file.reason;
        // Equal maps mean every name and every content are back as they were.
        EXPECT_EQ(dir.files(), before) << context;
    }
    // The mixes must reach the hard cases, or the checks above prove little.
    EXPECT_GT(roundsWithFailures, 5);
    EXPECT_GT(roundsMovingOntoRunNames, 5);
    EXPECT_GT(roundsWithCycles, 5);
    std::printf("rounds with failures: %d, with names held inside the run: %d, with cycles: %d\n", roundsWithFailures,
                roundsMovingOntoRunNames, roundsWithCycles);
}
