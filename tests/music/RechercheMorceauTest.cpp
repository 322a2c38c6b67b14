// The song search on the fixture library: the walks by title, code and nature, the list's
// filters, the repairs made on the way (read back by sqlite3), the sheets beside the rows,
// and the stop request.
#include "MusiqueTestSupport.h"

#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Trace.h"

#include <QSet>
#include <algorithm>

using namespace vl::core;
using vl::music::RechercheDansLaBase_01_Morceau;

namespace {

class RechercheMorceau : public vl::test::Musique {
protected:
    void TearDown() override
    {
        vl::menus::PbIFiltreNature = 0;
        Musique::TearDown();
    }
    // The sound-data record of the song that has none, so that it lists without a box.
    static void sonPour7()
    {
        RecordMagnetophone& r = Current<26>();
        r.clear();
        r.soundCode() = "00000007";
        r.durationMs() = 150000;
        inserer(26, 1, QStringLiteral("00000007"));
    }
    static QSet<QString> ensemble(const QStringList& l) { return {l.begin(), l.end()}; }
};

// What each walk gathers: begins-with by title in both cases of the code page, by code, the
// key's first 20 characters, contains by title, version or both, and by nature.
TEST_F(RechercheMorceau, EachWalkGathersTheSongsItShould)
{
    struct Cas {
        const char* nom;
        int16_t champ, mode;
        const char* texte;
        int16_t nature, sur;
        QStringList attendu; // in the order of the rows
    } const cas[] = {
        {"begins, small letters", 0, 0, "hello", 1, 0, {"00000002", "00000003", "00000008"}},
        {"begins, capitals", 0, 0, "HELLO", 1, 0, {"00000002", "00000003", "00000008"}},
        {"begins with an accented capital", 0, 0, "ét", 1, 0, {"00000001"}},
        {"begins with an accented small letter", 0, 0, "ZÉ", 1, 0, {"00000006"}},
        {"the plain letter finds no accented one", 0, 0, "e", 1, 0, {}},
        {"a byte above the capitals' ÿ", 0, 0, "über", 1, 0, {"00000004"}},
        {"20 characters of the title", 0, 0, "A long title that goes well", 1, 0, {"00000012", "00000011"}},
        {"by code", 1, 0, "jin", 0, 0, {"JIN00001", "JIN00002"}},
        {"by code, music only", 1, 0, "jin", 1, 0, {}},
        {"by code, 8 characters count", 1, 0, "JIN00001 and more", 0, 0, {"JIN00001"}},
        {"contains, music", 0, 1, "ELLO", 1, 0, {"00000002", "00000003", "00000008"}},
        {"contains, every nature", 0, 1, "hello", 0, 0, {"00000002", "00000003", "00000008"}},
        {"contains, jingles", 0, 1, "matin", 2, 0, {"JIN00001"}},
        {"contains on the version", 0, 1, "court", 2, 1, {"JIN00001"}},
        {"contains on title and version", 0, 1, "hellorad", 1, 2, {"00000002"}},
        {"begins on the version", 0, 0, "radio", 1, 1, {"00000002"}},
        {"a field choice of no part in a nature walk", 1, 1, "jingle", 2, 0, {"JIN00001", "JIN00002"}},
        // Bad input: a text of more than 40 characters, blanks only, a text no title holds.
        {"a text beyond 40 characters",
         0,
         0,
         "A long title that goes well beyond forty characters and more",
         1,
         0,
         {"00000012", "00000011"}},
        {"contains, beyond 40 characters",
         0,
         1,
         "A long title that goes well beyond forty characters",
         1,
         0,
         {}},
        {"blanks only", 0, 0, "   ", 1, 0, {}},
        {"contains blanks only", 0, 1, "   ", 1, 0, {}},
    };
    for (const Cas& c : cas) {
        vl::menus::PbIFiltreNature = c.nature;
        vl::menus::PbIRechercheSur = c.sur;
        rechercher(c.champ, c.mode, QString::fromUtf8(c.texte));
        EXPECT_EQ(codes(), c.attendu) << c.nom;
        // Every song of the work list gets its row, and the first row is asked for.
        if (!c.attendu.isEmpty()) {
            EXPECT_EQ(selections_.back(), vl::test::DemandeSelection(0, 1, -1, false, true)) << c.nom;
        }
        selections_.clear();
    }
    EXPECT_TRUE(reportedErrors().isEmpty()) << reportedErrors().join('\n').toStdString();
}

// The list's filters: nature, sound, a song off on the station, its category off on the
// station, and the sub-categories; every song of the work list stays in it.
TEST_F(RechercheMorceau, TheListsFiltersKeepWhatTheyShould)
{
    sonPour7();
    const QSet<QString> musique = {"00000001", "00000002", "00000003", "00000004", "00000005", "00000006",
                                   "00000007", "00000008", "00000009", "00000010", "00000011", "00000012"};
    const auto sauf = [&](std::initializer_list<const char*> l) {
        QSet<QString> s = musique;
        for (const char* c : l)
            s.remove(QString::fromLatin1(c));
        return s;
    };
    struct Cas {
        const char* nom;
        int16_t nature;
        bool station, categorie;
        std::vector<int> sousCategories;
        QSet<QString> attendu;
    } const cas[] = {
        {"every nature", 0, false, false, {}, musique + QSet<QString>{"JIN00001", "JIN00002"}},
        {"music", 1, false, false, {}, musique},
        {"jingles", 2, false, false, {}, {"JIN00001", "JIN00002"}},
        {"liners", 3, false, false, {}, {}},
        {"songs off on the station", 1, true, false, {}, sauf({"00000009"})},
        {"categories off on the station", 1, false, true, {}, sauf({"00000003"})},
        {"sub-category 3", 1, false, false, {3}, {"00000010"}},
        {"sub-categories 1 and 3", 1, false, false, {1, 3}, musique},
        {"sub-category 2", 1, false, false, {2}, {}},
    };
    for (const Cas& c : cas) {
        vl::menus::PbIFiltreNature = c.nature;
        vl::menus::PbBMasquerMorceauxStationNonActive = c.station;
        vl::menus::PbBMasquerMorceauxCategorieNonActive = c.categorie;
        for (int i = 1; i <= 9; ++i)
            menu("Mnu13FiltreSSCategorie", i)
                .setChecked(std::find(c.sousCategories.begin(), c.sousCategories.end(), i) !=
                            c.sousCategories.end());
        rechercher(0, 1, QString());
        EXPECT_EQ(ensemble(codes()), c.attendu) << c.nom;
        // The display filters leave the work list as the walk gathered it.
        if (c.nature == 1) {
            EXPECT_EQ(vl::mainwindow::Frm_MainBis::instance().ListeTriee.ListCount(), 12) << c.nom;
        }
    }
}

// "Sans Son" and "Avec Son" read the sound's records and its file; a song without
// sound-data record passes both, and "Sans Son" ticks every row for deletion.
TEST_F(RechercheMorceau, TheSoundFilterKeepsSongsWithOrWithoutSound)
{
    ecrire(QStringLiteral("C:\\Sons\\Musique\\00000001.s48"), QByteArray(6400, 'x'));
    vl::menus::PbIFiltreNature = 1;
    for (int filtre : {2, 1}) {
        vl::menus::PbIFiltreSon = static_cast<int16_t>(filtre);
        boiteIncoherente(QStringLiteral("00000007"), QStringLiteral("Sans enregistrement"));
        rechercher(0, 0, QString());
        const QStringList l = codes();
        EXPECT_TRUE(l.contains(QStringLiteral("00000007"))) << filtre;
        EXPECT_EQ(l.contains(QStringLiteral("00000001")), filtre == 2) << filtre;
        EXPECT_EQ(l.size(), filtre == 2 ? 2 : 11) << filtre;
        const QStringList suppr = colonne(21);
        EXPECT_EQ(suppr.count(QStringLiteral("1")), filtre == 1 ? l.size() : 0) << filtre;
    }
    vl::menus::PbIFiltreSon = 0;
}

// A song without stored duration gets the play length of its cue points on every station,
// as the sqlite3 tool reads the records back; the row shows it.
TEST_F(RechercheMorceau, AMissingDurationIsRepairedOnEveryStation)
{
    const QString avant = QStringLiteral("000000");
    const auto stocke = [&](const char* fichier) {
        return sqlite(QString::fromLatin1(fichier),
                      "select cast(substr(data,466,2)||substr(data,104,4) as text) from rec "
                      "where cast(substr(data,1,8) as text)='00000006'");
    };
    for (const char* f : {"ZEREA22.bt6", "ZEREB22.bt6", "ZEREC22.bt6"})
        ASSERT_EQ(stocke(f), avant) << f;
    // The sound is there: its length is what the cue points are taken within.
    ecrire(QStringLiteral("C:\\Sons\\Musique\\00000006.s48"), QByteArray(32 * 90000, 'x'));
    vl::menus::PbIFiltreNature = 1;
    rechercher(0, 0, QStringLiteral("zé"));
    ASSERT_EQ(codes(), QStringList{"00000006"});
    for (const char* f : {"ZEREA22.bt6", "ZEREB22.bt6", "ZEREC22.bt6"})
        EXPECT_EQ(stocke(f), QStringLiteral("000083")) << f;
    EXPECT_EQ(colonne(6), QStringList{"1.23"});
    EXPECT_EQ(colonne(36), QStringList{"83"});
    EXPECT_EQ(colonne(134), QStringList{"000083"});
}

// The song that has no sound-data record: its row is selected and the song saved again,
// which would write it; when it is still missing the user is told, in these words.
TEST_F(RechercheMorceau, ASongWhoseSoundRecordStaysMissingIsReported)
{
    vl::menus::PbIFiltreNature = 1;
    ListeLogTemp().clear();
    boiteIncoherente(QStringLiteral("00000007"), QStringLiteral("Sans enregistrement"));
    rechercher(0, 0, QStringLiteral("sans"));
    EXPECT_EQ(codes(), QStringList{"00000007"});
    const QString attendu =
        QStringLiteral("La base est incohérente: Enr. ZEREA26 manquant:\r\nMorceau: 00000007: "
                       "Sans enregistrement\r\n\r\nVeuillez revalider les données pour ce "
                       "morceau.");
    EXPECT_TRUE(std::any_of(user_.transcript().begin(), user_.transcript().end(), [&](const QString& t) {
        return t.contains(attendu);
    })) << user_.transcript().join('\n').toStdString();
    // The row itself first (to save it), then the first row once the list is shown.
    EXPECT_EQ(selections_,
              (std::vector<vl::test::DemandeSelection>{{0, 1, -1, false, true}, {0, 1, -1, false, true}}));
    EXPECT_FALSE(PbBMAJBaseEnCours);
    const QStringList t = ListeLogTemp();
    for (const char* texte : {"Err: Key: 00000007 not found in FRADx26: Create record: Start",
                              "Err: Key: 00000007 not found in FRADx26: Create record: End"})
        EXPECT_TRUE(std::any_of(t.begin(), t.end(), [&](const QString& l) { return l.contains(texte); }))
            << texte;
}

// Beside the rows: the sound sheet with the sound file's data, the equivalence sheet with
// the song of every station, and an empty substitution row.
TEST_F(RechercheMorceau, TheSheetsBesideTheRows)
{
    vl::menus::PbIFiltreNature = 1;
    vl::menus::PbBAfficherDataSons = true;
    rechercher(0, 0, QStringLiteral("Ét"));
    ASSERT_EQ(codes(), QStringList{"00000001"});
    // The file is missing: the sound reads 0 ms and its box on the song row is cleared.
    EXPECT_EQ(colonne(1, 2), QStringList{"00000001"});
    EXPECT_EQ(colonne(2, 2), QStringList{"Été indien"});
    EXPECT_EQ(colonne(3, 2), QStringList{"Été indien"});
    EXPECT_EQ(colonne(4, 2), QStringList{"3.25"});
    EXPECT_EQ(colonne(5, 2), QStringList{"0"});
    EXPECT_EQ(colonne(6, 2), QStringList{""});
    EXPECT_EQ(colonne(8, 2), QStringList{"C:\\Sons\\Musique\\00000001.s48"});
    EXPECT_EQ(colonne(7), QStringList{"0"});

    vl::spread::Spread& g = grille();
    g.setSheet(3);
    ASSERT_EQ(g.MaxRows(), 1);
    EXPECT_EQ(g.GetText(1, 1), QStringLiteral("00000001"));
    EXPECT_EQ(g.GetText(2, 1), QStringLiteral("Été indien"));
    EXPECT_EQ(g.GetText(3, 1), QStringLiteral("Été indien"));
    EXPECT_EQ(g.GetText(4, 1), QString());
    EXPECT_EQ(g.GetText(5, 1), QStringLiteral("Indian Summer [Live]"));
    EXPECT_EQ(g.GetText(13, 1), QStringLiteral("00000001"));
    EXPECT_EQ(g.GetText(15, 1), QStringLiteral("00000301"));
    // The equivalent song of another station stands out.
    EXPECT_EQ(g.CellBackColor(5, 1), vl::spread::Color(255 | (239 << 8) | (178 << 16)));
    EXPECT_NE(g.CellBackColor(3, 1), vl::spread::Color(255 | (239 << 8) | (178 << 16)));
    g.setSheet(4);
    EXPECT_EQ(g.MaxRows(), 1);
    g.setSheet(1);
    vl::menus::PbBAfficherDataSons = false;

    // A song without equivalence has an empty row there.
    rechercher(0, 0, QStringLiteral("über"));
    EXPECT_EQ(colonne(1, 3), QStringList{""});
}

// List mode shows the work list as the caller made it, whatever the search bar says.
TEST_F(RechercheMorceau, ListModeShowsTheCallersWorkList)
{
    auto& triee = vl::mainwindow::Frm_MainBis::instance().ListeTriee;
    triee.Clear();
    triee.AddItem(QStringLiteral("Ñandú").leftJustified(40) + QStringLiteral("00000005"));
    triee.AddItem(QStringLiteral("Jingle du soir").leftJustified(40) + QStringLiteral("JIN00002"));
    triee.AddItem(QString(48, u' '));
    RechercheDansLaBase_01_Morceau(0, 1, 0, 0, 0, QStringLiteral("nothing matches this"), -1);
    EXPECT_EQ(codes(), (QStringList{"JIN00002", "00000005"}));
    EXPECT_EQ(triee.ListCount(), 3);
}

// A stop asked while the walk lets the message loop run ends it after the song in hand: at
// most the first song is shown. Asked during the display, the rows written stay and the
// first is selected.
TEST_F(RechercheMorceau, AStopRequestEndsTheWalkOrTheDisplay)
{
    vl::menus::PbIFiltreNature = 0;
    clock_.onYield = [] { vl::music::PbBStopRecherche = true; };
    rechercher(0, 1, QString());
    EXPECT_LE(codes().size(), 1);
    EXPECT_EQ(vl::mainwindow::Frm_MainBis::instance().ListeTriee.ListCount(), 1);

    // The display: the stop comes at the third yield, 30 ms apart.
    vl::music::PbBStopRecherche = false;
    sonPour7();
    int yields = 0;
    clock_.onYield = [&] {
        clock_.advance(30);
        if (++yields == 3)
            vl::music::PbBStopRecherche = true;
    };
    auto& triee = vl::mainwindow::Frm_MainBis::instance().ListeTriee;
    for (const char* code : {"00000001", "00000002", "00000003", "00000004", "00000005"})
        triee.AddItem(QStringLiteral("x").leftJustified(40) + QLatin1String(code));
    selections_.clear();
    RechercheDansLaBase_01_Morceau(0, 1, 0, 0, 0, QString(), -1);
    EXPECT_GE(codes().size(), 1);
    EXPECT_LT(codes().size(), 5);
    EXPECT_EQ(selections_, (std::vector<vl::test::DemandeSelection>{{0, 1, -1, false, true}}));
    EXPECT_TRUE(grille().ReDraw());
    clock_.onYield = {};
    vl::music::PbBStopRecherche = false;
}

// The grid is laid out again from scratch on the sixth search since the program started.
TEST_F(RechercheMorceau, EverySixthSearchLaysTheGridOutAgain)
{
    vl::menus::PbIFiltreNature = 1;
    vl::spread::Spread& g = grille();
    g.setSheet(1);
    const double largeur = g.ColWidth(4);
    g.setColWidth(4, largeur + 17);
    for (int i = 1; i <= 5; ++i) {
        rechercher(0, 0, QStringLiteral("über"));
        EXPECT_EQ(g.ColWidth(4), largeur + 17) << i;
    }
    rechercher(0, 0, QStringLiteral("über"));
    EXPECT_EQ(g.ColWidth(4), largeur);
    EXPECT_EQ(codes(), QStringList{"00000004"});
}

} // namespace
