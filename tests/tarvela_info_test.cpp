// The info and view commands: their boxes and what they leave visible.

#include "support/window_fixture.h"

#include <QMessageBox>
#include <QTimer>

using namespace tarvel;

class InfoTest : public WindowTest {
protected:
    // Label4, Label6, Image1, Image2: visible or not.
    std::string visible() const
    {
        std::string shown;
        // Builds the pattern in the fixed order Label4, Label6, Image1, Image2, one character per
        // widget. For example, only Label6 shown gives "0100". isVisible is true only when the
        // window itself is shown, so the pattern means something only after open().
        for (QWidget* w : std::initializer_list<QWidget*>{form->Label4, form->Label6, form->Image1, form->Image2})
            shown += w->isVisible() ? '1' : '0';
        return shown;
    }
    void set(const std::string& pattern)
    {
        const QList<QWidget*> widgets = {form->Label4, form->Label6, form->Image1, form->Image2};
        // Applies a pattern in the same order as visible() reads it. The pattern must hold at
        // least four characters, since indexes 0 to 3 are read.
        for (int i = 0; i < 4; ++i) widgets[i]->setVisible(pattern[static_cast<std::size_t>(i)] == '1');
    }
};

TEST_F(InfoTest, EachBoxWithItsCaptionIconAndText)
{
    open();
    const QString crlf = "\r\n";
    const QString purpose = QStringList{
        " Das Tool ", " +=========+", " |     tarvel.exe     |", " +=========+", " ist zur Umbenennung von Fotos",
        " entwickelt worden.", " -----------------------------------------", " Empfohlene Vorgehensweise: ",
        " 1. Neues Verzeichnis anlegen.", " 2. Bilder in das Verzeichnis ", "    verschieben oder kopieren.",
        " 3. Nur die umzubenennenden Bilder", "    sollen im Verzeichnis stehen.",
        " 4. tarvel  k a n n  auch im gleichen ", "    Verzeichnis sein. Es wird nicht umbenannt",
        " 5. tarvel.exe starten.", " ------------------------------------------", " Kontakt: tarvel@example.org"}
                                .join(crlf);
    const QString warning = " Bitte überprüfen Sie \r\n das aktuelle Verzeichnis!\r\n Die Operation \r\n \"Umbenennen\" \r\n"
                            " ist  n i c h t  reversibel!\r\n ____________________________\r\n" +
                            QString(28, u' ') + "\r\n Der Autor übernimmt keine  \r\n Haftung.                   \r\n";
    const QString website = " tarvel.example.org\r\n ____________________________\r\n" + QString(28, u' ') + "\r\n";
    struct Case {
        QAction* command;
        QString caption;
        BoxIcon icon;
        QString text;
    };
    // Each case pairs a menu action with the caption, icon and text the fake desktop should record
    // for its box. Text lines end in "\r\n", and the build text deliberately ends in "\n\r".
    const Case cases[] = {
        {form->Zweck2, " HINWEIS für den Benutzer", BoxIcon::Information, purpose},
        {form->Warnhinweis1, " V O R S I C H T", BoxIcon::Warning, warning},
        {form->Build1, "B U I L D:", BoxIcon::Warning, "\r\n\r\n18.07.2018\r\n17:17 Uhr\n\r"},
        {form->Website1, " https://tarvel.example.org", BoxIcon::None, website},
    };
    // The recorded boxes are cleared after each case, so the size check demands exactly one box
    // per command rather than a running total.
    for (const Case& c : cases) {
        c.command->trigger();
        ASSERT_EQ(desktop.boxes.size(), 1u) << c.caption.toStdString();
        EXPECT_EQ(desktop.boxes[0].caption, c.caption);
        EXPECT_EQ(desktop.boxes[0].icon, c.icon) << c.caption.toStdString();
        EXPECT_EQ(desktop.boxes[0].text, c.text) << c.caption.toStdString();
        desktop.boxes.clear();
    }
    // The 18 pieces of the purpose text joined with CRLF give 17 separators. Any piece holding its
    // own CRLF would raise the count.
    EXPECT_EQ(purpose.count(crlf), 17);
    // The sound count is read only after all four commands, so it proves that exactly one of them
    // played a sound.
    EXPECT_EQ(desktop.sounds, 1);  // the warning's

    form->Copyright1->trigger();
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].caption, "C O P Y R I G H T");
    EXPECT_EQ(desktop.boxes[0].icon, BoxIcon::Information);
    EXPECT_TRUE(desktop.boxes[0].text.split("\r\n").last().startsWith("Kontakt: tarvel@example.org"));
}

TEST_F(InfoTest, WhatEachCommandLeavesVisible)
{
    open();
    // Label4, Label6, Image1, Image2 before and after.
    const std::tuple<QAction*, std::string, std::string> cases[] = {
        {form->Zweck2, "0000", "0100"},       {form->Zweck2, "1011", "1111"},
        {form->Copyright1, "1111", "0011"},  {form->Warnhinweis1, "0000", "0100"},
        {form->Build1, "1111", "0110"},       {form->Autor1, "0001", "0010"},
        {form->Autor1, "0010", "0010"},       {form->Zweck1, "1111", "1100"},
        {form->Website1, "0000", "0101"},
    };
    for (const auto& [command, before, after] : cases) {
        set(before);
        command->trigger();
        EXPECT_EQ(visible(), after) << command->objectName().toStdString() << " from " << before;
    }
    // A box that cannot be shown takes back what the warning and the website showed.
    desktop.boxResult = 0;
    set("0000");
    form->Warnhinweis1->trigger();
    EXPECT_EQ(visible(), "0000");
    form->Website1->trigger();
    EXPECT_EQ(visible(), "0000");
    set("1111");
    form->Build1->trigger();
    EXPECT_EQ(visible(), "0110");
}

TEST_F(InfoTest, TheRealBoxClosesWithEscapeAsWithOk)
{
    QtDesktop real;
    QString shownText;
    // messageBox blocks in the modal box's own event loop. A zero-delay single shot therefore runs
    // inside that loop, while the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shownText = box->text();
        // Escape must close the box and still make messageBox return IDOK, the same result as OK.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(real.messageBox(nullptr, "eins\r\nzwei\n\r", " V O R S I C H T", BoxIcon::Warning), IDOK);
    // The shown text has each "\r\n" turned into "\n" and the trailing "\n\r" into a single "\n".
    // So "eins\r\nzwei\n\r" becomes "eins\nzwei\n".
    EXPECT_EQ(shownText, "eins\nzwei\n");
    real.playWarningSound();  // no sound device here: must neither hang nor fail
}

TEST_F(InfoTest, BothQuitCommandsEndTheProgram)
{
    open();
    // Each pass queues the quit command so that it runs inside QApplication::exec. The pass passes
    // only if exec returns 0 with no box recorded. The menu action is triggered; the button is
    // clicked with the mouse.
    for (QObject* quit : std::initializer_list<QObject*>{form->Beenden2, form->SpeedButton2}) {
        QTimer::singleShot(0, [&] {
            if (auto* action = qobject_cast<QAction*>(quit)) action->trigger();
            else QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
        });
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_TRUE(desktop.boxes.empty());
    }
}
