#pragma once
#include <QColor>
#include <QPalette>
#include <cstdint>

namespace vl::ui {

// Colours as the system writes them: 0x00BBGGRR, or a system colour
// 0x800000nn (nn the Windows colour index), resolved from the application palette.
QColor colorFromVb(int32_t vbColor);
int32_t vbFromColor(const QColor& color);
// The palette role a system colour stands for, when it has one.
bool paletteRoleOfVb(int32_t vbColor, QPalette::ColorRole& role);

inline constexpr int32_t vbBlack = 0x000000;
inline constexpr int32_t vbWhite = 0xFFFFFF;
inline constexpr int32_t vbRed = 0x0000FF;
inline constexpr int32_t vbGreen = 0x00FF00;
inline constexpr int32_t vbBlue = 0xFF0000;
inline constexpr int32_t vbYellow = 0x00FFFF;
inline constexpr int32_t vbButtonFace = static_cast<int32_t>(0x8000000F);
inline constexpr int32_t vbButtonText = static_cast<int32_t>(0x80000012);
inline constexpr int32_t vbWindowBackground = static_cast<int32_t>(0x80000005);
inline constexpr int32_t vbWindowText = static_cast<int32_t>(0x80000008);
inline constexpr int32_t vbHighlight = static_cast<int32_t>(0x8000000D);
inline constexpr int32_t vbHighlightText = static_cast<int32_t>(0x8000000E);
inline constexpr int32_t vbGrayText = static_cast<int32_t>(0x80000011);

} // namespace vl::ui
