// `tarvel [ORDNER]`: what the command line asks for, and the window that opens
// on the folder it names.

#include "command_line.h"

#include "support/window_fixture.h"

using tarvel::CommandLine;
using Action = CommandLine::Action;

TEST(CommandLine, WhatEachLineAsksFor)
{
    const std::string seeHelp = " Hilfe gibt „tarvel --help“.";
    const struct {
        std::vector<std::string> arguments;
        Action action;
        std::optional<std::string> folder;
        std::string refusal;
    } cases[] = {
        {{}, Action::Start, std::nullopt, ""},
        {{""}, Action::Start, "", ""},
        {{"Fotos/Urlaub 2026"}, Action::Start, "Fotos/Urlaub 2026", ""},
        {{"-"}, Action::Start, "-", ""},
        {{"--", "--help"}, Action::Start, "--help", ""},
        {{"--", "-style"}, Action::Start, "-style", ""},
        {{"--help", "a", "b"}, Action::Help, std::nullopt, ""},
        {{"Fotos", "--version"}, Action::Version, std::nullopt, ""},
        {{"-style"}, Action::Refuse, std::nullopt, "tarvel: Unbekannte Option „-style“." + seeHelp},
        {{"--ordner=x"}, Action::Refuse, std::nullopt, "tarvel: Unbekannte Option „--ordner=x“." + seeHelp},
        {{"a", "b"}, Action::Refuse, std::nullopt, "tarvel: Bitte höchstens einen Ordner angeben." + seeHelp},
    };
    for (const auto& c : cases) {
        const CommandLine line = tarvel::readCommandLine(c.arguments);
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.folder, c.folder) << shown;
        EXPECT_EQ(line.refusal, c.refusal) << shown;
    }
}

TEST(CommandLine, AFolderThatCannotBeOpenedIsNamedInTheRefusal)
{
    KeepCurrentDirectory keep;
    TempFolder dir;
    dir.file("bild.jpg");
    std::filesystem::current_path(dir.path());
    EXPECT_EQ(tarvel::enterStartFolder("fehlt"), "tarvel: Den Ordner „fehlt“ gibt es nicht.");
    EXPECT_EQ(tarvel::enterStartFolder("bild.jpg"), "tarvel: „bild.jpg“ ist kein Ordner.");
    EXPECT_EQ(tarvel::enterStartFolder("bild.jpg/x"), "tarvel: „bild.jpg/x“ ist kein Ordner.");
    EXPECT_EQ(std::filesystem::current_path(), dir.path());
}

class StartFolderTest : public WindowTest {};

// As if Tarvel had been started in the folder: lists, drive box and the
// untouched "---" of Label1, which only a change of folder in the window sets.
TEST_F(StartFolderTest, TheWindowOpensOnTheFolderGiven)
{
    const std::string folder = "Urlaub 2026 \xE9t\xE9";  // not UTF-8: bytes as the system has them
    dir.folder(folder + "/Tag 1");
    dir.file(folder + "/IMG_0002.JPG");
    dir.file(folder + "/IMG_0001.JPG");
    dir.file("daneben.jpg");
    ASSERT_EQ(tarvel::enterStartFolder(folder), "");
    open();
    EXPECT_EQ(std::filesystem::current_path().string(), dir / folder);
    EXPECT_EQ(listed(), (QStringList{"IMG_0001.JPG", "IMG_0002.JPG"}));
    EXPECT_EQ(form->DirectoryListBox1->directory(), dir / folder);
    EXPECT_GE(rowOf(dir / folder + "/Tag 1"), 0);
    EXPECT_EQ(form->DriveComboBox1->drive(), "/");
    EXPECT_EQ(form->Label1->text(), "---");
}

// "Öffnen mit" on a camera folder of a card: the drive box shows the card.
TEST_F(StartFolderTest, AFolderOnACardSelectsTheCardInTheDriveBox)
{
    if (const std::string why = mountCard(); !why.empty()) GTEST_SKIP() << why;
    dir.folder("CARD/DCIM/100CANON");
    dir.file("CARD/DCIM/100CANON/IMG_0001.JPG");
    ASSERT_EQ(tarvel::enterStartFolder(dir / "CARD/DCIM/100CANON"), "");
    open();
    EXPECT_EQ(form->DriveComboBox1->drive(), dir / "CARD");
    EXPECT_EQ(form->DirectoryListBox1->directory(), dir / "CARD/DCIM/100CANON");
    EXPECT_EQ(listed(), QStringList{"IMG_0001.JPG"});
    EXPECT_TRUE(desktop.boxes.empty());
}
