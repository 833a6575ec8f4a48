#include "widgets/desktop.h"

#include <QCursor>
#include <QMessageBox>

namespace tarvel {

void QtDesktop::messageBox(QWidget* parent, const QString& text, const QString& caption, BoxIcon icon)
{
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    switch (icon) {
    case BoxIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case BoxIcon::Information: box.setIcon(QMessageBox::Information); break;
    case BoxIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case BoxIcon::Error: box.setIcon(QMessageBox::Critical); break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

QPoint QtDesktop::cursorPos()
{
    return QCursor::pos();
}

void QtDesktop::setCursorPos(const QPoint& position)
{
    QCursor::setPos(position);
}

std::vector<Volume> QtDesktop::volumes()
{
    return mountedVolumes();
}

}  // namespace tarvel
