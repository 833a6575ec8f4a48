#include "widgets/desktop.h"

#include "widgets/local_time.h"
#include "widgets/sound.h"

#include <QColorDialog>
#include <QCursor>
#include <QEvent>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>

#include <array>

namespace tarvel {

int QtDesktop::messageBox(QWidget* parent, const QString& text, const QString& caption, BoxIcon icon)
{
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    // CR LF, and the LF CR some texts end with, are line breaks on screen.
    QString shown = text;
    shown.replace("\r\n", "\n").replace("\n\r", "\n");
    box.setText(shown);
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
    return IDOK;  // Esc and the close box answer OK as well
}

bool QtDesktop::chooseColor(QWidget* parent, QColor& color)
{
    // Custom colours count only when the dialog is closed with OK.
    std::array<QColor, 16> custom;
    for (int i = 0; i < QColorDialog::customCount(); ++i) custom[static_cast<std::size_t>(i)] = QColorDialog::customColor(i);
    QColorDialog dialog(color, parent);
    if (dialog.exec() != QDialog::Accepted) {
        for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, custom[static_cast<std::size_t>(i)]);
        return false;
    }
    color = dialog.selectedColor();
    return true;
}

bool QtDesktop::chooseFont(QWidget* parent, QFont& font, QColor&)
{
    // Qt's font dialog has no colour list, so the colour stays.
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, parent);
    if (ok) font = chosen;
    return ok;
}

namespace {

// The printout has no page range: every page is printed. Qt's dialog offers
// "Pages from" even without that option, and enables its parts again when
// another printer is chosen, so they are held off for good.
class AllPagesGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && (event->type() == QEvent::EnabledChange || event->type() == QEvent::Show) && widget->isEnabled())
            widget->setEnabled(false);
        return false;
    }
};

}  // namespace

bool QtDesktop::choosePrinter(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);  // without a printer, a PDF file
    AllPagesGuard guard(&dialog);
    for (const char* name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit", "printCurrentPage",
                             "printSelection"}) {
        if (auto* widget = dialog.findChild<QWidget*>(name)) {
            widget->setEnabled(false);
            widget->installEventFilter(&guard);
        }
    }
    return dialog.exec() == QDialog::Accepted;
}

void QtDesktop::playWarningSound()
{
    tarvel::playWarningSound();
}

QDateTime QtDesktop::now()
{
    return QDateTime::currentDateTime();
}

QString QtDesktop::shortDateText(const QDate& date)
{
    return localShortDate(date);
}

QChar QtDesktop::timeSeparator()
{
    return localTimeSeparator();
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
