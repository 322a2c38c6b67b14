// Broadcast histories by day and hour, the sound-version lists they count with, and the
// pictures of an artist's songs.
#include "MusiqueTestSupport.h"

#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Trace.h"
#include "core/forms/Frm_MainBis.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/ReglagesTableur.h"
#include "music/Lib_Library_Historique.h"
#include "music/Lib_Musique_Detail.h"
#include "music/Lib_Musique_Selection.h"
#include "settings/FrmSetup.h"

#include <QProcess>

using namespace vl::core;
using vl::spread::Spread;
namespace ia = vl::interaction;

namespace vl::test {

namespace {

struct Diffusion {
    int annee, mois, jour, heure, minute, seconde;
};

QByteArray tampons(const std::vector<Diffusion>& d)
{
    QByteArray b;
    for (const Diffusion& x : d)
        for (int v : {x.annee - 2000, x.mois, x.jour, x.heure, x.minute, x.seconde})
            b.append(char(v + 32));
    return b;
}

} // namespace

class Historique : public Musique {
protected:
    void SetUp() override
    {
        Musique::SetUp();
        vl::grids::InitGeneralTableurMusique_Historique(0);
        vl::grids::InitGeneralTableurMusique_Historique(1);
        versionsAvant_ = vl::grids::reglagesLook().CheckVersionSon0;
    }
    // The look's settings outlive a test.
    void TearDown() override
    {
        vl::grids::reglagesLook().CheckVersionSon0 = versionsAvant_;
        Musique::TearDown();
    }
    int16_t versionsAvant_ = 0;

    template <int F> static int16_t inserer(int16_t station, const typename RecordOfFile<F>::type& r)
    {
        Current<F>() = r;
        QString cle;
        return AppelBase(0, station, F, 2, 0, cle, QStringLiteral("Test"));
    }
    // A history record; Compte past the stamps given reads blanks.
    static void historique(const char* code, const char* lettre, const std::vector<Diffusion>& d,
                           int compte = -1)
    {
        RecordHistoDiffusion h;
        h.kind() = "M";
        h.code() = QString::fromLatin1(code);
        h.displayFlag() = QString::fromLatin1(lettre);
        h.stampCount() = static_cast<int16_t>(compte < 0 ? int(d.size()) : compte);
        h.history().setBytes(tampons(d).leftJustified(4032, ' '));
        ASSERT_EQ(inserer<47>(1, h), 0);
    }
    static void renseignement(const char* owner, const char* genre, const QString& texte)
    {
        RecordRenseignement r;
        r.owner() = QString::fromLatin1(owner);
        r.kind() = QString::fromLatin1(genre);
        r.text() = texte;
        ASSERT_EQ(inserer<32>(1, r), 0);
    }
    static void entree(const char* valeur, const char* code)
    {
        RecordCleMorceau k;
        k.attributeKind() = "ARTIS";
        k.attributeValue() = QString::fromLatin1(valeur);
        k.songCode() = QString::fromLatin1(code);
        k.title() = QString::fromLatin1(code);
        ASSERT_EQ(inserer<29>(1, k), 0);
    }
    static Spread& grille(int type)
    {
        return vl::grids::Grilles::instance().fpSpreadMusMorceauHistorique(type);
    }
    // The cells that hold a count, as "row:column=text".
    static QStringList comptes(int type)
    {
        Spread& g = grille(type);
        QStringList l;
        for (int r = 1; r <= g.MaxRows(); ++r)
            for (int c = 1; c <= 24; ++c)
                if (!g.GetText(c, r).isEmpty())
                    l << QStringLiteral("%1:%2=%3").arg(r).arg(c).arg(g.GetText(c, r));
        return l;
    }
    static vl::spread::HAlign alignement(int type, int col, int row)
    {
        Spread& g = grille(type);
        g.setCol(col);
        g.setRow(row);
        return g.TypeHAlign();
    }
    static void versions(bool oui) { vl::grids::reglagesLook().CheckVersionSon0 = oui ? 1 : 0; }
    static void afficher(int type, const char* id, int heure = 9)
    {
        vl::music::AfficherHistorique(0, 1, 1, int16_t(type), QString::fromLatin1(id), QString(),
                                      vl::clock::Now(), int16_t(heure));
    }
};

// Today is 16 December 2026 and nothing is scheduled: row 1 is the 18th, row 3 today.
TEST_F(Historique, TheSongGridCountsEachHourOnceForAMusicSongWithItsVersions)
{
    versions(true);
    renseignement("00000901", "05", QStringLiteral("00000902") + QStringLiteral("00000901"));
    historique("00000901", " ",
               {{2026, 12, 15, 10, 5, 0},
                {2026, 12, 15, 10, 25, 0},
                {2026, 12, 15, 11, 0, 0},
                {2026, 12, 15, 11, 14, 59}, // 899 s after the one before: not counted
                {2026, 12, 14, 12, 41, 0},
                {2025, 12, 8, 8, 0, 0},   // before the last row
                {2026, 12, 20, 8, 0, 0}}, // after the first row
               9);                        // two stamps past the block's end
    historique("00000902", " ", {{2026, 12, 16, 9, 30, 0}});
    afficher(0, "00000901");
    Spread& g = grille(0);
    EXPECT_EQ(g.SheetName(), QStringLiteral("Morceau: 00000901"));
    EXPECT_EQ(g.GetText(vl::spread::SpreadHeader + 1, 1), QStringLiteral("18/12"));
    EXPECT_EQ(g.GetText(vl::spread::SpreadHeader + 1, 3), QStringLiteral("16/12"));
    EXPECT_EQ(comptes(0), (QStringList{"3:10=1", "4:11=1", "4:12=1", "5:13=1"}));
    // Totals per day, per hour and overall.
    EXPECT_EQ(g.GetText(25, 4), QStringLiteral("2"));
    EXPECT_EQ(g.GetText(25, 1), QString());
    EXPECT_EQ(g.GetText(11, vl::spread::SpreadHeader + 1), QStringLiteral("1"));
    EXPECT_EQ(g.GetText(1, vl::spread::SpreadHeader + 1), QString());
    EXPECT_EQ(g.GetText(25, vl::spread::SpreadHeader + 1), QStringLiteral("4"));
    // The second broadcast of 10h at minute 25 centres the 1; minute 41 aligns it right.
    EXPECT_EQ(alignement(0, 11, 4), vl::spread::HAlign::Center);
    EXPECT_EQ(alignement(0, 12, 4), vl::spread::HAlign::Left);
    EXPECT_EQ(alignement(0, 13, 5), vl::spread::HAlign::Right);
    // The marked hour that has a broadcast takes the count colour.
    EXPECT_EQ(g.CellBackColor(10, 3), vl::grids::RGB(220, 141, 141));
    // The master listing itself was tidied in the stored record.
    EXPECT_EQ(vl::music::PbSCodesVersionSon, QStringLiteral("00000901,00000902,"));
    EXPECT_EQ(vl::mainwindow::Frm_MainBis::instance().ListeVersionSonCodes(0).List(0),
              QStringLiteral("00000901,00000902,"));

    // Without versions, the marker stays and the empty days can be hidden.
    versions(false);
    auto& comportement = vl::settings::FrmSetup::instance().CheckComportement;
    ASSERT_TRUE(comportement);
    (*comportement)(2).setValue(1);
    afficher(0, "00000901");
    EXPECT_EQ(comptes(0), (QStringList{"4:11=1", "4:12=1", "5:13=1"}));
    EXPECT_EQ(g.CellBackColor(10, 3), vl::grids::RGB(244, 202, 121));
    g.setRow(3);
    EXPECT_TRUE(g.RowHidden());
    g.setRow(4);
    EXPECT_FALSE(g.RowHidden());
    EXPECT_TRUE(reportedErrors().empty());
}

TEST_F(Historique, OtherSoundsCountEveryBroadcastAndArtistsTheirMusicSongs)
{
    historique("JIN00901", "X",
               {{2026, 12, 16, 8, 0, 0}, {2026, 12, 16, 8, 20, 0}, {2026, 12, 16, 8, 40, 0}});
    historique("JIN00902", "S", {{2026, 12, 16, 7, 0, 0}, {2026, 12, 16, 7, 20, 7}});
    afficher(0, "JIN00901", -1);
    EXPECT_EQ(comptes(0), (QStringList{"3:9=3"}));
    EXPECT_EQ(alignement(0, 9, 3), vl::spread::HAlign::Center);
    // Letter "S": a stamp counts its second (0 adds nothing).
    afficher(0, "JIN00902", -1);
    EXPECT_EQ(comptes(0), (QStringList{"3:8=7"}));

    historique("00000901", " ", {{2026, 12, 16, 6, 0, 0}});
    historique("00000903", "M", {{2026, 12, 16, 6, 30, 0}, {2026, 12, 15, 6, 30, 0}});
    entree("A0100", "00000901");
    entree("A0100", "00000903");
    entree("A0100", "00000903");
    entree("A0100", "JIN00901");
    afficher(1, "A0100");
    EXPECT_EQ(grille(1).SheetName(), QStringLiteral("Artiste: A0100"));
    EXPECT_EQ(comptes(1), (QStringList{"3:7=1", "4:7=1"}));
    EXPECT_EQ(grille(1).GetText(25, vl::spread::SpreadHeader + 1), QStringLiteral("2"));

    // A blank code names the sheet and reads nothing; the counts stay.
    vl::music::AfficherHistorique(0, 1, 1, 1, QStringLiteral("     "), QStringLiteral("Vide"),
                                  vl::clock::Now(), 9);
    EXPECT_EQ(grille(1).SheetName(), QStringLiteral("Vide"));
    EXPECT_EQ(comptes(1), (QStringList{"3:7=1", "4:7=1"}));
    // While the program closes nothing happens.
    PbBFermetureEnCours = true;
    afficher(1, "ZZZZZ");
    PbBFermetureEnCours = false;
    EXPECT_EQ(grille(1).SheetName(), QStringLiteral("Vide"));
}

TEST_F(Historique, ScheduledDaysMoveTheFirstRow)
{
    RecordHistoEvenement e;
    e.date() = "20261226";
    ASSERT_EQ(inserer<35>(1, e), 0);
    historique("00000901", " ", {{2026, 12, 16, 10, 0, 0}});
    afficher(0, "00000901");
    EXPECT_EQ(grille(0).GetText(vl::spread::SpreadHeader + 1, 1), QStringLiteral("26/12"));
    EXPECT_EQ(comptes(0), (QStringList{"11:11=1"}));
}

// The version lists: blank records go, a master listing itself is mended, other owners
// than music songs are never met, the setting off touches nothing.
TEST_F(Historique, TheVersionListsAreRebuiltAndTidied)
{
    renseignement("00000901", "05", QStringLiteral("00000901        00000903"));
    renseignement("00000904", "03", QString());
    renseignement("00000905", "05", QStringLiteral("00000905"));
    renseignement("ARTA0100", "05", QString());
    auto& liste = vl::mainwindow::Frm_MainBis::instance().ListeVersionSonCodes(0);
    liste.AddItem(QStringLiteral("garde"));
    versions(false);
    vl::music::InitGeneralVersionSons(0, 1);
    EXPECT_EQ(liste.ListCount(), 1);
    versions(true);
    vl::music::InitGeneralVersionSons(0, 1);
    EXPECT_EQ(liste.ListCount(), 2);
    EXPECT_EQ(liste.List(0), QStringLiteral("00000901,00000903,"));
    EXPECT_EQ(liste.List(1), QStringLiteral("00000905,"));
    EXPECT_EQ(vl::music::PbSCodesVersionSon, QStringLiteral("00000901,00000903,00000905,"));
    const QString stockes =
        sqlite(QStringLiteral("ZEREA32.bt6"),
               QStringLiteral("select substr(cast(data as text), 1, 10) from rec order by 1"));
    EXPECT_FALSE(stockes.contains(QStringLiteral("0000090403")));
    EXPECT_TRUE(stockes.contains(QStringLiteral("ARTA010005")));
    // The self-listing master is now blank and goes at the next rebuild.
    vl::music::InitGeneralVersionSons(0, 1);
    EXPECT_EQ(liste.ListCount(), 1);
    EXPECT_FALSE(sqlite(QStringLiteral("ZEREA32.bt6"), QStringLiteral("select cast(data as text) from rec"))
                     .contains(QStringLiteral("0000090505")));
}

// The pictures of the artist's songs: JPEG files that ImageMagick wrote, an empty file, a
// text file and a missing one.
TEST_F(Historique, TheArtistSongPicturesComeFromTheirFiles)
{
    PbTBase[0].DossierImage = QStringLiteral("C:\\Velmora\\Image\\");
    vl::grids::InitGeneralTableurMusique_Detail(1, 1, 1, 0);
    Spread& d = vl::grids::Grilles::instance().fpSpreadMusiqueDetail(1);
    d.setSheet(1);
    const QStringList codes = {"00000901  ", "00000902", "00000903", "00000904", "00000905"};
    d.setMaxRows(int(codes.size()));
    for (int r = 1; r <= int(codes.size()); ++r) {
        d.SetText(1, r, codes[r - 1]);
        d.SetText(2, r, QStringLiteral("Titre %1").arg(r));
    }
    const auto fichier = [&](const char* code) {
        return vl::paths::toHost(QStringLiteral("C:\\Velmora\\Image\\Morceau\\") + QString::fromLatin1(code) +
                                 QStringLiteral(".jpg"));
    };
    QDir().mkpath(QFileInfo(fichier("x")).absolutePath());
    ASSERT_EQ(QProcess::execute(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("40x30"),
                                                            QStringLiteral("xc:red"), fichier("00000901")}),
              0);
    ASSERT_EQ(QProcess::execute(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("20x20"),
                                                            QStringLiteral("xc:blue"), fichier("00000902")}),
              0);
    QFile(fichier("00000903")).open(QIODevice::WriteOnly);
    QFile texte(fichier("00000904"));
    ASSERT_TRUE(texte.open(QIODevice::WriteOnly));
    texte.write("not a picture");
    texte.close();
    user_.expectMsgBox(QStringLiteral("Impossible d'afficher l'image correspondant au fichier:\r\n\r\n") +
                           QStringLiteral("C:\\Velmora\\Image\\Morceau\\00000904.jpg"),
                       ia::vbOK, {}, ia::vbExclamation);
    vl::music::SelectLigneMusMasterDetail_Artistes_ImageMorceaux();
    Spread& im = vl::grids::Grilles::instance().fpSpreadMusiqueArtiste();
    ASSERT_EQ(im.MaxRows(), 5);
    EXPECT_EQ(im.GetText(1, 1), QStringLiteral("00000901  "));
    struct Cas {
        int ligne;
        bool image;
        bool haute;
    };
    const double hauteurNormale = im.RowHeight(5);
    for (const Cas& c : std::vector<Cas>{
             {1, true, true}, {2, true, true}, {3, false, false}, {4, false, true}, {5, false, false}}) {
        im.setCol(4);
        im.setRow(c.ligne);
        EXPECT_EQ(!im.TypePictPicture().isNull(), c.image) << c.ligne;
        EXPECT_EQ(im.RowHeight(c.ligne) == 100, c.haute) << c.ligne;
        EXPECT_EQ(im.CellBackColor(4, c.ligne), vl::spread::Color(0)) << c.ligne;
    }
    EXPECT_NE(hauteurNormale, 100);
    im.setRow(1);
    EXPECT_EQ(im.TypePictPicture().size(), QSize(40, 30));
    // During the artist batch the invalid picture is only traced.
    vl::music::PbBBatchArtisteEnCours = true;
    vl::music::SelectLigneMusMasterDetail_Artistes_ImageMorceaux();
    vl::music::PbBBatchArtisteEnCours = false;
}

} // namespace vl::test

namespace vl::test {

TEST(DateAffichee, ATextThatNamesNoDayGivesTheDefault)
{
    const QDateTime defaut(QDate(1899, 12, 30), QTime(0, 0));
    struct Cas {
        const char* texte;
        QDateTime attendu;
    };
    for (const Cas& c :
         std::vector<Cas>{{"25/12/2026", QDateTime(QDate(2026, 12, 25), QTime(0, 0))},
                          {"2026-12-25 10:30:00", QDateTime(QDate(2026, 12, 25), QTime(10, 30))},
                          {"31/02/2026", defaut},
                          {"", defaut},
                          {"demain", defaut}})
        EXPECT_EQ(vl::music::DateAffichee2Date(QString::fromLatin1(c.texte), defaut), c.attendu) << c.texte;
}

} // namespace vl::test
