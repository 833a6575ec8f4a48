/*
 * Runs pdftotext -bbox and pdfinfo on a PDF and parses their output with regular expressions.
 * wordsOf gives each word's page, top-left corner and height in millimetres, and pageCount gives
 * the page count, or -1 when pdfinfo names none.
 */
#pragma once
// Reads a PDF file back as a reader sees it: words with their places, pages.

#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <vector>

struct Word {
    int page;
    double x, y;  // top-left, millimetres from the page's top-left corner
    QString text;
    double height;  // of the word's box, millimetres
};

inline std::vector<Word> wordsOf(const QString& pdf)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", pdf, "-"});
    pdftotext.waitForFinished();
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    std::vector<Word> words;
    // Starts at -1 so that the first page tag makes it 0, which makes page numbers count from
    // zero.
    int page = -1;
    const QRegularExpression tag(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        // There are 72 points to the inch and 25.4 mm to the inch, so 72 pt gives 25.4 mm.
        const double mmPerPoint = 25.4 / 72.0;
        const double top = match.captured(2).toDouble();
        // The height is yMax minus yMin, converted from points to millimetres.
        words.push_back({page, match.captured(1).toDouble() * mmPerPoint, top * mmPerPoint, match.captured(4),
                         (match.captured(3).toDouble() - top) * mmPerPoint});
    }
    return words;
}

inline int pageCount(const QString& pdf)
{
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished();
    const auto match = QRegularExpression(R"(Pages:\s+(\d+))").match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

