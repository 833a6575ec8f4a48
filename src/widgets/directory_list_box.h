#pragma once
// The folder list: the drive's root, the folders on the way down, the current
// folder and its sub-folders. Opening an entry enters that folder.

#include "renaming/collation.h"

#include <QListWidget>

#include <functional>
#include <map>
#include <string>

namespace tarvel {

class DirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirectoryListBox(QWidget* parent = nullptr);

    // Tells which drive holds a folder (the drive box knows the drives).
    void setDriveOf(std::function<std::string(const std::string&)> driveOf) { driveOf_ = std::move(driveOf); }

    const std::string& directory() const { return directory_; }

    // Shows a folder as the list does when it is created: no change event.
    void showDirectory(const std::string& folder);

    // Moves to the folder kept for another drive (its root at first) and runs
    // OnChange; nothing when the drive is the current folder's. Throws InOutError.
    void setDrive(const std::string& drive);

    // Enters the selected entry's folder and runs OnChange; nothing when that
    // is the current folder. Throws InOutError.
    void openSelected();

    // The full path of an entry.
    std::string entryPath(int row) const;

    // Runs inside setDrive and openSelected, so that an error there ends the
    // caller too.
    std::function<void()> OnChange;

    // Runs before OnChange when an opened entry lies on another drive (the
    // root of a card mounted below the current folder), so that the drive
    // box can follow.
    std::function<void(const std::string& folder)> OnDriveFollow;

signals:
    // Double-click or Enter on an entry.
    void openRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void enter(const std::string& folder, bool opened);
    void showWay(bool atCreation);
    void addSubFolders(std::vector<std::string> names);
    void addEntry(int depth, const QString& shown, const std::string& path);

    Collation collation_;
    std::function<std::string(const std::string&)> driveOf_;
    std::string directory_;
    std::map<std::string, std::string> folderOnDrive_;
    int wayLength_ = 0;
    bool selectAtCreation_ = false;
};

}  // namespace tarvel
