#pragma once

// Pictures of the library: screen copies.
namespace vl::media {

// Copies the whole screen to a picture file named from the date and time and offers to
// view it. The picture tools are not built yet: nothing is copied or written.
void CapturerEcran();

} // namespace vl::media
