#pragma once
#include <optional>

namespace vl::ui {

// The place and size of a window or control in twips, read back exactly as written. A
// negative width or height is refused (error 380), as the system's windows and controls
// refuse it; every change is handed to the owner, which puts it on screen.
class TwipsGeometry {
public:
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void Move(double left, std::optional<double> top = {}, std::optional<double> width = {},
              std::optional<double> height = {});

protected:
    TwipsGeometry() = default;
    ~TwipsGeometry() = default;
    TwipsGeometry(const TwipsGeometry&) = default;
    TwipsGeometry& operator=(const TwipsGeometry&) = default;
    virtual void twipsChanged() = 0;

    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

} // namespace vl::ui
