#include "widgets/system_colors.h"

namespace tarvel {

QColor toQColor(TColor color, const QPalette& palette)
{
    switch (color) {
    case clWindow: return palette.color(QPalette::Base);
    case clWindowText: return palette.color(QPalette::Text);
    case clBtnFace: return palette.color(QPalette::Button);
    case clBtnShadow: return palette.color(QPalette::Dark);
    case cl3DLight: return palette.color(QPalette::Midlight);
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
