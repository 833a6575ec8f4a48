/*
 * Exercises FolderListing, which lists a folder's non-hidden files, plain or symlinked and
 * including broken symlinks, in a fixed case-blind order, and makes that folder the process's
 * current directory. goTo reads a folder unless it is already the listed one, and readAgain reads
 * the listed folder again. A failing goTo or readAgain throws InOutError and keeps the listed
 * folder, the entries and, for goTo, the current directory. Because goTo moves the process, the
 * fixture holds a KeepCurrentDirectory next to its temporary folder.
 */
#include "renaming/errors.h"
#include "renaming/folder_listing.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <regex>

#include <sys/stat.h>

using namespace tarvel;

namespace {

// Returns a listing already moved to the folder; goTo may throw.
FolderListing listingOf(const std::string& folder)
{
    FolderListing listing;
    listing.goTo(folder);
    return listing;
}

}  // namespace

class FolderListingTest : public ::testing::Test {
protected:
    KeepCurrentDirectory keep;
    TempFolder dir;
};

TEST_F(FolderListingTest, ListsFilesOnlyInCaseBlindOrder)
{
    // Besides these files, the folder gets a hidden file, a plain and a hidden subfolder, a
    // read-only file and three symlinks. The expected list keeps only the read-only file, the file
    // link and the broken link.
    for (const char* name : {"c.JPG", "a.jpg", "B.jpg", "IMG_9.JPG", "IMG_10.JPG", "README", "Ärger.jpg", "zz.png"})
        dir.file(name);
    dir.file(".hidden.jpg");
    dir.folder("Unterordner");
    dir.folder(".versteckt");
    dir.file("nur-lesen.jpg");
    ::chmod((dir / "nur-lesen.jpg").c_str(), 0444);
    std::filesystem::create_directory_symlink(dir / "Unterordner", dir / "link-auf-ordner");
    std::filesystem::create_symlink(dir / "a.jpg", dir / "link-auf-datei");
    std::filesystem::create_symlink(dir / "fehlt", dir / "kaputter-link");

    const FolderListing listing = listingOf(dir.path());
    // Digits compare one by one, not as numbers, so IMG_10 comes before IMG_9, and Ärger sorts
    // among the a-words.
    const std::vector<std::string> expected = {"a.jpg",          "Ärger.jpg",     "B.jpg",         "c.JPG",
                                               "IMG_10.JPG",     "IMG_9.JPG",     "kaputter-link", "link-auf-datei",
                                               "nur-lesen.jpg",  "README",        "zz.png"};
    EXPECT_EQ(listing.entries(), expected);
    EXPECT_EQ(listing.count(), 11);
    EXPECT_EQ(listing.entry(1), "Ärger.jpg");
    EXPECT_EQ(listing.folder(), dir.path());
}

TEST_F(FolderListingTest, OrderIsTotalAndIndependentOfCreationOrder)
{
    const std::vector<std::string> names = {"a.jpg", "A.jpg", "b.JPG", "B.jpg", "\xff\xfe.jpg", "Straße.jpg",
                                            "STRASSE.jpg", "é.jpg", "e.jpg", "E.jpg", "_x.jpg", "1.jpg"};
    TempFolder other;
    // Each folder gets the same names in opposite creation orders; equal lists show that the order
    // depends only on the names.
    for (std::size_t i = 0; i < names.size(); ++i) {
        dir.file(names[i]);
        other.file(names[names.size() - 1 - i]);
    }
    const auto first = listingOf(dir.path()).entries();
    const auto second = listingOf(other.path()).entries();
    EXPECT_EQ(first, second);
    ASSERT_EQ(first.size(), names.size());  // the invalid UTF-8 name is listed with its bytes

    // Names equal but for letter case stand side by side, ordered by their bytes.
    const auto at = [&](const std::string& name) { return std::find(first.begin(), first.end(), name) - first.begin(); };
    // When two names differ only in letter case, the byte order decides, so the capital form ('A'
    // < 'a') comes first.
    EXPECT_EQ(at("a.jpg"), at("A.jpg") + 1);
    EXPECT_EQ(at("b.JPG"), at("B.jpg") + 1);
    EXPECT_LT(at("e.jpg"), at("é.jpg"));
    EXPECT_LT(at("1.jpg"), at("a.jpg"));
}

TEST_F(FolderListingTest, EmptyFolderAndOneHoldingOnlyFoldersAndHiddenFiles)
{
    EXPECT_EQ(listingOf(dir.path()).count(), 0);
    dir.folder("sub");
    dir.file(".x");
    EXPECT_EQ(listingOf(dir.path()).count(), 0);
}

TEST_F(FolderListingTest, GoToFollowsTheCurrentDirectoryAndSkipsTheListedFolder)
{
    dir.folder("Sub");
    dir.file("Sub/a.jpg");
    FolderListing listing = listingOf(dir.path());
    // Listing a folder also makes it the current directory.
    EXPECT_EQ(currentDirectory(), dir.path());

    // A relative name is resolved against the current directory, which is the listed folder.
    listing.goTo("Sub");  // relative to the listed folder
    EXPECT_EQ(listing.folder(), dir / "Sub");
    EXPECT_EQ(currentDirectory(), dir / "Sub");
    EXPECT_EQ(listing.count(), 1);

    // The same folder again: not read again, so a new file stays unlisted.
    dir.file("Sub/b.jpg");
    // The absolute path names the same folder, so goTo keeps the old entries.
    listing.goTo(dir / "Sub");
    EXPECT_EQ(listing.count(), 1);
    listing.readAgain();
    EXPECT_EQ(listing.count(), 2);

    // The stored folder is the resolved path, without "Sub/..".
    listing.goTo(dir.path() + "/Sub/..");
    EXPECT_EQ(listing.folder(), dir.path());  // as the system reports it
    listing.goTo("/");
    EXPECT_EQ(listing.folder(), "/");
}

TEST_F(FolderListingTest, AFolderThatCannotBeEnteredKeepsEverythingAsItWas)
{
    dir.file("a.jpg");
    dir.file("datei");
    FolderListing listing = listingOf(dir.path());
    struct Case {
        std::string path;
        int code;
        const char* message;
    };
    // The case-changed path does not exist where letter case counts. The file gives code 3 because
    // it is no folder, and the 300-character name gives code 3 because it is too long.
    const Case cases[] = {
        {dir / "fehlt", 2, "Datei nicht gefunden"},
        {std::regex_replace(dir.path(), std::regex("tarvel-test"), "Tarvel-Test"), 2, "Datei nicht gefunden"},
        {dir / "datei", 3, "Ungültiger Dateiname"},
        {dir / std::string(300, 'x'), 3, "Ungültiger Dateiname"},
    };
    for (const auto& c : cases) {
        try {
            listing.goTo(c.path);
            // Reached only when goTo did not throw.
            ADD_FAILURE() << c.path;
        } catch (const InOutError& error) {
            EXPECT_EQ(error.code(), c.code) << c.path;
            EXPECT_STREQ(error.what(), c.message) << c.path;
        }
        EXPECT_EQ(listing.folder(), dir.path());
        EXPECT_EQ(listing.count(), 2);
        EXPECT_EQ(currentDirectory(), dir.path());
    }
}

TEST_F(FolderListingTest, ReadingARemovedFolderFailsAndKeepsTheEntries)
{
    TempFolder gone;
    gone.file("a.jpg");
    FolderListing listing = listingOf(gone.path());
    // The folder is removed after it was read, so readAgain must fail and still keep the one
    // entry.
    std::filesystem::remove_all(gone.path());
    EXPECT_THROW(listing.readAgain(), InOutError);
    EXPECT_EQ(listing.count(), 1);
    listing.goTo(dir.path());  // leaving a folder that is gone works
    EXPECT_EQ(listing.folder(), dir.path());
}
