/*
 * Unit tests for the widget helpers: accelerator settling, drive selection, window placement,
 * status-bar geometry, colour mapping, German Qt texts and local date and time formats. Each test
 * calls a helper with fixed input and compares its exact result, so no window is needed except for
 * the status bar and message box.
 */
#include "widgets/drives.h"
#include "widgets/german_qt_texts.h"
#include "widgets/local_time.h"
#include "widgets/menu_accelerators.h"
#include "widgets/status_bar.h"
#include "widgets/system_colors.h"
#include "widgets/window_placement.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace tarvel;

TEST(MenuAccelerators, ClashesAreSettledByTheFirstFreeLetter)
{
    const QStringList info = {"&Warnhinweis", "&Copyright", "Aut&or", "&Bildanzeige ausblenden", "&Zweck", "Buil&d",
                              "&Website"};
    QStringList shown = info;
    // Only "&Website" clashes, with "&Warnhinweis" on W, so it moves to its next free letter, e.
    shown[6] = "W&ebsite";
    EXPECT_EQ(settleAccelerators(info), shown);

    const QStringList untouched = {"&Ordner waehlen", "&Schrift waehlen", "Datei-&Liste drucken", "&Beenden"};
    EXPECT_EQ(settleAccelerators(untouched), untouched);

    // Items without a marker take the first free letter or digit; case does not matter.
    EXPECT_EQ(settleAccelerators({"&abc", "Abc", "ABC", "a1", "&&Aa"}),
              (QStringList{"&abc", "A&bc", "AB&C", "a&1", "&&Aa"}));
    // When nothing is free, the item goes without.
    EXPECT_EQ(settleAccelerators({"&a", "&A"}), (QStringList{"&a", "A"}));
}

TEST(Drives, OnlyVolumesAUserWouldPick)
{
    const std::vector<Volume> mounted = {
        {"/", "", "overlay", "overlay", true, true},
        {"/boot", "", "/dev/sda1", "ext4", true, true},
        {"/boot/efi", "", "/dev/sda2", "vfat", true, true},
        {"/dev/shm", "", "tmpfs", "tmpfs", true, true},
        {"/run/user/1000", "", "tmpfs", "tmpfs", true, true},
        {"/snap/core/1", "", "/dev/loop0", "squashfs", true, true},
        {"/proc", "", "proc", "proc", true, true},
        {"/media/anna/KAMERA", "KAMERA", "/dev/sdb1", "vfat", true, true},
        {"/media/anna/LEER", "LEER", "/dev/sdc1", "vfat", true, false},  // no medium
        {"/home", "", "/dev/sda3", "ext4", true, true},
        {"/mnt/nas", "", "//nas/fotos", "cifs", true, true},
        {"/mnt/nfs", "", "server:/export", "nfs4", true, true},
        {"/mnt/kaputt", "", "/dev/sdd1", "ext4", false, true},
        {"/home", "", "/dev/sda3", "ext4", true, true},  // mounted twice
    };
    std::vector<std::string> roots;
    for (const Volume& v : selectDrives(mounted)) roots.push_back(v.root);
    // Kept are the root, /home once, the removable volume with a medium and both network mounts;
    // boot, tmpfs, squashfs, proc, the one without medium, the one with a false first flag and the
    // duplicate are dropped.
    EXPECT_EQ(roots, (std::vector<std::string>{"/", "/home", "/media/anna/KAMERA", "/mnt/nas", "/mnt/nfs"}));

    EXPECT_EQ(selectDrives({}).front().root, "/");  // "/" is always there

    const auto drives = selectDrives(mounted);
    // driveOf picks the longest root that ends at a path boundary, so "/homework" falls back to
    // "/" rather than matching "/home".
    EXPECT_EQ(driveOf(drives, "/home/anna/Bilder"), "/home");
    EXPECT_EQ(driveOf(drives, "/home"), "/home");
    EXPECT_EQ(driveOf(drives, "/homework"), "/");
    EXPECT_EQ(driveOf(drives, "/media/anna/KAMERA/DCIM"), "/media/anna/KAMERA");
    EXPECT_EQ(driveOf(drives, "/tmp"), "/");
}

TEST(WindowPlacement, OpensAtItsPlaceOrJustInside)
{
    const QSize window(587, 860);
    struct Case {
        QRect screen;
        QPoint expected;
    };
    // On 1366x768 the left edge becomes 1366-587=779, and since 860 is taller than 768 the top
    // goes to 0; on the second screen x moves to its left edge, 1920.
    const Case cases[] = {
        {QRect(0, 0, 1920, 1080), QPoint(1298, 117)},  // fits: stays
        {QRect(0, 0, 1366, 768), QPoint(779, 0)},      // moved just enough, left and up
        {QRect(0, 0, 1024, 600), QPoint(437, 0)},      // taller than the screen: the top shows
        {QRect(1920, 0, 1920, 1080), QPoint(1920, 117)},
    };
    for (const auto& c : cases) EXPECT_EQ(placeOnScreen(QRect(QPoint(1298, 117), window), c.screen), c.expected);
}

TEST(StatusBar, FivePanelsTheLastToTheRightEnd)
{
    StatusBar bar;
    bar.resize(579, 17);
    // The first four panels have fixed widths, and the last fills the rest: 579-539=40, and at
    // 1000 wide, 1000-539=461.
    const int lefts[] = {0, 225, 399, 439, 539};
    const int widths[] = {225, 174, 40, 100, 40};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(bar.panelRect(i).left(), lefts[i]);
        EXPECT_EQ(bar.panelRect(i).width(), widths[i]);
    }
    bar.resize(1000, 17);
    EXPECT_EQ(bar.panelRect(4).width(), 461);
    bar.setPanelText(3, "09:05:07 Uhr");
    EXPECT_EQ(bar.panelText(3), "09:05:07 Uhr");
}

TEST(SystemColors, FixedValuesAreBlueGreenRed)
{
    const QPalette palette;
    EXPECT_EQ(toQColor(clRed, palette), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(clBlue, palette), QColor(0, 0, 255));
    EXPECT_EQ(toQColor(clSkyBlue, palette), QColor(0xA6, 0xCA, 0xF0));
    EXPECT_EQ(toQColor(clGradientActiveCaption, palette), QColor(0xB9, 0xD1, 0xEA));
    // Fixed named colours map to constant RGB values, while clWindow follows the palette's Base
    // role.
    EXPECT_EQ(toQColor(clWindow, palette), palette.color(QPalette::Base));
    EXPECT_EQ(fromQColor(QColor(0xA6, 0xCA, 0xF0)), clSkyBlue);
}

TEST(GermanQtTexts, QtsOwnButtonsSpeakGerman)
{
    QTranslator translator;
    ASSERT_TRUE(installGermanQtTexts(translator));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Abbrechen");
    // The translator is removed so the German texts do not carry over into other tests.
    QCoreApplication::removeTranslator(&translator);
}

TEST(LocalTime, WithoutAUserFormatTheDateIsGerman)
{
    // The tests run under C.UTF-8, which has no user date format.
    EXPECT_EQ(localShortDate(QDate(2024, 12, 14)), "14.12.2024");
    EXPECT_EQ(localShortDate(QDate(2025, 5, 1)), "01.05.2025");
    EXPECT_EQ(localTimeSeparator(), u':');
}
