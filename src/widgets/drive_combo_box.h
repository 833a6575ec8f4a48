#pragma once
// The drive box: the volumes a user can pick, each by its mount path and name.

#include "widgets/drives.h"

#include <QComboBox>

namespace tarvel {

class DriveComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveComboBox(QWidget* parent = nullptr);

    void setDrives(const std::vector<Volume>& drives);
    const std::vector<Volume>& drives() const { return drives_; }

    // The mount path of the selected drive.
    std::string drive() const;

    // Selects the drive of a folder, as the box does when it is created.
    void selectDriveOf(const std::string& folder);

    // Whether the user's last choice is another drive than before.
    bool takeDriveChange();

signals:
    // The user chose an entry (mouse or arrow keys).
    void chosen();

private:
    std::vector<Volume> drives_;
    std::string lastDrive_;
};

}  // namespace tarvel
