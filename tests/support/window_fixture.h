#pragma once
// The real window, headless, started in a temporary folder, with a desktop
// that answers as each test needs.

#include "tarvela.h"

#include "support/fake_desktop.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <sys/mount.h>
#include <unistd.h>

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::current_path(dir.path());
        StartNumber = 0;
        FileCount = 0;
    }

    void open()
    {
        form = std::make_unique<TForm1>(desktop);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    QStringList listed() const
    {
        QStringList names;
        const QAbstractItemModel* model = form->FileListBox1->model();
        for (int row = 0; row < model->rowCount(); ++row) names << model->index(row, 0).data().toString();
        return names;
    }

    int rowOf(const std::string& path) const
    {
        for (int row = 0; row < form->DirectoryListBox1->count(); ++row)
            if (form->DirectoryListBox1->entryPath(row) == path) return row;
        return -1;
    }

    void doubleClickFolder(const std::string& path)
    {
        const int row = rowOf(path);
        ASSERT_GE(row, 0) << path;
        const QRect rect = form->DirectoryListBox1->visualItemRect(form->DirectoryListBox1->item(row));
        // As a mouse sends it: the second press comes before the double-click.
        QWidget* viewport = form->DirectoryListBox1->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, rect.center());
        QTest::mousePress(viewport, Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, rect.center());
    }

    void start() { QTest::mouseClick(form->SpeedButton1, Qt::LeftButton); }

    // A small tmpfs at dir/CARD that the desktop lists as a card, taken away
    // after the test. Empty, or why it cannot be had here.
    std::string mountCard()
    {
        if (::geteuid() != 0) return "mounting a card needs root";
        dir.folder("CARD");
        if (::mount("tarvel-card", (dir / "CARD").c_str(), "tmpfs", 0, "size=1m") != 0)
            return "tmpfs cannot be mounted here";
        card_.path = dir / "CARD";
        desktop.mounted.push_back({card_.path, "CARD", "/dev/sdz1", "vfat", true, true});
        return {};
    }

    KeepCurrentDirectory keep;
    TempFolder dir;
    FakeDesktop desktop;
    std::unique_ptr<TForm1> form;

private:
    struct Unmount {
        std::string path;
        ~Unmount()
        {
            if (!path.empty()) ::umount2(path.c_str(), MNT_DETACH);
        }
    };
    Unmount card_;
};

