// Runs on memory cards as they are really mounted: exFAT and FAT through FUSE,
// where neither the no-replace flag nor hard links exist, letter case is
// ignored and inode numbers differ between two spellings of one name.

#include "renaming/folder_listing.h"
#include "renaming/rename_run.h"
#include "support/mounted_medium.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/mount.h>
#include <unistd.h>

using namespace tarvel;

namespace {

// Reads each entry whole and in binary, keyed by its file name, so a folder can be compared with a
// map of name and content.
std::map<std::string, std::string> contents(const std::string& folder)
{
    std::map<std::string, std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        out[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

// Pads with zeros to the given width, which has to be at least the digit count: number(7, 4) is
// "0007".
std::string number(int n, int width)
{
    std::string digits = std::to_string(n);
    return std::string(static_cast<std::size_t>(width) - digits.size(), '0') + digits;
}

}  // namespace

class MediaTest : public ::testing::TestWithParam<MountedMedium::Kind> {
protected:
    void SetUp() override
    {
        card = std::make_unique<MountedMedium>(GetParam());
        // Each kind of card is mounted anew for each test, and the test is skipped where FUSE
        // cannot provide it.
        if (!card->ready()) GTEST_SKIP() << "no FUSE card here: " << card->whyNot();
    }
    void TearDown() override
    {
        // goTo left the process inside the card; moving to / first keeps it off the mount before
        // the card is dropped.
        std::filesystem::current_path("/");
        card.reset();
    }

    void put(const std::string& name, const std::string& content)
    {
        std::ofstream(*card / name, std::ios::binary) << content;
    }

    RenameResult run(const std::string& namePart, std::int32_t start)
    {
        // A fresh listing for each run, so it sees the names the previous run left.
        FolderListing listing;
        listing.goTo(card->path());
        RealFolderOps ops;
        return renameListing(listing, namePart, start, ops);
    }

    KeepCurrentDirectory keep;
    std::unique_ptr<MountedMedium> card;
};

TEST_P(MediaTest, ACameraFolderRenamedAgainAndInOtherLetterCase)
{
    std::map<std::string, std::string> photos;  // sorted as the listing sorts them here
    for (int n = 1; n <= 200; ++n) photos["IMG_" + number(n, 4) + ".JPG"] = "photo " + std::to_string(n);
    for (int n = 1; n <= 10; ++n) photos["MVI_" + number(n, 4) + ".MOV"] = "film " + std::to_string(n);
    for (const auto& [name, content] : photos) put(name, content);

    const auto expect = [&](const std::string& namePart, int start) {
        std::map<std::string, std::string> expected;
        int n = start;
        for (const auto& [name, content] : photos) {
            const std::string extension = name.substr(name.size() - 4);
            // The extension is lowercased and the number has three digits: IMG_0001.JPG becomes
            // Urlaub-001.jpg when the start is 1.
            expected[namePart + number(n++, 3) + (extension == ".JPG" ? ".jpg" : ".mov")] = content;
        }
        return expected;
    };

    RenameResult result = run("Urlaub-", 1);
    EXPECT_TRUE(result.failures.empty()) << failureReport(result.failures);
    EXPECT_EQ(result.renamed, 210);
    EXPECT_EQ(contents(card->path()), expect("Urlaub-", 1));

    // Every name is taken by the next photo: one chain through the folder.
    result = run("Urlaub-", 2);
    EXPECT_TRUE(result.failures.empty()) << failureReport(result.failures);
    EXPECT_EQ(contents(card->path()), expect("Urlaub-", 2));

    // Only the letter case changes: every file meets its own name.
    result = run("URLAUB-", 2);
    EXPECT_TRUE(result.failures.empty()) << failureReport(result.failures);
    EXPECT_EQ(result.renamed, 210);
    EXPECT_EQ(contents(card->path()), expect("URLAUB-", 2));
}

TEST_P(MediaTest, AFirstFileThatVanishedMisleadsNothing)
{
    for (int n = 1; n <= 9; ++n) put("urlaub-" + std::to_string(n) + ".JPG", std::to_string(n));
    FolderListing listing;
    // The listing is read before the first file is removed, so the run meets a name that is gone.
    listing.goTo(card->path());
    std::filesystem::remove(*card / "urlaub-1.JPG");
    RealFolderOps ops;
    const RenameResult result = renameListing(listing, "Urlaub-", 1, ops);
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0].name, "urlaub-1.JPG");
    EXPECT_EQ(result.failures[0].reason, "Datei nicht gefunden");
    std::map<std::string, std::string> expected;
    // The failed file does not shift the numbers: the others still get 2 to 9 in their own places.
    for (int n = 2; n <= 9; ++n) expected["Urlaub-" + std::to_string(n) + ".jpg"] = std::to_string(n);
    EXPECT_EQ(contents(card->path()), expected);
}

TEST_P(MediaTest, UmlautsChangeTheirLetterCase)
{
    if (GetParam() == MountedMedium::Kind::Fat) GTEST_SKIP() << "fusefat takes no names beyond ASCII";
    for (int n = 1; n <= 20; ++n) put("österreich-" + number(n, 2) + ".jpg", std::to_string(n));
    RenameResult result = run("Österreich-", 1);
    EXPECT_TRUE(result.failures.empty()) << failureReport(result.failures);
    EXPECT_EQ(result.renamed, 20);
    std::map<std::string, std::string> expected;
    for (int n = 1; n <= 20; ++n) expected["Österreich-" + number(n, 2) + ".jpg"] = std::to_string(n);
    EXPECT_EQ(contents(card->path()), expected);

    // Each name changes letter case and moves up by one number, so every target is held by the
    // next file.
    result = run("ÖSTERREICH-", 2);
    EXPECT_TRUE(result.failures.empty()) << failureReport(result.failures);
    expected.clear();
    for (int n = 1; n <= 20; ++n) expected["ÖSTERREICH-" + number(n + 1, 2) + ".jpg"] = std::to_string(n);
    EXPECT_EQ(contents(card->path()), expected);
}

INSTANTIATE_TEST_SUITE_P(Cards, MediaTest, ::testing::Values(MountedMedium::Kind::ExFat, MountedMedium::Kind::Fat),
                         [](const auto& info) { return std::string(info.param == MountedMedium::Kind::ExFat ? "ExFat" : "Fat"); });

// A card so full that the journal finds no room: the run goes ahead as it
// would without one, since a rename needs no room of its own.
TEST(FullMedium, TheRunGoesAheadWithoutAJournal)
{
    // Mounting the small tmpfs needs root; without it the test is skipped.
    if (::geteuid() != 0) GTEST_SKIP() << "mounting needs root";
    TempFolder dir;
    if (::mount("tarvel-full", dir.path().c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "no tmpfs here";
    // The destructor detaches the mount even when an assertion leaves the test early.
    struct Unmount {
        std::string path;
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount{dir.path()};
    for (int n = 1; n <= 5; ++n) dir.file("IMG_" + std::to_string(n) + ".JPG");
    {
        std::ofstream filler(dir / ".filler", std::ios::binary);
        const std::string block(4096, 'x');
        // Writes 4 KiB blocks until a write or flush fails, which leaves the medium full.
        while (filler << block && filler.flush()) {
        }
    }
    KeepCurrentDirectory keep;
    FolderListing listing;
    listing.goTo(dir.path());
    RealFolderOps ops;
    const RenameResult result = renameListing(listing, "Urlaub-", 1, ops);
    EXPECT_TRUE(result.failures.empty()) << failureReport(result.failures);
    EXPECT_EQ(result.renamed, 5);
    const auto files = dir.files();
    EXPECT_FALSE(files.count(kJournalName));
    // Each file still holds its old name as content, which shows where it came from.
    EXPECT_EQ(files.at("Urlaub-1.jpg"), "IMG_1.JPG");
    EXPECT_EQ(files.at("Urlaub-5.jpg"), "IMG_5.JPG");
}
