#pragma once
// A status bar of fixed-width panels with lowered bevels and no size grip;
// the last panel reaches to the right end of the bar.

#include <QColor>
#include <QStringList>
#include <QWidget>

namespace tarvel {

class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    int panelCount() const { return static_cast<int>(widths_.size()); }
    QString panelText(int index) const { return texts_.value(index); }
    void setPanelText(int index, const QString& text);

    // Where a panel lies in the bar, in pixels.
    QRect panelRect(int index) const;

    QColor color() const;
    void setColor(const QColor& color);
    QColor textColor() const;
    void setTextColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setRole(QPalette::ColorRole role, const QColor& color);

    QList<int> widths_ = {225, 174, 40, 100, 50};
    QStringList texts_;
};

}  // namespace tarvel
