#include "widgets/file_list_box.h"

#include "renaming/errors.h"
#include "widgets/row_height.h"

#include <cstdlib>

namespace tarvel {

namespace {

// The start folder; where it is gone or unreadable, the home folder, then "/".
std::unique_ptr<FolderListing> startListing()
{
    try {
        return std::make_unique<FolderListing>();
    } catch (const InOutError&) {
    }
    const char* home = std::getenv("HOME");
    for (const std::string& fallback : {std::string(home ? home : "/"), std::string("/")}) {
        try {
            enterFolder(fallback);
            return std::make_unique<FolderListing>();
        } catch (const InOutError&) {
        }
    }
    throw InOutError(2, "Datei nicht gefunden");
}

}  // namespace

FileListModel::FileListModel(QObject* parent)
    : QAbstractListModel(parent)
    , listing_(startListing())
{
}

bool FileListModel::goTo(const std::string& folder)
{
    if (!listing_->goTo(folder)) return false;  // the same folder: nothing was read
    beginResetModel();
    endResetModel();
    return true;
}

void FileListModel::readAgain()
{
    listing_->readAgain();
    beginResetModel();
    endResetModel();
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : listing_->count();
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= listing_->count()) return {};
    // Names are bytes; what is no UTF-8 is shown with replacement characters.
    const std::string& name = listing_->entry(index.row());
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

FileListBox::FileListBox(QWidget* parent)
    : QListView(parent)
    , model_(new FileListModel(this))
{
    setModel(model_);
    setItemDelegate(new RowHeight(13, this));
    setUniformItemSizes(true);  // keeps 100,000 entries smooth
    setLayoutMode(Batched);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
}

void FileListBox::goTo(const std::string& folder)
{
    if (model_->goTo(folder)) reportJournal();
}

void FileListBox::readAgain()
{
    model_->readAgain();
    reportJournal();
}

void FileListBox::reportJournal()
{
    // Finishing the run reads the folder again; that reading reports nothing.
    if (finishing_ || !OnInterruptedRun || !listing().holdsJournal()) return;
    finishing_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{finishing_};
    OnInterruptedRun();
}

}  // namespace tarvel
