#pragma once
// Answers the window's questions to the desktop the way a test needs, and
// keeps every box the window showed.

#include "widgets/desktop.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QAbstractItemModel>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

// A progress window that the test can stop after a number of moves.
struct FakeProgress : tarvel::Progress {
    std::vector<int>* steps;
    int stopAfter;
    FakeProgress(std::vector<int>* steps, int stopAfter) : steps(steps), stopAfter(stopAfter) {}
    bool step(int done, const QString&) override
    {
        steps->push_back(done);
        return stopAfter < 0 || done < stopAfter;
    }
};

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
    bool realPrintDialog = false;         // the dialog a user gets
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
    bool choosePrinter(QWidget* parent, QPrinter& printer) override
    {
        ++printDialogs;
        if (realPrintDialog) return tarvel::QtDesktop().choosePrinter(parent, printer);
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

    // Every table shown: its caption and rows, the cells of a row joined by " | ".
    std::vector<std::pair<QString, QStringList>> tables;
    void showTable(QWidget*, const QString& caption, QAbstractItemModel& model) override
    {
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column)
                cells << model.index(row, column).data().toString();
            rows << cells.join(" | ");
        }
        tables.push_back({caption, rows});
    }

    // The progress windows asked for (their totals), the steps they saw, and
    // after how many finished files the user presses "Abbrechen" (-1: never).
    std::vector<int> progressTotals;
    std::vector<int> progressSteps;
    int stopAfter = -1;
    std::unique_ptr<tarvel::Progress> startProgress(QWidget*, const QString&, int total) override
    {
        progressTotals.push_back(total);
        return std::make_unique<FakeProgress>(&progressSteps, stopAfter);
    }

    // The texts of the boxes shown so far, and forget them.
    QStringList takeBoxes()
    {
        QStringList texts;
        for (const ShownBox& box : boxes) texts << box.text;
        boxes.clear();
        return texts;
    }
};
