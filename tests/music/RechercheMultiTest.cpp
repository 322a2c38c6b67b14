#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Frm_MainBis.h"
#include "core/forms/Grilles.h"
#include "grids/Lib_Tableur.h"
#include "menus/FrmMenu_Filtres.h"
#include "music/FrmListeRechercheMulti.h"
#include "music/Lib_Equivalence.h"
#include "music/Lib_Library.h"
#include "music/Lib_Musique.h"
#include "platform/clock/Clock.h"
#include "platform/process/Termination.h"
#include "platform/recordengine/RecordEngine.h"
#include "platform/text/Cp1252.h"
#include "settings/FrmSetup.h"
#include "support/ScriptedUser.h"
#include "support/TempRoot.h"
#include "support/Templates.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

using vl::music::FrmListeRechercheMulti;
using Phase = FrmListeRechercheMulti::Phase;

// The one-station search library of the base tools (vl_make_library "recherche"), opened as
// the program opens a base, the song grid laid out, the free lists named, a fake clock whose
// every yield moves time on by 30 ms (so each loop of the search lets events through), and the
// search window set up on station 1.
class RechercheMulti : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace vl::core;
        PbBFrmSetupEnChargement = true;
        PbINoBase = 0;
        PbTBase[0].DossierData = QStringLiteral("C:\\Velmora\\Data\\");
        PbTBase[0].DossierLogHisto = QStringLiteral("C:\\Velmora\\Log\\");
        PbTBase[0].NbStation = 1;
        PbSDossierSettings = QStringLiteral("C:\\Velmora\\Settings\\VL3_Library\\");
        const QString dossier = root_.hostPath(QStringLiteral("C/Velmora/Data"));
        QDir().mkpath(dossier);
        QDir().mkpath(root_.hostPath(QStringLiteral("C/Velmora/Log")));
        ASSERT_EQ(vl::test::copyToolLibrary(dossier, QStringLiteral("recherche"), 1), QString());
        auto& stations = vl::mainwindow::Frm_Main::instance().ComboRecherche(2);
        stations.Clear();
        stations.AddItem(QStringLiteral("Radio Nord"));
        stations.setListIndex(0);
        PervasiveOuvertureFichiers(0, 1, 1);
        ASSERT_TRUE(PbBBaseOuverte[0]);
        auto& s = vl::settings::FrmSetup::instance();
        (*s.TexteMusFCN)(0).setText(QStringLiteral("Tempo"));
        (*s.TexteMusFCN)(1).setText(QStringLiteral("Météo"));
        (*s.TexteMusFCN)(2).setText(QString());
        vl::grids::InitGeneralTableur(0, 0);
        vl::music::InitEquivalences();
        vl::music::libMusiqueState.SelectLigneMusMaster = [](int16_t, int32_t, int32_t, bool, bool) {};
        clock_.onYield = [this] {
            clock_.advance(30);
            if (pendantCession)
                pendantCession();
        };
        f().Load();
        f().InitGeneral(0, 1);
        reportedErrors().clear();
    }
    void TearDown() override
    {
        clock_.onYield = nullptr;
        vl::core::PervasiveFermetureFichiers(0, 1, vl::core::kNbStationsBTR);
    }

    static FrmListeRechercheMulti& f() { return FrmListeRechercheMulti::instance(); }

    // Sets rule row r: the criterion by id, the operator by its place in the list, the values.
    static void regle(int r, int critere, int operation, const QString& valeur, const QString& sup = {})
    {
        auto& c = f().ComboCritere(r);
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.ItemData(i) == critere)
                c.setListIndex(i);
        f().ComboOperation(r).setListIndex(operation);
        f().TexteValeur(r).setText(valeur);
        f().TexteValeurSup(r).setText(sup);
    }
    static QStringList textes(const vl::music::ListeRecherche& l) { return l.textes(); }
    static QStringList liste(const vl::ui::ComboBox& c)
    {
        QStringList l;
        for (int i = 0; i < c.ListCount(); ++i)
            l << c.List(i);
        return l;
    }
    static QList<int32_t> ids(const vl::ui::ComboBox& c)
    {
        QList<int32_t> l;
        for (int i = 0; i < c.ListCount(); ++i)
            l << c.ItemData(i);
        return l;
    }
    // The song codes of the song grid, row by row.
    static QStringList grille()
    {
        vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(0);
        g.setSheet(1);
        QStringList l;
        for (int r = 1; r <= g.MaxRows(); ++r)
            l << g.GetText(1, r);
        return l;
    }
    QString sqlite(const QString& sql) const
    {
        QProcess p;
        p.start(QStringLiteral("sqlite3"),
                {root_.hostPath(QStringLiteral("C/Velmora/Data/ZEREA21.bt6")), sql});
        p.waitForFinished(30000);
        return vl::text::fromCp1252(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
    }

    vl::test::TempRoot root_;
    vl::test::ScriptedUser user_;
    vl::process::RecordingTermination termination_;
    vl::process::ScopedTermination scopedTermination_{termination_};
    vl::clock::FakeClock clock_{5'000'000, QDateTime(QDate(2026, 12, 16), QTime(9, 5, 3))};
    vl::clock::ScopedClock scopedClock_{clock_};
    std::function<void()> pendantCession;
};

// ---- Criteria, operators, layout -----------------------------------------------------------

TEST_F(RechercheMulti, RowsOfferTheCriteriaAndTheOperatorsOfTheirKind)
{
    const QStringList criteres = {"Album",
                                  "Année",
                                  "Artiste",
                                  "Auteur",
                                  "BPM",
                                  "Catégorie",
                                  "Compositeur",
                                  "Durée (en seconde)",
                                  "Interprète",
                                  "Sonorité",
                                  "Titre",
                                  "Voix",
                                  "Tempo",
                                  "Météo",
                                  "",
                                  "Sujet"};
    for (int r : {0, 9}) {
        EXPECT_EQ(liste(f().ComboCritere(r)), criteres);
        EXPECT_EQ(ids(f().ComboCritere(r)),
                  (QList<int32_t>{0, 1, 2, 3, 5, 4, 6, 11, 7, 8, 9, 10, 12, 13, 14, 15}));
        EXPECT_EQ(f().ComboCritere(r).Text(), QStringLiteral("Titre"));
        EXPECT_EQ(f().ComboOperation(r).Text(), QStringLiteral("contient"));
    }
    const QStringList texte = {"contient",  "ne contient pas", "est",
                               "n'est pas", "commence par",    "se termine par"};
    const QStringList nombre = {"est", "n'est pas", "est supérieur à", "est inférieur à", "est entre"};
    struct Cas {
        int critere;
        QString genre;
        QStringList operateurs;
        QList<int32_t> ids;
    };
    const QList<int32_t> idsTexte{0, 1, 2, 3, 4, 5};
    const QList<int32_t> idsNombre{2, 3, 6, 7, 8};
    for (const Cas& c : std::vector<Cas>{{1, "2", nombre, idsNombre},
                                         {5, "2", nombre, idsNombre},
                                         {11, "2", nombre, idsNombre},
                                         {0, "1", texte, idsTexte},
                                         {8, "1", texte, idsTexte},
                                         {14, "1", texte, idsTexte},
                                         {15, "1", texte, idsTexte}}) {
        regle(3, c.critere, 0, QString());
        const auto& o = f().ComboOperation(3);
        EXPECT_EQ(o.Tag(), c.genre) << c.critere;
        EXPECT_EQ(liste(o), c.operateurs) << c.critere;
        EXPECT_EQ(ids(o), c.ids) << c.critere;
        EXPECT_EQ(o.ListIndex(), 0) << c.critere;
    }
    // The answer modes, the natures ticked at opening, the rows' images.
    EXPECT_EQ(liste(f().ComboReponses),
              (QStringList{"Répondre à toutes les règles", "Répondre à une règle"}));
    EXPECT_EQ(f().ComboReponses.ListIndex(), 0);
    QStringList natures;
    QList<int> coches;
    for (int i = 0; i < 9; ++i) {
        natures << f().CheckNature(i).Caption();
        coches << f().CheckNature(i).Value();
    }
    EXPECT_EQ(natures, (QStringList{"Mus", "Jin", "Lin", "Rub", "Inf", "Emi", "Ann", "Chr", "Spe"}));
    EXPECT_EQ(coches, (QList<int>{1, 0, 0, 1, 1, 1, 1, 1, 1}));
    for (int r : {0, 9}) {
        EXPECT_EQ(f().ImagePlus(r).ToolTipText(), QStringLiteral("Ajouter une règle"));
        EXPECT_EQ(f().ImageMoins(r).ToolTipText(), QStringLiteral("Enlever une règle"));
    }
    // A kind no criterion has offers true and false.
    f().InitOperation(4, 3);
    EXPECT_EQ(liste(f().ComboOperation(4)), (QStringList{"est vrai", "est faux"}));
    EXPECT_EQ(ids(f().ComboOperation(4)), (QList<int32_t>{9, 10}));
}

TEST_F(RechercheMulti, TheValueBoxesAndTheRowsFollowTheRuleCount)
{
    vl::core::PbIHauteurCadre = 550;
    f().AjusterHauteur();
    // "est entre" alone, in a numeric list, uncovers "et" and the upper value.
    for (int op = 0; op < 5; ++op) {
        regle(0, 1, op, QString());
        EXPECT_EQ(f().TexteValeur(0).Width(), op == 4 ? 1400 : 3015) << op;
    }
    regle(0, 9, 4, QString());
    EXPECT_EQ(f().TexteValeur(0).Width(), 3015);

    const auto hauteurs = [] {
        const double y = f().FrameRegles.Top() + f().FrameRegles.Height() + 60;
        EXPECT_EQ(f().CommandTester.Top(), y);
        EXPECT_EQ(f().CommandFermer.Top(), y);
        EXPECT_EQ(f().TexteNomListe.Top(), y + 30);
        EXPECT_EQ(f().Height(), f().CommandSave.Height() + y + 550);
        return f().FrameRegles.Height();
    };
    f().ImageMoins_Click(0);
    EXPECT_EQ(f().NbRegles, 1); // one rule stays
    EXPECT_EQ(hauteurs(), 1 * 480 + 240);
    for (int i = 0; i < 12; ++i)
        f().ImagePlus(0).raiseClick();
    EXPECT_EQ(f().NbRegles, 10); // ten at most
    EXPECT_EQ(hauteurs(), 10 * 480 + 240);

    // A row removed keeps what it held and brings it back.
    regle(9, 1, 4, QStringLiteral("1980"), QStringLiteral("1989"));
    f().ImageMoins(3).raiseClick();
    EXPECT_EQ(f().NbRegles, 9);
    EXPECT_EQ(hauteurs(), 9 * 480 + 240);
    f().ImagePlus(1).raiseClick();
    EXPECT_EQ(f().ComboCritere(9).Text(), QStringLiteral("Année"));
    EXPECT_EQ(f().ComboOperation(9).Text(), QStringLiteral("est entre"));
    EXPECT_EQ(f().TexteValeurSup(9).Text(), QStringLiteral("1989"));
    // The saved-search controls stay hidden.
    EXPECT_FALSE(f().CommandSave.Visible());
    EXPECT_FALSE(f().TexteNomListe.Visible());
}

// ---- Candidates and filters ------------------------------------------------------------------

TEST_F(RechercheMulti, ReadersListEveryCandidateOnceInTheirOrder)
{
    struct Cas {
        const char* nom;
        std::function<void()> lire;
        int nombre;
        QString premier;
        QString dernier;
    };
    for (const Cas& c : std::vector<Cas>{{"annees", [] { f().LireAnnees(); }, 101, "1950", "2050"},
                                         {"bpm", [] { f().LireBPM(); }, 121, "060", "180"},
                                         {"durees", [] { f().LireDurees(); }, 3600, "0001", "3600"}}) {
        for (auto& l : f().Liste)
            l.Clear();
        c.lire();
        EXPECT_EQ(f().Liste[0].textes(), f().Liste[1].textes()) << c.nom;
        ASSERT_EQ(f().Liste[0].ListCount(), c.nombre) << c.nom;
        EXPECT_EQ(f().Liste[0].List(0), c.premier) << c.nom;
        EXPECT_EQ(f().Liste[0].List(c.nombre - 1), c.dernier) << c.nom;
    }

    struct Liste {
        std::function<void()> lire;
        QStringList libelles;
        QStringList codes;
    };
    const std::vector<Liste> listes = {
        {[] { f().LireArtistes(); },
         {"Céline Martin", "Les Matinaux", "", "éric Blanc", "Zoé"},
         {"A0001", "A0002", "A0003", "A0004", "A0005"}},
        // In label order, the blank label first; the kind's trailing blank keeps "VOIXA" out.
        {[] { f().LoadAELDFLD(QStringLiteral("ALBUM")); },
         {"", "Premier album", "Second album"},
         {"AL003", "AL001", "AL002"}},
        {[] { f().LoadAELDFLD(QStringLiteral("VOIX ")); }, {"Féminine", "Masculine"}, {"F", "M"}},
        // The ticked natures: music and features by default, not jingles nor liners.
        {[] { f().LireTitres(); },
         {"Hello World", "hello again", "Été indien", "ÉTÉ", "Sans valeurs", "", "Zoo", "Zoo", "Ballade",
          "Avant tout", "Dernier été", "Rubrique été"},
         {"00000001", "00000002", "00000003", "00000004", "00000005", "00000006", "00000007", "00000008",
          "00000009", "00000010", "00000011", "RUB00001"}},
    };
    for (const Liste& l : listes) {
        for (auto& x : f().Liste)
            x.Clear();
        l.lire();
        EXPECT_EQ(f().Liste[0].textes(), l.libelles);
        EXPECT_EQ(f().Liste[1].textes(), l.codes);
    }
    for (auto& x : f().Liste)
        x.Clear();
    for (int i = 0; i < 9; ++i)
        f().CheckNature(i).setValue(i == 1 ? vl::ui::vbChecked : vl::ui::vbUnchecked);
    f().LireTitres();
    EXPECT_EQ(f().Liste[1].textes(), QStringList{"JIN00001"});
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

TEST_F(RechercheMulti, FiltersAcceptCandidatesByTheOperatorsPlace)
{
    const QStringList libelles = {"Été indien", "ÉTÉ", "ete", "Hello World", "  ", "Dernier été  "};
    struct Cas {
        int operation;
        QString valeur;
        QStringList acceptes;
    };
    const std::vector<Cas> chaine = {
        {0, "été", {"0", "1", "5"}},           // contient: case ignored, accents kept
        {1, "été", {"2", "3", "4"}},           // ne contient pas
        {2, " ete ", {"2"}},                   // est: trimmed, whole text
        {3, "ÉTÉ", {"0", "2", "3", "4", "5"}}, // n'est pas
        {4, "hel", {"3"}},                     // commence par
        {5, "ÉTÉ ", {"1", "5"}},               // se termine par: both sides trimmed
        {0, "   ", {}},                        // a blank value accepts nothing
        {6, "été", {}},                        // no such place
    };
    for (const Cas& c : chaine) {
        for (auto& l : f().Liste)
            l.Clear();
        for (int i = 0; i < libelles.size(); ++i) {
            f().Liste[0].AddItem(libelles[i]);
            f().Liste[1].AddItem(QString::number(i));
        }
        f().FiltrerChaine(static_cast<int16_t>(c.operation), c.valeur);
        EXPECT_EQ(f().Liste[3].textes(), c.acceptes) << c.operation << " " << c.valeur.toStdString();
        EXPECT_EQ(f().Liste[2].ListCount(), f().Liste[3].ListCount());
    }

    struct CasNombre {
        int operation;
        QString valeur;
        QString sup;
        QStringList acceptes;
    };
    const std::vector<CasNombre> nombres = {
        {0, "1985", "", {"1985"}},
        {1, "1985", "", {"1950", "1980", "1989", "2050"}},
        {2, "1985", "", {"1989", "2050"}},
        {3, "1985", "", {"1950", "1980"}},
        {4, "1980", "1989", {"1980", "1985", "1989"}},
        {4, "1989", "1980", {}}, // bounds reversed: nothing lies between
        {0, "", "", {}},
    };
    for (const CasNombre& c : nombres) {
        for (auto& l : f().Liste)
            l.Clear();
        for (const char* a : {"1950", "1980", "1985", "1989", "2050"}) {
            f().Liste[0].AddItem(QString::fromLatin1(a));
            f().Liste[1].AddItem(QString::fromLatin1(a));
        }
        f().FiltrerNumerique(static_cast<int16_t>(c.operation), c.valeur, c.sup);
        EXPECT_EQ(f().Liste[3].textes(), c.acceptes) << c.operation << " " << c.valeur.toStdString();
    }

    // Typed numbers reach the filter in the width of their candidates.
    struct Saisie {
        int critere;
        QString tape;
        QString filtre;
    };
    for (const Saisie& s : std::vector<Saisie>{{5, "95", "095"},
                                               {5, " 095 ", "095"},
                                               {1, "1980", "1980"},
                                               {1, "80", "0080"},
                                               {1, "19x0", "19x0"},
                                               {5, "", ""},
                                               {11, "90", "0090"},
                                               {11, "abc", "0000"},
                                               {11, "10000", "9999"},
                                               {5, "12345", "999"}})
        EXPECT_EQ(FrmListeRechercheMulti::ValeurNumerique(static_cast<int16_t>(s.critere), s.tape), s.filtre)
            << s.critere << " " << s.tape.toStdString();
}

// A database status that keeps coming back ends each walk of the search after its third
// failure, reported once besides the database layer's own reports: never a walk for ever.
TEST_F(RechercheMulti, AStatusThatPersistsEndsEveryWalkOfTheSearch)
{
    struct Cas {
        const char* nom;
        std::function<void()> lire;
        QStringList premiers; // one per walk: the songs' walk is one walk per ticked nature
    };
    for (const Cas& c :
         std::vector<Cas>{{"listes", [] { f().LoadAELDFLD(QStringLiteral("ALBUM")); }, {"AL003"}},
                          {"artistes", [] { f().LireArtistes(); }, {"A0001"}},
                          {"morceaux", [] { f().LireTitres(); }, {"00000001", "RUB00001"}}}) {
        for (auto& l : f().Liste)
            l.Clear();
        vl::core::installeAppelMoteur([](int16_t op, void* bloc, void* donnees, int32_t* lg, void* cle,
                                         int16_t lgCle, int16_t noCle) -> int16_t {
            if (op == 6)
                return 2;
            return vl::recordengine::BTRCALL(op, bloc, donnees, lg, cle, lgCle, noCle);
        });
        for (int i = 0; i < (vl::core::KeyRangeWalk::kEchecsMax + 1) * c.premiers.size(); ++i)
            user_.expectMsgBox(QStringLiteral("Err: 2"), vl::interaction::vbIgnore);
        c.lire();
        vl::core::installeAppelMoteur({});
        EXPECT_EQ(f().Liste[1].textes(), c.premiers) << c.nom;
        EXPECT_EQ(user_.pending(), 0) << c.nom;
    }
}

// ---- One rule per criterion ------------------------------------------------------------------

TEST_F(RechercheMulti, EachCriterionFindsTheSongsCarryingAnAcceptedValue)
{
    struct Cas {
        int critere;
        int operation;
        QString valeur;
        QString sup;
        QStringList morceaux;
    };
    const QString m = QStringLiteral("0000000");
    const std::vector<Cas> cas = {
        {9, 0, "hello", "", {m + "1", m + "2"}},
        {9, 5, "été ", "", {m + "4", "00000011", "RUB00001"}},
        {9, 2, "  ", "", {}},
        {1, 4, "1980", "1989", {m + "6", m + "8", m + "9"}},
        // Years outside 1950 to 2050 and blank years match no numeric rule.
        {1, 1, "2000", "", {m + "1", m + "2", m + "6", m + "8", m + "9", "00000010", "00000011", "RUB00001"}},
        {5, 0, "95", "", {m + "6", m + "8"}},
        {5, 2, "179", "", {m + "2"}},
        {11, 2, "180", "", {m + "2", m + "8", "00000010"}},
        // A song of 10090 seconds has no four-digit duration: it never passes for 90 seconds.
        {11, 0, "90", "", {m + "6"}},
        {11, 0, "abc", "", {}},
        {11, 4, "1", "3600", {m + "1", m + "2", m + "6", m + "7", m + "8", "00000010", "RUB00001"}},
        // "n'est pas" keeps the songs that carry another accepted value too.
        {3, 3, "Anne", "", {m + "1", m + "3", m + "7"}},
        {2, 2, "céline martin", "", {m + "1", m + "2", m + "6", m + "9", "RUB00001"}},
        {2, 0, "", "", {}},
        {8, 2, "acoustique", "", {m + "1", m + "4"}},
        {10, 4, "fém", "", {m + "1", m + "3"}},
        {12, 2, "Rapide", "", {m + "1", m + "4"}},
        {13, 0, "pluie", "", {m + "1"}},
        {15, 2, "été", "", {m + "1", m + "4"}},
        {4, 2, "Rock", "", {m + "2", m + "4", m + "8"}},
        {0, 0, "premier", "", {m + "1", m + "3"}},
        {0, 1, "album", "", {}}, // only the entry of blank label, which no song carries
        {6, 4, "sat", "", {m + "3"}},
        {7, 2, "orchestre", "", {m + "1"}},
    };
    for (const Cas& c : cas) {
        regle(0, c.critere, c.operation, c.valeur, c.sup);
        f().Rechercher();
        EXPECT_EQ(textes(f().ListeMorceaux[0]), c.morceaux)
            << c.critere << " " << c.operation << " " << c.valeur.toStdString();
    }
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

// ---- The run -------------------------------------------------------------------------------

TEST_F(RechercheMulti, TwoRulesFillTheSongGridByTitleInBothAnswerModes)
{
    f().ImagePlus_Click(0);
    regle(0, 9, 0, QStringLiteral("zoo"));
    regle(1, 1, 2, QStringLiteral("1985"));
    f().ComboReponses.setListIndex(0);
    f().CommandTester.raiseClick();
    EXPECT_EQ(grille(), QStringList{"00000007"});
    EXPECT_TRUE(f().CommandTester.Visible());
    EXPECT_FALSE(f().CommandStopper.Enabled());

    f().ComboReponses.setListIndex(1);
    f().CommandTester.raiseClick();
    // Each song once, by title in any case, equal titles by code.
    EXPECT_EQ(grille(), (QStringList{"00000010", "00000009", "00000011", "00000002", "RUB00001", "00000007",
                                     "00000008"}));
    EXPECT_EQ(textes(f().ListeMorceauxGlobale).size(), 7);

    // An empty first rule with every rule required finds nothing; the grid then lists nothing.
    regle(0, 9, 0, QString());
    f().ComboReponses.setListIndex(0);
    f().CommandTester.raiseClick();
    EXPECT_TRUE(grille().isEmpty());

    // The combination's lookups ignore the case of letters.
    vl::music::ListeRecherche l;
    l.AddItem(QStringLiteral("rub00001"));
    EXPECT_TRUE(l.contient(QStringLiteral("RUB00001")));
    EXPECT_FALSE(l.ajouterUnique(QStringLiteral("Rub00001")));
    EXPECT_FALSE(l.contient(QStringLiteral("RUB0000")));
}

TEST_F(RechercheMulti, ASongDeletedBeforeTheFinalReadIsLeftOutSilently)
{
    regle(0, 9, 0, QStringLiteral("zoo"));
    bool supprime = false;
    pendantCession = [&] {
        if (supprime || f().phase() != Phase::Morceaux)
            return;
        // While the rule collects its songs, the second "Zoo" goes from the file.
        QString cle = QStringLiteral("00000008");
        vl::core::BTRieve(0, 5, cle, 0, 22, 1, QStringLiteral("Test"));
        ASSERT_EQ(vl::core::PbIStatus, 0);
        vl::core::BTRieve(0, 4, cle, 0, 22, 1, QStringLiteral("Test"));
        ASSERT_EQ(vl::core::PbIStatus, 0);
        supprime = true;
    };
    f().CommandTester.raiseClick();
    EXPECT_EQ(textes(f().ListeMorceaux[0]), (QStringList{"00000007", "00000008"}));
    EXPECT_EQ(grille(), QStringList{"00000007"});
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

TEST_F(RechercheMulti, StoppingInAnyPhaseLeavesTheSongGridAsItWas)
{
    f().ImagePlus_Click(0);
    regle(0, 9, 0, QStringLiteral("zoo"));
    regle(1, 1, 2, QStringLiteral("1985"));
    f().ComboReponses.setListIndex(1);
    for (Phase arret : {Phase::Candidats, Phase::Morceaux, Phase::Combinaison, Phase::LectureFinale}) {
        // The grid holds the result of a first search.
        pendantCession = nullptr;
        regle(1, 1, 0, QStringLiteral("2000"));
        f().ComboReponses.setListIndex(0);
        f().CommandTester.raiseClick();
        ASSERT_EQ(grille(), QStringList{"00000007"});

        f().ComboReponses.setListIndex(1);
        regle(1, 1, 2, QStringLiteral("1985"));
        bool clique = false;
        pendantCession = [&] {
            if (!clique && f().phase() == arret) {
                EXPECT_TRUE(f().CommandStopper.Enabled());
                EXPECT_FALSE(f().CommandTester.Visible());
                f().CommandStopper.raiseClick();
                clique = true;
            }
        };
        f().CommandTester.raiseClick();
        EXPECT_TRUE(clique) << static_cast<int>(arret);
        EXPECT_EQ(grille(), QStringList{"00000007"}) << static_cast<int>(arret);
        EXPECT_EQ(f().phase(), Phase::Repos);
        EXPECT_TRUE(f().CommandTester.Visible());
    }
    // The next search starts again from empty lists.
    pendantCession = nullptr;
    f().CommandTester.raiseClick();
    EXPECT_EQ(grille().size(), 7);
}

TEST_F(RechercheMulti, ClosingDuringASearchStopsItAndTheWindowGoesAfterwards)
{
    regle(0, 9, 0, QStringLiteral("zoo"));
    bool ferme = true;
    pendantCession = [&] {
        if (f().phase() == Phase::Morceaux && ferme) {
            ferme = f().Unload(vl::ui::vbFormControlMenu);
            EXPECT_TRUE(f().IsLoaded());
        }
    };
    f().CommandTester.raiseClick();
    EXPECT_FALSE(ferme); // refused while the run used the window
    EXPECT_FALSE(f().IsLoaded());
    EXPECT_FALSE(vl::music::PbBRechercheMultiOuverte);
    EXPECT_TRUE(grille().isEmpty());
    EXPECT_EQ(vl::core::LectureIni(vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"),
                                                                QStringLiteral("VL3_Library")),
                                   QStringLiteral("FrmMusRechercheMC"), QStringLiteral("Chargee"),
                                   QStringLiteral("?")),
              QStringLiteral("0"));
}

// ---- The menu, reopening at start-up ----------------------------------------------------------

TEST_F(RechercheMulti, TheMenuOpensTheWindowOnceAndItsOwnerClosingBringsItBack)
{
    f().Unload(vl::ui::vbFormCode);
    auto& stations = vl::mainwindow::Frm_Main::instance().ComboRecherche(2);
    stations.AddItem(QStringLiteral("Radio Sud"));
    stations.setListIndex(1);
    vl::menus::Mnu13RechercheMC_Click();
    ASSERT_TRUE(f().IsLoaded());
    EXPECT_TRUE(vl::music::PbBRechercheMultiOuverte);
    EXPECT_EQ(f().NoStation, 2);
    EXPECT_EQ(f().Owner(), &vl::mainwindow::Frm_Main::instance());
    f().NbRegles = 4;
    vl::menus::Mnu13RechercheMC_Click(); // loaded: nothing
    EXPECT_EQ(f().NbRegles, 4);

    const QString ini =
        vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"), QStringLiteral("VL3_Library"));
    struct Cas {
        int mode;
        QString chargee;
    };
    for (const Cas& c : std::vector<Cas>{
             {vl::ui::vbFormOwner, "1"}, {vl::ui::vbFormControlMenu, "0"}, {vl::ui::vbFormCode, "0"}}) {
        vl::menus::Mnu13RechercheMC_Click();
        // Each opening starts from the design: what the last one held is gone.
        EXPECT_EQ(f().TexteValeur(0).Text(), QString());
        EXPECT_EQ(f().CheckNature(1).Value(), vl::ui::vbUnchecked);
        f().TexteValeur(0).setText(QStringLiteral("gardé?"));
        f().CheckNature(1).setValue(vl::ui::vbChecked);
        ASSERT_TRUE(f().Unload(c.mode));
        EXPECT_EQ(
            vl::core::LectureIni(ini, QStringLiteral("FrmMusRechercheMC"), QStringLiteral("Chargee"), {}),
            c.chargee)
            << c.mode;
        EXPECT_FALSE(vl::music::PbBRechercheMultiOuverte);
    }
}

// ---- Saved searches ---------------------------------------------------------------------------

TEST_F(RechercheMulti, ASavedSearchIsWrittenWithOperatorIdsAndReadBack)
{
    f().ImagePlus_Click(0);
    f().ImagePlus_Click(0);
    regle(0, 9, 5, QStringLiteral("été"));
    regle(1, 1, 4, QStringLiteral("1980"), QStringLiteral("1989"));
    regle(2, 8, 2, QStringLiteral("Un texte bien plus long que trente caractères"));
    f().ComboReponses.setListIndex(1);
    for (int i = 0; i < 9; ++i)
        f().CheckNature(i).setValue(i == 0 || i == 3 ? vl::ui::vbChecked
                                                     : (i == 4 ? vl::ui::vbGrayed : vl::ui::vbUnchecked));
    f().TexteNomListe.setText(QStringLiteral("Années 80"));
    f().CommandSave_Click();
    f().CommandSave_Click(); // the current code stays empty: one more search
    EXPECT_EQ(f().LabelCodeListe.Caption(), QString());

    const QString regles = QStringLiteral("0905") + QStringLiteral("été").leftJustified(30) +
                           QString(30, ' ') + QStringLiteral("0108") +
                           QStringLiteral("1980").leftJustified(30) +
                           QStringLiteral("1989").leftJustified(30) + QStringLiteral("0802") +
                           QStringLiteral("Un texte bien plus long que tr") + QString(30, ' ');
    const QString attendu =
        QStringLiteral("01") + QStringLiteral("100100000") + QStringLiteral("03") + regles;
    // The next code follows the highest kept one (00003); another kind's codes do not count.
    EXPECT_EQ(
        sqlite("select cast(substr(data,1,10) as text) || '|' || cast(substr(data,11,30) as text) || '|' "
               "|| length(data) from rec where substr(data,1,5) = cast('LISTE' as blob) order by 1"),
        QStringLiteral("LISTE00001|Les zoos                      |980\n"
                       "LISTE00003|Troisième                     |980\n"
                       "LISTE00004|Années 80                     |980\n"
                       "LISTE00005|Années 80                     |980"));
    EXPECT_EQ(sqlite("select cast(substr(data,41,940) as text) from rec where substr(data,1,10) = "
                     "cast('LISTE00004' as blob)"),
              attendu.leftJustified(940).trimmed());

    // Loading it back: three rows as saved, the others as they were.
    regle(3, 4, 1, QStringLiteral("garde"));
    f().LabelCodeListe.setCaption(QStringLiteral("00001"));
    EXPECT_EQ(f().NbRegles, 1);
    EXPECT_EQ(f().ComboCritere(0).Text(), QStringLiteral("Titre"));
    EXPECT_EQ(f().TexteValeur(0).Text(), QStringLiteral("Zoo"));
    f().LabelCodeListe.setCaption(QStringLiteral("00004"));
    EXPECT_EQ(f().NbRegles, 3);
    EXPECT_EQ(f().TexteNomListe.Text(), QStringLiteral("Années 80"));
    EXPECT_EQ(f().ComboReponses.ListIndex(), 1);
    EXPECT_EQ(f().ComboOperation(0).Text(), QStringLiteral("se termine par"));
    EXPECT_EQ(f().ComboCritere(1).Text(), QStringLiteral("Année"));
    EXPECT_EQ(f().ComboOperation(1).Text(), QStringLiteral("est entre"));
    EXPECT_EQ(f().TexteValeur(1).Width(), 1400);
    EXPECT_EQ(f().TexteValeurSup(1).Text(), QStringLiteral("1989"));
    EXPECT_EQ(f().TexteValeur(2).Text(), QStringLiteral("Un texte bien plus long que tr"));
    EXPECT_EQ(f().CheckNature(4).Value(), vl::ui::vbUnchecked); // greyed was saved as "0"
    EXPECT_EQ(f().TexteValeur(3).Text(), QStringLiteral("garde"));

    // A new search: the window back to one "Titre" row named "Liste".
    f().CommandNew_Click();
    EXPECT_EQ(f().NbRegles, 1);
    EXPECT_EQ(f().TexteNomListe.Text(), QStringLiteral("Liste"));
    EXPECT_EQ(f().ComboOperation(0).Text(), QStringLiteral("contient"));
    EXPECT_EQ(f().TexteValeur(0).Text(), QString());
}

TEST_F(RechercheMulti, SavingUnderAnExistingCodeUpdatesTheRecordInPlace)
{
    const QString id = sqlite("select id from rec where substr(data,1,10) = cast('LISTE00003' as blob)");
    f().LabelCodeListe.setCaption(QStringLiteral("00003"));
    f().TexteNomListe.setText(QStringLiteral("Renommée"));
    regle(0, 15, 0, QStringLiteral("aut"));
    f().CommandSave_Click();
    EXPECT_EQ(
        sqlite("select id || '|' || trim(cast(substr(data,11,30) as text)) || '|' || "
               "cast(substr(data,41,17) as text) from rec where substr(data,1,5) = cast('LISTE' as blob) "
               "and substr(data,6,5) = cast('00003' as blob)"),
        id + QStringLiteral("|Renommée|0111100000001") + QStringLiteral("1500"));
}

TEST_F(RechercheMulti, DeletingAsksFirstAndANewCodePastTheLastIsRefused)
{
    // No current code: nothing is asked.
    f().CommandDelete_Click();
    const auto nombre = [this] {
        return sqlite("select count(*) from rec where substr(data,1,5) = cast('LISTE' as blob)");
    };
    f().LabelCodeListe.setCaption(QStringLiteral("00003"));
    const QString caption = vl::mainwindow::Frm_Main::instance().Caption();
    for (int reponse : {vl::interaction::vbNo, vl::interaction::vbYes}) {
        user_.expectMsgBox(QStringLiteral("Voulez-vous supprimer cette liste ?"), reponse, caption,
                           vl::interaction::vbYesNo | vl::interaction::vbQuestion);
        f().CommandDelete_Click();
        EXPECT_EQ(nombre(), reponse == vl::interaction::vbYes ? QStringLiteral("1") : QStringLiteral("2"));
    }
    EXPECT_EQ(f().LabelCodeListe.Caption(), QStringLiteral("00003"));

    // The highest code given: the next would not fit, nothing is written.
    f().LabelCodeListe.setCaption(QStringLiteral("99999"));
    f().CommandSave_Click();
    f().LabelCodeListe.setCaption(QString());
    user_.expectMsgBox(QStringLiteral("Le nombre maximum de listes enregistrées est atteint"),
                       vl::interaction::vbOK);
    f().CommandSave_Click();
    EXPECT_EQ(nombre(), QStringLiteral("2"));
}

} // namespace
