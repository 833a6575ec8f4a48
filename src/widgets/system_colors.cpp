#include "widgets/system_colors.h"

namespace tarvel {

QColor toQColor(TColor color, const QPalette& palette)
{
    switch (color) {
    // The standard scheme of the platform the window was drawn for: the
    // desktop's own greys put clGray text on cl3DLight at 2.4:1.
    case clWindow: return QColor(0xFF, 0xFF, 0xFF);
    case clWindowText: return QColor(0x00, 0x00, 0x00);
    case clBtnFace: return QColor(0xF0, 0xF0, 0xF0);
    case clBtnShadow: return QColor(0xA0, 0xA0, 0xA0);
    case cl3DLight: return QColor(0xE3, 0xE3, 0xE3);
    case clScrollBar: return QColor(0xC8, 0xC8, 0xC8);
    case clGradientActiveCaption: return QColor(0xB9, 0xD1, 0xEA);
    default: return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    }
}

TColor contrastColor(TColor rgb)
{
    const TColor r = rgb & 0xFF, g = (rgb >> 8) & 0xFF, b = (rgb >> 16) & 0xFF;
    return 61 * r + 174 * g + 21 * b < 0x8000 ? clWhite : clBlack;
}

TColor fromQColor(const QColor& color)
{
    return static_cast<TColor>(color.red()) | static_cast<TColor>(color.green()) << 8
         | static_cast<TColor>(color.blue()) << 16;
}

}  // namespace tarvel
