// The main window's handlers of the music list grids: the events of a grid as the user makes
// them, and what they select; a burst of row changes and the detail pane's fill.
#include "core/forms/Grilles.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/Lib_PropertyGrid.h"
#include "grids/Lib_Tableur.h"
#include "grids/StructuresData.h"
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "mainwindow/Frm_Main_Evenements.h"
#include "mainwindow/Lib_Main.h"
#include "music/Lib_Library.h"
#include "music/Lib_Musique.h"
#include "music/Lib_Musique_Selection.h"
#include "platform/clock/Clock.h"
#include "support/ScriptedUser.h"

#include <functional>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

using namespace vl::mainwindow;
using Demande = std::tuple<int, int, int, bool, bool>;

class GrillesMusique : public ::testing::Test {
protected:
    GrillesMusique()
    {
        vl::clock::install(&clock_);
        // The window exists before any of its grids raises an event, as in the program.
        main();
        vl::music::libMusiqueState.SelectLigneMusMaster = [this](int16_t t, int32_t r, int32_t c, bool f,
                                                                 bool a) {
            demandes.emplace_back(t, r, c, f, a);
            if (pendant)
                pendant();
        };
    }
    ~GrillesMusique() override
    {
        vl::clock::install(nullptr);
        Frm_MainBis_Evenements::instance().SelectLigneMusMasterDetail_ACSHEGSVFCNALDFACILD = nullptr;
    }
    static Frm_Main_Evenements& main() { return Frm_Main_Evenements::instance(); }
    static vl::spread::Spread& grille(int i) { return vl::grids::Grilles::instance().fpSpreadMusique(i); }
    static void remplir(int i, int lignes)
    {
        vl::spread::Spread& g = grille(i);
        g.setMaxCols(10);
        g.setMaxRows(lignes);
        for (int r = 1; r <= lignes; ++r)
            g.SetText(1, r, QStringLiteral("C%1").arg(r, 4, 10, QLatin1Char('0')));
    }

    vl::clock::FakeClock clock_;
    vl::test::ScriptedUser user_;
    std::vector<Demande> demandes;
    std::function<void()> pendant;
};

// Each sequence of events of one grid, as the control raises them, and the selections it
// asks for: a mouse click selects once (the row change under the pressed button is the
// click's), a row change by the keyboard selects the new row, a header selects nothing.
TEST_F(GrillesMusique, TheEventsOfAGridAndWhatTheySelect)
{
    enum Evt { Down, Up, Click, Leave };
    struct Cas {
        const char* nom;
        int grille;
        std::vector<std::tuple<Evt, int, int>> evenements; // event, column or old row, row
        std::vector<Demande> attendues;
    } const cas[] = {
        {"mouse click on another row",
         0,
         {{Down, 0, 0}, {Leave, 1, 3}, {Up, 0, 0}, {Click, 2, 3}},
         {{0, 3, 2, false, true}}},
        {"arrow down", 7, {{Leave, 3, 4}}, {{7, 4, -1, false, true}}},
        {"key repeat",
         1,
         {{Leave, 1, 2}, {Leave, 2, 3}, {Leave, 3, 4}},
         {{1, 2, -1, false, true}, {1, 3, -1, false, true}, {1, 4, -1, false, true}}},
        {"click on the column header", 2, {{Down, 0, 0}, {Up, 0, 0}, {Click, 3, 0}}, {}},
        {"click on the deletion mark",
         12,
         {{Down, 0, 0}, {Up, 0, 0}, {Click, 3, 2}},
         {{12, 2, 3, false, true}}},
    };
    for (const Cas& c : cas) {
        demandes.clear();
        remplir(c.grille, 5);
        vl::spread::Spread& g = grille(c.grille);
        for (const auto& [e, a, b] : c.evenements) {
            switch (e) {
            case Down:
                emit g.MouseDown(1, 0, 0, 0);
                break;
            case Up:
                emit g.MouseUp(1, 0, 0, 0);
                break;
            case Click:
                emit g.Click(a, b);
                break;
            case Leave:
                emit g.LeaveRow(a, b);
                break;
            }
        }
        EXPECT_EQ(demandes, c.attendues) << c.nom;
        EXPECT_FALSE(main().BInfpSpreadMusiqueMouseDown) << c.nom;
    }
    // A row change by the keyboard highlights the whole new row.
    EXPECT_EQ(grille(1).SelBlockRow(), 4);
    EXPECT_EQ(grille(1).SelBlockCol2(), grille(1).MaxCols());
}

// While a search fills the lists a click is refused with its message and a row change
// silently; a click that comes while another is being handled is dropped.
TEST_F(GrillesMusique, ASearchOrAClickUnderWayHoldsTheNextOne)
{
    remplir(0, 3);
    vl::music::PbBRechercheEnCours = true;
    user_.expectMsgBox(QStringLiteral("Recherche en cours dans la base, veuillez patienter."),
                       vl::interaction::vbOK, main().Caption(), vl::interaction::vbExclamation);
    emit grille(0).Click(1, 2);
    emit grille(0).LeaveRow(2, 3);
    emit grille(0).Click(1, 0);
    EXPECT_TRUE(demandes.empty());
    vl::music::PbBRechercheEnCours = false;

    // The first selection shows a question; the user clicks another list meanwhile.
    pendant = [this] {
        pendant = nullptr;
        emit grille(1).Click(1, 1);
    };
    remplir(1, 2);
    emit grille(0).Click(2, 3);
    EXPECT_EQ(demandes, std::vector<Demande>({{0, 3, 2, false, true}}));
    EXPECT_FALSE(main().BInfpSpreadMusiqueClick);
    emit grille(1).Click(1, 1);
    EXPECT_EQ(demandes.size(), 2u);
}

// Holding the arrow key on the artist list: every row is selected as it comes, each
// selection builds the sheet at once, and the timer fills the detail pane at most once a
// tick and last for the row the key stopped on.
TEST_F(GrillesMusique, ABurstOfRowChangesFillsTheDetailPaneForTheLastRowOnly)
{
    vl::music::libMusiqueState.SelectLigneMusMaster = &vl::music::SelectLigneMusMaster_Corps;
    vl::grids::InitGeneralTableur(0, 1);
    remplir(1, 40);
    vl::music::PbBAfficherMorceauxArtiste = true;
    int constructions = 0;
    const vl::grids::SheetBuilder avant = vl::grids::setMusicSheetBuilder(1, [&] { ++constructions; });
    QStringList remplissages;
    auto& bis = Frm_MainBis_Evenements::instance();
    bis.SelectLigneMusMasterDetail_ACSHEGSVFCNALDFACILD = [&](int16_t, int16_t, int16_t onglet,
                                                              const QString& nature, const QString& code) {
        remplissages << QStringLiteral("%1 %2 %3").arg(onglet).arg(nature, code);
    };
    // 30 rows at the key repeat rate (33 ms), the timer ticking every 100 ms between them.
    uint64_t prochainTick = clock_.tickMs() + 100;
    for (int r = 2; r <= 31; ++r) {
        emit grille(1).LeaveRow(r - 1, r);
        clock_.advance(33);
        if (clock_.tickMs() >= prochainTick) {
            bis.TimerMain_Timer();
            prochainTick += 100;
        }
    }
    for (int i = 0; i < 3; ++i) {
        clock_.advance(100);
        bis.TimerMain_Timer();
    }
    EXPECT_EQ(constructions, 30) << "each selection builds its sheet; nothing is left queued";
    EXPECT_LE(remplissages.size(), 11);
    ASSERT_FALSE(remplissages.isEmpty());
    EXPECT_EQ(remplissages.last(), QStringLiteral("1 ARTIS C0031"));
    EXPECT_EQ(remplissages.count(QStringLiteral("1 ARTIS C0031")), 1);
    EXPECT_FALSE(vl::music::PbBDetailEnAttente);
    EXPECT_EQ(vl::grids::PbTArtisteSelectionne.Code, QStringLiteral("C0031"));
    vl::grids::setMusicSheetBuilder(1, avant);
}

// A sideways scroll snaps back to the first column on the sheets that do not scroll
// sideways; a vertical scroll changes nothing.
TEST_F(GrillesMusique, ASidewaysScrollIsUndoneWhereTheSheetDoesNotScroll)
{
    vl::spread::Spread& g = grille(3);
    // The sheet on display is the third: the first two hold their own scroll positions.
    g.setSheetCount(3);
    g.setActiveSheet(3);
    for (int s : {1, 2}) {
        g.setSheet(s);
        g.setMaxCols(40);
        g.setMaxRows(3);
        g.setScrollBars(s == 1 ? 2 : 3);
        g.setLeftCol(12);
    }
    main().fpSpreadMusique_TopLeftChange(3, 5, 5);
    g.setSheet(1);
    EXPECT_EQ(g.LeftCol(), 12);
    main().fpSpreadMusique_TopLeftChange(3, 1, 12);
    g.setSheet(1);
    EXPECT_EQ(g.LeftCol(), 1) << "vertical bar only";
    g.setSheet(2);
    EXPECT_EQ(g.LeftCol(), 12) << "both bars";
}

// A change of sheet of the song grid re-selects the editor's song on the new sheet; while an
// advertising message is in the editor the grid goes back to its first sheet.
TEST_F(GrillesMusique, AChangeOfSheetFindsTheEditorsSongAgain)
{
    vl::spread::Spread& g = grille(0);
    g.setSheetCount(4);
    for (int s = 1; s <= 4; ++s) {
        g.setSheet(s);
        remplir(0, 4);
    }
    struct Cas {
        const char* enEditeur;
        int nouvelle;
        int feuilleApres;
        std::vector<Demande> attendues;
    } const cas[] = {
        {"C0003", 2, 2, {{0, 3, 1, true, false}}},
        {"C0009", 3, 3, {}},
        {"PUB00012", 4, 1, {}},
        {"", 2, 2, {}},
    };
    for (const Cas& c : cas) {
        demandes.clear();
        main().IdSonEditeur = [&] { return QString::fromLatin1(c.enEditeur); };
        main().fpSpreadMusique_SheetChanged(0, 1, c.nouvelle);
        EXPECT_EQ(demandes, c.attendues) << c.enEditeur;
        EXPECT_EQ(g.ActiveSheet(), c.feuilleApres) << c.enEditeur;
    }
    main().IdSonEditeur = nullptr;
    // Other grids do nothing on a change of sheet.
    main().fpSpreadMusique_SheetChanged(24, 1, 2);
    EXPECT_TRUE(demandes.empty());
}

} // namespace

namespace {

// The space bar on the song list drives the player, but not twice within 250 ms: a held
// key acts again only at the first repeat more than 250 ms after the last handled press.
TEST_F(GrillesMusique, TheSpaceBarOnTheSongListDrivesThePlayer)
{
    auto& m = main();
    for (int t = 0; t < m.SftTabsMain.TabCount(); ++t)
        if (m.SftTabsMain.TabTag(t) == QLatin1String("Musique"))
            m.SftTabsMain.setCurrent(t);
    m.SftTabsMusique.setCurrent(0);
    // Each press after its delay since the previous one: whether it was handled.
    struct Cas {
        int delai;
        bool traitee;
    } const cas[] = {{1000, true}, {250, false}, {1, true}, {100, false}, {151, true}, {251, true}};
    for (const Cas& c : cas) {
        const uint64_t derniere = PbCyTpsActionMagneto;
        clock_.advance(static_cast<uint64_t>(c.delai));
        m.fpSpreadMusique_KeyDown(0, 32, 0);
        EXPECT_EQ(PbCyTpsActionMagneto, c.traitee ? clock_.tickMs() : derniere) << c.delai;
    }
    // Another key, or another music page, is not the player's.
    const uint64_t avant = PbCyTpsActionMagneto;
    clock_.advance(1000);
    m.fpSpreadMusique_KeyDown(0, 13, 0);
    m.SftTabsMusique.setCurrent(1);
    clock_.advance(1000);
    m.fpSpreadMusique_KeyDown(1, 32, 0);
    EXPECT_EQ(PbCyTpsActionMagneto, avant);
}

} // namespace
