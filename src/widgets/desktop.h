#pragma once
// What the window asks of the desktop: modal boxes and dialogs, the clock,
// the warning sound, the mouse pointer and the mounted volumes. Tests give
// the window their own answers.

#include "widgets/drives.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QPoint>
#include <QString>

#include <memory>

class QAbstractItemModel;
class QDialog;
class QPrinter;
class QWidget;

namespace tarvel {

enum class BoxIcon { None, Information, Warning, Error };

// The button that closed a box; 0 when the box could not be shown.
constexpr int IDOK = 1;

// The colour dialog's state: the colour confirmed last, black at first.
struct ColorDialog {
    QColor Color = Qt::black;
};

// The font dialog's state: the print font and its colour.
struct FontDialog {
    QFont Font;
    QColor Color;
};

// How far a long run has got; the user may ask it to stop.
class Progress {
public:
    virtual ~Progress() = default;
    // false once the user asked to stop.
    virtual bool step(int done, const QString& name) = 0;
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // A modal box with the OK button only. Lines may be separated by CR LF.
    virtual int messageBox(QWidget* parent, const QString& text, const QString& caption, BoxIcon icon) = 0;

    // The colour dialog, starting from color; true and the choice in color on OK.
    virtual bool chooseColor(QWidget* parent, QColor& color) = 0;

    // The font dialog, starting from font and color; true on OK. Where the
    // dialog offers no colour, color stays as it is.
    virtual bool chooseFont(QWidget* parent, QFont& font, QColor& color) = 0;

    // The print dialog for printer; true when the user confirms.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;

    // The warning sound; returns at once, a failure is ignored.
    virtual void playWarningSound() = 0;

    // Local time, the user's short date text and time separator.
    virtual QDateTime now() = 0;
    virtual QString shortDateText(const QDate& date) = 0;
    virtual QChar timeSeparator() = 0;

    // The mouse pointer in screen pixels; reading may throw SystemError.
    virtual QPoint cursorPos() = 0;
    virtual void setCursorPos(const QPoint& position) = 0;

    virtual std::vector<Volume> volumes() = 0;

    // A modal window with a table and an OK button.
    virtual void showTable(QWidget* parent, const QString& caption, QAbstractItemModel& model) = 0;

    // A modal progress window that shows itself once the work lasts longer
    // than half a second, with a button to stop; it closes when destroyed.
    virtual std::unique_ptr<Progress> startProgress(QWidget* parent, const QString& text, int total) = 0;
};

// The window showTable shows: a table of fixed rows and an OK button.
std::unique_ptr<QDialog> tableWindow(QWidget* parent, const QString& caption, QAbstractItemModel& model);

class QtDesktop : public Desktop {
public:
    int messageBox(QWidget* parent, const QString& text, const QString& caption, BoxIcon icon) override;
    bool chooseColor(QWidget* parent, QColor& color) override;
    bool chooseFont(QWidget* parent, QFont& font, QColor& color) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    void playWarningSound() override;
    QDateTime now() override;
    QString shortDateText(const QDate& date) override;
    QChar timeSeparator() override;
    QPoint cursorPos() override;
    void setCursorPos(const QPoint& position) override;
    std::vector<Volume> volumes() override;
    void showTable(QWidget* parent, const QString& caption, QAbstractItemModel& model) override;
    std::unique_ptr<Progress> startProgress(QWidget* parent, const QString& text, int total) override;
};

}  // namespace tarvel
