// The detail panes under the music lists: the songs of the selected record, the artist's
// index repair and figures, the sound sheet, the row chosen in a detail grid and the
// detail records of sponsors, podcast shows and auto-promotions.
#include "MusiqueTestSupport.h"

#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/forms/Frm_MainBis.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/StructuresData.h"
#include "music/Lib_Musique_Detail.h"
#include "music/Lib_Musique_Selection.h"
#include "platform/recordengine/RecordEngine.h"
#include "settings/FrmSetup.h"
#include "sound/preecoute/Lib_PreEcoute.h"

#include <QElapsedTimer>

using namespace vl::core;
using vl::spread::Spread;
namespace ia = vl::interaction;

namespace vl::test {

// A song of the test's own, with what the detail lists show of it.
struct Chanson {
    const char* code;
    const char* titre;
    const char* artiste;
    const char* artiste2 = "";
    int secondes = 205;
    const char* album = "";
    const char* lot = "";
    const char* exclusion = "";
    const char* sonorite = "";
    const char* libre1 = "";
    const char* version = "";
    const char* categorie = "00001";
};

class DetailMusique : public Musique {
protected:
    void SetUp() override
    {
        Musique::SetUp();
        for (int16_t t = 1; t <= 25; ++t)
            vl::grids::InitGeneralTableurMusique_Detail(t, 1, 1, 0);
        vl::grids::InitGeneralTableur(1, 0);
    }

    template <int F> static int16_t inserer(int16_t station, const typename RecordOfFile<F>::type& r)
    {
        Current<F>() = r;
        QString cle;
        return AppelBase(0, station, F, 2, 0, cle, QStringLiteral("Test"));
    }
    static void chanson(const Chanson& c, int16_t station = 1)
    {
        RecordMorceau m;
        m.code() = QString::fromLatin1(c.code);
        m.title() = QString::fromUtf8(c.titre);
        m.artistCodes()[0] = QString::fromLatin1(c.artiste);
        m.artistCodes()[1] = QString::fromLatin1(c.artiste2);
        m.durationHigh().setDigits(c.secondes / 10000);
        m.durationLow().setDigits(c.secondes % 10000);
        m.albumCode() = QString::fromLatin1(c.album);
        m.lotCode() = QString::fromLatin1(c.lot);
        m.exclusionCode() = QString::fromLatin1(c.exclusion);
        m.sonorityCode() = QString::fromLatin1(c.sonorite);
        m.freeList1Value() = QString::fromLatin1(c.libre1);
        m.versionLabel() = QString::fromLatin1(c.version);
        m.categoryCode() = QString::fromLatin1(c.categorie);
        m.musicQuota() = "O";
        ASSERT_EQ(inserer<22>(station, m), 0);
    }
    static void entree(const char* genre, const char* valeur, const char* code, const char* titre,
                       int16_t station = 1)
    {
        RecordCleMorceau k;
        k.attributeKind() = QString::fromLatin1(genre);
        k.attributeValue() = QString::fromLatin1(valeur);
        k.songCode() = QString::fromLatin1(code);
        k.title() = QString::fromUtf8(titre);
        ASSERT_EQ(inserer<29>(station, k), 0);
    }
    static void artiste(const char* code, const char* nom, std::vector<const char*> groupes = {},
                        int16_t station = 1)
    {
        RecordArtiste a;
        a.code() = QString::fromLatin1(code);
        a.name() = QString::fromLatin1(nom);
        for (size_t i = 0; i < groupes.size(); ++i)
            a.groups()[int(i)] = QString::fromLatin1(groupes[i]);
        ASSERT_EQ(inserer<20>(station, a), 0);
    }
    // The index entries of a song, all kinds.
    static int entreesDe(const QString& code)
    {
        int n = 0;
        KeyRangeWalk w(0, 1, 29, 2, QStringLiteral("Test"));
        w.setBornes(code, code);
        w.parcourir([&](const QString&) {
            ++n;
            return true;
        });
        return n;
    }
    static Spread& detail(int16_t t) { return vl::grids::Grilles::instance().fpSpreadMusiqueDetail(t); }
    static QStringList colonneDetail(int16_t t, int col, int feuille = 1)
    {
        Spread& g = detail(t);
        g.setSheet(feuille);
        QStringList l;
        for (int r = 1; r <= g.MaxRows(); ++r)
            l << g.GetText(col, r);
        return l;
    }
    static void remplir(int16_t t, const QString& genre, const QString& code)
    {
        vl::music::SelectLigneMusMasterDetail_ACSHEGSVFCNALDFACILD(0, 1, t, genre, code);
    }
    static vl::ui::DataList& double_() { return vl::mainwindow::Frm_MainBis::instance().ListeDoubleClick; }

    // Songs of artist A0100 and group G0900: two indexed songs (one indexed twice), a
    // song whose main artist is A0100 without entry, one that names it second, and
    // the entries of a song that is gone.
    void bibliothequeArtiste()
    {
        artiste("A0100", "Anna", {"G0900"});
        artiste("A0101", "Bruno", {"G0800", "", "G0900"});
        artiste("A0102", "Carla", {"G0800", "G0900"});
        chanson({"00000901", "Alpha", "A0100", "", 205, "AL900", "", "X0900", "S9", "F1   F9"});
        chanson({"00000902", "Beta", "A0100", "", 3600, "AL900", "LT900", "", "", "", "Live"});
        chanson({"00000903", "Gamma", "A0102", "A0100", 59, "", "LT900", "X0900", "S9", "F9"});
        entree("ARTIS", "A0100", "00000901", "Alpha");
        entree("ARTIS", "A0100", "00000901", "Alpha");
        entree("ARTIS", "A0100", "00000903", "Gamma");
        entree("ARTIS", "A0100", "00000999", "Delta");
        entree("BANKS", "B0900", "00000999", "Delta");
        entree("ARTIS", "A0101", "00000903", "Gamma");
        entree("ARTIS", "A0102", "00000903", "Gamma");
        entree("SONOR", "S9   ", "00000901", "Alpha");
        entree("SONOR", "S9   ", "00000903", "Gamma");
        entree("SONOR", "S9   ", "00000902", "Beta");
        entree("LIB01", "F9   ", "00000901", "Alpha");
        entree("LIB01", "F9   ", "00000903", "Gamma");
    }
    // The artist row of the artist list, as the search wrote it.
    static void ligneArtiste(const char* code, const char* nb, const char* total)
    {
        Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(1);
        g.setSheet(1);
        g.setMaxRows(1);
        g.SetText(1, 1, QString::fromLatin1(code));
        g.SetText(5, 1, QString::fromLatin1(nb));
        g.SetText(9, 1, QString::fromLatin1(total));
    }
    static QString question(const char* code)
    {
        return QStringLiteral("Le morceau '") + QString::fromLatin1(code) +
               QStringLiteral("' n'existe plus dans la base, voulez-vous nettoyer ses données de la base ?");
    }
};

// Each walk lists the songs its record owns, in its own order, each once.
TEST_F(DetailMusique, EachWalkListsTheSongsOfTheSelectedRecord)
{
    bibliothequeArtiste();
    struct Cas {
        int16_t tab;
        const char* genre;
        const char* code;
        QStringList codes;
        const char* tag;
    };
    const std::vector<Cas> cas = {
        {5, "EXCLU", "X0900", {"00000901", "00000903"}, "EXCLUX0900"},
        // A song shared by two artists of the group comes once; Bruno's third slot is
        // behind a blank one and is not looked at.
        {6, "GROUP", "G0900", {"00000901", "00000903"}, "GROUPG0900"},
        // The entry of Beta names S9, its field no longer does.
        {7, "SONOR", "S9", {"00000901", "00000903"}, "SONORS9"},
        {9, "LIB01", "F9   ", {"00000901", "00000903"}, "LIB01F9   "},
        {12, "ALBUM", "AL900", {"00000901", "00000902"}, "ALBUMAL900"},
        {13, "PAQUE", "LT900", {"00000902", "00000903"}, "PAQUELT900"},
        {13, "PAQUE", "LT999", {}, "PAQUELT999"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.genre) + " " + c.code);
        remplir(c.tab, QString::fromLatin1(c.genre), QString::fromLatin1(c.code));
        EXPECT_EQ(colonneDetail(c.tab, 1), c.codes);
        // The sound sheet follows the song sheet row for row.
        EXPECT_EQ(colonneDetail(c.tab, 1, 2), c.codes);
        EXPECT_EQ(double_().Tag(), QString::fromLatin1(c.tag));
        EXPECT_EQ(double_().ListCount(), c.codes.size());
    }
    // A full row: titles, version, duration, artists, category and quota.
    remplir(12, QStringLiteral("ALBUM"), QStringLiteral("AL900"));
    EXPECT_EQ(colonneDetail(12, 2), (QStringList{"Alpha", "Beta"}));
    EXPECT_EQ(colonneDetail(12, 3), (QStringList{"Alpha", "Live"}));
    EXPECT_EQ(colonneDetail(12, 4), (QStringList{"  3.25", " 60.00"}));
    EXPECT_EQ(colonneDetail(12, 5), (QStringList{"Anna", "Anna"}));
    EXPECT_EQ(colonneDetail(12, 7), (QStringList{"Français", "Français"}));
    // The hidden list: the stored 40-character title, then the code.
    EXPECT_TRUE(double_().List(0).endsWith(QStringLiteral("00000901")));
    EXPECT_EQ(double_().List(0).size(), 48);
    // A blank code keeps the rows and empties the hidden list; tabs without a song list
    // leave their grid alone.
    remplir(12, QStringLiteral("ALBUM"), QStringLiteral("     "));
    EXPECT_EQ(colonneDetail(12, 1), (QStringList{"00000901", "00000902"}));
    EXPECT_EQ(double_().ListCount(), 0);
    EXPECT_TRUE(reportedErrors().empty());
}

// The artist's songs through the index: the entries of a song that is gone are cleaned on
// Yes, the walk takes up after them, a song indexed twice is listed once, and the song
// the index missed gets its entry and comes last.
TEST_F(DetailMusique, TheArtistPaneCleansRepairsAndCountsTheIndex)
{
    bibliothequeArtiste();
    ligneArtiste("A0100", "7", "1");
    user_.expectMsgBox(question("00000999"), ia::vbYes, {}, ia::vbYesNo | ia::vbQuestion);
    remplir(1, QStringLiteral("ARTIS"), QStringLiteral("A0100"));
    EXPECT_EQ(colonneDetail(1, 1), (QStringList{"00000901", "00000903", "00000902"}));
    EXPECT_EQ(entreesDe(QStringLiteral("00000999")), 0);
    // Its sonority entry and the new artist entry.
    EXPECT_EQ(entreesDe(QStringLiteral("00000902")), 2);
    // Figures: three songs of 205, 59 and 3600 seconds, in the row and the record.
    Spread& liste = vl::grids::Grilles::instance().fpSpreadMusique(1);
    EXPECT_EQ(liste.GetText(5, 1), QStringLiteral("3"));
    EXPECT_EQ(liste.GetText(9, 1), QStringLiteral("3864"));
    EXPECT_EQ(liste.GetText(8, 1), QStringLiteral("0"));
    EXPECT_EQ(vl::grids::PbTArtisteSelectionne.NbMorceaux, 3);
    QString cle = QStringLiteral("A0100");
    ASSERT_EQ(AppelBase(0, 1, 20, 5, 0, cle, QStringLiteral("Test")), 0);
    EXPECT_EQ(Current<20>().detailCount(), QStringLiteral("0003"));
    EXPECT_EQ(Current<20>().detailTotal(), QStringLiteral("00003864"));
    EXPECT_EQ(Current<20>().hasCount(), QStringLiteral("O"));

    // Again: every song now through the index, in title order, no question, nothing written.
    const QString versionAvant =
        sqlite(QStringLiteral("ZEREA20.bt6"), QStringLiteral("select version from rec"));
    remplir(1, QStringLiteral("ARTIS"), QStringLiteral("A0100"));
    EXPECT_EQ(colonneDetail(1, 1), (QStringList{"00000901", "00000902", "00000903"}));
    EXPECT_EQ(entreesDe(QStringLiteral("00000902")), 2);
    EXPECT_EQ(sqlite(QStringLiteral("ZEREA20.bt6"), QStringLiteral("select version from rec")), versionAvant);
}

TEST_F(DetailMusique, AnArtistWithoutSongsShowsNoneAndNoAnswerKeepsTheEntries)
{
    bibliothequeArtiste();
    artiste("A0200", "Zed");
    entree("ARTIS", "A0200", "00000998", "Gone");
    ligneArtiste("A0200", "4", "900");
    user_.expectMsgBox(question("00000998"), ia::vbNo);
    remplir(1, QStringLiteral("ARTIS"), QStringLiteral("A0200"));
    EXPECT_EQ(colonneDetail(1, 1), QStringList());
    EXPECT_EQ(entreesDe(QStringLiteral("00000998")), 1);
    Spread& liste = vl::grids::Grilles::instance().fpSpreadMusique(1);
    EXPECT_EQ(
        (QStringList{liste.GetText(5, 1), liste.GetText(6, 1), liste.GetText(9, 1), liste.GetText(8, 1)}),
        (QStringList{"0", "", "", "1"}));
    QString cle = QStringLiteral("A0200");
    ASSERT_EQ(AppelBase(0, 1, 20, 5, 0, cle, QStringLiteral("Test")), 0);
    EXPECT_EQ(
        (QStringList{Current<20>().hasCount(), Current<20>().detailCount(), Current<20>().detailTotal()}),
        (QStringList{"N", "0000", "00000000"}));
}

TEST_F(DetailMusique, StoredCountsSaturateAtTheirWidth)
{
    struct Cas {
        int64_t valeur;
        int chiffres;
        int64_t attendu;
    };
    for (const Cas& c : std::vector<Cas>{{9999, 4, 9999},
                                         {10000, 4, 9999},
                                         {123456, 4, 9999},
                                         {0, 4, 0},
                                         {100000000, 8, 99999999},
                                         {-5, 4, 0}})
        EXPECT_EQ(vl::music::SatureChiffres(c.valeur, c.chiffres), c.attendu) << c.valeur;
}

// The sound sheet with and without the sound data, and the pre-listening of a detail row.
TEST_F(DetailMusique, TheSoundSheetAndThePreListeningOfADetailRow)
{
    bibliothequeArtiste();
    RecordMagnetophone s;
    s.soundCode() = "00000901";
    s.durationMs() = 205000;
    ASSERT_EQ(inserer<26>(1, s), 0);
    vl::menus::PbBAfficherDataSons = false;
    remplir(12, QStringLiteral("ALBUM"), QStringLiteral("AL900"));
    EXPECT_EQ(colonneDetail(12, 5, 2), (QStringList{"0", "0"}));
    EXPECT_EQ(colonneDetail(12, 8, 2), (QStringList{"", ""}));
    EXPECT_EQ(colonneDetail(12, 4, 2), (QStringList{"  3.25", " 60.00"}));

    vl::menus::PbBAfficherDataSons = true;
    remplir(12, QStringLiteral("ALBUM"), QStringLiteral("AL900"));
    EXPECT_EQ(colonneDetail(12, 5, 2), (QStringList{"205000", "0"}));
    const QString fichier = colonneDetail(12, 8, 2)[0];
    EXPECT_TRUE(fichier.endsWith(QStringLiteral("00000901.s48"))) << fichier.toStdString();
    EXPECT_EQ(colonneDetail(12, 8, 2)[1], QString());

    // Choosing a row on sheet 1: the song with a file goes to the pre-listening; the one
    // without leaves it as it was; a header row does nothing.
    auto& bis = vl::mainwindow::Frm_MainBis::instance();
    detail(12).setActiveSheet(1);
    vl::music::SelectLigneMusMasterDetail(12, 1);
    EXPECT_EQ(bis.LabelCodeMorceauPreEcoute.Caption(), QStringLiteral("00000901"));
    EXPECT_EQ(bis.LabelFichierSonPreEcoute.Caption(), fichier);
    EXPECT_EQ(vl::sound::PbLDureePreEcoute, 205000);
    vl::music::SelectLigneMusMasterDetail(12, 2);
    vl::music::SelectLigneMusMasterDetail(12, 0);
    vl::music::SelectLigneMusMasterDetail(3, 1);
    EXPECT_EQ(bis.LabelCodeMorceauPreEcoute.Caption(), QStringLiteral("00000901"));
    EXPECT_FALSE(vl::music::PbBPreEcouteARelancer);

    // Nothing playing: the change of song only loads it, whatever a previous stop left to
    // restart; here the row is chosen on the sound sheet itself.
    bis.LabelCodeMorceauPreEcoute.setCaption(QStringLiteral("00000777"));
    vl::music::PbBPreEcouteARelancer = true;
    vl::sound::PbLPositionPreEcoute = 1234;
    detail(12).setActiveSheet(2);
    vl::music::SelectLigneMusMasterDetail(12, 1);
    EXPECT_EQ(bis.LabelCodeMorceauPreEcoute.Caption(), QStringLiteral("00000901"));
    EXPECT_EQ(vl::sound::PbLPositionPreEcoute, 1234);
    EXPECT_FALSE(vl::music::PbBPreEcouteARelancer);
}

// A sound record that cannot be read is reported; its row keeps no sound data and the
// sheet goes on with the next song.
TEST_F(DetailMusique, AnUnreadableSoundRecordLeavesItsRowWithoutSoundData)
{
    bibliothequeArtiste();
    RecordMagnetophone s;
    s.soundCode() = "00000902";
    s.durationMs() = 3600000;
    ASSERT_EQ(inserer<26>(1, s), 0);
    vl::menus::PbBAfficherDataSons = true;
    int lectures = 0;
    installeAppelMoteur([&](int16_t op, void* bloc, void* donnees, int32_t* lg, void* cle, int16_t lgCle,
                            int16_t noCle) -> int16_t {
        // The first read of a sound record (150 bytes) fails with an I/O error.
        if (op == 5 && *lg == RecordMagnetophone::kLength && lectures++ == 0)
            return 2;
        return vl::recordengine::BTRCALL(op, bloc, donnees, lg, cle, lgCle, noCle);
    });
    // The database call reports the status, then the sound sheet reports it as its own.
    user_.expectMsgBox(QStringLiteral("Zerex26"), ia::vbIgnore);
    user_.expectMsgBox(QStringLiteral("Zerex26"), ia::vbIgnore);
    remplir(12, QStringLiteral("ALBUM"), QStringLiteral("AL900"));
    installeAppelMoteur({});
    EXPECT_EQ(colonneDetail(12, 5, 2), (QStringList{"0", "3600000"}));
    EXPECT_EQ(colonneDetail(12, 8, 2)[0], QString());
}

TEST_F(DetailMusique, ASponsorShowsItsPeriodsAndPurgesThoseOverAYearOld)
{
    bibliothequeArtiste();
    auto& divers = vl::settings::FrmSetup::instance().CheckMusDivers;
    ASSERT_TRUE(divers);
    // Today is 16 December 2026: the limit is 16 December 2025.
    struct Periode {
        const char* id;
        const char* debut;
        const char* fin;
        const char* morceau;
    };
    for (const Periode& p : std::vector<Periode>{{"00001", "20250101", "20251215", "00000901"},
                                                 {"00002", "20250601", "20251216", "00000902"},
                                                 {"00003", "20240101", "20241231", "00000777"},
                                                 {"00004", "20261201", "20270101", "00000903"}}) {
        RecordSponsor r;
        r.sponsorCode() = "S0900";
        r.detailId() = QString::fromLatin1(p.id);
        r.startDate() = QString::fromLatin1(p.debut);
        r.endDate() = QString::fromLatin1(p.fin);
        r.songCode() = QString::fromLatin1(p.morceau);
        ASSERT_EQ(inserer<36>(1, r), 0);
    }
    (*divers)(1).setValue(0);
    remplir(23, QStringLiteral("SPONS"), QStringLiteral("S0900"));
    EXPECT_EQ(colonneDetail(23, 2), (QStringList{"00003", "00001", "00002", "00004"}));
    EXPECT_EQ(colonneDetail(23, 5)[0], QStringLiteral("Titre: 00000777"));
    (*divers)(1).setValue(1);
    remplir(23, QStringLiteral("SPONS"), QStringLiteral("S0900"));
    EXPECT_EQ(colonneDetail(23, 2), (QStringList{"00002", "00004"}));
    EXPECT_EQ(colonneDetail(23, 3), (QStringList{"2025-06-01", "2026-12-01"}));
    EXPECT_EQ(colonneDetail(23, 6), (QStringList{"Live", "Gamma"}));
    EXPECT_EQ(sqlite(QStringLiteral("ZEREA36.bt6"), QStringLiteral("select count(*) from rec")),
              QStringLiteral("2"));
    // The first period is the current one.
    const auto& p = vl::grids::PbTSponsoringDetailSelectionne;
    EXPECT_EQ(p.IdDetail, QStringLiteral("00002"));
    EXPECT_EQ(p.DateDebut.date(), QDate(2025, 6, 1));
    EXPECT_EQ(p.SongId, QStringLiteral("00000902"));
    EXPECT_EQ(double_().Tag(), QStringLiteral("SPONSS0900"));
    EXPECT_EQ(double_().ListCount(), 2);
}

TEST_F(DetailMusique, AnAutoPromotionListsTheSongsOfItsCategoryByTitle)
{
    chanson({"00000911", "Zulu", "A0100", "", 100, "", "", "", "", "", "", "P9000"});
    chanson({"00000912", "Bravo", "A0100", "", 100, "", "", "", "", "", "", "P9000"});
    remplir(25, QStringLiteral("PROMO"), QStringLiteral("P9000"));
    EXPECT_EQ(colonneDetail(25, 1), (QStringList{"00000912", "00000911"}));
    EXPECT_EQ(vl::grids::PbTAutoPromoDetailSelectionne.SongId, QStringLiteral("00000912"));
    EXPECT_EQ(vl::grids::PbTAutoPromoDetailSelectionne.LibelleMorceau, QStringLiteral("Bravo"));
    remplir(25, QStringLiteral("PROMO"), QStringLiteral("     "));
    EXPECT_EQ(colonneDetail(25, 1), QStringList());
    EXPECT_EQ(vl::grids::PbTAutoPromoDetailSelectionne, vl::grids::DonneesDetailPromo{});
}

// The article cells: unknown rates and modes fall back, a flag is "1" only when stored "O",
// a deleted jingle is marked; the first article becomes the current one.
TEST_F(DetailMusique, APodcastShowListsItsArticles)
{
    bibliothequeArtiste();
    RecordPodcastArticle a;
    a.code() = "ART00001";
    a.showId() = "POD00900";
    a.orderNumber() = "00001";
    a.songCode() = "00000901";
    a.label() = "  Episode un  ";
    a.publicationMode() = "0";
    a.bitRate() = 100;
    a.sampleRate() = 22050;
    a.published() = "N";
    a.scheduledDate() = "20261201";
    a.preSignatureSongCode() = "00000777";
    a.postSignatureSongCode() = "00000903";
    a.localXmlFile() = "feed.txt";
    a.itemNumber() = 8224;
    a.groupingCode() = "  GROUPE-TRES-LONG-DE-VINGT-CINQ ";
    ASSERT_EQ(inserer<44>(1, a), 0);
    RecordPodcastArticle b = a;
    b.code() = "ART00002";
    b.orderNumber() = "00002";
    b.bitRate() = 192;
    b.sampleRate() = 48000;
    b.publicationMode() = "4";
    b.published() = "O";
    b.scheduledTime() = "093015";
    ASSERT_EQ(inserer<44>(1, b), 0);
    remplir(21, QString(), QStringLiteral("POD00900"));
    EXPECT_EQ(colonneDetail(21, 1), (QStringList{"ART00001", "ART00002"}));
    struct Cas {
        int col;
        QStringList attendu;
    };
    for (const Cas& c : std::vector<Cas>{{5, {"Episode un", "Episode un"}},
                                         {10, {"2", "4"}},
                                         {24, {"44100", "48000"}},
                                         {25, {"128", "192"}},
                                         {7, {"0", "1"}},
                                         {8, {"", "01/12/2026"}},
                                         {9, {"", "09:30:15"}},
                                         {22, {"", ""}},
                                         {23, {"1", "1"}},
                                         {29, {"Alpha", "Alpha"}},
                                         {31, {"??? 00000777", "??? 00000777"}},
                                         {32, {"", ""}},
                                         {34, {"Gamma", "Gamma"}},
                                         {43, {"0", "0"}}})
        EXPECT_EQ(colonneDetail(21, c.col), c.attendu) << "column " << c.col;
    const auto& art = vl::grids::PbTPodcastArticleSelectionne;
    EXPECT_EQ(art.Id, QStringLiteral("ART00001"));
    EXPECT_EQ(art.BitRate, 128);
    EXPECT_FALSE(art.Publie);
    EXPECT_EQ(art.CodeRegroupement, QStringLiteral("GROUPE-TRES-LONG-D  "));
    EXPECT_EQ(art.HeurePublie, QString());
    EXPECT_EQ(art.DatePublication, vl::clock::Now());
    // A grouping code longer than its 20 characters once trimmed is cut.
    detail(21).SetText(46, 2, QStringLiteral("  ABCDEFGHIJKLMNOPQRSTUVWXYZ "));
    vl::music::SelectLigneMusMasterDetail(21, 2);
    EXPECT_EQ(art.CodeRegroupement, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_TRUE(art.Publie);
    EXPECT_EQ(art.HeurePublie, QStringLiteral("09:30:15"));
    EXPECT_EQ(art.DatePublie.date(), QDate(2026, 12, 1));
}

// The fill reached from the background form's timer: a selection's request fills the pane
// at the next tick.
TEST_F(DetailMusique, APendingRequestIsFilledThroughTheHook)
{
    bibliothequeArtiste();
    vl::music::PbBDetailEnAttente = true;
    vl::music::PbIDetailNoTableur = 12;
    vl::music::PbSDetailType = QStringLiteral("ALBUM");
    vl::music::PbSDetailId = QStringLiteral("AL900");
    remplir(vl::music::PbIDetailNoTableur, vl::music::PbSDetailType, vl::music::PbSDetailId);
    EXPECT_EQ(colonneDetail(12, 1), (QStringList{"00000901", "00000902"}));
}

// The group pane over many artists and the artist pane over many songs stay well under a
// second; the figures are printed.
TEST_F(DetailMusique, LargePanesAreFilledQuickly)
{
    artiste("A9000", "Grand", {"G9000"});
    for (int i = 0; i < 2000; ++i) {
        const QByteArray code = QByteArray::number(20000 + i).rightJustified(8, '0');
        const QByteArray titre = "Titre " + QByteArray::number(i);
        chanson({code.constData(), titre.constData(), "A9000"});
        entree("ARTIS", "A9000", code.constData(), titre.constData());
    }
    for (int i = 0; i < 20000; ++i) {
        const QByteArray code =
            QByteArray(1, char('B' + i / 10000)) + QByteArray::number(i % 10000).rightJustified(4, '0');
        artiste(code.constData(), "Autre", {"G0001"});
    }
    user_.dontCheckAtEnd();
    QElapsedTimer t;
    t.start();
    remplir(1, QStringLiteral("ARTIS"), QStringLiteral("A9000"));
    const qint64 artisteMs = t.restart();
    remplir(6, QStringLiteral("GROUP"), QStringLiteral("G9000"));
    const qint64 groupeMs = t.elapsed();
    std::printf("artist pane of 2000 songs: %lld ms; group pane over 20000 artists: %lld ms\n",
                static_cast<long long>(artisteMs), static_cast<long long>(groupeMs));
    EXPECT_EQ(detail(1).MaxRows(), 2000);
    EXPECT_EQ(detail(6).MaxRows(), 2000);
    EXPECT_LT(artisteMs, 1000);
    EXPECT_LT(groupeMs, 1000);
}

} // namespace vl::test
