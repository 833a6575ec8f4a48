#pragma once
// Where each line of the file-list printout goes. Positions are tenths of a
// millimetre from the top-left corner of the printable area, y downward.

#include <vector>

namespace tarvel {

constexpr int kLeftPosition = 200;  // 20.0 mm
constexpr int kTopPosition = 200;   // line 0 lies 20.0 mm below the top
constexpr int kFirstNameLine = 4;   // lines 2 and 3 of the first page stay empty
constexpr int kBottomAllowance = 40;

// The printer font size in points: the dialog size times 0.353 (mm per point),
// rounded half to even, at least 1 so that lines never fall on each other.
int printerFontSize(long double dialogPointSize);

// The height of the printed characters in tenths of a millimetre: p points
// at 600 dots per inch, whatever the printer's resolution, so that a line
// always fits its step of p millimetres.
int characterHeight(int p);

struct LinePlace {
    int page;       // 0 is the first page
    int lineIndex;  // 0 is the top line of a page
};

struct PageGeometry {
    int lineStep;                  // 10 p: one line is p millimetres high
    LinePlace heading;             // "Dateiliste: <folder> "
    LinePlace rule;                // 82 underscores
    std::vector<LinePlace> names;  // one per entry, in list order
    int pageCount;
};

// entryCount names below heading and rule; a page ends when the next line
// would reach the bottom 20 mm of a page V millimetres high, and only when
// another line follows.
PageGeometry layoutPages(int entryCount, int pageHeightMm, int p);

// The y of a line in tenths of a millimetre.
inline int lineTop(int lineIndex, int lineStep)
{
    return kTopPosition + lineIndex * lineStep;
}

}  // namespace tarvel
