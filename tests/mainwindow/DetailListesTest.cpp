// The started program on the fixture library: selecting a row of a music list fills the
// detail pane under it at the next tick of the background form's timer.
#include "FixtureLibraryRun.h"

#include "core/Globals.h"
#include "core/forms/Frm_MainBis.h"
#include "core/forms/Grilles.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "music/Lib_Musique.h"
#include "music/Lib_Musique_Selection.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

using namespace vl::mainwindow;

namespace {

class DetailListes : public vl::test::FixtureLibraryRun {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(makeSite());
        ASSERT_NO_FATAL_FAILURE(placeFixtureLibrary());
        // The site has one station: the lists the fixture keeps on station 2 take the
        // place of station 1's.
        const QString data = root_.hostPath(QStringLiteral("C/Velmora/Data/"));
        for (const char* f : {"21", "43", "45"}) {
            QFile::remove(data + QStringLiteral("ZEREA%1.bt6").arg(QLatin1String(f)));
            ASSERT_TRUE(QFile::copy(data + QStringLiteral("ZEREB%1.bt6").arg(QLatin1String(f)),
                                    data + QStringLiteral("ZEREA%1.bt6").arg(QLatin1String(f))));
        }
        Frm_Main_Evenements::instance().Form_Initialize();
        Frm_Main_Evenements::instance().Load();
        vl::music::PbBAfficherMorceaux = true;
        vl::music::PbBAfficherMorceauxArtiste = true;
    }
    // A picture of the screen for a person to look at, when VL_DETAIL_SHOT names a file.
    void photo()
    {
        const QString fichier = qEnvironmentVariable("VL_DETAIL_SHOT");
        if (fichier.isEmpty())
            return;
        main.QWidget::setVisible(true);
        main.Move(0, 0, 21000, 13000);
        for (int i = 0; i < 30; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        EXPECT_TRUE(main.grab().save(fichier));
        main.QWidget::setVisible(false);
    }
    // Selects the row of the list whose code is Code, then lets the timer tick.
    void choisir(int16_t onglet, const QString& code)
    {
        main.SftTabsMusique.setCurrent(onglet);
        taper(QString());
        const int ligne = int(codes(onglet).indexOf(code)) + 1;
        ASSERT_GT(ligne, 0) << code.toStdString();
        vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(onglet);
        g.SetSelection(1, ligne, g.MaxCols(), ligne);
        emit g.Click(1, ligne);
        clock_.advance(600);
        Frm_MainBis_Evenements::instance().TimerMain_Timer();
    }
    static QStringList detail(int16_t onglet)
    {
        vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusiqueDetail(onglet);
        g.setSheet(1);
        QStringList l;
        for (int r = 1; r <= g.MaxRows(); ++r)
            l << g.GetText(1, r);
        return l;
    }
    vl::clock::FakeClock clock_;
    vl::clock::ScopedClock scopedClock_{clock_};
};

TEST_F(DetailListes, TheArtistPaneListsItsSongsWithTheirPictures)
{
    const QString dossier = vl::core::PbTBase[0].DossierImage + QStringLiteral("Morceau\\");
    for (const char* code : {"00000008", "00000004"}) {
        const QString h = vl::paths::toHost(dossier + QString::fromLatin1(code) + QStringLiteral(".jpg"));
        QDir().mkpath(QFileInfo(h).absolutePath());
        ASSERT_EQ(
            QProcess::execute(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("120x90"),
                                                          QStringLiteral("plasma:fractal"), h}),
            0);
    }
    ControlesPages::instance().SftTabsMusArtiste.setCurrent(1);
    ASSERT_NO_FATAL_FAILURE(choisir(1, QStringLiteral("A0009")));
    EXPECT_EQ(detail(1), (QStringList{"00000008", "00000004", "00000001"}));
    EXPECT_EQ(vl::mainwindow::Frm_MainBis::instance().ListeDoubleClick.Tag(), QStringLiteral("ARTISA0009"));
    vl::spread::Spread& images = vl::grids::Grilles::instance().fpSpreadMusiqueArtiste();
    ASSERT_EQ(images.MaxRows(), 3);
    images.setCol(4);
    images.setRow(1);
    EXPECT_FALSE(images.TypePictPicture().isNull());
    images.setRow(3);
    EXPECT_TRUE(images.TypePictPicture().isNull());
    // The artist had no stored figures: its row now counts its three songs.
    EXPECT_EQ(
        vl::grids::Grilles::instance().fpSpreadMusique(1).GetText(5, int(codes(1).indexOf("A0009")) + 1),
        QStringLiteral("3"));
    photo();
}

TEST_F(DetailListes, EachKindFillsItsPaneAtTheNextTick)
{
    struct Cas {
        int16_t onglet;
        const char* code;
        const char* tag;
    };
    for (const Cas& c : std::vector<Cas>{{6, "G0001", "GROUPG0001"},
                                         {23, "S0001", "SPONSS0001"},
                                         {25, "P0001", "PROMO00002"},
                                         {21, "POD00003", "POD00003"},
                                         {22, "B0001", "BANKSB0001"}}) {
        SCOPED_TRACE(c.code);
        vl::mainwindow::Frm_MainBis::instance().ListeDoubleClick.setTag(QString());
        ASSERT_NO_FATAL_FAILURE(choisir(c.onglet, QString::fromLatin1(c.code)));
        EXPECT_EQ(vl::mainwindow::Frm_MainBis::instance().ListeDoubleClick.Tag(), QString::fromLatin1(c.tag));
        EXPECT_FALSE(vl::music::PbBDetailEnAttente);
    }
    EXPECT_EQ(detail(22), (QStringList{"00000001", "00000004"}));
}

} // namespace
