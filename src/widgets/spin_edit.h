#pragma once
// The start-number field: typed digits, signs and the decimal separator only,
// buttons and arrow keys step by one, pasting may bring in any text.

#include <QAbstractSpinBox>

namespace tarvel {

class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

signals:
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    StepEnabled stepEnabled() const override;
};

}  // namespace tarvel
