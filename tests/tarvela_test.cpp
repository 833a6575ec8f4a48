// The real window, headless, on real temporary folders.

#include "renaming/folder_listing.h"
#include "renaming/rename_plan.h"
#include "support/window_fixture.h"

#include <QMenuBar>

TEST_F(WindowTest, OpensInItsStartState)
{
    dir.file("b.jpg");
    // Created in the order b, then A, so the listing check below shows that names are sorted
    // regardless of case, not kept in creation order.
    dir.file("A.jpg");
    open();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    EXPECT_EQ(form->windowTitle(), "tarvel.exe   ver.3.0 - 2018");
    EXPECT_EQ(form->ClientArea->size(), QSize(579, 798));
    for (QWidget* hidden : std::initializer_list<QWidget*>{form->BitBtn1, form->Image2, form->Label4, form->Label6,
                                                           form->Label9, form->Image1})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    for (QWidget* shown : std::initializer_list<QWidget*>{form->Label1, form->Label2, form->Label3, form->Label5,
                                                          form->Label7, form->Label8, form->Label10, form->SpeedButton1,
                                                          form->SpeedButton2, form->StaticText1, form->StaticText2,
                                                          form->StaticText3, form->Edit1, form->SpinEdit1,
                                                          form->DriveComboBox1, form->DirectoryListBox1,
                                                          form->FileListBox1, form->StatusBar1})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();

    // Label1 shows "---" at start, not the number of listed files it shows after a folder is
    // opened.
    EXPECT_EQ(form->Label1->text(), "---");  // although the start folder is listed
    EXPECT_EQ(form->StaticText1->text(), "---");
    EXPECT_EQ(form->StaticText2->text(), "---");
    EXPECT_EQ(form->Edit1->text(), "abc-");
    EXPECT_EQ(form->SpinEdit1->text(), "0");
    EXPECT_EQ(form->SpeedButton1->text(), "   START");
    EXPECT_EQ(form->StaticText3->text(), " Alle Dateien im ausge-        wählten Verzeichnis           werden mit "
                                          "fortlaufender   Nummerierung                     umbenannt.");
    EXPECT_EQ(listed(), (QStringList{"A.jpg", "b.jpg"}));
    EXPECT_EQ(form->DirectoryListBox1->directory(), dir.path());
    EXPECT_EQ(QApplication::focusWidget(), form->StatusBar1);
    EXPECT_TRUE(desktop.boxes.empty());

    // Fonts by pixel height, with the Linux faces that stand in for Windows ones.
    EXPECT_EQ(form->Label1->font().pixelSize(), 13);
    EXPECT_TRUE(form->Label1->font().bold());
    // QFontInfo reports the face actually matched, not the family that was requested.
    EXPECT_EQ(QFontInfo(form->Label1->font()).family(), "Liberation Sans Narrow");
    EXPECT_EQ(form->Label2->font().pixelSize(), 10);  // 11 px would not fit its texts
    EXPECT_EQ(form->Label1->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(form->StaticText1->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0xFF));
}

TEST_F(WindowTest, StartedInAFolderThatIsGoneItOpensInTheHomeFolder)
{
    {
        TempFolder gone;
        // The temporary folder is deleted when gone leaves this scope, so the process's current
        // directory no longer exists when open() runs. The file list must then fall back to the
        // canonical form of HOME, with no box.
        std::filesystem::current_path(gone.path());
    }
    open();
    EXPECT_EQ(form->FileListBox1->folder(), tarvel::currentDirectory());
    EXPECT_EQ(form->FileListBox1->folder(), std::filesystem::canonical(std::getenv("HOME")).string());
    EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(WindowTest, MenuCaptionsOrderAndAccelerators)
{
    open();
    QStringList shown;
    // Flattens the menu bar into one list, with items indented by two spaces. A single comparison
    // then checks captions, their order and the & accelerators.
    for (QAction* menu : form->MainMenu1->actions()) {
        shown << menu->text();
        for (QAction* item : menu->menu()->actions()) shown << "  " + item->text();
    }
    EXPECT_EQ(shown, (QStringList{"&Datei", "  &Ordner waehlen", "  &Vorschau …", "  &Rückgängig",
                                  "  &Schrift waehlen", "  Datei-&Liste drucken",
                                  "  &Beenden", "&Info", "  &Warnhinweis", "  &Copyright", "  Aut&or",
                                  "  &Bildanzeige ausblenden", "  &Zweck", "  Buil&d", "  W&ebsite", "&Anpassen",
                                  "  &Farben", "  Farbwahl aus&blenden"}));
    EXPECT_EQ(form->Website1->objectName(), "Website1");
}

TEST_F(WindowTest, StartRenamesTheListedFolder)
{
    for (const char* name : {"IMG_2.JPG", "img_1.jpg", "Tarvel.exe", "README"}) dir.file(name);
    open();
    form->Edit1->setText("Urlaub-");
    form->SpinEdit1->setText("9");
    start();

    EXPECT_TRUE(desktop.boxes.empty());
    // The start number is 9, and FileCount is 4, counting every listed file including the
    // program's own.
    EXPECT_EQ(StartNumber, 9);
    EXPECT_EQ(FileCount, 4);
    // dir.files() maps each current name to its content, here the old name. img_1 is numbered
    // before IMG_2 because order ignores case. Numbers run 9 to 11 and are padded to two digits,
    // so 9 becomes "09". ".JPG" becomes ".jpg", README gets no extension, and Tarvel.exe is left
    // alone.
    EXPECT_EQ(dir.files(), (std::map<std::string, std::string>{{"Urlaub-09.jpg", "img_1.jpg"},
                                                               {"Urlaub-10.jpg", "IMG_2.JPG"},
                                                               {"Urlaub-11", "README"},
                                                               {"Tarvel.exe", "Tarvel.exe"}}));
    // After the first run the two counts read 3 and 1; after the second, where one rename fails,
    // they read 2 and 2.
    EXPECT_EQ(form->StaticText1->text(), "3");
    EXPECT_EQ(form->StaticText2->text(), "1");
    EXPECT_EQ(form->Label4->text().toStdString(), dir / "Urlaub-11");
    EXPECT_TRUE(form->Label4->isVisible());
    EXPECT_TRUE(form->Label9->isVisible());
    EXPECT_FALSE(form->Label6->isVisible());
    EXPECT_EQ(listed(), (QStringList{"Tarvel.exe", "Urlaub-09.jpg", "Urlaub-10.jpg", "Urlaub-11"}));
    EXPECT_EQ(form->Label1->text(), "---");  // a run writes no count

    // Run again with a name another program took meanwhile: reported, nothing replaced.
    dir.file("neu-1.jpg", "fremd");
    form->Edit1->setText("neu-");
    form->SpinEdit1->setText("0");
    start();
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].caption, "Tarvel");
    EXPECT_EQ(desktop.boxes[0].icon, tarvel::BoxIcon::Error);
    EXPECT_EQ(desktop.boxes[0].text, "1 Datei konnte nicht umbenannt werden:\nUrlaub-10.jpg -> neu-1.jpg: Eine Datei dieses "
                                     "Namens gibt es schon.");
    // The other program's file keeps its content. The failed rename leaves Urlaub-10.jpg under its
    // old name, while the other two renames still happen.
    EXPECT_EQ(dir.files().at("neu-1.jpg"), "fremd");
    EXPECT_EQ(form->StaticText1->text(), "2");
    EXPECT_EQ(form->StaticText2->text(), "2");
    // With start 0 and three files, the numbers stay single-digit: neu-0, neu-1, neu-2.
    EXPECT_EQ(form->Label4->text().toStdString(), dir / "neu-2");
    EXPECT_EQ(listed(), (QStringList{"neu-0.jpg", "neu-1.jpg", "neu-2", "Tarvel.exe", "Urlaub-10.jpg"}));
}

TEST_F(WindowTest, AnInvalidStartNumberOrNamePartRenamesNothing)
{
    dir.file("a.jpg");
    open();
    const auto before = dir.files();

    // "1 " is rejected twice: once by the change handler and again by start(). Later, "  5" with
    // leading spaces raises no box when set. StartNumber stays 0.
    form->SpinEdit1->setText("1 ");
    EXPECT_EQ(desktop.takeBoxes(), QStringList{"'1 ' ist kein gültiger Integerwert."});  // from the change
    start();
    EXPECT_EQ(desktop.takeBoxes(), QStringList{"'1 ' ist kein gültiger Integerwert."});
    EXPECT_EQ(StartNumber, 0);

    form->SpinEdit1->setText("");
    EXPECT_EQ(desktop.takeBoxes(), QStringList{"'' ist kein gültiger Integerwert."});

    form->SpinEdit1->setText("  5");
    // A name part holding "/" or starting with a dot is refused by start() before any file is
    // touched.
    form->Edit1->setText("../weg-");
    start();
    EXPECT_EQ(desktop.takeBoxes(), QStringList{"Der Namensbestandteil darf kein \"/\" enthalten."});
    form->Edit1->setText(".versteckt-");
    start();
    EXPECT_EQ(desktop.takeBoxes(), QStringList{"Der Namensbestandteil darf nicht mit einem Punkt beginnen."});

    EXPECT_EQ(dir.files(), before);
    EXPECT_EQ(form->StaticText1->text(), "---");
    EXPECT_EQ(FileCount, 0);
}

TEST_F(WindowTest, AnEmptyFolderChangesOnlyTheCounts)
{
    open();
    // Label4 is given a text so that the run can be seen leaving it alone, while the counts go to
    // 0.
    form->Label4->setText("vorher");
    start();
    EXPECT_EQ(form->StaticText1->text(), "0");
    EXPECT_EQ(form->StaticText2->text(), "0");
    EXPECT_EQ(form->Label4->text(), "vorher");
    EXPECT_FALSE(form->Label4->isVisible());
    EXPECT_FALSE(form->Image2->isVisible());
}

TEST_F(WindowTest, OpeningASubFolderByDoubleClickEnterAndMenu)
{
    dir.folder("Berge");
    dir.folder("Strand");
    dir.folder(".versteckt");
    for (const char* name : {"Strand/1.jpg", "Strand/2.jpg", "Strand/.x", "Berge/a.jpg"}) dir.file(name);
    open();
    // Folders starting with a dot are not offered. Strand's ".x" is likewise neither listed nor
    // counted, so Label1 shows 2.
    EXPECT_EQ(rowOf(dir / ".versteckt"), -1);
    ASSERT_LT(rowOf(dir / "Berge"), rowOf(dir / "Strand"));

    doubleClickFolder(dir / "Strand");
    EXPECT_EQ(form->DirectoryListBox1->directory(), dir / "Strand");
    EXPECT_EQ(form->FileListBox1->folder(), dir / "Strand");
    EXPECT_EQ(tarvel::currentDirectory(), dir / "Strand");
    EXPECT_EQ(form->Label1->text(), "2");
    EXPECT_TRUE(form->Label6->isVisible());
    EXPECT_EQ(listed(), (QStringList{"1.jpg", "2.jpg"}));

    // Enter on the parent's entry goes back up.
    form->DirectoryListBox1->setCurrentRow(rowOf(dir.path()));
    // Return on the parent's entry opens it, as a double click does, and the count follows the new
    // folder: 0 files directly in dir.
    QTest::keyClick(form->DirectoryListBox1, Qt::Key_Return);
    EXPECT_EQ(form->FileListBox1->folder(), dir.path());
    EXPECT_EQ(form->Label1->text(), "0");

    // A single click only selects; the menu command opens and moves the pointer.
    form->Label4->show();
    form->DirectoryListBox1->setCurrentRow(rowOf(dir / "Berge"));
    EXPECT_EQ(form->FileListBox1->folder(), dir.path());
    form->Ordnerwaehlen1->trigger();
    EXPECT_EQ(form->FileListBox1->folder(), dir / "Berge");
    EXPECT_EQ(form->Label1->text(), "1");
    EXPECT_FALSE(form->Label4->isVisible());
    // The fake desktop keeps the last pointer position set. The different points after each
    // command tell which way through the handler was taken.
    EXPECT_EQ(desktop.pointer, QPoint(500, 480));

    // On the current folder's own entry: no change, but the pointer still moves.
    form->Label1->setText("x");
    form->Ordnerwaehlen1->trigger();
    EXPECT_EQ(form->Label1->text(), "x");
    EXPECT_EQ(desktop.pointer, QPoint(700, 560));
    EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(WindowTest, StartingInADrivesRootSelectsItsFirstSubFolder)
{
    dir.folder("b");
    dir.folder("A");
    dir.file("A/x.jpg");
    // Registers the temporary folder as a mounted drive, so the start folder is a drive's root.
    desktop.mounted.push_back({dir.path(), "KARTE", "/dev/sdb1", "vfat", true, true});
    open();
    // At a drive's root the selection goes to the first sub-folder in case-insensitive order, "A"
    // before "b".
    EXPECT_EQ(form->DirectoryListBox1->entryPath(form->DirectoryListBox1->currentRow()), dir / "A");
    form->Ordnerwaehlen1->trigger();
    EXPECT_EQ(form->FileListBox1->folder(), dir / "A");
    EXPECT_EQ(form->Label1->text(), "1");
    // In a deeper folder the selection is the folder's own entry.
    EXPECT_EQ(form->DirectoryListBox1->entryPath(form->DirectoryListBox1->currentRow()), dir / "A");
}

TEST_F(WindowTest, AFolderThatVanishedLeavesTheListsWhereTheyWere)
{
    dir.folder("Weg");
    dir.file("a.jpg");
    open();
    form->DirectoryListBox1->setCurrentRow(rowOf(dir / "Weg"));
    // The folder is removed after it was selected but before the command runs, so opening it fails
    // with a box. Both lists stay on dir, and the pointer position shows the handler stopped
    // early.
    std::filesystem::remove(dir / "Weg");
    form->Ordnerwaehlen1->trigger();
    EXPECT_EQ(desktop.takeBoxes(), QStringList{"Datei nicht gefunden."});
    EXPECT_EQ(form->DirectoryListBox1->directory(), dir.path());
    EXPECT_EQ(form->FileListBox1->folder(), dir.path());
    EXPECT_EQ(desktop.pointer, QPoint(300, 400));  // the handler ended at the failing step
    EXPECT_EQ(listed(), QStringList{"a.jpg"});
}

TEST_F(WindowTest, ChangingTheDrive)
{
    dir.folder("Karte/DCIM");
    dir.file("Karte/bild.jpg");
    dir.file("Karte/DCIM/x.jpg");
    // Three drives are listed: the system root, a card whose folder exists, and one whose mount
    // folder is missing.
    desktop.mounted = {{"/", "", "/dev/vda1", "ext4", true, true},
                       {dir / "Karte", "KAMERA", "/dev/sdb1", "vfat", true, true},
                       {dir / "Leer", "LEER", "/dev/sdc1", "vfat", true, true}};  // its folder does not exist
    open();
    ASSERT_EQ(form->DriveComboBox1->count(), 3);
    EXPECT_EQ(form->DriveComboBox1->drive(), "/");
    // setCurrentIndex does not emit activated, which Qt emits only for user choices. The test
    // emits it itself so that the drive handler runs.
    const auto choose = [&](int index) {
        form->DriveComboBox1->setCurrentIndex(index);
        emit form->DriveComboBox1->activated(index);
    };

    // Image2 and BitBtn1 are shown beforehand so that the drive change can be seen hiding them.
    form->Image2->show();
    form->BitBtn1->show();
    choose(1);
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_EQ(form->DirectoryListBox1->directory(), dir / "Karte");
    EXPECT_EQ(form->FileListBox1->folder(), dir / "Karte");
    EXPECT_EQ(form->Label1->text(), "1");
    EXPECT_TRUE(form->Label6->isVisible());
    EXPECT_FALSE(form->Image2->isVisible());
    EXPECT_FALSE(form->BitBtn1->isVisible());

    // Back on "/", the folder list returns to the folder it had there.
    doubleClickFolder(dir / "Karte/DCIM");  // a folder on the card, kept for its drive
    // Each drive remembers the last folder opened on it: "/" returns to dir, and the card returns
    // to DCIM.
    choose(0);
    EXPECT_EQ(form->DirectoryListBox1->directory(), dir.path());
    choose(1);
    EXPECT_EQ(form->DirectoryListBox1->directory(), dir / "Karte/DCIM");

    // A drive that cannot be entered: the box shows it, the lists stay.
    form->BitBtn1->show();
    // Choosing the drive without a folder raises the box. The combo box stays on that drive, while
    // both lists and BitBtn1 stay as they were.
    choose(2);
    EXPECT_EQ(desktop.takeBoxes(), QStringList{"Datei nicht gefunden."});
    EXPECT_EQ(form->DriveComboBox1->drive(), dir / "Leer");
    EXPECT_EQ(form->DirectoryListBox1->directory(), dir / "Karte/DCIM");
    EXPECT_TRUE(form->BitBtn1->isVisible());

    // While it is chosen, every folder change ends at the drive with the same error.
    form->Label1->setText("vorher");
    // While the broken drive is selected, even a folder change on another drive fails with the
    // same box. The file list and Label1 are unchanged, though Label6 is shown.
    doubleClickFolder(dir / "Karte");
    EXPECT_EQ(desktop.takeBoxes(), QStringList{"Datei nicht gefunden."});
    EXPECT_TRUE(form->Label6->isVisible());
    EXPECT_EQ(form->FileListBox1->folder(), dir / "Karte/DCIM");
    EXPECT_EQ(form->Label1->text(), "vorher");
}

TEST_F(WindowTest, AMaximisedWindowKeepsItsControlsInPlace)
{
    open();
    const QRect edit = form->Edit1->geometry();
    // Enlarging the window must not move Edit1. The status bar stays 17 px high at the bottom
    // across the full width, and its panel 4 reaches the right edge.
    form->resize(1200, 1000);
    QApplication::processEvents();
    EXPECT_EQ(form->Edit1->geometry(), edit);
    EXPECT_EQ(form->StatusBar1->geometry(), QRect(0, form->ClientArea->height() - 17, form->ClientArea->width(), 17));
    EXPECT_EQ(form->StatusBar1->panelRect(4).right(), form->ClientArea->width() - 1);
}
