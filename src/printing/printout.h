#pragma once
// The file-list printout on a printer or a PDF file.

#include <QColor>
#include <QString>

#include <string>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace tarvel {

struct PrintFont {
    QString family;
    qreal pointSize;
    QColor color;
};

// Draws one text with its upper-left corner at left, top + lineIndex * step
// (tenths of a millimetre from the top-left corner of the printable area).
using LineDrawer = void (*)(QPainter& canvas, const QString& text, int lineIndex, int left, int top, int step);

// One job: heading, rule and the names, page after page. The names are the
// caller's copy, so the list cannot change under the printout. Throws
// SystemError when the printer cannot be used; a started job is always ended.
void printFileList(QPagedPaintDevice& printer, const std::string& folder, const std::vector<std::string>& names,
                   const PrintFont& font, LineDrawer drawLine);

}  // namespace tarvel
