// The category trees, one per sound nature, and the sound-bank tree of the music tab.
#include "core/Lib_Site.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "music/MusiqueTestSupport.h"
#include "platform/recordengine/RecordEngine.h"
#include "settings/FrmSetup.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTreeWidget>

using namespace vl::music;
using namespace vl::core;

namespace {

class Arbres : public vl::test::Musique {
protected:
    void SetUp() override
    {
        Musique::SetUp();
        PbTBase[0].DossierConfig = QStringLiteral("C:\\Velmora\\Config\\");
    }
    static vl::ui::TreeView& arbre(int i) { return vl::mainwindow::ControlesPages::instance().TreeViewCategories(i); }
    // The nodes of a tree, in order: key and text.
    static QStringList noeuds(int i)
    {
        QStringList l;
        auto* w = qobject_cast<QTreeWidget*>(arbre(i).widget());
        for (int r = 0; w && r < w->topLevelItemCount(); ++r)
            if (const vl::ui::TreeNode* n = arbre(i).nodeOf(w->topLevelItem(r)))
                l << n->Key() + u'=' + n->Text();
        return l;
    }
    static void station(int s) { vl::mainwindow::Frm_Main::instance().ComboRecherche(2).setListIndex(s - 1); }
    static void activesSeulement(bool oui)
    {
        auto& c = vl::settings::FrmSetup::instance().CheckComportement;
        ASSERT_TRUE(c);
        (*c)(3).setValue(oui ? 1 : 0);
    }
    void bande(const QImage& image)
    {
        QByteArray octets;
        QBuffer b(&octets);
        b.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&b, "BMP"));
        ecrire(QStringLiteral("C:\\Velmora\\Config\\VL3_Library_Icones_TV.bmp"), octets);
    }
};

// Each category goes to the tree of its nature, in label order, when it is on for the
// station; the pre-listening ones go nowhere; the setting of active categories drops the
// inactive ones. The timing list takes every station's categories.
TEST_F(Arbres, TheCategoriesGoToTheTreeOfTheirNature)
{
    struct Cas {
        int station;
        bool actives;
        QStringList musique, liners;
    } const cas[] = {
        {1, false, {"SonCatCId:00001=Pop"}, {}},
        {2, false,
         {"SonCatCId:00003=Ambiance", "SonCatCId:00004=Ballades", "SonCatCId:00001=Pop", "SonCatCId:00002=Rock"},
         {"SonCatCId:LIN01=Liners"}},
        {2, true, {"SonCatCId:00003=Ambiance", "SonCatCId:00001=Pop", "SonCatCId:00002=Rock"}, {}},
    };
    for (const Cas& c : cas) {
        station(c.station);
        activesSeulement(c.actives);
        InitGeneralTVCategories();
        EXPECT_EQ(noeuds(0), c.musique) << c.station;
        EXPECT_EQ(noeuds(1), QStringList{"SonCatCId:JIN01=Jingles"}) << c.station;
        EXPECT_EQ(noeuds(2), c.liners) << c.station;
        for (int i = 3; i <= 8; ++i)
            EXPECT_EQ(arbre(i).NodeCount(), 0) << i;
        EXPECT_EQ(PbSCategoriesTimingVersion, QStringLiteral("00005,"));
    }
    const vl::ui::TreeNode& pop = arbre(0).Nodes(QStringLiteral("SonCatCId:00001"));
    EXPECT_EQ(pop.Image(), QStringLiteral("2"));
    EXPECT_EQ(pop.Tag(), QStringLiteral("-:"));
    EXPECT_EQ(vl::mainwindow::Frm_MainBis::instance().ListeTriee.ListCount(), 0);
    InitGeneralTVBanques();
    EXPECT_EQ(noeuds(9), QStringList{"SonBnkBANKSB0001=Banque du matin"});
    EXPECT_TRUE(reportedErrors().empty());
}

// A category met twice by the walk is put in its tree once; the first duplicate of a fill
// is reported, the others pass silently.
TEST_F(Arbres, ACategoryMetTwiceIsKeptOnceAndReportedOnce)
{
    station(2);
    activesSeulement(false);
    // The engine answers a step forward from Pop or Rock with the same record once, as a
    // damaged index that lists a record twice would.
    bool repete = false;
    installeAppelMoteur([&](int16_t op, void* b, void* d, int32_t* l, void* k, int16_t lk, int16_t n) {
        const vl::core::RecordCode& r = vl::core::Current<21>();
        const QString code = QString(r.code());
        if (op == 6 && !repete && r.kind() == QLatin1String("CATEG") &&
            (code == QLatin1String("00001") || code == QLatin1String("00002"))) {
            repete = true;
            return int16_t(0);
        }
        repete = false;
        return vl::recordengine::BTRCALL(op, b, d, l, k, lk, n);
    });
    InitGeneralTVCategories();
    installeAppelMoteur({});
    EXPECT_EQ(noeuds(0), (QStringList{"SonCatCId:00003=Ambiance", "SonCatCId:00004=Ballades",
                                      "SonCatCId:00001=Pop", "SonCatCId:00002=Rock"}));
    ASSERT_EQ(reportedErrors().size(), 1) << reportedErrors().join(u'\n').toStdString();
    EXPECT_TRUE(reportedErrors().first().contains(QLatin1String("35602"))) << reportedErrors().first().toStdString();
}

// The icons come from a strip of eight squares; a strip of another size, a file that is not
// an image or no file give trees without icons.
TEST_F(Arbres, TheIconsComeFromAStripOfEightSquares)
{
    QImage bon(8 * 16, 16, QImage::Format_RGB32);
    for (int i = 0; i < 8; ++i)
        for (int x = 0; x < 16; ++x)
            for (int y = 0; y < 16; ++y)
                bon.setPixel(i * 16 + x, y, qRgb(30 * i, 0, 0));
    struct Cas {
        const char* nom;
        std::function<void()> faire;
        bool icones;
    } const cas[] = {
        {"none", [] {}, false},
        {"good", [&] { bande(bon); }, true},
        {"wrong size", [&] { bande(bon.copy(0, 0, 100, 16)); }, false},
        {"not an image", [&] { ecrire(QStringLiteral("C:\\Velmora\\Config\\VL3_Library_Icones_TV.bmp"), "BM??"); },
         false},
    };
    for (const Cas& c : cas) {
        c.faire();
        InitGeneralTVCategories();
        InitGeneralTVBanques();
        for (int t : {0, 9}) {
            const QIcon icone = arbre(t).image(QStringLiteral("2"));
            EXPECT_EQ(!icone.isNull(), c.icones) << c.nom << " " << t;
            if (c.icones) {
                EXPECT_EQ(icone.pixmap(16, 16).toImage().pixel(8, 8), qRgb(30, 0, 0)) << c.nom;
                EXPECT_FALSE(arbre(t).image(QStringLiteral("8")).isNull());
                EXPECT_TRUE(arbre(t).image(QStringLiteral("9")).isNull());
            }
        }
        EXPECT_EQ(noeuds(0), QStringList{"SonCatCId:00001=Pop"}) << c.nom;
    }
}

} // namespace

namespace {

// The strip that a new site gets, drawn by the project's tool: ImageMagick reads it as a
// bitmap of eight squares side by side, and the trees take their icons from it.
TEST_F(Arbres, TheDrawnStripIsABitmapOfEightSquares)
{
    const QString fichier = vl::paths::toHost(QStringLiteral("C:\\Velmora\\Config\\VL3_Library_Icones_TV.bmp"));
    QDir().mkpath(QFileInfo(fichier).absolutePath());
    QProcess outil;
    outil.start(QStringLiteral(VL_BINARY_DIR "/tools/vl_make_icons"), {fichier});
    ASSERT_TRUE(outil.waitForFinished(30000));
    ASSERT_EQ(outil.exitCode(), 0) << outil.readAllStandardError().toStdString();
    QProcess identify;
    identify.start(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %w %h"), fichier});
    ASSERT_TRUE(identify.waitForFinished(30000)) << "ImageMagick's identify must be installed";
    EXPECT_EQ(QString::fromLatin1(identify.readAllStandardOutput()).trimmed(), QStringLiteral("BMP3 128 16"));
    InitGeneralTVCategories();
    EXPECT_FALSE(arbre(0).image(QStringLiteral("1")).isNull());
    EXPECT_FALSE(arbre(0).image(QStringLiteral("8")).isNull());
}

} // namespace
