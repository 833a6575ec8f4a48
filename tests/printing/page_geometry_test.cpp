/*
 * Tests the printout's layout: the printer font size taken from the dialog's point size, and the
 * line step. It also checks the tops of heading, rule and first name, and how names fill the rest
 * of the first page and then whole later pages. Further tests make sure no empty page ends the job
 * and that a page too short holds one name each.
 */
#include "printing/page_geometry.h"

#include <gtest/gtest.h>

using namespace tarvel;

TEST(PageGeometry, PrinterFontSizeFromTheDialogSize)
{
    // The expected sizes match the dialog size × 0.353 rounded, with 1 as the lowest: 8 gives
    // 2.82, so 3, and 72 gives 25.4, so 25.
    const std::pair<long double, int> cases[] = {
        {1, 1},  // 0.353 would be 0 and put every line on the heading
        {2, 1},  {3, 1},  {4, 1},  {5, 2},  {6, 2},  {7, 2},  {8, 3},  {9, 3},   {10, 4}, {11, 4}, {12, 4},
        {13, 5}, {14, 5}, {15, 5}, {16, 6}, {17, 6}, {18, 6}, {20, 7}, {22, 8},  {24, 8}, {26, 9}, {28, 10},
        {36, 13}, {48, 17}, {72, 25},
    };
    for (const auto& [size, p] : cases) EXPECT_EQ(printerFontSize(size), p) << static_cast<double>(size);
}

TEST(PageGeometry, TenPointsOnAnA4Page)
{
    // 300 names at size 4: 61 on the first page and 65 on each later one, so 61 + 3 × 65 = 256
    // leaves 44 names for a fifth page.
    const PageGeometry g = layoutPages(300, 297, 4);
    EXPECT_EQ(g.lineStep, 40);
    EXPECT_EQ(lineTop(g.heading.lineIndex, g.lineStep), 200);
    EXPECT_EQ(lineTop(g.rule.lineIndex, g.lineStep), 240);
    EXPECT_EQ(lineTop(g.names[0].lineIndex, g.lineStep), 360);
    // Page 1: names 1 to 61 at lines 4 to 64, the 61st at 276.0 mm.
    EXPECT_EQ(g.names[60].page, 0);
    EXPECT_EQ(g.names[60].lineIndex, 64);
    EXPECT_EQ(lineTop(g.names[60].lineIndex, g.lineStep), 2760);
    // Later pages: 65 names at lines 0 to 64.
    EXPECT_EQ(g.names[61].page, 1);
    EXPECT_EQ(g.names[61].lineIndex, 0);
    EXPECT_EQ(g.names[125].page, 1);
    EXPECT_EQ(g.names[125].lineIndex, 64);
    EXPECT_EQ(g.names[126].page, 2);
    EXPECT_EQ(g.pageCount, 5);
}

TEST(PageGeometry, TheInitialFont)
{
    const PageGeometry g = layoutPages(200, 297, printerFontSize(8));
    EXPECT_EQ(g.lineStep, 30);
    EXPECT_EQ(g.names[81].page, 0);
    EXPECT_EQ(lineTop(g.names[81].lineIndex, g.lineStep), 2750);
    EXPECT_EQ(g.names[82].page, 1);
    // Later pages hold 86 names at this step, so name 82 + 86 begins the third page.
    EXPECT_EQ(g.names[82 + 85].page, 1);
    EXPECT_EQ(g.names[82 + 86].page, 2);
}

TEST(PageGeometry, NoEmptyPageAtTheEnd)
{
    // Even 0 names give one page for the heading; 61 fill the first page, and 62 = 61 + 1 and 127
    // = 61 + 65 + 1 each start a new one.
    const std::pair<int, int> namesToPages[] = {{0, 1}, {1, 1}, {60, 1}, {61, 1}, {62, 2}, {126, 2}, {127, 3}, {191, 3}};
    for (const auto& [names, pages] : namesToPages) EXPECT_EQ(layoutPages(names, 297, 4).pageCount, pages) << names;
}

TEST(PageGeometry, APageTooShortGivesEachNameAPageOfItsOwn)
{
    const PageGeometry g = layoutPages(3, 44, 4);  // V <= p + 40
    ASSERT_EQ(g.names.size(), 3u);
    EXPECT_EQ(g.names[0].page, 0);
    EXPECT_EQ(g.names[0].lineIndex, 4);
    EXPECT_EQ(g.names[1].page, 1);
    EXPECT_EQ(g.names[1].lineIndex, 0);
    EXPECT_EQ(g.names[2].page, 2);
    EXPECT_EQ(g.pageCount, 3);
}
