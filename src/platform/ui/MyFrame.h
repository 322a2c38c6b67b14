#pragma once
#include "platform/ui/Controls.h"

namespace vl::ui {

// The system's frame panel (a Frame to the code that walks a window's frames): a container with a caption
// band along its top, drawn in a gradient of four corner colours, and an optional border. Its controls are
// placed from the panel's own top-left corner, band included.
class MyFrame : public Frame {
public:
    MyFrame(Container& container, const QString& name, const QString& caption = {});
    QString TypeName() const override { return QStringLiteral("MyFrame"); }

    int32_t HeaderColorTopLeft() const { return header_[0]; }
    void setHeaderColorTopLeft(int32_t vbColor) { setHeader(0, vbColor); }
    int32_t HeaderColorTopRight() const { return header_[1]; }
    void setHeaderColorTopRight(int32_t vbColor) { setHeader(1, vbColor); }
    int32_t HeaderColorBottomLeft() const { return header_[2]; }
    void setHeaderColorBottomLeft(int32_t vbColor) { setHeader(2, vbColor); }
    int32_t HeaderColorBottomRight() const { return header_[3]; }
    void setHeaderColorBottomRight(int32_t vbColor) { setHeader(3, vbColor); }
    int32_t BorderColor() const { return borderColor_; }
    void setBorderColor(int32_t vbColor);
    // In pixels, as the panel draws it.
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);
    bool CornerTopLeft() const { return cornerTopLeft_; }
    void setCornerTopLeft(bool rounded);
    bool CornerTopRight() const { return cornerTopRight_; }
    void setCornerTopRight(bool rounded);
    // Themes of the panel: kept for the look code; the band and border above are
    // what is drawn whatever their values.
    int AppearanceThemes() const { return appearanceThemes_; }
    void setAppearanceThemes(int themes) { appearanceThemes_ = themes; }
    int32_t MaskColor() const { return maskColor_; }
    void setMaskColor(int32_t vbColor) { maskColor_ = vbColor; }
    int32_t BackgroundMaskColor() const { return backgroundMaskColor_; }
    void setBackgroundMaskColor(int32_t vbColor) { backgroundMaskColor_ = vbColor; }

    // The height of the caption band in twips, from the font.
    double HeaderHeight() const;

protected:
    bool opaque() const override { return false; }
    void captionChanged() override { Refresh(); }

private:
    friend class MyFrameWidget;
    void setHeader(int corner, int32_t vbColor);

    int32_t header_[4] = {0xFFFFFF, 0xFFFFFF, 0xE0E0E0, 0xE0E0E0};
    int32_t borderColor_ = 0x808080;
    int borderWidth_ = 1;
    bool cornerTopLeft_ = true;
    bool cornerTopRight_ = true;
    int appearanceThemes_ = 0;
    int32_t maskColor_ = 0;
    int32_t backgroundMaskColor_ = 0;
};

} // namespace vl::ui
