// The window on folders as they really come: a run cut short, another Tarvel
// at work, a card mounted below a folder, a folder that may not be read.

#include "renaming/errors.h"
#include "renaming/rename_run.h"
#include "support/folder_ops_doubles.h"
#include "support/window_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

using namespace tarvel;

namespace {

// Leaves a run of three moves in dir cut short after its first move.
void cutShort(const TempFolder& dir)
{
    // Each file's content is its own name, so kFinished can show which file ended up under which
    // name.
    dir.file("IMG_1.JPG");
    dir.file("IMG_2.JPG");
    dir.file("IMG_3.JPG");
    TestFolderOps dying;
    // One counted change may pass. The next move, link, unlink or creation, and any journal write
    // after it, throws PowerLoss.
    dying.powerFor = 1;
    RunOptions options;
    options.description = runDescription("Urlaub-", 1, 3);
    const std::vector<JournalFile> moves = {{"IMG_1.JPG", "Urlaub-1.jpg", "IMG_1.JPG"},
                                            {"IMG_2.JPG", "Urlaub-2.jpg", "IMG_2.JPG"},
                                            {"IMG_3.JPG", "Urlaub-3.jpg", "IMG_3.JPG"}};
    // The test fails unless PowerLoss escapes runMoves uncaught.
    EXPECT_THROW(runMoves(dir.path(), moves, dying, options), PowerLoss);
}

// Maps each planned name to its content: every file under its planned name, and no journal left
// among them.
const std::map<std::string, std::string> kFinished = {
    {"Urlaub-1.jpg", "IMG_1.JPG"}, {"Urlaub-2.jpg", "IMG_2.JPG"}, {"Urlaub-3.jpg", "IMG_3.JPG"}};

}  // namespace

TEST_F(WindowTest, AnInterruptedRunIsFinishedWhenItsFolderIsRead)
{
    TempFolder other;
    cutShort(other);
    // The interrupted run has left its journal in the folder.
    ASSERT_TRUE(other.files().count(kJournalName));
    std::filesystem::create_directory(dir / "Karte");
    // The folder is moved below dir, so the window meets the run only when it goes down into
    // Karte/DCIM, not at start-up.
    std::filesystem::rename(other.path(), dir / "Karte/DCIM");
    open();
    EXPECT_TRUE(desktop.boxes.empty());

    // Opened from the folder list, one level after the other.
    form->DirectoryListBox1->setCurrentRow(rowOf(dir / "Karte"));
    form->Ordnerwaehlen1->trigger();
    form->DirectoryListBox1->setCurrentRow(rowOf(dir / "Karte/DCIM"));
    form->Ordnerwaehlen1->trigger();
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text,
              "In diesem Ordner wurde eine Umbenennung unterbrochen:\r\n3 Dateien sollten den Namensbestandteil "
              "\"Urlaub-\" mit Nummern ab 1 bekommen.\r\n\r\nTarvel hat sie jetzt zu Ende geführt. 3 Dateien tragen "
              "den geplanten Namen.");
    EXPECT_EQ(desktop.boxes[0].icon, BoxIcon::Information);
    std::map<std::string, std::string> onDisk;
    // This folder lies outside the TempFolder, so it is read here by hand; the journal must be
    // absent from it too.
    for (const auto& entry : std::filesystem::directory_iterator(dir / "Karte/DCIM")) {
        std::ifstream in(entry.path());
        onDisk[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(onDisk, kFinished);
    EXPECT_EQ(listed(), (QStringList{"Urlaub-1.jpg", "Urlaub-2.jpg", "Urlaub-3.jpg"}));
    // The file count shows the three finished files.
    EXPECT_EQ(form->Label1->text(), "3");
}

TEST_F(WindowTest, AnInterruptedRunInTheStartFolderIsFinishedAtStartUp)
{
    // Here the journal lies in the start folder itself, so opening the window meets it at once.
    cutShort(dir);
    open();
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_TRUE(desktop.boxes[0].text.startsWith("In diesem Ordner wurde eine Umbenennung unterbrochen"));
    EXPECT_EQ(dir.files(), kFinished);
    EXPECT_EQ(listed(), (QStringList{"Urlaub-1.jpg", "Urlaub-2.jpg", "Urlaub-3.jpg"}));
}

TEST_F(WindowTest, StartIsRefusedWhileAnotherTarvelRenamesTheFolder)
{
    dir.file("a.jpg");
    open();
    // A second set of folder operations holds the journal lock in dir, as another running Tarvel
    // would.
    RealFolderOps other;
    ASSERT_EQ(other.openFolder(dir.path()), 0);
    int err = 0;
    ASSERT_EQ(other.lockJournal(err), JournalLock::Acquired);

    start();
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].text, QString::fromStdString(errorBoxText(FolderBusyError().what())));
    EXPECT_EQ(desktop.boxes[0].icon, BoxIcon::Error);
    // The refused start leaves the status text at its dashes and every file under its old name.
    EXPECT_EQ(form->StaticText1->text(), "---");
    // Removing the other's journal lets START take the folder again.
    other.removeJournal();
    EXPECT_EQ(dir.files(), (std::map<std::string, std::string>{{"a.jpg", "a.jpg"}}));

    start();  // once it is done, START works
    // The number 0 is the StartNumber set in SetUp.
    EXPECT_EQ(dir.files(), (std::map<std::string, std::string>{{"abc-0.jpg", "a.jpg"}}));
}

TEST_F(WindowTest, ACardMountedBelowAFolderOpensFromTheFolderList)
{
    // mountCard returns the reason it cannot mount, and the test is skipped in that case.
    if (const std::string why = mountCard(); !why.empty()) GTEST_SKIP() << why;
    dir.file("CARD/IMG_1.JPG");
    dir.file("CARD/IMG_2.JPG");
    open();
    // The window starts on the root drive, so the card below dir can only be reached through the
    // folder list.
    ASSERT_EQ(form->DriveComboBox1->drive(), "/");

    doubleClickFolder(dir / "CARD");
    EXPECT_EQ(form->DirectoryListBox1->directory(), dir / "CARD");
    // Going into the mount point also switches the drive box to the card.
    EXPECT_EQ(form->DriveComboBox1->drive(), dir / "CARD");
    EXPECT_EQ(form->FileListBox1->folder(), dir / "CARD");
    EXPECT_EQ(listed(), (QStringList{"IMG_1.JPG", "IMG_2.JPG"}));
    EXPECT_EQ(form->Label1->text(), "2");
    EXPECT_TRUE(desktop.boxes.empty());
}

// As a user without rights to read the folder (root reads every folder).
TEST_F(WindowTest, AFolderThatCannotBeListedOpensEmpty)
{
    if (::geteuid() != 0) GTEST_SKIP() << "the test needs root to become an unprivileged user";
    dir.file("a.jpg");
    dir.folder("Gesperrt");
    dir.file("Gesperrt/geheim.jpg");
    ::chmod(dir.path().c_str(), 0755);
    ::chmod((dir / "Gesperrt").c_str(), 0111);
    // dir can be entered by others, and Gesperrt can be entered but not listed (mode 0111). The
    // window is opened while the test is still root.
    open();

    // The child drops to nobody and reports by exit status, because a failed EXPECT inside it
    // would never reach the parent. _exit skips exit handlers and static destructors in the child.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Exit code 77 marks a failed switch of user, which the parent turns into a skip.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(77);
        doubleClickFolder(dir / "Gesperrt");
        // The window must show the folder it went into, with an empty list, a count of 0 and no
        // box.
        const bool same = form->DirectoryListBox1->directory() == dir / "Gesperrt"
                          && form->FileListBox1->folder() == dir / "Gesperrt" && listed().isEmpty()
                          && form->Label1->text() == "0" && desktop.boxes.empty();
        start();  // renames nothing, and surely not the folder before
        const bool untouched = std::filesystem::exists(dir / "a.jpg");
        ::_exit(same && untouched ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that was killed rather than exiting fails the test here.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "the user nobody (65534) cannot be taken on";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the window showed another folder than it listed";
    ::chmod((dir / "Gesperrt").c_str(), 0755);
}
