#pragma once
// Answers the window's questions to the desktop the way a test needs, and
// keeps every box the window showed.

#include "widgets/desktop.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

struct ShownBox {
    QString text;
    QString caption;
    tarvel::BoxIcon icon;
};

class FakeDesktop : public tarvel::Desktop {
public:
    std::vector<ShownBox> boxes;
    int boxResult = tarvel::IDOK;

    // Answers for the colour and font dialogs, in turn; none left means Cancel.
    std::deque<std::optional<QColor>> colorAnswers;
    std::deque<std::optional<std::pair<QFont, std::optional<QColor>>>> fontAnswers;
    std::vector<QColor> colorsOffered;  // what each colour dialog started from
    int sounds = 0;

    // Where the print dialog sends the job: a PDF file; none means Cancel.
    std::optional<QString> printToPdf;
    std::optional<QString> printToQueue;  // a CUPS queue instead
    QPageLayout pdfPage{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)};
    int printDialogs = 0;

    QDateTime clock{QDate(2024, 12, 14), QTime(9, 5, 7)};
    std::deque<QDateTime> laterReadings;  // each further reading of the clock takes the next
    QString dateFormat = "dd.MM.yyyy";
    QChar separator = u':';

    QPoint pointer{300, 400};
    std::vector<tarvel::Volume> mounted = {{"/", "", "/dev/vda1", "ext4", true, true}};

    int messageBox(QWidget*, const QString& text, const QString& caption, tarvel::BoxIcon icon) override
    {
        boxes.push_back({text, caption, icon});
        return boxResult;
    }
    bool chooseColor(QWidget*, QColor& color) override
    {
        colorsOffered.push_back(color);
        std::optional<QColor> answer;
        if (!colorAnswers.empty()) {
            answer = colorAnswers.front();
            colorAnswers.pop_front();
        }
        if (answer) color = *answer;
        return answer.has_value();
    }
    bool chooseFont(QWidget*, QFont& font, QColor& color) override
    {
        std::optional<std::pair<QFont, std::optional<QColor>>> answer;
        if (!fontAnswers.empty()) {
            answer = fontAnswers.front();
            fontAnswers.pop_front();
        }
        if (!answer) return false;
        font = answer->first;
        if (answer->second) color = *answer->second;
        return true;
    }
    bool choosePrinter(QWidget*, QPrinter& printer) override
    {
        ++printDialogs;
        if (printToQueue) {
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setOutputFileName({});
            printer.setPrinterName(*printToQueue);
            return true;
        }
        if (!printToPdf) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*printToPdf);
        printer.setPageLayout(pdfPage);
        return true;
    }
    void playWarningSound() override { ++sounds; }
    QDateTime now() override
    {
        const QDateTime reading = clock;
        if (!laterReadings.empty()) {
            clock = laterReadings.front();
            laterReadings.pop_front();
        }
        return reading;
    }
    QString shortDateText(const QDate& date) override { return date.toString(dateFormat); }
    QChar timeSeparator() override { return separator; }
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
