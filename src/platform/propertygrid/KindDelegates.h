#pragma once
#include "platform/propertygrid/PropertyView.h"

#include <memory>

namespace vl::propertygrid {

// The delegate of one kind of item (ItemKind); any other number gives the plain text one.
std::unique_ptr<KindDelegate> makeKindDelegate(int kind);

// The Qt input mask that lets the user type what an edit mask accepts, every position
// optional, so that a value left half typed can still be committed.
QString qtInputMask(const EditMask& mask);

} // namespace vl::propertygrid
