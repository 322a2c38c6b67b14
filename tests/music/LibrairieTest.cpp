// The library tools around the song search: the search command and its stop, the station
// scope, the wait for running saves, the equivalences, the category and bank selections,
// the sound filter, the music dispatcher, the pick lists and the label lookups.
#include "MusiqueTestSupport.h"

#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "platform/recordengine/RecordEngine.h"

#include <algorithm>

using namespace vl::core;
using namespace vl::music;
namespace ia = vl::interaction;
using vl::mainwindow::Frm_Main;

namespace {

class Librairie : public vl::test::Musique {
protected:
    void SetUp() override
    {
        Musique::SetUp();
        Frm_Main& f = Frm_Main::instance();
        for (int i : {0, 1}) {
            f.ComboRecherche(i).Clear();
            f.ComboRecherche(i).AddItem(i == 0 ? QStringLiteral("Libellé") : QStringLiteral("Commence"));
            f.ComboRecherche(i).AddItem(i == 0 ? QStringLiteral("Code") : QStringLiteral("Contient"));
            f.ComboRecherche(i).setListIndex(0);
        }
        f.SftTabsMain.setCurrent(0);
        f.SftTabsMusique.setCurrent(0);
    }
    void TearDown() override
    {
        installeAppelMoteur({});
        recherchesMusique() = {};
        Musique::TearDown();
    }
    // Counts the engine calls made from now on.
    void compterAppels()
    {
        appels_ = 0;
        installeAppelMoteur([this](int16_t op, void* b, void* d, int32_t* l, void* k, int16_t lk, int16_t n) {
            ++appels_;
            return vl::recordengine::BTRCALL(op, b, d, l, k, lk, n);
        });
    }
    static int ongletIncidents()
    {
        auto& t = Frm_Main::instance().SftTabsMain;
        for (int i = 0; i < t.TabCount(); ++i)
            if (t.TabTag(i) == QLatin1String("Incidents"))
                return i;
        return -1;
    }
    int appels_ = 0;
};

const QString kStopper = QStringLiteral("Voulez-vous stopper la recherche ?");

// While a search lets the message loop run, a click asks whether to stop it: No leaves it
// running, Yes ends it after the record in hand; then the bar is as it was.
TEST_F(Librairie, TheSearchButtonStopsARunningSearchOnYes)
{
    Frm_Main& f = Frm_Main::instance();
    vl::menus::PbIFiltreNature = 0;
    f.ComboRecherche(1).setListIndex(1);
    user_.expectMsgBox(kStopper, ia::vbNo, f.Caption(), ia::vbYesNo | ia::vbQuestion);
    user_.expectMsgBox(kStopper, ia::vbYes, f.Caption(), ia::vbYesNo | ia::vbQuestion);
    struct Vu {
        QString legende;
        bool bouton0, bouton1;
    };
    std::vector<Vu> vus;
    int clics = 0;
    clock_.onYield = [&] {
        clock_.advance(30);
        // The clicks come once the walk has begun.
        if (!PbBRechercheEnCours || vl::mainwindow::Frm_MainBis::instance().ListeTriee.ListCount() == 0 ||
            clics >= 2)
            return;
        ++clics;
        vus.push_back(
            {f.PushButtonMenu(0).Caption(), f.PushButtonMenu(0).Enabled(), f.PushButtonMenu(1).Enabled()});
        RechercheDansLaBase();
        vus.push_back(
            {f.PushButtonMenu(0).Caption(), f.PushButtonMenu(0).Enabled(), f.PushButtonMenu(1).Enabled()});
    };
    RechercheDansLaBase();
    clock_.onYield = {};
    ASSERT_EQ(vus.size(), 4u);
    EXPECT_EQ(vus[0].legende, QStringLiteral("Stopper"));
    EXPECT_TRUE(vus[0].bouton0);
    EXPECT_FALSE(vus[0].bouton1);
    EXPECT_TRUE(vus[1].bouton0) << "answered No: the search goes on";
    EXPECT_FALSE(vus[3].bouton0) << "answered Yes: the button waits for the search to end";
    // The walk ended after the song in hand: at most the songs met before the stop.
    EXPECT_LE(codes().size(), 2);
    EXPECT_FALSE(PbBRechercheEnCours);
    EXPECT_TRUE(PbBStopperRecherche);
    EXPECT_EQ(f.PushButtonMenu(0).Caption(), QStringLiteral("Afficher"));
    EXPECT_TRUE(f.PushButtonMenu(0).Enabled());
    EXPECT_TRUE(f.PushButtonMenu(1).Enabled());
    EXPECT_FALSE(PbBFrmMsgCharge);
}

// A search with nothing in its way runs to its end: the text untrimmed, the station of the
// list; on the incidents tab nothing is searched, the wait window shows and goes all the same.
TEST_F(Librairie, TheSearchCommandSearchesTheCurrentList)
{
    Frm_Main& f = Frm_Main::instance();
    vl::menus::PbIFiltreNature = 1;
    f.TexteRecherche.setText(QStringLiteral("hello"));
    RechercheDansLaBase();
    EXPECT_EQ(codes(), (QStringList{"00000002", "00000003", "00000008"}));
    EXPECT_EQ(selections_.back(), vl::test::DemandeSelection(0, 1, -1, false, true));
    EXPECT_FALSE(PbBStopperRecherche);
    // A text that begins with a blank keeps it: nothing begins so.
    f.TexteRecherche.setText(QStringLiteral(" hello"));
    RechercheDansLaBase();
    EXPECT_TRUE(codes().isEmpty());

    const int incidents = ongletIncidents();
    ASSERT_GE(incidents, 0);
    f.SftTabsMain.setTabVisible(incidents, true);
    f.SftTabsMain.setCurrent(incidents);
    f.TexteRecherche.setText(QStringLiteral("hello"));
    const int avant = clock_.yields();
    RechercheDansLaBase();
    EXPECT_TRUE(codes().isEmpty());
    EXPECT_GT(clock_.yields(), avant) << "the wait window showed";
    EXPECT_FALSE(PbBFrmMsgCharge);
    EXPECT_EQ(f.PushButtonMenu(0).Caption(), QStringLiteral("Afficher"));
    f.SftTabsMain.setCurrent(0);
}

// The scope menu follows the current tab's "toutes les stations" check mark.
TEST_F(Librairie, TheStationScopeFollowsTheCurrentTab)
{
    Frm_Main& f = Frm_Main::instance();
    struct Cas {
        int principal, musique;
        const char* menu;
        bool coche;
        const char* legende;
        bool bouton3, bouton5;
        int marque;
    } const cas[] = {
        {0, 0, "MnuMorSaveAllStations", true, "Gérer: Tout", true, true, 0},
        {0, 0, "MnuMorSaveAllStations", false, "Gérer: Station", true, true, 1},
        {0, 1, "MnuArtSaveAllStations", true, "Gérer: Tout", true, true, 0},
        {0, 4, "MnuSemSaveAllStations", false, "Gérer: Station", true, true, 1},
        {0, 21, "MnuPodSaveAllStations", true, "Gérer", false, true, -1},
        {1, 0, nullptr, false, "Gérer", false, false, -1},
    };
    for (const Cas& c : cas) {
        if (c.menu)
            f.Mnu(QString::fromLatin1(c.menu))->setChecked(c.coche);
        f.SftTabsMain.setCurrent(c.principal);
        f.SftTabsMusique.setCurrent(c.musique);
        AfficherStationsMAJ();
        EXPECT_EQ(f.PushButtonMenu(3).Caption(), QString::fromUtf8(c.legende)) << c.musique;
        EXPECT_EQ(f.PushButtonMenu(3).Enabled(), c.bouton3) << c.musique;
        EXPECT_EQ(f.PushButtonMenu(5).Enabled(), c.bouton5) << c.musique;
        EXPECT_EQ(f.PushButtonMenu(7).Enabled(), c.bouton5) << c.musique;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(vl::test::Musique::menu("Mnu26", i).Checked(), i == c.marque) << c.musique << "/" << i;
        EXPECT_FALSE(PbBMAJStationsEnCours);
    }
    f.SftTabsMain.setCurrent(0);
}

// Each running save or deletion is waited for in turn, 30 seconds at most, the status bar
// saying so meanwhile; a flag that drops ends its wait at once.
TEST_F(Librairie, CommandsWaitForRunningSavesAndDeletions)
{
    auto& barre = vl::mainwindow::ControlesPages::instance().StatusBarPtx;
    barre.setPanelText(7, QStringLiteral("avant"));
    const uint64_t t0 = clock_.tickMs();
    AttenteFinMAJBase();
    EXPECT_EQ(clock_.tickMs(), t0) << "no flag: no wait";

    QStringList vus;
    PbBSauvegardeMusiqueEnCours = true;
    PbBSuppressionPubliciteEnCours = true;
    clock_.onYield = [&] {
        if (vus.isEmpty() || vus.last() != barre.PanelText(7))
            vus << barre.PanelText(7);
        // The deletion ends after 5 seconds of its wait.
        if (barre.PanelText(7).contains(QStringLiteral("Suppression")) && clock_.tickMs() - t0 >= 35000)
            PbBSuppressionPubliciteEnCours = false;
    };
    AttenteFinMAJBase();
    clock_.onYield = {};
    EXPECT_EQ(vus, (QStringList{"Attente Sauvegarde Musique", "Attente Suppression Publicité"}));
    EXPECT_GE(clock_.tickMs() - t0, 35000u);
    EXPECT_LT(clock_.tickMs() - t0, 36000u);
    EXPECT_EQ(barre.PanelText(7), QStringLiteral("avant"));
    PbBSauvegardeMusiqueEnCours = false;
}

// The equivalences of station 1 with another station, with each song's display title; a
// song of station 1 alone is not loaded.
TEST_F(Librairie, EquivalencesAreLoadedAtStartUp)
{
    auto& bis = vl::mainwindow::Frm_MainBis::instance();
    const auto liste = [&](const std::array<vl::ui::DataList, 11>& l, int i) {
        QStringList t;
        for (int k = 0; k < l[size_t(i)].ListCount(); ++k)
            t << l[size_t(i)].List(k);
        return t;
    };
    EXPECT_EQ(liste(bis.ListeEquivalence, 0), QStringList{"E0001"});
    EXPECT_EQ(liste(bis.ListeEquivalenceLib, 0), QStringList{"E0001"});
    EXPECT_EQ(liste(bis.ListeEquivalence, 1), QStringList{"00000001"});
    EXPECT_EQ(liste(bis.ListeEquivalence, 2), QStringList{""});
    EXPECT_EQ(liste(bis.ListeEquivalence, 3), QStringList{"00000301"});
    EXPECT_EQ(liste(bis.ListeEquivalenceLib, 1), QStringList{"Été indien"});
    EXPECT_EQ(liste(bis.ListeEquivalenceLib, 3), QStringList{"Indian Summer [Live]"});
    EXPECT_TRUE(liste(bis.ListeEquivalence, 4).isEmpty());
    EXPECT_EQ(PbSMorceauxEquivalents, QStringLiteral("00000001,00000301,"));
    EXPECT_TRUE(AUneEquivalence(QStringLiteral("00000301")));
    EXPECT_FALSE(AUneEquivalence(QStringLiteral("00000002")));

    // A base of one station: no equivalence has two songs.
    auto& stations = Frm_Main::instance().ComboRecherche(2);
    stations.RemoveItem(2);
    stations.RemoveItem(1);
    InitEquivalences();
    EXPECT_EQ(bis.ListeEquivalence[0].ListCount(), 0);
    EXPECT_TRUE(PbSMorceauxEquivalents.isEmpty());
}

// Pressing a category or a bank in the trees lists its songs in the song list, once each.
TEST_F(Librairie, CategoryAndBankSelectionsListTheirSongs)
{
    vl::menus::PbIFiltreNature = 0;
    auto& pages = vl::mainwindow::ControlesPages::instance();
    auto& jingles = pages.TreeViewCategories(1);
    jingles.Clear();
    vl::ui::TreeNode& n =
        jingles.Add({}, vl::ui::tvwLast, QStringLiteral("SonCatCId:JIN01"), QStringLiteral("Jingles"));
    n.setTag(QStringLiteral("-:"));
    jingles.setSelectedItem(&n);
    PbSCleNoeudCategorie = n.Key();
    Frm_Main::instance().SftTabsMusique.setCurrent(3);
    SelectCategorie(1);
    EXPECT_EQ(codes(), (QStringList{"JIN00001", "JIN00002"}));
    EXPECT_EQ(Frm_Main::instance().SftTabsMusique.Current(), 0);
    EXPECT_EQ(vl::mainwindow::Frm_MainBis::instance().ListeTriee.ListCount(), 0);
    EXPECT_TRUE(PbBClicArbre);

    auto& banques = pages.TreeViewCategories(9);
    banques.Clear();
    vl::ui::TreeNode& b =
        banques.Add({}, vl::ui::tvwLast, QStringLiteral("SonBnkBANKSB0001"), QStringLiteral("B"));
    banques.setSelectedItem(&b);
    PbSCleNoeudCategorie = b.Key();
    SelectBanque(9);
    EXPECT_EQ(codes(), (QStringList{"00000001", "00000004"}));

    // A key without a category code searches nothing.
    PbSCleNoeudCategorie = QStringLiteral("SonCat");
    SelectCategorie(1);
    EXPECT_EQ(codes(), (QStringList{"00000001", "00000004"}));
}

// The sound filter: a song without sound-data record passes both filters.
TEST_F(Librairie, TheSoundFilterReadsTheSoundsRecordsAndFile)
{
    ecrire(QStringLiteral("C:\\Sons\\Musique\\00000001.s48"), QByteArray(3200, 'x'));
    struct Cas {
        const char* code;
        bool tous, sansSon, avecSon;
    } const cas[] = {
        {"00000001", true, false, true}, // a sound on disk
        {"00000004", true, true, false}, // a record, no file: no sound
        {"00000007", true, true, true},  // no record at all
    };
    for (const Cas& c : cas) {
        const QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(FiltresSon(0, 1, code, 0), c.tous) << c.code;
        EXPECT_EQ(FiltresSon(0, 1, code, 1), c.sansSon) << c.code;
        EXPECT_EQ(FiltresSon(0, 1, code, 2), c.avecSon) << c.code;
        EXPECT_EQ(FiltresSon(0, 1, code, 7), true) << c.code;
    }
}

// The dispatcher: which search each tab calls, once per station for the scheduler links,
// none for the week tabs; then the user's last sort of the tab's grid, except for subjects.
TEST_F(Librairie, TheDispatcherCallsEachTabsSearchAndKeepsTheUsersSort)
{
    QStringList appels;
    RecherchesMusique& r = recherchesMusique();
    r.Artiste = [&](int16_t, int16_t s, int16_t t, int16_t, int16_t, const QString&) {
        appels << QStringLiteral("A%1/%2").arg(t).arg(s);
    };
    r.Podcast = [&](int16_t, int16_t s, int16_t t, int16_t, int16_t, const QString&) {
        appels << QStringLiteral("P%1/%2").arg(t).arg(s);
    };
    r.GSelector = [&](int16_t, int16_t s, int16_t t, int16_t, int16_t, const QString&) {
        appels << QStringLiteral("G%1/%2").arg(t).arg(s);
    };
    r.ListeCodee = [&](int16_t, int16_t s, int16_t t, int16_t, int16_t, const QString& x, const QString& g) {
        appels << QStringLiteral("L%1/%2:%3:%4").arg(t).arg(s).arg(g, x);
    };
    for (int16_t t : {1, 2, 3, 4, 8, 21, 22, 24, 26, 27, 28, 29})
        RechercheDansLaBase(0, 2, t, 0, 0, QStringLiteral("x"));
    EXPECT_EQ(appels, (QStringList{"A1/2", "L2/2:CATEG:x", "L3/2:HORLO:x", "L8/2:VOIX :x", "P21/2",
                                   "L22/2:BANKS:x", "G24/1", "G24/2", "G24/3", "L29/2:THEME:x"}));

    // The song grid the user sorted by code comes back sorted by code, not by title.
    RecordMagnetophone& son = Current<26>();
    son.clear();
    son.soundCode() = "00000007";
    inserer(26, 1, QStringLiteral("00000007"));
    vl::menus::PbIFiltreNature = 1;
    PbIColonneTri[0] = 1;
    RechercheDansLaBase(0, 1, 0, 0, 0, QString());
    QStringList triees = codes();
    EXPECT_EQ(triees.size(), 12);
    EXPECT_TRUE(std::is_sorted(triees.begin(), triees.end())) << triees.join(u',').toStdString();
    EXPECT_EQ(vl::mainwindow::Frm_MainBis::instance().ListeTriee.List(0).mid(40, 8),
              QStringLiteral("00000012"));
    PbIColonneTri[0] = 0;
    RechercheDansLaBase(0, 1, 0, 0, 0, QString());
    EXPECT_EQ(codes().first(), QStringLiteral("00000012"));
}

// The artists whose name begins with what the user types, in any case of a to z, on the
// first 20 characters; the categories of the station in label order; which categories a
// song may take.
TEST_F(Librairie, PickListsOfTheSongSheet)
{
    auto& triee = vl::mainwindow::Frm_MainBis::instance().ListeTriee;
    const auto artistes = [&](const QString& texte) {
        triee.Clear();
        ChargerListeArtistes(0, 1, texte);
        QStringList l;
        for (int i = 0; i < triee.ListCount(); ++i)
            l << triee.List(i);
        return l;
    };
    const QString martin = QStringLiteral("Céline Martin").leftJustified(30) + QStringLiteral("A0001");
    const QString ca = QStringLiteral("Ça && Là").leftJustified(30) + QStringLiteral("A0005");
    // "Ç" is not "C": the engine folds a to z only.
    EXPECT_EQ(artistes(QStringLiteral("c")), QStringList{martin});
    EXPECT_EQ(artistes(QStringLiteral("C")), QStringList{martin});
    EXPECT_EQ(artistes(QStringLiteral("ç")), QStringList{ca});
    EXPECT_EQ(artistes(QStringLiteral("les mat")).size(), 1);
    EXPECT_EQ(artistes(QStringLiteral("LES MATINAUX DU DIMANCHE MATIN")), QStringList());
    EXPECT_EQ(artistes(QStringLiteral("LES MATINAUX         et plus")).size(), 1);
    const QStringList tous = artistes(QString());
    EXPECT_EQ(tous.size(), 10);
    EXPECT_TRUE(tous.contains(QStringLiteral("Artiste: A0003").leftJustified(30) + QStringLiteral("A0003")));

    ChargerListeCategories(0, 1);
    auto& categories = vl::mainwindow::Frm_MainBis::instance().ListeCategories;
    QStringList c;
    for (int i = 0; i < categories.ListCount(); ++i)
        c << categories.List(i);
    EXPECT_EQ(c, (QStringList{QStringLiteral("Jingles").leftJustified(30) + "JIN01",
                              QStringLiteral("Pop").leftJustified(30) + "00001",
                              QStringLiteral("Rock").leftJustified(30) + "00002"}));

    struct Cas {
        const char* code;
        int16_t nature;
        const char* categorie;
        bool permise;
    } const cas[] = {
        {"00000001", 5, "001", true},  {"00000001", 0, "JIN", false}, {"00000001", 0, "PRE", false},
        {"JIN00001", 0, "JIN", true},  {"JIN00001", 1, "001", false}, {"        ", 3, "RUB", true},
        {"        ", 3, "JIN", false}, {"        ", 0, "001", true},  {"        ", 0, "SPE", false},
        {"PUB00001", 9, "JIN", true},  {"PUB00001", 8, "SPE", true},  {"PUB00001", 8, "001", false},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(
            SelectListeCategories(QString::fromLatin1(k.code), k.nature, QString::fromLatin1(k.categorie)),
            k.permise)
            << k.code << "/" << k.nature << "/" << k.categorie;
}

// The labels of stored codes: found, missing, blank, an empty label, and the one-pair
// memory of the cached lookups, which ignores base and station and keeps a missing answer.
TEST_F(Librairie, LabelLookupsAnswerAndRemember)
{
    using Lookup = QString (*)(int16_t, int16_t, const QString&);
    struct Cas {
        const char* nom;
        Lookup f;
        const char* code;
        const char* attendu;
    } const cas[] = {
        {"album", &LibAlbum, "AL001", "Premier album"},
        {"album missing", &LibAlbum, "AL009", "Album: AL009"},
        {"album blank", &LibAlbum, "     ", ""},
        {"category", &LibCategorie, "00001", "Pop"},
        {"category missing", &LibCategorie, "00099", "Catégorie: 00099"},
        {"category blank is read", &LibCategorie, "     ", "Catégorie:      "},
        {"subject blank", &LibSujet, "     ", ""},
        {"subject missing", &LibSujet, "00001", "Sujet: 00001"},
        {"exclusion missing", &LibExclusion, "X0001", "Exclusion: X0001"},
        {"ending code", &LibCodeOut, "00001", "Fin nette"},
        {"intro code missing", &LibCodeIn, "00001", "CodeIn: 00001"},
        {"distributor missing", &LibDistributeur, "D0001", "Distributeur: D0001"},
        {"label missing", &LibLabel, "L0001", "Label: L0001"},
        {"package missing", &LibLot, "P0001", "Lot: P0001"},
        {"sonority padded", &LibSonorite, "A", "Acoustique"},
        {"sonority cut", &LibSonorite, "ABCDEF", "Sonorité: ABCDEF"},
        {"voice padded", &LibVoix, "F", "Féminine"},
        {"client missing", &LibClient, "C0000001", "Client: C0000001"},
        {"salesperson missing", &LibCommercial, "V0000001", "Commercial: V0000001"},
        {"product missing", &LibProduit, "P000000001", "Produit: P000000001"},
        {"sector missing", &LibSecteurActivite, "S000000001", "Secteur: S000000001"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.f(0, 1, QString::fromLatin1(c.code)), QString::fromUtf8(c.attendu)) << c.nom;

    // One read for a repeated code, none at all for another station; an uncached lookup
    // reads every time.
    compterAppels();
    LibCodeOut(0, 1, QStringLiteral("00001"));
    LibCodeOut(0, 2, QStringLiteral("00001"));
    EXPECT_EQ(appels_, 0);
    LibCodeOut(0, 1, QStringLiteral("00002"));
    EXPECT_EQ(appels_, 1);
    LibCategorie(0, 1, QStringLiteral("00001"));
    LibCategorie(0, 1, QStringLiteral("00001"));
    EXPECT_EQ(appels_, 3);
    // A missing code is remembered as missing, even once its record exists.
    RecordCode& r = Current<21>();
    r.clear();
    r.kind() = "ALBUM";
    r.code() = "AL009";
    r.label() = "Second album";
    inserer(21, 1, QStringLiteral("ALBUMAL009"));
    EXPECT_EQ(LibAlbum(0, 1, QStringLiteral("AL009")), QStringLiteral("Album: AL009"));
    LibAlbum(0, 1, QStringLiteral("AL001"));
    EXPECT_EQ(LibAlbum(0, 1, QStringLiteral("AL009")), QStringLiteral("Second album"));
}

TEST_F(Librairie, ArtistsTitlesAndQuotas)
{
    bool non = false, oui = true;
    struct Cas {
        const char *a, *b;
        bool remplacer;
        const char* attendu;
    } const cas[] = {
        {"A0001", "     ", false, "Céline Martin"},
        {"A0001", "A0099", false, "Céline Martin + Artiste: A0099"},
        {"     ", "A0002", false, " + Les Matinaux"},
        {"A0005", "A0002", false, "Ça && Là + Les Matinaux"},
        {"A0005", "A0002", true, "Ça & Là + Les Matinaux"},
        {"     ", "     ", true, ""},
        {"A0003", "", false, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LibArtiste(0, 1, QString::fromLatin1(c.a), QString::fromLatin1(c.b),
                             c.remplacer ? oui : non, non),
                  QString::fromUtf8(c.attendu))
            << c.a << "/" << c.b;

    int16_t avec = -1, sans = 0;
    EXPECT_EQ(LibMorceau(0, 1, QStringLiteral("00000002"), avec), QStringLiteral("Hello [Radio Edit]"));
    EXPECT_EQ(LibMorceau(0, 1, QStringLiteral("00000002"), sans), QStringLiteral("Hello"));
    EXPECT_EQ(LibMorceau(0, 1, QStringLiteral("00000999"), sans), QString());
    EXPECT_EQ(LibMorceau(0, 1, QStringLiteral("        "), sans), QString());
    RecordMorceau& m = Current<22>();
    m.clear();
    m.code() = "00000500";
    inserer(22, 1, QStringLiteral("00000500"));
    EXPECT_EQ(LibMorceau(0, 1, QStringLiteral("00000500"), sans), QStringLiteral("Morceau: 00000500"));
    EXPECT_EQ(m.title().trimmed(), QStringLiteral("Morceau: 00000500"));

    const std::pair<const char*, const char*> quotas[] = {
        {"O", "Français"}, {"N", "Etranger"}, {"-", "Intrumental"}, {"1", "Nouveau Talent/Prod"},
        {"o", "Inconnu"},  {" O", "Inconnu"}, {"", "Inconnu"}};
    for (const auto& [q, t] : quotas)
        EXPECT_EQ(LibQuota(QString::fromLatin1(q)), QString::fromUtf8(t)) << q;
}

} // namespace
