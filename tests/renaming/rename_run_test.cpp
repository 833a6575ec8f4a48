/*
 * Runs renameListing and executePlan on temporary folders and on test doubles for the file
 * operations, which can refuse chosen moves or treat letter case as equal. The tests cover list
 * order, repeated runs that find their names already in place, chains and cycles of names, moves
 * that fail because of changes made outside the run, and a journal that keeps an interrupted cycle
 * until finishInterruptedRun completes it. They also pin the wording of the failure report.
 */
#include "renaming/errors.h"
#include "renaming/folder_listing.h"
#include "renaming/rename_run.h"
#include "support/folder_ops_doubles.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <set>

using namespace tarvel;

class RenameRunTest : public ::testing::Test {
protected:
    // Moves the listing to the test folder, renames, then reads the folder again, so checks on
    // listing.entries() see the names after the run.
    RenameResult run(const std::string& namePart, std::int32_t start)
    {
        listing.goTo(dir.path());
        listing.readAgain();  // other programs may have changed the folder
        RenameResult result = renameListing(listing, namePart, start, fs);
        listing.readAgain();
        return result;
    }

    KeepCurrentDirectory keep;
    TempFolder dir;
    FolderListing listing;
    TestFolderOps fs;
};

TEST_F(RenameRunTest, RenamesInListOrderAndLeavesTheProgramsFilesAlone)
{
    // Expected order is case-blind: a, B, z; Tarvel.exe is left alone, and the hidden file and the
    // folder are not listed.
    for (const char* name : {"z.JPG", "a.jpg", "Tarvel.exe", "B.jpeg"}) dir.file(name);
    dir.file(".hidden.jpg");
    dir.folder("Sub");

    const RenameResult result = run("Urlaub ", 1);
    EXPECT_EQ(result.renamed, 3);
    // The left-alone file counts as not renamed, so renamed plus notRenamed covers every listed
    // entry.
    EXPECT_EQ(result.notRenamed, 1);
    EXPECT_TRUE(result.failures.empty());
    // The full name of the last move in list order, built from the folder part plus the new name.
    EXPECT_EQ(result.lastNewFullName, folderPartOf(dir.path()) + "Urlaub 3.jpg");

    const std::map<std::string, std::string> expected = {{"Urlaub 1.jpg", "a.jpg"},
                                                         {"Urlaub 2.jpeg", "B.jpeg"},
                                                         {"Urlaub 3.jpg", "z.JPG"},
                                                         {"Tarvel.exe", "Tarvel.exe"},
                                                         {".hidden.jpg", ".hidden.jpg"}};
    EXPECT_EQ(dir.files(), expected);
    EXPECT_EQ(listing.entries(), (std::vector<std::string>{"Tarvel.exe", "Urlaub 1.jpg", "Urlaub 2.jpeg", "Urlaub 3.jpg"}));
}

TEST_F(RenameRunTest, EmptyFolderAndOnlyFilesLeftAlone)
{
    RenameResult result = run("abc-", 0);
    EXPECT_EQ(result.renamed, 0);
    EXPECT_EQ(result.notRenamed, 0);
    // Stays empty whenever no move succeeds, including when the only entry is left alone.
    EXPECT_FALSE(result.lastNewFullName);

    dir.file("tarvel.exe");
    result = run("abc-", 0);
    EXPECT_EQ(result.renamed, 0);
    EXPECT_EQ(result.notRenamed, 1);
    EXPECT_FALSE(result.lastNewFullName);
}

TEST_F(RenameRunTest, ASecondRunFindsEveryPlannedName)
{
    for (int i = 0; i < 12; ++i) dir.file("IMG_" + std::to_string(1000 + i) + ".JPG");
    run("abc-", 1);
    const auto firstNames = dir.files();
    ASSERT_TRUE(firstNames.count("abc-01.jpg"));

    // Same name part and start number: nothing moves, everything counts as renamed.
    fs.moves = 0;
    RenameResult result = run("abc-", 1);
    EXPECT_EQ(fs.moves, 0);
    // Entries already at their planned names count as renamed even though nothing moved.
    EXPECT_EQ(result.renamed, 12);
    EXPECT_EQ(result.notRenamed, 0);
    EXPECT_EQ(dir.files(), firstNames);

    // One higher: every file moves up by one.
    result = run("abc-", 2);
    EXPECT_EQ(result.renamed, 12);
    EXPECT_TRUE(result.failures.empty());
    EXPECT_EQ(dir.files().at("abc-02.jpg"), "IMG_1000.JPG");
    EXPECT_EQ(dir.files().at("abc-13.jpg"), "IMG_1011.JPG");
    EXPECT_EQ(result.lastNewFullName, folderPartOf(dir.path()) + "abc-13.jpg");

    // A new photo that sorts first pushes every other one up.
    dir.file("000-neu.jpg");
    // Thirteen entries, numbered 2 to 14, still fit two digits.
    result = run("abc-", 2);
    EXPECT_TRUE(result.failures.empty());
    EXPECT_EQ(dir.files().at("abc-02.jpg"), "000-neu.jpg");
    EXPECT_EQ(dir.files().at("abc-03.jpg"), "IMG_1000.JPG");
    EXPECT_EQ(dir.files().at("abc-14.jpg"), "IMG_1011.JPG");
    EXPECT_EQ(dir.files().size(), 13u);
}

TEST_F(RenameRunTest, ChainsAndCyclesOfNamesEndWithEveryPlannedName)
{
    // 1 -> 2, 2 -> 3, 3 -> 4: each target is held by the next file of the run.
    dir.file("1.jpg", "first");
    dir.file("2.jpg", "second");
    dir.file("3.jpg", "third");
    // With an empty name part the names are bare numbers, so 1→2, 2→3 and 3→4 form a chain that
    // ends at a free name.
    RenameResult result = run("", 2);
    EXPECT_TRUE(result.failures.empty());
    EXPECT_EQ(dir.files(), (std::map<std::string, std::string>{{"2.jpg", "first"}, {"3.jpg", "second"}, {"4.jpg", "third"}}));

    // p-1 sorts first and gets -3, which p-3 holds; p-3 gets -1: a swap, p-2 stays.
    TempFolder cycle;
    cycle.file("p-1.jpg", "one");
    cycle.file("p-2.jpg", "two");
    cycle.file("p-3.jpg", "three");
    listing.goTo(cycle.path());
    // Numbers -3, -2 and -1 in list order; p-2 lands on its own name and stays.
    result = renameListing(listing, "p", -3, fs);
    EXPECT_TRUE(result.failures.empty());
    EXPECT_EQ(result.renamed, 3);
    // Last in list order is p-3, whose new name is p-1, even though it moved as part of a cycle.
    EXPECT_EQ(result.lastNewFullName, folderPartOf(cycle.path()) + "p-1.jpg");
    EXPECT_EQ(cycle.files(), (std::map<std::string, std::string>{{"p-3.jpg", "one"}, {"p-2.jpg", "two"}, {"p-1.jpg", "three"}}));
}

TEST_F(RenameRunTest, FailedMovesAreReportedAndLoseNothing)
{
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}) dir.file(name);
    dir.file("Tarvel-x.jpg");
    // The listing is read here, before the folder changes, so the plan below still includes c.jpg
    // and knows nothing of abc-1.jpg.
    listing.goTo(dir.path());

    dir.file("abc-1.jpg", "fremd");          // added by another program since the listing was read
    std::filesystem::remove(dir / "c.jpg");  // and one removed
    // The double refuses moves from d.jpg with EACCES and lets every other move through.
    fs.refuse = [](const std::string& from, const std::string&) { return from == "d.jpg" ? EACCES : 0; };

    const RenameResult result = renameListing(listing, "abc-", 1, fs);
    // Numbers follow list position, so e still gets 5 although c and d did not move.
    EXPECT_EQ(result.renamed, 2);     // b and e
    EXPECT_EQ(result.notRenamed, 4);  // Tarvel-x, a, c, d
    EXPECT_EQ(result.lastNewFullName, folderPartOf(dir.path()) + "abc-5.jpg");
    // Failures are reported in list order, each with its own reason text.
    ASSERT_EQ(result.failures.size(), 3u);
    EXPECT_EQ(result.failures[0].name, "a.jpg");
    EXPECT_EQ(result.failures[0].newName, "abc-1.jpg");
    EXPECT_EQ(result.failures[0].reason, "Eine Datei dieses Namens gibt es schon");
    EXPECT_EQ(result.failures[1].name, "c.jpg");
    EXPECT_EQ(result.failures[1].reason, "Datei nicht gefunden");
    EXPECT_EQ(result.failures[2].name, "d.jpg");
    EXPECT_EQ(result.failures[2].reason, "Dateizugriff verweigert");

    const std::map<std::string, std::string> expected = {{"a.jpg", "a.jpg"},     {"abc-1.jpg", "fremd"},
                                                         {"abc-2.jpg", "b.jpg"},   {"d.jpg", "d.jpg"},
                                                         {"abc-5.jpg", "e.jpg"},   {"Tarvel-x.jpg", "Tarvel-x.jpg"}};
    EXPECT_EQ(dir.files(), expected);
}

TEST_F(RenameRunTest, ARemovedFolderFailsEveryMove)
{
    TempFolder gone;
    gone.file("a.jpg");
    gone.file("b.jpg");
    listing.goTo(gone.path());
    // The listing keeps the names it read before the folder disappeared.
    std::filesystem::remove_all(gone.path());
    const RenameResult result = renameListing(listing, "abc-", 1, fs);
    EXPECT_EQ(result.renamed, 0);
    EXPECT_EQ(result.notRenamed, 2);
    ASSERT_EQ(result.failures.size(), 2u);
    EXPECT_EQ(result.failures[1].reason, "Datei nicht gefunden");
    EXPECT_FALSE(result.lastNewFullName);
    // Reading a folder that no longer exists raises InOutError instead of producing an empty
    // listing.
    EXPECT_THROW(listing.readAgain(), InOutError);
}

TEST_F(RenameRunTest, ABlockedHolderFailsOnlyWhatWaitsForIt)
{
    // 1 -> 2 waits for 2 -> 3; when 2 cannot move, 1 finds its name taken.
    dir.file("1.jpg");
    dir.file("2.jpg");
    dir.file("5.jpg");
    listing.goTo(dir.path());
    // 2.jpg cannot move, so 2→3 fails, 1→2 then finds 2.jpg still there, and 5→4 is unaffected.
    fs.refuse = [](const std::string& from, const std::string&) { return from == "2.jpg" ? EBUSY : 0; };
    const RenameResult result = renameListing(listing, "", 2, fs);
    EXPECT_EQ(result.renamed, 1);
    ASSERT_EQ(result.failures.size(), 2u);
    EXPECT_EQ(dir.files(), (std::map<std::string, std::string>{{"1.jpg", "1.jpg"}, {"2.jpg", "2.jpg"}, {"4.jpg", "5.jpg"}}));
}

TEST_F(RenameRunTest, AFailedCycleKeepsItsJournalUntilTheParkedFileCanMove)
{
    dir.file("p-1.jpg", "one");
    dir.file("p-2.jpg", "two");
    listing.goTo(dir.path());
    // p-1 -> p-2 and p-2 -> p-1; the parked file can go nowhere for now.
    fs.refuse = [](const std::string& from, const std::string&) {
        // Refuses only moves out of a name with this prefix, so breaking the cycle by parking a
        // file succeeds but leaving the parked name fails with EIO.
        return from.rfind(".tarvel-zwischenname-", 0) == 0 ? EIO : 0;
    };
    const RenameResult result = renameListing(listing, "p", -2, fs);
    EXPECT_EQ(result.renamed, 1);
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0].reason, "E/A-Fehler 5");
    EXPECT_EQ(dir.files().at("p-1.jpg"), "two");
    // The file that failed is reported under its parked name, which still holds the content "one".
    EXPECT_EQ(dir.files().at(result.failures[0].name), "one");
    // The journal stays in the folder while a parked file has yet to reach its planned name.
    ASSERT_TRUE(dir.files().count(kJournalName));

    // Once the medium works again, reading the folder finishes the run.
    listing.readAgain();
    EXPECT_TRUE(listing.holdsJournal());
    TestFolderOps healthy;
    // A fresh double with no refusals stands for the medium working again; finishing the run
    // completes the swap.
    const Recovery recovery = finishInterruptedRun(dir.path(), healthy);
    EXPECT_EQ(recovery.status, Recovery::Status::Finished);
    EXPECT_EQ(dir.files(), (std::map<std::string, std::string>{{"p-1.jpg", "two"}, {"p-2.jpg", "one"}}));
}

TEST(RenameRunCaseBlind, ChangesOfLetterCaseAloneGoThroughATemporaryName)
{
    // A double that treats names differing only in letter case as one name, like a memory card
    // does.
    CaseBlindFolder fs;
    for (const char* name : {"ABC-1.JPG", "abc-2.JPG", "ABC-3.jpg", "Abc-4.Jpg"}) fs.add(name, name);
    const RenamePlan plan = planRename({"ABC-1.JPG", "abc-2.JPG", "ABC-3.jpg", "Abc-4.Jpg"}, "/karte", "abc-", 1);
    // Each rename changes only case or keeps the name, so without a temporary name the double
    // would see each target as taken by the file itself.
    const RenameResult result = executePlan(plan, "/karte", fs);
    EXPECT_TRUE(result.failures.empty());
    EXPECT_EQ(result.renamed, 4);
    const std::map<std::string, std::string> expected = {{"abc-1.jpg", "ABC-1.JPG"}, {"abc-2.jpg", "abc-2.JPG"},
                                                         {"abc-3.jpg", "ABC-3.jpg"}, {"abc-4.jpg", "Abc-4.Jpg"}};
    EXPECT_EQ(fs.byName(), expected);

    // Up by one on the card: each name is held, in another spelling, by the next file.
    CaseBlindFolder second;
    for (const char* name : {"ABC-1.JPG", "ABC-2.JPG"}) second.add(name, name);
    // ABC-1 goes to abc-2, which ABC-2 still holds under another spelling, so the holder has to
    // move first.
    const RenameResult up = executePlan(planRename({"ABC-1.JPG", "ABC-2.JPG"}, "/karte", "abc-", 2), "/karte", second);
    EXPECT_TRUE(up.failures.empty());
    EXPECT_EQ(second.byName(), (std::map<std::string, std::string>{{"abc-2.jpg", "ABC-1.JPG"}, {"abc-3.jpg", "ABC-2.JPG"}}));
}

TEST(FailureReport, ShowsTenFailuresAndCountsTheRest)
{
    std::vector<RenameFailure> failures;
    // One failure uses the singular heading and one line per failure, in the form old -> new:
    // reason.
    EXPECT_EQ(failureReport({{"a.jpg", "abc-1.jpg", "Grund"}}), "1 Datei konnte nicht umbenannt werden:\na.jpg -> abc-1.jpg: Grund");
    for (int i = 0; i < 13; ++i) failures.push_back({"f" + std::to_string(i), "n" + std::to_string(i), "Grund"});
    const std::string text = failureReport(failures);
    EXPECT_EQ(text.substr(0, text.find('\n')), "13 Dateien konnten nicht umbenannt werden:");
    EXPECT_NE(text.find("\nf9 -> n9: Grund\n"), std::string::npos);
    // f10 to f12 are left out of the list; only the first ten appear.
    EXPECT_EQ(text.find("f10 ->"), std::string::npos);
    // The three omitted failures are summed up in a closing line.
    EXPECT_EQ(text.substr(text.rfind('\n') + 1), "... und 3 weitere");
}
