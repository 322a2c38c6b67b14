#include "platform/ui/VbColor.h"

#include <QApplication>
#include <array>
#include <utility>

namespace vl::ui {

namespace {

constexpr std::array<std::pair<int, QPalette::ColorRole>, 13> systemColours{{
    {0x01, QPalette::Window},
    {0x05, QPalette::Base},
    {0x06, QPalette::Dark},
    {0x08, QPalette::Text},
    {0x0C, QPalette::Window},
    {0x0D, QPalette::Highlight},
    {0x0E, QPalette::HighlightedText},
    {0x0F, QPalette::Button},
    {0x10, QPalette::Mid},
    {0x11, QPalette::PlaceholderText},
    {0x12, QPalette::ButtonText},
    {0x17, QPalette::ToolTipText},
    {0x18, QPalette::ToolTipBase},
}};

} // namespace

bool paletteRoleOfVb(int32_t vbColor, QPalette::ColorRole& role)
{
    const auto u = static_cast<uint32_t>(vbColor);
    if ((u & 0xFF000000u) != 0x80000000u)
        return false;
    for (const auto& [index, r] : systemColours)
        if (static_cast<uint32_t>(index) == (u & 0xFFu)) {
            role = r;
            return true;
        }
    return false;
}

QColor colorFromVb(int32_t vbColor)
{
    const auto u = static_cast<uint32_t>(vbColor);
    QPalette::ColorRole role;
    if (paletteRoleOfVb(vbColor, role))
        return QApplication::palette().color(role);
    if ((u & 0xFF000000u) != 0)
        return QColor(Qt::black); // an unknown system colour: the text colour is the safe guess
    return QColor(int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF));
}

int32_t vbFromColor(const QColor& color)
{
    const QColor c = color.toRgb();
    return static_cast<int32_t>(uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16));
}

} // namespace vl::ui
