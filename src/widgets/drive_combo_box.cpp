/*
 * Shows the selectable volumes in a combo box and tracks the user's choice. The rows share their
 * indexes with drives_, and lastDrive_ holds the drive that was last reported or set.
 */
#include "widgets/drive_combo_box.h"

namespace tarvel {

DriveComboBox::DriveComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // activated fires only on a user's choice, so setCurrentIndex in selectDriveOf never emits
    // chosen.
    connect(this, &QComboBox::activated, this, &DriveComboBox::chosen);
}

void DriveComboBox::setDrives(const std::vector<Volume>& drives)
{
    drives_ = drives;
    const QSignalBlocker quiet(this);
    clear();
    for (const Volume& volume : drives_) {
        QString text = QString::fromStdString(volume.root);
        // For example, root "/media/card" with name "CARD" shows as "/media/card  [CARD]".
        if (!volume.name.empty()) text += "  [" + QString::fromStdString(volume.name) + "]";
        addItem(text);
    }
}

std::string DriveComboBox::drive() const
{
    const int index = currentIndex();
    // With no selection, or an index past the list, the result falls back to "/".
    return index >= 0 && index < static_cast<int>(drives_.size()) ? drives_[static_cast<std::size_t>(index)].root : "/";
}

void DriveComboBox::selectDriveOf(const std::string& folder)
{
    const std::string root = driveOf(drives_, folder);
    const QSignalBlocker quiet(this);
    for (std::size_t i = 0; i < drives_.size(); ++i)
        if (drives_[i].root == root) setCurrentIndex(static_cast<int>(i));
    // Resets the baseline, so this selection does not count as a change in takeDriveChange.
    lastDrive_ = drive();
}

bool DriveComboBox::takeDriveChange()
{
    const bool changed = drive() != lastDrive_;
    lastDrive_ = drive();
    return changed;
}

}  // namespace tarvel
