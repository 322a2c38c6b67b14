// The rows of the detail grids under the podcast, sponsoring and auto-promotion lists,
// written from the detail record being edited and, for the last two, the song it names.
#include "MusiqueTestSupport.h"

#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "grids/StructuresData.h"
#include "platform/recordengine/RecordEngine.h"
#include "support/Golden.h"

using namespace vl::core;
using vl::music::AfficherDataDansGrilleDetail;
namespace ia = vl::interaction;

namespace {

class LigneDetail : public vl::test::Musique {
protected:
    void SetUp() override
    {
        Musique::SetUp();
        for (int16_t t : {21, 23, 25}) {
            vl::grids::InitGeneralTableurMusique_Detail(t, 1, 1, 0);
            grille(t).setSheet(1);
            grille(t).setMaxRows(1);
        }
    }
    void TearDown() override
    {
        installeAppelMoteur({});
        PbBQuitter = false;
        Musique::TearDown();
    }
    static vl::spread::Spread& grille(int16_t tab)
    {
        return vl::grids::Grilles::instance().fpSpreadMusiqueDetail(tab);
    }
    static QString cellule(int16_t tab, int col) { return grille(tab).GetText(col, 1); }
    static void ecrire(int16_t tab, int16_t station = 1) { AfficherDataDansGrilleDetail(0, station, tab, 1); }
    // The texts of the row, one "column<TAB>text" line per column.
    static QString ligne(int16_t tab)
    {
        QString t;
        for (int c = 1; c <= grille(tab).MaxCols(); ++c)
            t += QStringLiteral("%1\t%2\n").arg(c, 2, 10, QLatin1Char('0')).arg(cellule(tab, c));
        return t;
    }
    static void sponsor(const char* song)
    {
        auto& s = vl::grids::StructureDataDetailSponsor;
        s.IdSponsor = QStringLiteral("SP001");
        s.IdDetail = QStringLiteral("00003");
        s.DateDebut = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
        s.DateFin = QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59));
        s.SongId = QString::fromLatin1(song);
    }
    // Sets the first classification of a song of station 1 in the base.
    static void classer(const QString& code, const QString& classification)
    {
        QString cle = code;
        BTRieve(0, 5, cle, 0, 22, 1, QStringLiteral("Test:Lire"));
        ASSERT_EQ(PbIStatus, 0);
        Current<22>().classifications()[0] = classification;
        BTRieve(0, 3, cle, 0, 22, 1, QStringLiteral("Test:Ecrire"));
        ASSERT_EQ(PbIStatus, 0);
    }
};

// The three kinds of detail row, every cell, against the golden rows: an episode with every
// field a distinct value, a sponsor period on a song with a title complement and two artists,
// an auto-promotion entry on a classified song.
TEST_F(LigneDetail, TheRowsOfTheThreeDetailGrids)
{
    auto& a = vl::grids::StructureDataDetailArticle;
    a.Id = QStringLiteral("ART00001");
    a.IdPodcast = QStringLiteral("POD00001");
    a.NoOrdre = QStringLiteral("00012");
    a.SongId = QStringLiteral("00000001");
    a.Libelle = QStringLiteral("Épisode douze");
    a.Sujet = QStringLiteral("La rentrée");
    a.Publie = true;
    a.DatePublie = QDateTime(QDate(2026, 9, 2), QTime(7, 30));
    a.HeurePublie = QStringLiteral("07:30:00");
    a.ModePublication = 3;
    a.Declenchement = 2;
    a.DatePublication = QDateTime(QDate(2026, 9, 1), QTime(0, 0));
    a.Lien = QStringLiteral("https://radio/ep12");
    a.Auteur = QStringLiteral("Anne");
    a.Categorie = QStringLiteral("News");
    a.Domaine = QStringLiteral("radio.example");
    a.Journaliste = QStringLiteral("Paul");
    a.GUID = QStringLiteral("0A1B2C3D-0000-4000-8000-000000000012");
    a.FichierImage = QStringLiteral("C:\\Images\\ep12.png");
    a.LienImage = QStringLiteral("https://radio/ep12.png");
    a.TypeFichierXML = 1;
    a.FichierXML = QStringLiteral("C:\\Podcast\\flux.xml");
    a.TypeSon = 2;
    a.Frequence = 44100;
    a.BitRate = 5;
    a.CorrectionBed = true;
    a.ValeurCorrectionBed = -6;
    a.NomFichierFTP = QStringLiteral("ep12.mp3");
    a.LibelleMorceau = QStringLiteral("Été indien");
    a.TitreExport = QStringLiteral("Ete indien");
    a.IdPreSignature = QStringLiteral("JIN00001");
    a.LibellePreSignature = QStringLiteral("Jingle du matin");
    a.IdPostSignature = QStringLiteral("JIN00002");
    a.LibellePostSignature = QStringLiteral("Jingle du soir");
    a.IdBed = QStringLiteral("00000004");
    a.LibelleBed = QStringLiteral("Über alles");
    a.FichierGenere = QStringLiteral("C:\\Podcast\\ep12.mp3");
    a.Description = QStringLiteral("Une description");
    a.Resume = QStringLiteral("Un résumé");
    a.MotsCles = QStringLiteral("rentrée,école");
    a.Explicit = true;
    a.NoItem = 12;
    a.TypeFichier = 4;
    a.NomFichier = QStringLiteral("ep12");
    ecrire(21);

    sponsor("00000002");
    ecrire(23);
    classer(QStringLiteral("00000001"), QStringLiteral("  Pop     "));
    vl::grids::StructureDataDetailPromo.SongId = QStringLiteral("00000001");
    ecrire(25);

    // The publication date is written in the workstation's locale: checked apart.
    const QString date = QLocale::system().toString(QDate(2026, 9, 1), QLocale::ShortFormat);
    EXPECT_EQ(cellule(21, 12), date);
    grille(21).SetText(12, 1, QStringLiteral("<short date>"));
    const QString texte = QStringLiteral("[21]\n") + ligne(21) + QStringLiteral("[23]\n") + ligne(23) +
                          QStringLiteral("[25]\n") + ligne(25);
    EXPECT_TRUE(vl::test::matchesGolden(QStringLiteral("music/lignes-detail.txt"), texte));
    EXPECT_TRUE(reportedErrors().isEmpty()) << reportedErrors().join('\n').toStdString();
}

// The episode's flags and its publication, which shows only once published.
TEST_F(LigneDetail, EpisodeFlagsAndPublication)
{
    struct Cas {
        bool publie, explicite, bloque;
        const char *c7, *c8, *c9, *c41, *c42;
    } const cas[] = {
        {false, true, false, "0", "", "", "1", "0"},
        {true, false, true, "1", "02/09/2026", "07:30:00", "0", "1"},
    };
    for (const Cas& c : cas) {
        auto& a = vl::grids::StructureDataDetailArticle;
        a.Publie = c.publie;
        a.DatePublie = QDateTime(QDate(2026, 9, 2), QTime(7, 30));
        a.HeurePublie = QStringLiteral("07:30:00");
        a.Explicit = c.explicite;
        a.Block = c.bloque;
        ecrire(21);
        EXPECT_EQ(cellule(21, 7), QString::fromLatin1(c.c7)) << c.publie;
        EXPECT_EQ(cellule(21, 8), QString::fromLatin1(c.c8)) << c.publie;
        EXPECT_EQ(cellule(21, 9), QString::fromLatin1(c.c9)) << c.publie;
        EXPECT_EQ(cellule(21, 41), QString::fromLatin1(c.c41)) << c.publie;
        EXPECT_EQ(cellule(21, 42), QString::fromLatin1(c.c42)) << c.publie;
    }
    // The publication date carries its time unless it is midnight; a date never set is empty.
    const QLocale locale = QLocale::system();
    const QString jour = locale.toString(QDate(2026, 9, 1), QLocale::ShortFormat);
    for (const auto& [d, attendu] :
         {std::pair{QDateTime(QDate(2026, 9, 1), QTime(0, 0)), jour},
          std::pair{QDateTime(QDate(2026, 9, 1), QTime(18, 5, 9)), jour + QStringLiteral(" 18:05:09")},
          std::pair{QDateTime(), QString()}}) {
        vl::grids::StructureDataDetailArticle.DatePublication = d;
        ecrire(21);
        EXPECT_EQ(cellule(21, 12), attendu) << attendu.toStdString();
    }
}

// The song's cells of a sponsor period and of an auto-promotion entry: title and complement,
// duration, artists, category or classification; a song that no longer exists leaves them as
// they were and reports nothing.
TEST_F(LigneDetail, TheSongCellsOfSponsorAndPromotionRows)
{
    struct Cas {
        const char* song;
        const char *titre, *complement, *duree, *artistes, *derniere;
    } const cas[] = {
        // two artists, a title complement
        {"00000002", "Hello", "Radio Edit", "3.00", "Les Matinaux + Ça && Là", "Pop"},
        // one artist, no complement: the title twice
        {"00000003", "Hello", "Hello", "3.01", "Les Matinaux", "Rock"},
        // a zero duration
        {"00000006", "Zéro défaut", "Zéro défaut", "0.00", "Céline Martin", "Pop"},
        // gone: the kept texts stay
        {"00000099", "kept", "kept", "kept", "kept", "kept"},
    };
    for (const Cas& c : cas) {
        for (int col = 5; col <= 9; ++col)
            grille(23).SetText(col, 1, QStringLiteral("kept"));
        for (int col = 3; col <= 7; ++col)
            grille(25).SetText(col, 1, QStringLiteral("kept"));
        sponsor(c.song);
        ecrire(23);
        const QStringList sponsorise = {cellule(23, 1), cellule(23, 2), cellule(23, 3), cellule(23, 4),
                                        cellule(23, 5), cellule(23, 6), cellule(23, 7), cellule(23, 8),
                                        cellule(23, 9), cellule(23, 10)};
        EXPECT_EQ(sponsorise, (QStringList{"SP001", "00003", "2026-03-01", "2026-03-31",
                                           QString::fromUtf8(c.titre), QString::fromUtf8(c.complement),
                                           QString::fromUtf8(c.duree), QString::fromUtf8(c.artistes),
                                           QString::fromUtf8(c.derniere), QString::fromLatin1(c.song)}))
            << c.song;
        vl::grids::StructureDataDetailPromo.SongId = QString::fromLatin1(c.song);
        ecrire(25);
        const QStringList promo = {cellule(25, 1), cellule(25, 3), cellule(25, 4),
                                   cellule(25, 5), cellule(25, 6), cellule(25, 7)};
        // The fixture's songs carry no classification.
        const bool existe = QByteArray(c.song) != "00000099";
        EXPECT_EQ(promo,
                  (QStringList{QString::fromLatin1(c.song), QString::fromUtf8(c.titre),
                               QString::fromUtf8(c.complement), QString::fromUtf8(c.duree),
                               QString::fromUtf8(c.artistes), existe ? QString() : QStringLiteral("kept")}))
            << c.song;
        EXPECT_EQ(cellule(25, 2), QString()) << c.song;
        // A title without complement spans both title cells.
        const bool fusion = QByteArray(c.titre) == c.complement;
        EXPECT_EQ(grille(23).IsMergedLeft(6, 1), fusion) << c.song;
        EXPECT_EQ(grille(25).IsMergedLeft(4, 1), fusion) << c.song;
    }
    EXPECT_TRUE(reportedErrors().isEmpty()) << reportedErrors().join('\n').toStdString();
}

// Tabs without detail rows write nothing; a quitting program still writes the row; a status
// other than "not found" is reported as a database error and leaves the song cells alone.
TEST_F(LigneDetail, BadInput)
{
    sponsor("00000002");
    vl::grids::StructureDataDetailPromo.SongId = QStringLiteral("00000002");
    for (int16_t tab : {-1, 0, 20, 22, 24, 26, 99}) {
        AfficherDataDansGrilleDetail(0, 1, tab, 1);
        for (int16_t t : {21, 23, 25})
            EXPECT_EQ(cellule(t, 1), QString()) << tab;
    }
    EXPECT_TRUE(reportedErrors().isEmpty()) << reportedErrors().join('\n').toStdString();

    PbBQuitter = true;
    ecrire(25);
    EXPECT_EQ(cellule(25, 3), QStringLiteral("Hello"));
    PbBQuitter = false;

    // The song read keeps failing: the database layer's report, then the row writer's.
    installeAppelMoteur([](int16_t op, void* bloc, void* donnees, int32_t* lg, void* cle, int16_t lgCle,
                           int16_t noCle) -> int16_t {
        if (op == 5)
            return 2;
        return vl::recordengine::BTRCALL(op, bloc, donnees, lg, cle, lgCle, noCle);
    });
    user_.expectMsgBox(QStringLiteral("Zerex22"), ia::vbIgnore);
    user_.expectMsgBox(QStringLiteral("Zerex22"), ia::vbIgnore);
    grille(23).SetText(5, 1, QStringLiteral("kept"));
    ecrire(23);
    EXPECT_EQ(cellule(23, 1), QStringLiteral("SP001"));
    EXPECT_EQ(cellule(23, 5), QStringLiteral("kept"));
    EXPECT_EQ(user_.pending(), 0);
}

} // namespace
