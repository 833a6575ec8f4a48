/*
 * Tests for SpinEdit's key filtering, pasting and stepping. Each test starts with the widget shown
 * and focused and its inner line edit fully selected, so the first typed key replaces the text.
 */
#include "widgets/spin_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvel;

class SpinEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        spin.show();
        spin.setFocus();
        spin.findChild<QLineEdit*>()->selectAll();
    }
    SpinEdit spin;
};

TEST_F(SpinEditTest, TakesDigitsSignsAndTheDecimalSeparatorOnly)
{
    QSignalSpy changes(&spin, &SpinEdit::changed);
    // Of the eleven keys typed, only "-", "1", "2", "+" and "." get through, and changed fires
    // once for each of them.
    QTest::keyClicks(&spin, "-1a2 b+x,.$");
    // Under C.UTF-8 the decimal separator is the point.
    EXPECT_EQ(spin.text(), "-12+.");
    EXPECT_EQ(changes.count(), 5);
    // Return and Enter leave the text as it is.
    QTest::keyClick(&spin, Qt::Key_Return);
    QTest::keyClick(&spin, Qt::Key_Enter);
    EXPECT_EQ(spin.text(), "-12+.");
    QTest::keyClick(&spin, Qt::Key_Backspace);
    EXPECT_EQ(spin.text(), "-12+");
}

// Pasting is not filtered, unlike typing.
TEST_F(SpinEditTest, PastingBringsInAnyText)
{
    QApplication::clipboard()->setText("12 Fotos");
    QTest::keyClick(&spin, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(spin.text(), "12 Fotos");
}

TEST_F(SpinEditTest, StepsByOneCountingANonNumberAsZero)
{
    // Stepping stops at the int limits rather than wrapping, and empty text or a word such as
    // "Fotos" steps from 0.
    const std::tuple<QString, Qt::Key, QString> cases[] = {
        {"0", Qt::Key_Up, "1"},          {"0", Qt::Key_Down, "-1"},         {"  $10", Qt::Key_Up, "17"},
        {"Fotos", Qt::Key_Up, "1"},      {"", Qt::Key_Down, "-1"},          {"2147483647", Qt::Key_Up, "2147483647"},
        {"-2147483648", Qt::Key_Down, "-2147483648"},
    };
    for (const auto& [before, key, after] : cases) {
        spin.setText(before);
        QTest::keyClick(&spin, key);
        EXPECT_EQ(spin.text(), after) << before.toStdString();
    }
    spin.setText("5");
    // stepUp is the path the arrow buttons take, and it gives the same +1 as the Up key.
    spin.stepUp();  // the buttons
    EXPECT_EQ(spin.text(), "6");
}
