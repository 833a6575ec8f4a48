#pragma once
// The file list: shows the folder listing, read on demand, so that a folder of
// 100,000 photos opens as fast as it is read.

#include "renaming/folder_listing.h"

#include <QAbstractListModel>
#include <QListView>

#include <functional>
#include <memory>

namespace tarvel {

class FileListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit FileListModel(QObject* parent = nullptr);

    FolderListing& listing() { return *listing_; }
    const FolderListing& listing() const { return *listing_; }

    // Both throw InOutError and then leave the listing as it was. goTo
    // tells whether it read a folder.
    bool goTo(const std::string& folder);
    void readAgain();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::unique_ptr<FolderListing> listing_;
};

class FileListBox : public QListView {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    std::int32_t count() const { return model_->listing().count(); }
    const std::string& entry(std::int32_t index) const { return model_->listing().entry(index); }
    const std::string& folder() const { return model_->listing().folder(); }
    const FolderListing& listing() const { return model_->listing(); }

    // Both throw InOutError and then leave the list as it was.
    void goTo(const std::string& folder);
    void readAgain();

    // Runs after a reading that found the journal of an interrupted run, so
    // that the run is finished before anything else happens in the folder.
    std::function<void()> OnInterruptedRun;

private:
    void reportJournal();

    FileListModel* model_;
    bool finishing_ = false;
};

}  // namespace tarvel
