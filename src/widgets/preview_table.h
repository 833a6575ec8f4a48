#pragma once
// The preview as a table: old name, new name, what happens; read on demand,
// so that 100,000 lines open without a wait.

#include "renaming/rename_preview.h"

#include <QAbstractTableModel>

namespace tarvel {

class PreviewTable : public QAbstractTableModel {
public:
    explicit PreviewTable(std::vector<PreviewLine> lines, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<PreviewLine> lines_;
};

}  // namespace tarvel
