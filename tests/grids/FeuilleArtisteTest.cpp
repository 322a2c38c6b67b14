// The artist sheet: what it shows of an artist with and without links and outside ids
// (golden dumps on the fixture library), the code lists it reads, the play count it trusts
// only when the record says so, and a damaged picture left out without a box.
#include "core/Lib_Data_Layouts.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/FeuilleDump.h"
#include "grids/Lib_PropertyGrid.h"
#include "grids/Lib_PropertyGrid_Artiste.h"
#include "grids/Lib_PropertyGrid_Donnees.h"
#include "grids/StructuresData.h"
#include "platform/propertygrid/PropertyGrid.h"
#include "settings/FrmSetup.h"
#include "support/Bibliotheque.h"
#include "support/Golden.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>
#include <tuple>

using namespace vl::grids;
using vl::mainwindow::ControlesPages;
using vl::propertygrid::PropertyGrid;
using vl::propertygrid::PropertyItem;

namespace {

PropertyGrid& feuille()
{
    return ControlesPages::instance().PropertyGridMus(1);
}

QString texte(int id)
{
    const PropertyItem* i = feuille().FindItem(id);
    return i ? i->DisplayText() : QStringLiteral("<absent>");
}

bool cache(int id)
{
    const PropertyItem* i = feuille().FindItem(id);
    return !i || i->Hidden();
}

class FeuilleArtiste : public vl::test::Bibliotheque {
protected:
    void SetUp() override
    {
        Bibliotheque::SetUp();
        vl::core::PbTBase[0].DossierImage = QStringLiteral("C:\\Velmora\\Images\\");
        vl::core::PbTBase[0].DossierNotes = QStringLiteral("C:\\Velmora\\Notes\\");
        vl::core::RecordCode& r = vl::core::Current<21>();
        r.clear();
        r.kind() = QStringLiteral("GROUP");
        r.code() = QStringLiteral("GR   ");
        r.label() = QStringLiteral("Les Groupes");
        inserer(21, 1, QStringLiteral("GROUPGR   "));
        vl::core::reportedErrors().clear();
    }
    // An artist of the fixture with every link and outside id.
    static void complet(DonneesArtiste& a)
    {
        a.Code = QStringLiteral("A0002");
        a.Libelle = QStringLiteral("Les Matinaux");
        a.LibelleTri = QStringLiteral("MATINAUX");
        a.LibelleExport = QStringLiteral("LES MATINAUX");
        a.Quota = 2;
        a.NbMaxPassagesJour = 4;
        a.ExclureSacem = true;
        a.NbDiffusionsRenseigne = QStringLiteral("O");
        a.NbDiffusions = 12;
        a.IdExclusion = QStringLiteral("EX001");
        a.LibelleExclusion = QStringLiteral("Matin");
        a.SeparationActive = true;
        a.SeparationJour = 1;
        a.SeparationHeure = 2;
        a.SeparationMinute = 30;
        // A forbidden artist, a blank slot, a deleted artist, another one.
        a.ArtistesInterdits = QStringLiteral("A0001     A0999A0004     ");
        a.SonoritesDefaut = QStringLiteral("A    ");
        a.VoixDefaut = QStringLiteral("FZ   ");
        a.Groupes = QStringLiteral("GR   XX   ");
        a.SiteWeb = QStringLiteral("https://matinaux.example");
        a.Facebook = QStringLiteral("matinaux");
        a.Spotify = QStringLiteral("spotify:artist:42");
        a.IdMusicStory = QStringLiteral("MS123");
        a.IdGSelector = QStringLiteral("G7");
        a.EtatWeb = QStringLiteral("M");
        a.IdWeb = 9876;
        a.DateModification = QStringLiteral("20261201");
    }
    static void construire() { InitGeneralPropertyGridMusique(1); }
};

TEST_F(FeuilleArtiste, AnArtistWithAndWithoutLinksShowsItsSheetAndTheBuildWritesOnlyWhatItWorksOut)
{
    struct Cas {
        const char* nom;
        std::function<void(DonneesArtiste&)> remplir;
        std::function<void(DonneesArtiste&)> attendu;
    } const cas[] = {
        {"complet", &complet,
         [](DonneesArtiste& a) {
             a.FichierImage = QStringLiteral("C:\\Velmora\\Images\\Artiste\\A0002.jpg");
             a.FichierBlocNote = QStringLiteral("C:\\Velmora\\Notes\\Artiste\\A0002.rtf");
         }},
        // A new artist whose stored play count is not valid, copied from another.
        {"nouveau",
         [](DonneesArtiste& a) {
             a.NbDiffusions = 12;
             a.Duplication = true;
             a.ArtistesInterdits = QStringLiteral("A0001");
         },
         [](DonneesArtiste& a) {
             a.NbDiffusions = 0;
             a.FichierImage = QString();
             a.FichierBlocNote = QStringLiteral("C:\\Velmora\\Notes\\Artiste\\.rtf");
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        InitStructureData(0, 1);
        c.remplir(FicheArtiste);
        DonneesArtiste attendu = FicheArtiste;
        c.attendu(attendu);
        construire();
        EXPECT_TRUE(vl::test::matchesGolden(QStringLiteral("grids/artiste/%1.txt").arg(QLatin1String(c.nom)),
                                            vl::test::dump(feuille())));
        EXPECT_TRUE(FicheArtiste == attendu);
        EXPECT_TRUE(vl::core::reportedErrors().isEmpty())
            << vl::core::reportedErrors().join(u'\n').toStdString();
    }
}

TEST_F(FeuilleArtiste, TheCodeLoadersKeepOnlyTheCodesFound)
{
    struct Cas {
        bool groupes;
        const char* codes;
        const char* ids;
        const char* libelles;
    } const cas[] = {
        {false, "                         ", "", ""},
        {false, "A0001     A0004", "A0001A0004", "Céline Martin, éric Blanc"},
        {false, "A0999A0003", "A0003", ""}, // found with a blank name
        {true, "GR   XX   ", "GR   ", "Les Groupes"},
        {true, "GR", "GR   ", "Les Groupes"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.codes);
        QString ids = QStringLiteral("old");
        QString libs = QStringLiteral("old");
        if (c.groupes)
            InitGeneralPropertyGridMusique_02_Artiste_Groupes(0, 1, QString::fromLatin1(c.codes), ids, libs);
        else
            InitGeneralPropertyGridMusique_02_Artiste_Artistes_Interdits(0, 1, QString::fromLatin1(c.codes),
                                                                         ids, libs);
        EXPECT_EQ(ids, QString::fromLatin1(c.ids));
        EXPECT_EQ(libs, QString::fromUtf8(c.libelles));
    }
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty());
}

TEST_F(FeuilleArtiste, ADamagedPictureLeavesItsItemEmptyWithoutABoxAndTheSheetIsBuiltWhole)
{
    const QString chemin = QStringLiteral("C:\\Velmora\\Images\\Artiste\\A0002.jpg");
    ecrire(chemin, QByteArray("\xff\xd8\xff\xe0 not a jpeg", 16));
    InitStructureData(0, 1);
    complet(FicheArtiste);
    // The scripted user fails the test on any box: the picture panel of the selection tells
    // the user about this file, not the sheet.
    construire();
    EXPECT_TRUE(feuille().FindItem(2102)->Picture().isNull());
    EXPECT_EQ(feuille().FindItem(2102)->Value().toString(), chemin);
    // Every category after the picture is built all the same.
    EXPECT_EQ(texte(2360), QStringLiteral("2026-12-01"));
    EXPECT_FALSE(cache(2024));
    EXPECT_EQ(vl::core::PbLErrNumber, 481);
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join(u'\n').toStdString();
}

// The two sheets saved as pictures for a person to look at: the lower categories of the song
// sheet and the artist sheet.
TEST_F(FeuilleArtiste, PictureOfTheSheetsWhenAsked)
{
    const QString dossier = qEnvironmentVariable("VL_SHEET_SHOTS");
    if (dossier.isEmpty())
        GTEST_SKIP() << "VL_SHEET_SHOTS not set";
    QDir().mkpath(dossier);
    InitStructureData(0, 0);
    FicheMorceau.SongId = QStringLiteral("00000002");
    FicheMorceau.ProtegeActif = true;
    FicheMorceau.MorceauxInterdits = QStringLiteral("00000001");
    FicheMorceau.TypeAssociation = 2;
    FicheMorceau.Association = QStringLiteral("A0001");
    InitGeneralPropertyGridMusique(0);
    InitStructureData(0, 1);
    complet(FicheArtiste);
    construire();
    for (int onglet : {0, 1}) {
        PropertyGrid& g = ControlesPages::instance().PropertyGridMus(onglet);
        // The song sheet from its "Morceau protégé" category on.
        if (onglet == 0)
            for (int c = 0; c < g.CategoryCount() && g.Category(c).Id() != 1550; ++c)
                g.Category(c).setExpanded(false);
        QWidget* w = g.widget();
        QWidget* parent = w->parentWidget();
        w->setParent(nullptr);
        w->resize(520, 1400);
        w->show();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        const QString nom = onglet ? QStringLiteral("/artiste.png") : QStringLiteral("/morceau.png");
        ASSERT_TRUE(w->grab().save(dossier + nom));
        w->hide();
        w->setParent(parent);
    }
}

} // namespace
