/*
 * Shows a vector of preview lines as a flat Qt table model with three columns. Each cell is
 * converted from its std::string only when a view asks for it. The model takes ownership of the
 * lines by move and offers no way to change them afterwards.
 */
#include "widgets/preview_table.h"

namespace tarvel {
namespace {

QString shown(const std::string& name)
{
    // The names are read as UTF-8; invalid bytes become replacement characters in the view.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

PreviewTable::PreviewTable(std::vector<PreviewLine> lines, QObject* parent)
    : QAbstractTableModel(parent), lines_(std::move(lines))
{
}

int PreviewTable::rowCount(const QModelIndex& parent) const
{
    // A valid parent would ask for the children of a cell, and a flat table has none.
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int PreviewTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant PreviewTable::data(const QModelIndex& index, int role) const
{
    // Checking the row keeps lines_ from being read past its end.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    const PreviewLine& line = lines_[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case 0: return shown(line.oldName);
    case 1: return shown(line.newName);
    // Column 2, and any higher column, shows the state text.
    default: return shown(previewStateText(line));
    }
}

QVariant PreviewTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    static const char* const titles[] = {"Alter Name", "Neuer Name", "Was geschieht"};
    // A section outside 0 to 2 gets an empty QVariant.
    return section >= 0 && section < 3 ? QString(titles[section]) : QVariant();
}

}  // namespace tarvel
