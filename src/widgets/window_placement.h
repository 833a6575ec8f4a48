#pragma once
#include <QRect>

namespace tarvel {

// Where a window of this frame may open: at its own place when it lies fully
// on the available screen, otherwise moved just enough to lie on it.
QPoint placeOnScreen(const QRect& frame, const QRect& available);

}  // namespace tarvel
