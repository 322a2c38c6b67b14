// The look of grids and the set-up of every tab's grid.
#include "GrillesTestSupport.h"

using namespace vl::grids;
using vl::test::GrillesTest;

namespace {

class LookTest : public GrillesTest {};

TEST_F(LookTest, SheetsAreNamedAfterTheStationsAndTakeTheLookFont)
{
    stations({"S1", "S2", "S3", "S4"});
    reglagesLook().TexteTaillePolice0 = QStringLiteral("12");
    reglagesLook().ComboLookDivers0 = QStringLiteral("DejaVu Sans");
    Spread& g = G().fpSpreadMusiqueDetail(3);
    struct Cas {
        float taille;
        double attendue;
    };
    for (Cas c : {Cas{10, 10}, Cas{0, 12}}) {
        int16_t alterne = -1;
        InitGeneralTableurMusique_00_Look_Tableur(g, 16, alterne, c.taille);
        ASSERT_EQ(g.SheetCount(), 16);
        EXPECT_EQ(g.Sheet(), 1);
        for (int s = 1; s <= 16; ++s) {
            g.setSheet(s);
            EXPECT_EQ(g.SheetName(), s <= 4 ? QStringLiteral("S%1").arg(s) : QString()) << s;
            g.setCol(-1);
            g.setRow(-1);
            EXPECT_EQ(g.FontSize(), c.attendue);
            EXPECT_EQ(g.FontName(), QStringLiteral("DejaVu Sans"));
            EXPECT_EQ(g.operationMode(), vl::spread::OperationMode::RowMode);
            EXPECT_EQ(g.userResize(), vl::spread::UserResize::Cols);
        }
    }
}

TEST_F(LookTest, SelectionAndRowColours)
{
    auto& look = reglagesLook();
    look.ColorPickerFond14 = 0x112233;
    look.ColorPickerTexte14 = 0x445566;
    look.ColorPickerFond20 = 0x0000AA;
    look.ColorPickerFond21 = 0x00AA00;
    look.ColorPickerFond22 = 0x999999;
    Spread& g = G().fpSpreadMusiqueDetail(4);
    struct Cas {
        int16_t grise;
        int16_t alterne;
        vl::spread::Color selFond, selTexte, ligne1, ligne2;
    };
    const std::vector<Cas> tableau = {
        {0, -1, 0x112233, 0x445566, 0x00AA00, 0x0000AA},
        {1, -1, kCouleurBordureInactive, kCouleurBordureInactive, 0x00AA00, 0x0000AA},
        {0, 0, 0x112233, 0x445566, 0x00AA00, 0x00AA00},
        {0, 1, 0x112233, 0x445566, 0x00AA00, 0x00AA00},
    };
    for (const Cas& c : tableau) {
        look.CheckModeGrise = c.grise;
        int16_t alterne = c.alterne;
        float taille = 0;
        InitGeneralTableurMusique_00_Look_Tableur(g, 1, alterne, taille);
        g.setMaxRows(4);
        EXPECT_EQ(g.SelBackColor(), c.selFond);
        EXPECT_EQ(g.SelForeColor(), c.selTexte);
        EXPECT_EQ(g.GrayAreaBackColor(), 0x999999u);
        EXPECT_EQ(g.CellBackColor(1, 1), c.ligne1);
        EXPECT_EQ(g.CellBackColor(1, 2), c.ligne2);
    }
}

TEST_F(LookTest, TheGridsThatBelongWithATabTakeTheLookToo)
{
    for (int tab : {0, 3, 24}) {
        Spread& d = G().fpSpreadMusiqueDetail(tab);
        d.Reset();
        d.setSheetName(QStringLiteral("avant"));
        InitGeneralTableurMusique_00_Look(int16_t(tab), 1);
        EXPECT_EQ(d.SheetName(), QStringLiteral("avant")) << tab;
    }
    InitGeneralTableurMusique_00_Look(1, 1);
    EXPECT_EQ(G().fpSpreadMusiqueDetail(1).SheetCount(), 2);
    EXPECT_EQ(G().fpSpreadMusiqueDetail(1).operationMode(), vl::spread::OperationMode::ExtendedSelect);
    InitGeneralTableurMusique_00_Look(23, 1);
    EXPECT_EQ(G().fpSpreadMusiqueDetail(23).SheetCount(), 1);
    InitGeneralTableurMusique_00_Look(2, 1);
    EXPECT_EQ(G().fpSpreadMusCatPile().operationMode(), vl::spread::OperationMode::ExtendedSelect);
    EXPECT_EQ(G().fpSpreadMusCatPassages().operationMode(), vl::spread::OperationMode::RowMode);
    InitGeneralTableurMusique_00_Look(29, 1);
    EXPECT_EQ(G().fpSpreadMusSujPile().operationMode(), vl::spread::OperationMode::ExtendedSelect);
    EXPECT_EQ(G().fpSpreadMusSujDiffusion().operationMode(), vl::spread::OperationMode::RowMode);
    InitGeneralTableurMusique_00_Look(5, 1);
    EXPECT_EQ(G().fpSpreadExclusion().operationMode(), vl::spread::OperationMode::Normal);
    EXPECT_EQ(G().fpSpreadExclusion().userResize(), vl::spread::UserResize::None);
}

TEST_F(LookTest, SetUpGivesEachTabItsSheetsAndIgnoresWhatIsOutOfRange)
{
    struct Cas {
        int genre, tab, sheets;
    };
    stations({"A", "B", "C", "D", "E"});
    vl::core::PbTBase[0].NbStation = 3;
    const std::vector<Cas> tableau = {{0, 0, 4}, {0, 24, 3}, {0, 1, 1}, {0, 29, 1},
                                      {1, 7, 5}, {1, 3, 1}};
    for (const Cas& c : tableau) {
        InitGeneralTableur(int16_t(c.genre), int16_t(c.tab));
        Spread& g = c.genre == 0 ? G().fpSpreadMusique(c.tab) : G().fpSpreadPublicite(c.tab);
        EXPECT_EQ(g.SheetCount(), c.sheets) << c.genre << " " << c.tab;
    }
    // Nothing happens for an unknown kind or a tab out of range, nor while quitting.
    Spread& bank = G().fpSpreadMusique(22);
    bank.setMaxCols(99);
    for (auto [genre, tab] : std::vector<std::pair<int, int>>{{0, 30}, {0, -1}, {2, 22}})
        InitGeneralTableur(int16_t(genre), int16_t(tab));
    vl::core::PbBQuitter = true;
    InitGeneralTableurMusique(22, 1, -1, -1);
    EXPECT_EQ(bank.MaxCols(), 99);
    vl::core::PbBQuitter = false;
    // A base outside 0 to 4 is reported and tab 24 gets one sheet.
    vl::core::PbINoBase = 7;
    InitGeneralTableur(0, 24);
    EXPECT_EQ(G().fpSpreadMusique(24).SheetCount(), 1);
    EXPECT_FALSE(vl::core::reportedErrors().isEmpty());
    vl::core::PbINoBase = 0;
}

TEST_F(LookTest, ConversionQueueSheets)
{
    Spread& g = G().fpSpreadConversion();
    g.Reset();
    g.setSheetCount(3);
    for (int s = 1; s <= 3; ++s)
        InitGeneralTableurMusique_01_Morceau_03_Conversion_Sheet(int16_t(s), -1, -1);
    const char* noms[] = {"Fichiers à convertir", "Fichiers convertis", "Erreurs de conversion"};
    for (int s = 1; s <= 3; ++s) {
        g.setSheet(s);
        EXPECT_EQ(g.SheetName(), QString::fromUtf8(noms[s - 1]));
        EXPECT_EQ(g.MaxCols(), 21);
        EXPECT_EQ(g.GetText(2, 0), s == 3 ? QStringLiteral("Explication") : QStringLiteral("Fichier cible"));
        EXPECT_EQ(g.GetText(21, 0), QStringLiteral("Export"));
        auto attendues = plage(4, 21);
        std::erase(attendues, 10);
        EXPECT_EQ(colonnesCachees(g), attendues);
    }
    // The example width: 10000 twips, row header and column 3 taking 1000 and 1800.
    g.setSheet(1);
    g.setColWidth(0, 1000 / 120.0);
    g.setWidth(10000);
    InitGeneralTableurMusique_01_Morceau_03_Conversion_Sheet(1, 0, -1);
    EXPECT_DOUBLE_EQ(g.ColWidth(1), 29);
    EXPECT_DOUBLE_EQ(g.ColWidth(2), 29);
    g.setWidth(2000);
    InitGeneralTableurMusique_01_Morceau_03_Conversion_Sheet(1, 0, -1);
    EXPECT_DOUBLE_EQ(g.ColWidth(1), 29);
    // A hidden column keeps what the queue writes into it.
    g.setMaxRows(1);
    g.SetText(13, 1, QStringLiteral("O"));
    EXPECT_EQ(g.GetText(13, 1), QStringLiteral("O"));
    g.setMaxRows(0);
    g.setMaxRows(1);
    EXPECT_EQ(g.GetText(2, 0), QStringLiteral("Fichier cible"));
}

TEST_F(LookTest, PlayHistoryGrids)
{
    for (int16_t quel : {0, 1}) {
        InitGeneralTableurMusique_Historique(quel);
        Spread& g = G().fpSpreadMusMorceauHistorique(quel);
        g.setWidth(9000);
        InitGeneralTableurMusique_Historique_Sheet(quel, 1, -1, -1);
        EXPECT_EQ(g.SheetName(), QStringLiteral("Morceau"));
        EXPECT_EQ(g.MaxCols(), 25);
        EXPECT_EQ(g.MaxRows(), 375);
        EXPECT_EQ(g.GetText(1, 0), QStringLiteral("00H"));
        EXPECT_EQ(g.GetText(24, 0), QStringLiteral("23H"));
        EXPECT_EQ(g.GetText(25, 0), QStringLiteral("Tot."));
        EXPECT_EQ(g.GetText(vl::spread::SpreadHeader + 1, vl::spread::SpreadHeader + 1), QStringLiteral("Total"));
        // Two header rows and two row-header columns; "Passages" twice, merged, then "Total".
        EXPECT_EQ(g.ColHeaderRows(), 2);
        EXPECT_EQ(g.RowHeaderCols(), 2);
        EXPECT_EQ(g.GetText(vl::spread::SpreadHeader, vl::spread::SpreadHeader), QStringLiteral("Passages"));
        EXPECT_EQ(g.GetText(vl::spread::SpreadHeader + 1, vl::spread::SpreadHeader), QStringLiteral("Passages"));
        EXPECT_EQ(g.GetText(vl::spread::SpreadHeader, vl::spread::SpreadHeader + 1), QString());
        EXPECT_TRUE(g.IsMergedLeft(vl::spread::SpreadHeader + 1, vl::spread::SpreadHeader));
        // Hour captions in the grid font, size 8, bold; every hour column centred; the cells on
        // their fixed background.
        for (int c : {1, 12, 25}) {
            g.setCol(c);
            g.setRow(0);
            EXPECT_EQ(g.FontName(), reglagesLook().ComboLookDivers0) << c;
            EXPECT_EQ(g.FontSize(), 8) << c;
            EXPECT_TRUE(g.FontBold()) << c;
            EXPECT_EQ(alignement(g, c), vl::spread::HAlign::Center) << c;
        }
        EXPECT_EQ(g.CellBackColor(5, 7), RGB(238, 242, 245));
        EXPECT_EQ(g.userResize(), vl::spread::UserResize::Cols);
        EXPECT_DOUBLE_EQ(g.ColWidth(1), 280);
        EXPECT_DOUBLE_EQ(g.ColWidth(24), 280);
        EXPECT_DOUBLE_EQ(g.ColWidth(25), 960);
        EXPECT_EQ(g.GetText(3, 10), QString());
        g.setWidth(2000);
        InitGeneralTableurMusique_Historique_Sheet(quel, 1, 0, -1);
        EXPECT_DOUBLE_EQ(g.ColWidth(12), 0);
    }
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

}  // namespace
