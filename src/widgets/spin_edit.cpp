/*
 * Turns QAbstractSpinBox into a free-text field. The line edit may hold any text, and validate
 * accepts all of it. keyPressEvent rejects typed characters other than digits, signs and the
 * locale's decimal point, with a beep. Stepping parses the text, adds the steps and writes the
 * number back. The line edit's textChanged is forwarded as changed.
 */
#include "widgets/spin_edit.h"

#include "renaming/errors.h"
#include "renaming/start_number.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>

namespace tarvel {

SpinEdit::SpinEdit(QWidget* parent)
    : QAbstractSpinBox(parent)
{
    // setText runs before the connection is made, so the initial "0" emits no changed.
    setText("0");
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::changed);
}

QString SpinEdit::text() const
{
    return lineEdit()->text();
}

void SpinEdit::setText(const QString& text)
{
    lineEdit()->setText(text);
}

void SpinEdit::stepBy(int steps)
{
    // A text that is no number counts as 0 here.
    std::int64_t value = 0;
    try {
        // A text that does not convert leaves value at 0, so "abc" stepped up once becomes "1".
        value = convertStartNumber(text().toStdString());
    } catch (const ConvertError&) {
    }
    // The result is kept within 32-bit range: 2147483647 stepped up stays 2147483647.
    value = std::clamp<std::int64_t>(value + steps, INT32_MIN, INT32_MAX);
    setText(QString::number(value));
}

QValidator::State SpinEdit::validate(QString&, int&) const
{
    return QValidator::Acceptable;  // typed keys are filtered below; pasting may bring anything
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    // Both buttons stay enabled at every value, because the text has no fixed bounds.
    return StepUpEnabled | StepDownEnabled;
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Keys pressed with Ctrl, Alt or Meta are shortcuts such as paste, and they pass through
    // unchecked.
    const bool control = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool printable = !typed.isEmpty() && typed[0].isPrint() && !control;
    const bool allowed = typed.size() == 1
                      && ((typed[0] >= u'0' && typed[0] <= u'9') || typed[0] == u'+' || typed[0] == u'-'
                          || typed == QLocale().decimalPoint());
    // Return and Enter are swallowed with a beep too, so they never reach the base class.
    if (enter || (printable && !allowed)) {
        QApplication::beep();
        event->accept();
        return;
    }
    // Arrow keys, Backspace and shortcuts go to the base class, whose arrow handling calls stepBy.
    QAbstractSpinBox::keyPressEvent(event);
}

}  // namespace tarvel
