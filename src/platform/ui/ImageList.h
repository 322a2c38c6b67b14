#pragma once
#include <QPixmap>
#include <QString>
#include <vector>

namespace vl::ui {

// A list of pictures of one size that other controls borrow by index (from 1) or key:
// button pictures, pop-up icons, tree icons. Nothing on screen. A picture asked for that
// is not there is error 35600, as with the other controls' item lists.
class ImageList {
public:
    explicit ImageList(const QString& name) : name_(name) {}
    const QString& Name() const { return name_; }

    // Adds a picture at the end and answers its index.
    int Add(const QPixmap& picture, const QString& key = {});
    int Count() const { return static_cast<int>(images_.size()); }
    const QPixmap& Picture(int index) const;
    const QPixmap& Picture(const QString& key) const;
    void Clear() { images_.clear(); }

private:
    struct Image {
        QString key;
        QPixmap picture;
    };
    QString name_;
    std::vector<Image> images_;
};

} // namespace vl::ui
