#include "platform/propertygrid/PictureFile.h"

#include "platform/error/VbError.h"
#include "platform/paths/Paths.h"

#include <QFileInfo>
#include <QImageReader>

namespace vl::propertygrid {

namespace {

[[noreturn]] void invalid()
{
    raiseVbError(vberr::InvalidPicture);
}

} // namespace

QImage readPicture(const QString& logicalPath, int thumbHeight)
{
    if (logicalPath.trimmed().isEmpty())
        return {};
    const QString host = vl::paths::toHost(logicalPath);
    const QFileInfo info(host);
    if (!info.exists() || !info.isFile())
        raiseVbError(vberr::FileNotFound);
    if (info.size() == 0)
        invalid();

    QImageReader reader(host);
    reader.setAllocationLimit(kPictureAllocationLimitMiB);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.isEmpty())
        invalid();
    // Pixels of four bytes each: refuse before decoding what the limit would refuse after.
    if (qint64(size.width()) * size.height() * 4 > qint64(kPictureAllocationLimitMiB) * 1024 * 1024)
        invalid();
    if (thumbHeight > 0 && size.height() > thumbHeight)
        reader.setScaledSize(size.scaled(QSize(thumbHeight * 4, thumbHeight), Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        invalid();
    return image;
}

} // namespace vl::propertygrid
