#include "widgets/desktop.h"

#include "widgets/local_time.h"
#include "widgets/sound.h"

#include <QColorDialog>
#include <QCursor>
#include <QEvent>
#include <QFontDialog>
#include <QMessageBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QTableView>
#include <QVBoxLayout>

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

std::unique_ptr<QDialog> tableWindow(QWidget* parent, const QString& caption, QAbstractItemModel& model)
{
    auto window = std::make_unique<QDialog>(parent);
    QDialog& dialog = *window;
    dialog.setWindowTitle(caption);
    auto* table = new QTableView(&dialog);
    table->setModel(&model);
    // Fixed rows and columns: 100,000 lines open as fast as a few.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->horizontalHeader()->setStretchLastSection(true);
    for (int column = 0; column + 1 < model.columnCount(); ++column) table->setColumnWidth(column, 240);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(table);
    layout->addWidget(buttons);
    dialog.resize(760, 520);
    return window;
}

void QtDesktop::showTable(QWidget* parent, const QString& caption, QAbstractItemModel& model)
{
    tableWindow(parent, caption, model)->exec();
}

namespace {

class ProgressWindow : public Progress {
public:
    ProgressWindow(QWidget* parent, const QString& text, int total)
        : dialog_(text, "Abbrechen", 0, std::max(total, 1), parent), text_(text), total_(total)
    {
        dialog_.setWindowTitle("Tarvel");
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(500);
        dialog_.setAutoReset(false);
        dialog_.setValue(0);
        clock_.start();
    }

    bool step(int done, const QString& name) override
    {
        // A few times a second is enough for the eye and costs the run nothing.
        if (done < total_ && clock_.elapsed() < 40) return !dialog_.wasCanceled();
        clock_.restart();
        dialog_.setLabelText(text_ + "\n" + name + "\n" + QString::number(done) + " von " + QString::number(total_)
                             + " Dateien");
        dialog_.setValue(done);  // shows the window once half a second has passed, and lets it repaint
        return !dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
    QString text_;
    int total_;
    QElapsedTimer clock_;
};

}  // namespace

std::unique_ptr<Progress> QtDesktop::startProgress(QWidget* parent, const QString& text, int total)
{
    return std::make_unique<ProgressWindow>(parent, text, total);
}

}  // namespace tarvel
