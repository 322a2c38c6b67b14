#include "platform/ui/ImageList.h"

#include "platform/error/VbError.h"

namespace vl::ui {

namespace {
constexpr int32_t kElementIntrouvable = 35600; // "Index out of bounds" of the item lists
}

int ImageList::Add(const QPixmap& picture, const QString& key)
{
    images_.push_back(Image{key, picture});
    return Count();
}

const QPixmap& ImageList::Picture(int index) const
{
    if (index < 1 || index > Count())
        vl::raiseVbError(kElementIntrouvable);
    return images_[static_cast<size_t>(index - 1)].picture;
}

const QPixmap& ImageList::Picture(const QString& key) const
{
    for (const Image& i : images_)
        if (!key.isEmpty() && i.key.compare(key, Qt::CaseInsensitive) == 0)
            return i.picture;
    vl::raiseVbError(kElementIntrouvable);
}

} // namespace vl::ui
