#pragma once
// What the window asks of the desktop: modal boxes, the mouse pointer and the
// mounted volumes. Tests give the window their own answers.

#include "widgets/drives.h"

#include <QPoint>
#include <QString>

class QWidget;

namespace tarvel {

enum class BoxIcon { None, Information, Warning, Error };

class Desktop {
public:
    virtual ~Desktop() = default;

    // A modal box with the OK button only.
    virtual void messageBox(QWidget* parent, const QString& text, const QString& caption, BoxIcon icon) = 0;

    // The mouse pointer in screen pixels; reading may throw SystemError.
    virtual QPoint cursorPos() = 0;
    virtual void setCursorPos(const QPoint& position) = 0;

    virtual std::vector<Volume> volumes() = 0;
};

class QtDesktop : public Desktop {
public:
    void messageBox(QWidget* parent, const QString& text, const QString& caption, BoxIcon icon) override;
    QPoint cursorPos() override;
    void setCursorPos(const QPoint& position) override;
    std::vector<Volume> volumes() override;
};

}  // namespace tarvel
