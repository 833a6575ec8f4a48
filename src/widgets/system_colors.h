#pragma once
// Colours as the window stores them: 0x00BBGGRR values, or one of the system
// colours that follow the user's display scheme.

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace tarvel {

using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clSkyBlue = 0xF0CAA6;

// System colours carry the high byte 0xFF and the scheme's index below it.
constexpr TColor clScrollBar = 0xFF000000;
constexpr TColor clWindow = 0xFF000005;
constexpr TColor clWindowText = 0xFF000008;
constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clBtnShadow = 0xFF000010;
constexpr TColor cl3DLight = 0xFF000016;
constexpr TColor clGradientActiveCaption = 0xFF00001B;

// The colour a user sees: system colours through the palette, or the usual
// Windows default where the palette has no such role.
QColor toQColor(TColor color, const QPalette& palette);

// The text colour that reads well on an RGB background: white below half
// brightness (61 R + 174 G + 21 B < 32768), black from there on.
TColor contrastColor(TColor rgb);

// 0x00BBGGRR of an RGB colour.
TColor fromQColor(const QColor& color);

}  // namespace tarvel
