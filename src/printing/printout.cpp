/*
 * Prints the heading, the rule and each name with one painter on the given device, taking line
 * places from layoutPages and leaving the drawing itself to drawLine. The heading and the rule go
 * on the first page before any name, and a new page starts only when the next name's page differs
 * from the current one.
 */
#include "printing/printout.h"

#include "printing/page_geometry.h"
#include "renaming/errors.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <cmath>

namespace tarvel {

void printFileList(QPagedPaintDevice& printer, const std::string& folder, const std::vector<std::string>& names,
                   const PrintFont& font, LineDrawer drawLine)
{
    // Positions count from the corner of the area the printer can print on,
    // not from margins of Qt's own.
    printer.setPageMargins(printer.pageLayout().minimumMargins(), printer.pageLayout().units());
    QPainter canvas;
    if (!canvas.begin(&printer)) throw SystemError("Der Drucker kann nicht benutzt werden");

    // The printable height in whole millimetres; 297 must not become 296.99...
    const double height = printer.pageLayout().paintRect(QPageLayout::Millimeter).height();
    const int pageHeight = static_cast<int>(std::floor(height + 1e-6));
    const int p = printerFontSize(font.pointSize);
    const int resolution = printer.logicalDpiY();

    QFont printerFont(font.family);
    // The pixel size is tenths of a millimetre times dots per inch over 254, the tenths in an
    // inch: 33 tenths at 600 dpi gives 33 * 600 / 254 = 77.95, rounded to 78.
    printerFont.setPixelSize(std::max(1, static_cast<int>(std::lround(characterHeight(p) * resolution / 254.0))));
    canvas.setFont(printerFont);  // regular style, whatever the chosen font had
    canvas.setPen(font.color);

    const PageGeometry geometry = layoutPages(static_cast<int>(names.size()), pageHeight, p);
    drawLine(canvas, "Dateiliste: " + QString::fromStdString(folder) + " ", geometry.heading.lineIndex, kLeftPosition,
             kTopPosition, geometry.lineStep);
    drawLine(canvas, QString(82, u'_'), geometry.rule.lineIndex, kLeftPosition, kTopPosition, geometry.lineStep);

    int page = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const LinePlace& place = geometry.names[i];
        if (place.page != page) {
            printer.newPage();
            page = place.page;
        }
        drawLine(canvas, QString::fromStdString(names[i]), place.lineIndex, kLeftPosition, kTopPosition,
                 geometry.lineStep);
    }
    canvas.end();
}

}  // namespace tarvel
