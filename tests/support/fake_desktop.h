#pragma once
// Answers the window's questions to the desktop the way a test needs, and
// keeps every box the window showed.

#include "widgets/desktop.h"

#include <QStringList>

#include <vector>

struct ShownBox {
    QString text;
    QString caption;
    tarvel::BoxIcon icon;
};

class FakeDesktop : public tarvel::Desktop {
public:
    std::vector<ShownBox> boxes;
    QPoint pointer{300, 400};
    std::vector<tarvel::Volume> mounted = {{"/", "", "/dev/vda1", "ext4", true, true}};

    void messageBox(QWidget*, const QString& text, const QString& caption, tarvel::BoxIcon icon) override
    {
        boxes.push_back({text, caption, icon});
    }
    QPoint cursorPos() override { return pointer; }
    void setCursorPos(const QPoint& position) override { pointer = position; }
    std::vector<tarvel::Volume> volumes() override { return mounted; }

    // The texts of the boxes shown so far, and forget them.
    QStringList takeBoxes()
    {
        QStringList texts;
        for (const ShownBox& box : boxes) texts << box.text;
        boxes.clear();
        return texts;
    }
};
