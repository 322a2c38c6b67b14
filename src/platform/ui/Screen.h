#pragma once
#include <QSize>

namespace vl::ui {

// The system keeps every place and size in twips (1440 to the inch). The screen
// gives how many twips make a pixel; every conversion to pixels goes through here.
class Screen {
public:
    // Whole twips per pixel, as the system reads them: 15 at 96 dpi, 12 at 120 dpi.
    static int TwipsPerPixelX();
    static int TwipsPerPixelY();
    // The size of the primary screen in twips.
    static double Width();
    static double Height();

    // Fixes the screen to a size in pixels and a resolution, whatever the host has,
    // so that a computed layout is the same on every machine.
    static void fix(QSize pixels, int twipsPerPixel = 15);
    // Back to the host's primary screen.
    static void unfix();

    // Twips to pixels, halves to even, as one place for the whole layer.
    static int toPixelsX(double twips);
    static int toPixelsY(double twips);
    static double toTwipsX(int pixels);
    static double toTwipsY(int pixels);
};

// Fixes the screen for the lifetime of the object (tests).
class ScopedScreen {
public:
    explicit ScopedScreen(QSize pixels, int twipsPerPixel = 15) { Screen::fix(pixels, twipsPerPixel); }
    ~ScopedScreen() { Screen::unfix(); }
    ScopedScreen(const ScopedScreen&) = delete;
    ScopedScreen& operator=(const ScopedScreen&) = delete;
};

} // namespace vl::ui
