/*
 * Converts the dialog's point size into printer sizes and gives each printed line a page and a
 * line index.
 */
#include "printing/page_geometry.h"

#include <algorithm>
#include <cmath>

namespace tarvel {

int characterHeight(int p)
{
    return static_cast<int>(std::lround(p * 600 / 72.0));
}

int printerFontSize(long double dialogPointSize)
{
    // lrint rounds half to even in the default rounding mode.
    return std::max(1L, std::lrint(dialogPointSize * 0.353L));
}

PageGeometry layoutPages(int entryCount, int pageHeightMm, int p)
{
    PageGeometry geometry{10 * p, {0, 0}, {0, 1}, {}, 1};
    geometry.names.reserve(static_cast<std::size_t>(std::max(entryCount, 0)));
    int page = 0;
    int line = kFirstNameLine;
    for (int i = 0; i < entryCount; ++i) {
        geometry.names.push_back({page, line});
        ++line;
        if (line * p + kBottomAllowance >= pageHeightMm && i + 1 < entryCount) {
            ++page;
            line = 0;
        }
    }
    geometry.pageCount = page + 1;
    return geometry;
}

}  // namespace tarvel
