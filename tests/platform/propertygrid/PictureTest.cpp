// Picture items read their file under a limit; a file that cannot be read leaves them empty.
#include "PropertyGridTestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

namespace vl::propertygrid {
namespace {

using test::SheetTest;
using test::vbErrorOf;

quint32 crc32(const char* data, int size)
{
    quint32 c = 0xFFFFFFFFu;
    for (int i = 0; i < size; ++i) {
        c ^= quint8(data[i]);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A well-formed PNG header that claims a size its data does not have.
QByteArray pngClaiming(int width, int height)
{
    QImage small(4, 4, QImage::Format_RGB32);
    small.fill(Qt::blue);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    small.save(&b, "PNG");
    // IHDR data follows the 8-byte signature, the chunk length and its type.
    qToBigEndian<quint32>(quint32(width), bytes.data() + 16);
    qToBigEndian<quint32>(quint32(height), bytes.data() + 20);
    qToBigEndian<quint32>(crc32(bytes.constData() + 12, 17), bytes.data() + 29);
    return bytes;
}

class PictureTest : public SheetTest {
protected:
    PictureTest() { QDir().mkpath(root.hostPath(QStringLiteral("C/Images"))); }
    PropertyItem& picture()
    {
        if (grid.CategoryCount() == 0)
            grid.AddCategory(QStringLiteral("Images"));
        return grid.Category(0).AddChildItem(ItemPicture, QStringLiteral("Pochette"));
    }
};

TEST_F(PictureTest, AReadablePictureShowsAndAnUnreadableOneLeavesTheItemEmpty)
{
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(QColor(10, 200, 30));
    ASSERT_TRUE(photo.save(root.hostPath(QStringLiteral("C/Images/ok.jpg")), "JPG"));
    root.writeFile(QStringLiteral("C/Images/vide.png"), {});
    root.writeFile(QStringLiteral("C/Images/abime.png"), QByteArray("\x89PNG\r\n\x1a\n garbage", 17));
    root.writeFile(QStringLiteral("C/Images/texte.jpg"), QByteArray("Ceci n'est pas une image."));
    root.writeFile(QStringLiteral("C/Images/geante.png"), pngClaiming(100000, 100000));

    PropertyItem& good = picture();
    good.setValue(QStringLiteral("C:\\Images\\ok.jpg"));
    EXPECT_EQ(good.DisplayText(), "ok.jpg");
    ASSERT_FALSE(good.Picture().isNull());
    EXPECT_LE(good.Picture().height(), 64) << "a thumbnail is kept, not the whole picture";
    EXPECT_EQ(good.Picture().pixelColor(2, 2).green() > 150, true);

    struct Bad {
        const char* file;
        int error;
    };
    for (const Bad& bad : {Bad{"vide.png", 481}, Bad{"abime.png", 481}, Bad{"texte.jpg", 481},
                           Bad{"geante.png", 481}, Bad{"absente.png", 53}}) {
        const QString path = QStringLiteral("C:\\Images\\") + QString::fromUtf8(bad.file);
        PropertyItem& p = picture();
        p.setValue(QStringLiteral("C:\\Images\\ok.jpg"));
        EXPECT_EQ(vbErrorOf([&] { p.setValue(path); }), bad.error) << bad.file;
        EXPECT_EQ(p.Value(), QString()) << bad.file;
        EXPECT_TRUE(p.Picture().isNull()) << bad.file;
        EXPECT_EQ(p.DisplayText(), QString()) << bad.file;
        // Added with the bad file: the item is there, empty, and the error said.
        const int before = grid.Category(0).ChildCount();
        EXPECT_EQ(vbErrorOf([&] { grid.Category(0).AddChildItem(ItemPicture, QStringLiteral("P"), path); }),
                  bad.error);
        ASSERT_EQ(grid.Category(0).ChildCount(), before + 1);
        EXPECT_EQ(grid.Category(0).Child(before).Value(), QString());
    }
    // The huge one is refused by its header, not after its pixels.
    QImageReader reader(root.hostPath(QStringLiteral("C/Images/geante.png")));
    EXPECT_EQ(reader.size(), QSize(100000, 100000));
}

// A record's picture file: its path stays the value whether the file can be read or not;
// only a picture that is asked for is read, and its errors are those of a value.
TEST_F(PictureTest, APictureFileKeepsItsPathWithOrWithoutItsPicture)
{
    QImage photo(32, 32, QImage::Format_RGB32);
    photo.fill(Qt::yellow);
    ASSERT_TRUE(photo.save(root.hostPath(QStringLiteral("C/Images/ok.png")), "PNG"));
    root.writeFile(QStringLiteral("C/Images/vide.jpg"), {});
    struct Cas {
        const char* file;
        bool load;
        int error;
        bool shown;
    };
    for (const Cas& c : {Cas{"ok.png", true, 0, true}, Cas{"ok.png", false, 0, false},
                         Cas{"absente.jpg", false, 0, false}, Cas{"absente.jpg", true, 53, false},
                         Cas{"vide.jpg", true, 481, false}, Cas{"", true, 0, false}}) {
        const QString path = *c.file ? QStringLiteral("C:\\Images\\") + QString::fromUtf8(c.file) : QString();
        PropertyItem& p = picture();
        p.setValue(QStringLiteral("C:\\Images\\ok.png"));
        EXPECT_EQ(vbErrorOf([&] { p.setPictureFile(path, c.load); }), c.error) << c.file;
        EXPECT_EQ(p.Value(), path) << c.file;
        EXPECT_EQ(!p.Picture().isNull(), c.shown) << c.file;
    }
    PropertyItem& texte = grid.Category(0).AddChildItem(ItemString, QStringLiteral("T"));
    EXPECT_EQ(vbErrorOf([&] { texte.setPictureFile(QStringLiteral("C:\\Images\\ok.png"), false); }), 380);
}

} // namespace
} // namespace vl::propertygrid
