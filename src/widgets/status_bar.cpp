/*
 * Paints its own row of panels: widths_ gives each panel a fixed width and texts_ holds one text
 * per panel. panelRect places a panel by adding up the widths to its left and stretches the last
 * panel to the bar's right edge. setPanelText repaints only that panel's rectangle, and only when
 * the text changes. The colour setters also act only on a change. The background comes from the
 * palette's Window role and the text from WindowText.
 */
#include "widgets/status_bar.h"

#include <QPainter>
#include <qdrawutil.h>

namespace tarvel {

StatusBar::StatusBar(QWidget* parent)
    : QWidget(parent)
{
    // One empty text per width, so any index checked against panelCount() is valid in both lists.
    for (int i = 0; i < panelCount(); ++i) texts_.append(QString());
    setAutoFillBackground(true);
    setFocusPolicy(Qt::ClickFocus);  // takes the focus at start, never by Tab
    setCursor(Qt::WaitCursor);
}

void StatusBar::setPanelText(int index, const QString& text)
{
    // Indexes out of range are ignored, and setting the same text again triggers no repaint.
    if (index < 0 || index >= panelCount() || texts_[index] == text) return;
    texts_[index] = text;
    update(panelRect(index));
}

QRect StatusBar::panelRect(int index) const
{
    int left = 0;
    for (int i = 0; i < index; ++i) left += widths_[i];
    // In a 700-pixel bar the last panel starts at 225+174+40+100 = 539 and is 161 wide; if the bar
    // is narrower than 539 pixels, the width is 0.
    const int width = index == panelCount() - 1 ? std::max(0, this->width() - left) : widths_[index];
    return QRect(left, 0, width, height());
}

QColor StatusBar::color() const
{
    return palette().color(QPalette::Window);
}

void StatusBar::setColor(const QColor& color)
{
    setRole(QPalette::Window, color);
}

QColor StatusBar::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void StatusBar::setTextColor(const QColor& color)
{
    setRole(QPalette::WindowText, color);
}

void StatusBar::setRole(QPalette::ColorRole role, const QColor& color)
{
    // The clock sets its colours every second; repaint only on a change.
    if (palette().color(role) == color) return;
    QPalette p = palette();
    p.setColor(role, color);
    // setPalette repaints the widget with the new colour.
    setPalette(p);
}

void StatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int i = 0; i < panelCount(); ++i) {
        // A little gap between panels, as a status bar draws them.
        const QRect rect = panelRect(i).adjusted(0, 1, -2, 0);
        qDrawShadePanel(&painter, rect, palette(), true, 1);
        painter.setPen(palette().color(QPalette::WindowText));
        // TextSingleLine prints line breaks in a text as spaces, so the panel stays one row high.
        painter.drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, texts_[i]);
    }
}

}  // namespace tarvel
