#include "widgets/file_list_box.h"

#include "renaming/errors.h"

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

void FileListModel::goTo(const std::string& folder)
{
    if (!listing_->goTo(folder)) return;  // the same folder: nothing was read
    beginResetModel();
    endResetModel();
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
    setUniformItemSizes(true);  // keeps 100,000 entries smooth
    setLayoutMode(Batched);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
}

void FileListBox::goTo(const std::string& folder)
{
    model_->goTo(folder);
}

void FileListBox::readAgain()
{
    model_->readAgain();
}

}  // namespace tarvel
