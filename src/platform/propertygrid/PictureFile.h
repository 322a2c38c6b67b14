#pragma once
#include <QImage>
#include <QString>

namespace vl::propertygrid {

// The most memory one picture of a sheet may take once decoded. A picture item only shows
// a small copy of its file; a file that claims more than this (a huge or hostile header)
// is refused before its pixels are read.
inline constexpr int kPictureAllocationLimitMiB = 64;

// Reads the picture of a picture item from a logical path (an empty path is no picture).
// A file that cannot be found is error 53; one that is empty, corrupt, of a format no
// reader knows, or too large for the limit above is error 481 (invalid picture). The
// answer is scaled down to `thumbHeight` pixels high at most.
QImage readPicture(const QString& logicalPath, int thumbHeight);

} // namespace vl::propertygrid
