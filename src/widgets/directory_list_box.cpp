/*
 * Keeps a folder list whose rows are the drive's root, each folder on the way down, the current
 * folder and then its sub-folders. Each row is indented two spaces per depth and carries its full
 * path. showDirectory fills the list quietly at start. setDrive and openSelected both go through
 * enter, which enters the folder, rebuilds the way, reads the sub-folders on a second thread while
 * OnChange runs, and adds them afterwards. folderOnDrive_ remembers the last folder shown on each
 * drive, so switching back to a drive returns there.
 */
#include "widgets/directory_list_box.h"

#include "renaming/folder_listing.h"
#include "renaming/errors.h"
#include "widgets/row_height.h"

#include <QKeyEvent>

#include <future>

namespace tarvel {
namespace {

// Each entry's full path is stored under this role as the raw bytes of the std::string, so folder
// names that are not UTF-8 come back unchanged.
constexpr int kPathRole = Qt::UserRole;

std::vector<std::string> subFolders(const std::string& folder)
{
    try {
        return readFolderNames(folder, EntryKind::Folders);
    } catch (const InOutError&) {
        return {};  // an unreadable folder simply shows no sub-folders
    }
}

std::string joinPath(const std::string& folder, const std::string& name)
{
    // Avoids a double slash at the root: ("/", "home") gives "/home", while ("/home", "ann") gives
    // "/home/ann".
    return folder == "/" ? "/" + name : folder + "/" + name;
}

}  // namespace

DirectoryListBox::DirectoryListBox(QWidget* parent)
    : QListWidget(parent)
    , driveOf_([](const std::string&) { return std::string("/"); })
{
    setCursor(Qt::PointingHandCursor);
    setUniformItemSizes(true);
    setItemDelegate(new RowHeight(16, this));
    connect(this, &QListWidget::itemDoubleClicked, this, &DirectoryListBox::openRequested);
}

std::string DirectoryListBox::entryPath(int row) const
{
    const QListWidgetItem* entry = item(row);
    // A row past the end, or currentRow -1, gives an empty path, which openSelected treats as
    // nothing to open.
    return entry ? entry->data(kPathRole).toByteArray().toStdString() : std::string();
}

void DirectoryListBox::showDirectory(const std::string& folder)
{
    directory_ = folder;
    // Records this folder as the one to return to when its drive is chosen again.
    folderOnDrive_[driveOf_(folder)] = folder;
    showWay(true);
    addSubFolders(subFolders(folder));
}

void DirectoryListBox::setDrive(const std::string& drive)
{
    // The drive already holds the shown folder, so there is no move and no OnChange.
    if (drive == driveOf_(directory_)) return;
    const auto kept = folderOnDrive_.find(drive);
    // A drive not visited yet starts at its root; otherwise it returns to the folder last shown on
    // it.
    enter(kept == folderOnDrive_.end() ? drive : kept->second, false);
}

void DirectoryListBox::openSelected()
{
    const std::string path = entryPath(currentRow());
    // An empty path, or the current folder's own row, causes no re-entry and no OnChange.
    if (path.empty() || path == directory_) return;
    enter(path, true);
}

void DirectoryListBox::enter(const std::string& folder, bool opened)
{
    enterFolder(folder);  // throws, and the list keeps its folder
    const std::string driveBefore = driveOf_(directory_);
    // Reads back the folder actually entered, so the way, the map key and later comparisons use
    // that path.
    directory_ = currentDirectory();
    // driveBefore must be taken before directory_ is overwritten. Only opened entries make the
    // drive box follow, because setDrive was already told its drive.
    if (opened && driveOf_(directory_) != driveBefore && OnDriveFollow) OnDriveFollow(directory_);
    folderOnDrive_[driveOf_(directory_)] = directory_;

    // The sub-folders are read beside the change handler, which has the file
    // list read the same folder; they join the list before enter returns,
    // also when the handler fails, unless the handler moved on meanwhile.
    const std::string shown = directory_;
    // The scan gets its own copy of the path, since directory_ may change while the scan runs.
    auto scan = std::async(std::launch::async, subFolders, shown);
    showWay(false);
    // Join's destructor runs on a normal return and also when OnChange throws. It waits for the
    // scan, so the future never outlives its references. It adds the names only while directory_
    // still equals shown, because a nested enter inside the handler would already show another
    // folder.
    struct Join {
        DirectoryListBox& list;
        const std::string& shown;
        std::future<std::vector<std::string>>& scan;
        ~Join()
        {
            try {
                std::vector<std::string> subs = scan.get();
                if (list.directory_ == shown) list.addSubFolders(std::move(subs));
            } catch (const std::exception&) {
                // Out of memory: the list shows no sub-folders.
            }
        }
    } join{*this, shown, scan};
    if (OnChange) OnChange();
}

void DirectoryListBox::showWay(bool atCreation)
{
    const std::string root = driveOf_(directory_);
    std::vector<std::string> way;  // root, folders on the way down, the current folder
    way.push_back(root);
    // Example: with root "/" and directory "/home/ann", the loop starts at 1. The slash at 5 gives
    // "/home", and the next pass gives "/home/ann". With root "/media/card", the loop starts after
    // the root's own slash.
    for (std::size_t at = root == "/" ? 1 : root.size() + 1; at < directory_.size();) {
        const std::size_t slash = directory_.find('/', at);
        const std::size_t end = slash == std::string::npos ? directory_.size() : slash;
        way.push_back(directory_.substr(0, end));
        at = end + 1;
    }

    // Signals are blocked, so clearing and refilling the list emit no selection changes.
    const QSignalBlocker quiet(this);
    clear();
    for (std::size_t depth = 0; depth < way.size(); ++depth) {
        const std::string& path = way[depth];
        // The root row shows its whole mount path, while deeper rows show only their last name.
        const QString shown = depth == 0 ? QString::fromStdString(path)
                                         : QString::fromStdString(path.substr(path.rfind('/') + 1));
        addEntry(static_cast<int>(depth), shown, path);
    }
    wayLength_ = static_cast<int>(way.size());
    selectAtCreation_ = atCreation;
    // Selects the current folder's row, which is the last row of the way.
    setCurrentRow(wayLength_ - 1);
}

void DirectoryListBox::addSubFolders(std::vector<std::string> names)
{
    // Sub-folders are sorted with the list's collation, then appended below the way one level
    // deeper.
    collation_.sort(names);
    const QSignalBlocker quiet(this);
    for (const std::string& name : names)
        addEntry(wayLength_, QString::fromStdString(name), joinPath(directory_, name));
    // At creation the list selects the entry at the folder's depth, which in
    // a drive's root is its first sub-folder.
    if (selectAtCreation_ && wayLength_ == 1 && count() > 1) setCurrentRow(1);
}

void DirectoryListBox::addEntry(int depth, const QString& shown, const std::string& path)
{
    // Indents two spaces per depth, so "ann" at depth 2 shows after four spaces.
    auto* entry = new QListWidgetItem(QString(static_cast<qsizetype>(depth) * 2, u' ') + shown, this);
    entry->setData(kPathRole, QByteArray::fromStdString(path));
}

void DirectoryListBox::keyPressEvent(QKeyEvent* event)
{
    // Return and keypad Enter open the entry like a double-click, and the key is not passed on to
    // QListWidget.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit openRequested();
        return;
    }
    QListWidget::keyPressEvent(event);
}

}  // namespace tarvel
