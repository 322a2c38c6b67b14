#include "platform/ui/TwipsGeometry.h"

#include "platform/error/VbError.h"

namespace vl::ui {

void TwipsGeometry::setLeft(double twips)
{
    left_ = twips;
    twipsChanged();
}

void TwipsGeometry::setTop(double twips)
{
    top_ = twips;
    twipsChanged();
}

void TwipsGeometry::setWidth(double twips)
{
    if (twips < 0)
        raiseVbError(vberr::InvalidPropertyValue);
    width_ = twips;
    twipsChanged();
}

void TwipsGeometry::setHeight(double twips)
{
    if (twips < 0)
        raiseVbError(vberr::InvalidPropertyValue);
    height_ = twips;
    twipsChanged();
}

void TwipsGeometry::Move(double left, std::optional<double> top, std::optional<double> width,
                         std::optional<double> height)
{
    if ((width && *width < 0) || (height && *height < 0))
        raiseVbError(vberr::InvalidPropertyValue);
    left_ = left;
    if (top)
        top_ = *top;
    if (width)
        width_ = *width;
    if (height)
        height_ = *height;
    twipsChanged();
}

} // namespace vl::ui
