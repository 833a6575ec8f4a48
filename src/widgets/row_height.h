#pragma once
// Lists whose entries stand a fixed number of pixels apart, whatever the font.

#include <QStyledItemDelegate>

namespace tarvel {

class RowHeight : public QStyledItemDelegate {
public:
    RowHeight(int pixels, QObject* parent) : QStyledItemDelegate(parent), pixels_(pixels) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), pixels_};
    }

private:
    int pixels_;
};

}  // namespace tarvel
