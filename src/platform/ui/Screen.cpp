#include "platform/ui/Screen.h"

#include "platform/reset/ResetRegistry.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <optional>

namespace vl::ui {

namespace {

struct Fixed {
    QSize pixels;
    int twipsPerPixel;
};
std::optional<Fixed> fixed;

// A new run measures the host's own screen.
const vl::reset::Registration kReset("screen", vl::reset::Stage::Services, [] { fixed.reset(); });

QScreen* primary()
{
    return qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
}

int twipsPerPixelFromDpi(double dpi)
{
    if (!(dpi > 0))
        return 15;
    const int t = static_cast<int>(std::nearbyint(1440.0 / dpi));
    return t > 0 ? t : 1;
}

} // namespace

int Screen::TwipsPerPixelX()
{
    if (fixed)
        return fixed->twipsPerPixel;
    QScreen* s = primary();
    return twipsPerPixelFromDpi(s ? s->logicalDotsPerInchX() : 96.0);
}

int Screen::TwipsPerPixelY()
{
    if (fixed)
        return fixed->twipsPerPixel;
    QScreen* s = primary();
    return twipsPerPixelFromDpi(s ? s->logicalDotsPerInchY() : 96.0);
}

double Screen::Width()
{
    if (fixed)
        return double(fixed->pixels.width()) * fixed->twipsPerPixel;
    QScreen* s = primary();
    return s ? double(s->size().width()) * TwipsPerPixelX() : 0.0;
}

double Screen::Height()
{
    if (fixed)
        return double(fixed->pixels.height()) * fixed->twipsPerPixel;
    QScreen* s = primary();
    return s ? double(s->size().height()) * TwipsPerPixelY() : 0.0;
}

void Screen::fix(QSize pixels, int twipsPerPixel)
{
    fixed = Fixed{pixels, twipsPerPixel > 0 ? twipsPerPixel : 15};
}

void Screen::unfix()
{
    fixed.reset();
}

int Screen::toPixelsX(double twips)
{
    return static_cast<int>(std::nearbyint(twips / TwipsPerPixelX()));
}

int Screen::toPixelsY(double twips)
{
    return static_cast<int>(std::nearbyint(twips / TwipsPerPixelY()));
}

double Screen::toTwipsX(int pixels)
{
    return double(pixels) * TwipsPerPixelX();
}

double Screen::toTwipsY(int pixels)
{
    return double(pixels) * TwipsPerPixelY();
}

} // namespace vl::ui
