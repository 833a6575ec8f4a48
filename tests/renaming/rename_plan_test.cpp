/*
 * Tests planRename, isLeftAlone, folderPartOf and checkNamePart on plain name lists, with no disk
 * involved. A plan keeps each entry's listing position and gives every entry not left alone a
 * numbered new name. The cases fix the number width, how left-alone entries are skipped, how
 * extensions and letter case come through, and which name parts are refused.
 */
#include "renaming/errors.h"
#include "renaming/rename_plan.h"
#include "renaming/text_rules.h"

#include <gtest/gtest.h>

using namespace tarvel;

namespace {

// Numbers from 100000 keep all names at six digits for every count used here, so the names sort in
// the order they are built.
std::vector<std::string> photos(int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("p" + std::to_string(100000 + i) + ".jpg");
    return names;
}

// Looks a move up by listing position, not by index, because entries left alone get no move; a
// missing move then shows up as the marker text in the failure output.
std::string newNameAt(const RenamePlan& plan, std::size_t position)
{
    for (const auto& move : plan.moves)
        if (move.position == position) return move.newName;
    return "(left alone)";
}

}  // namespace

TEST(RenamePlan, NumbersShareOneWidthAndAreNeverCut)
{
    struct Case {
        int entries;
        std::int32_t start;
        std::size_t position;
        const char* name;
    };
    // The expectations agree with padding to the larger digit count of the entry count and of the
    // last number. For example, 9 entries from 5 end at 13, so 5 becomes 05. 100000 entries from
    // -4990 end at 95009, which has five digits, but the count has six, so the names read -004990,
    // with the minus outside the padding.
    const Case cases[] = {
        {5, 1, 0, "abc-1.jpg"},        {5, 1, 4, "abc-5.jpg"},
        {10, 1, 0, "abc-01.jpg"},      {10, 1, 8, "abc-09.jpg"},      {10, 1, 9, "abc-10.jpg"},
        {20, 0, 0, "abc-00.jpg"},      {20, 0, 9, "abc-09.jpg"},      {20, 0, 19, "abc-19.jpg"},
        {20, 1, 0, "abc-01.jpg"},      {20, 1, 19, "abc-20.jpg"},
        {20, 500, 0, "abc-500.jpg"},   {20, 500, 19, "abc-519.jpg"},  // once cut to abc-00 .. abc-19
        {9, 5, 0, "abc-05.jpg"},       {9, 5, 4, "abc-09.jpg"},       {9, 5, 5, "abc-10.jpg"}, {9, 5, 8, "abc-13.jpg"},
        {100, 1, 0, "abc-001.jpg"},    {100, 1, 98, "abc-099.jpg"},   {100, 1, 99, "abc-100.jpg"},
        {150, 1, 9, "abc-010.jpg"},    {150, 1, 149, "abc-150.jpg"},
        {1200, 1, 0, "abc-0001.jpg"},  {1200, 1, 999, "abc-1000.jpg"}, {1200, 1, 1199, "abc-1200.jpg"},
        {12000, 1, 0, "abc-00001.jpg"}, {12000, 1, 999, "abc-01000.jpg"}, {12000, 1, 11999, "abc-12000.jpg"},
        {3, -1, 0, "abc--1.jpg"},      {3, -1, 1, "abc-0.jpg"},       {3, -1, 2, "abc-1.jpg"},
        {100000, 1, 0, "abc-000001.jpg"}, {100000, 1, 1000, "abc-001001.jpg"}, {100000, -4990, 5000, "abc-000010.jpg"},
        {100000, -4990, 0, "abc--004990.jpg"},
        {2, 2147483647, 1, "abc-2147483648.jpg"},   // 64-bit, no wrap to a negative number
        {2, INT32_MIN, 0, "abc--2147483648.jpg"},
    };
    for (const auto& c : cases) {
        const RenamePlan plan = planRename(photos(c.entries), "/f", "abc-", c.start);
        EXPECT_EQ(newNameAt(plan, c.position), c.name)
            << c.entries << " entries from " << c.start << ", position " << c.position;
    }
}

TEST(RenamePlan, EntriesLeftAloneUseNoNumberButCountForTheWidth)
{
    // Tarvel.exe at position 2 gets no move, yet z.jpg at position 3 gets number 3: numbers
    // advance only per move, while position keeps the listing index.
    const RenamePlan plan = planRename({"a.jpg", "b.jpg", "Tarvel.exe", "z.jpg"}, "/f", "abc-", 1);
    ASSERT_EQ(plan.moves.size(), 3u);
    EXPECT_EQ(plan.leftAlone, 1);
    EXPECT_EQ(plan.moves[0].newName, "abc-1.jpg");
    EXPECT_EQ(plan.moves[1].newName, "abc-2.jpg");
    EXPECT_EQ(plan.moves[2].newName, "abc-3.jpg");
    EXPECT_EQ(plan.moves[2].position, 3u);

    // Nine photos plus one left-alone entry make ten entries, which gives width two even though
    // the highest number used is 9.
    std::vector<std::string> ten;
    for (int i = 1; i <= 9; ++i) ten.push_back("p" + std::to_string(i) + ".jpg");
    ten.push_back("tarvel.exe");
    const RenamePlan padded = planRename(ten, "/f", "abc-", 1);
    EXPECT_EQ(padded.moves.front().newName, "abc-01.jpg");
    EXPECT_EQ(padded.moves.back().newName, "abc-09.jpg");
}

TEST(RenamePlan, LeaveAloneRule)
{
    // The expected results match names whose first four characters are tarv in any ASCII case; an
    // umlaut, a shorter name, a leading extra character or the empty name do not match.
    const std::pair<const char*, bool> cases[] = {
        {"TARVEL.EXE", true}, {"tarvel.exe", true}, {"Tarvelnotiz.txt", true}, {"tArV", true},
        {"Tar.jpg", false}, {"Tärv.jpg", false}, {"Tar", false}, {"xTarv.jpg", false}, {"", false},
    };
    for (const auto& [name, alone] : cases) EXPECT_EQ(isLeftAlone(name), alone) << name;
}

TEST(RenamePlan, ExtensionsAndLetterCase)
{
    // Twelve entries force width two. Only the part after the last dot is kept, with ASCII letters
    // lowered and Ä kept; a bare trailing dot stays, and a name without a dot gets no extension.
    const std::vector<std::string> entries = {"README", "urlaub.2018.JPG", "FOTO.Jpeg", "Ärger.ÄBC", "x.", "a", "b", "c",
                                              "d", "e", "f", "g"};
    const RenamePlan plan = planRename(entries, "/Home/Fotos/Urlaub ÄÖ", "Abc-", 1);
    EXPECT_EQ(plan.folderPart, "/Home/Fotos/Urlaub ÄÖ/");  // the folder that exists, as it is
    EXPECT_EQ(plan.moves[0].newName, "Abc-01");             // name part as typed
    EXPECT_EQ(plan.moves[1].newName, "Abc-02.jpg");
    EXPECT_EQ(plan.moves[2].newName, "Abc-03.jpeg");
    EXPECT_EQ(plan.moves[3].newName, "Abc-04.Äbc");
    EXPECT_EQ(plan.moves[4].newName, "Abc-05.");
    EXPECT_EQ(folderPartOf("/"), "/");

    // With an empty name part the padded number stands alone.
    const RenamePlan unnamed = planRename(entries, "/f", "", 1);
    EXPECT_EQ(unnamed.moves[1].newName, "02.jpg");
}

TEST(RenamePlan, EmptyListing)
{
    const RenamePlan plan = planRename({}, "/f", "abc-", 0);
    EXPECT_TRUE(plan.moves.empty());
    EXPECT_EQ(plan.leftAlone, 0);
}

TEST(RenamePlan, NamePartsThatLeaveOrHideTheFolderAreRefused)
{
    const std::pair<std::string, const char*> refused[] = {
        {"../abc-", "Der Namensbestandteil darf kein \"/\" enthalten."},
        {"a/b", "Der Namensbestandteil darf kein \"/\" enthalten."},
        {std::string("a\0b", 3), "Der Namensbestandteil darf kein Nullzeichen enthalten."},
        {".abc-", "Der Namensbestandteil darf nicht mit einem Punkt beginnen."},
    };
    for (const auto& [namePart, message] : refused) {
        try {
            checkNamePart(namePart);
            ADD_FAILURE() << "accepted " << namePart;
        } catch (const NamePartError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
    for (const std::string ok : {"", "abc-", "Urlaub 2024 ", "a.b", "Äpfel\\"}) EXPECT_NO_THROW(checkNamePart(ok)) << ok;
}
