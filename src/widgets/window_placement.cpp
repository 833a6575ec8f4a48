#include "widgets/window_placement.h"

#include <algorithm>

namespace tarvel {

QPoint placeOnScreen(const QRect& frame, const QRect& available)
{
    // Left and top win when the window is larger than the screen.
    const int x = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int y = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    return QPoint(x, y);
}

}  // namespace tarvel
