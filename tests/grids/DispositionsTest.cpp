// The shapes of the detail grids, of the rotation panes and of the rule grids, one table
// over every layout: what the fillers, the rule loaders and the windows' handlers rely on.
#include "GrillesTestSupport.h"

#include "grids/Lib_Tableur_Priorites.h"
#include "platform/spread/SpreadSheet.h"
#include "settings/FrmSetup.h"

#include <functional>
#include <tuple>

using namespace vl::grids;
using vl::spread::CellType;
using vl::spread::HAlign;
using vl::spread::SpreadHeader;
using vl::test::GrillesTest;

namespace {

constexpr int H0 = SpreadHeader;      // first header row or column
constexpr int H1 = SpreadHeader + 1;  // second

// A drop-down cell: its list's size, first and last items, and the item it starts on.
struct Liste {
    int col, row, nb;
    const char* premier;
    const char* dernier;
    const char* choisi;
};

struct Forme {
    const char* nom;
    std::function<Spread&()> grille;
    std::function<void()> poser;  // laid out as at start-up, without the fit
    int sheet;
    int nbSheets;
    const char* nomFeuille;  // nullptr: named after the strategies
    int cols, rows;
    std::vector<std::tuple<int, int, const char*>> textes = {};
    std::vector<int> cachees = {};
    std::vector<std::tuple<int, int, CellType>> genres = {};  // others: static text (detail grids)
    std::vector<std::tuple<int, int, HAlign>> alignements = {};  // row -1: the column's own
    std::vector<std::pair<int, double>> largeurs = {};
    std::vector<Liste> listes = {};
    std::vector<std::tuple<int, int, bool>> fusions = {};  // (col, row, with the left neighbour)
    int entetesLignes = 1, entetesColonnes = 1;
};

QStringList strategies()
{
    QStringList l;
    for (int i = 1; i <= 9; ++i)
        l << QString::fromUtf8("Stratégie n°%1").arg(i);
    return l;
}

class Dispositions : public GrillesTest {
protected:
    void SetUp() override
    {
        GrillesTest::SetUp();
        auto& s = vl::settings::FrmSetup::instance();
        const QStringList noms = strategies();
        for (int i = 0; i < 9; ++i)
            (*s.TexteMusStrategie)(i).setText(noms[i]);
        const char* const valeurs[5][5] = {{"Rouge", "Vert", "Bleu", "Jaune", "Noir"},
                                           {"Doux", "Moyen", "Fort", "Très fort", "Max"},
                                           {"Pop", "Rock", "Jazz", "Soul", "Folk"},
                                           {"T1", "T2", "T3", "T4", "T5"},
                                           {"Lent", "Posé", "Vif", "Rapide", "Très vif"}};
        int a = 0;
        for (auto* t : {s.TexteMusCouleur.get(), s.TexteMusPuissance.get(), s.TexteMusStyle.get(),
                        s.TexteMusType.get(), s.TexteMusTempo.get()}) {
            for (int i = 0; i < 5; ++i)
                (*t)(i).setText(QString::fromUtf8(valeurs[a][i]));
            ++a;
        }
    }

    // A rule grid as the windows and the settings page give it to the layouts.
    static Spread& regle(Spread& g)
    {
        int16_t alterne = -1;
        float taille = 10;
        InitGeneralTableurMusique_00_Look_Tableur(g, 9, alterne, taille);
        return g;
    }
    static std::function<void()> detail(int tab)
    {
        return [tab] {
            InitGeneralTableurMusique_00_Look(int16_t(tab), 1);
            InitGeneralTableurMusique_Detail(int16_t(tab), 1, -1, 0);
        };
    }
    static CellType genreCellule(Spread& g, int col, int row)
    {
        const vl::spread::SpreadSheet& d = g.sheetData(g.Sheet());
        const auto* e = d.attrs().cellType.resolve(d.normCol(col), row);
        return e ? e->value : CellType::Edit;
    }
    static HAlign alignementCellule(Spread& g, int col, int row)
    {
        g.setCol(col);
        g.setRow(row);
        return g.TypeHAlign();
    }

    Spread liaisons_, affinites_, affinitesType_, hier_, semaine_, separation_, passages_, jourAvant_;
};

TEST_F(Dispositions, EveryLayoutHasItsSheetsCountsHeadersCellsListsAndWidths)
{
    const auto L = HAlign::Left, R = HAlign::Right, C = HAlign::Center;
    const auto texte = CellType::StaticText;
    // The grid of a music tab's detail, a pane of the windows, a rule grid of the test.
    const auto D = [](int tab) { return [tab]() -> Spread& { return G().fpSpreadMusiqueDetail(tab); }; };
    const auto P = [](Spread& (Grilles::*volet)() const) {
        return [volet]() -> Spread& { return (G().*volet)(); };
    };
    const auto Q = [](Spread& g) { return [&g]() -> Spread& { return g; }; };
    // A rule grid given the common look, then built without a fit.
    const auto B = [](Spread& g, std::function<void(Spread&)> layout) {
        return [&g, layout] { layout(regle(g)); };
    };
    // clang-format off
    std::vector<Forme> tableau = {
        {"song detail, songs", D(5), detail(5), 1, 2, "Morceau", 7, 0,
         {{1, 0, "Id"}, {2, 0, "Titre"}, {3, 0, "Titre"}, {4, 0, "Durée"}, {5, 0, "Artiste"},
          {6, 0, "Catégorie"}, {7, 0, "Quota"}},
         {}, {},
         {{1, -1, L}, {2, -1, L}, {3, -1, L}, {4, -1, R}, {5, -1, L}, {6, -1, L}, {7, -1, L}},
         {{1, 9}, {2, 40}, {3, 10}, {4, 6}, {5, 50}, {6, 50}, {7, 17}}},
        {"song detail, sounds", D(5), detail(5), 2, 2, "Son", 8, 0,
         {{1, 0, "Id"}, {2, 0, "Titre"}, {3, 0, "Titre"}, {4, 0, "Jeu"}, {5, 0, "Durée son"},
          {6, 0, "Date Modification"}, {7, 0, "Date Création"}, {8, 0, "Fichier son"}},
         {}, {{5, 1, CellType::Number}},
         {{1, -1, L}, {2, -1, L}, {3, -1, L}, {4, -1, R}, {5, -1, R}, {6, -1, C}, {7, -1, C}, {8, -1, L}},
         {{1, 9}, {2, 40}, {3, 10}, {4, 5}, {5, 8}, {6, 15}, {7, 15}, {8, 30}}},
        {"podcast detail", D(21), detail(21), 1, 1, "Radio Nord", 46, 0,
         {{1, 0, "Id"}, {2, 0, "Emission"}, {4, 0, "Morceau"}, {10, 0, "Publication"}, {11, 0, ""},
          {12, 0, "Publication"}, {26, 0, "Sound"}, {28, 0, "FileName"}, {37, 0, "Fichier généré"},
          {38, 0, ""}, {39, 0, ""}, {40, 0, "Mots clés"}, {43, 0, "No Ordre"},
          {46, 0, "Code Regroupement"}},
         {}, {{7, 1, CellType::CheckBox}, {26, 1, CellType::CheckBox}},
         {{1, -1, L}, {4, -1, L}, {5, -1, L}, {6, -1, L}},
         {{1, 9}, {2, 9}, {3, 5}, {4, 9}, {5, 50}, {6, 40}, {7, 4}, {8, 10}, {9, 10}}},
        {"sponsoring detail", D(23), detail(23), 1, 1, "Radio Nord", 10, 0,
         {{1, 0, "Id"}, {2, 0, "Id"}, {3, 0, "Période"}, {4, 0, "Période"}, {5, 0, "Titre"},
          {6, 0, "Titre"}, {7, 0, "Durée"}, {8, 0, "Artiste"}, {9, 0, "Catégorie"}, {10, 0, "SongId"}},
         {1, 10}, {},
         {{1, -1, L}, {2, -1, L}, {3, -1, C}, {4, -1, C}, {5, -1, L}, {6, -1, L}, {7, -1, R},
          {8, -1, L}, {9, -1, L}},
         {{1, 7}, {2, 7}, {3, 10}, {4, 10}, {5, 40}, {6, 10}, {7, 6}, {8, 50}, {9, 50}}},
        {"promotion detail", D(25), detail(25), 1, 1, "Radio Nord", 7, 0,
         {{1, 0, "SongId"}, {2, 0, ""}, {3, 0, "Titre"}, {4, 0, "Titre"}, {5, 0, "Durée"},
          {6, 0, "Artiste"}, {7, 0, "Classification"}},
         {}, {},
         {{1, -1, L}, {3, -1, L}, {4, -1, L}, {5, -1, R}, {6, -1, L}, {7, -1, L}},
         {{1, 10}, {3, 40}, {4, 10}, {5, 6}, {6, 50}, {7, 50}}},
        {"artist pictures", P(&Grilles::fpSpreadMusiqueArtiste), detail(1), 1, 1, "Radio Nord", 4, 0,
         {{1, 0, "Id"}, {2, 0, "Titre"}, {3, 0, "Titre"}, {4, 0, "Image"}},
         {1}, {{4, 1, CellType::Picture}}, {{1, -1, R}, {2, -1, L}, {4, -1, C}}, {{4, 20}}},
        {"passages pane", P(&Grilles::fpSpreadMusCatPassages), detail(2), 1, 1, "Radio Nord", 24, 28,
         {{1, 0, "00H"}, {2, 0, "01H"}, {24, 0, "23H"}, {0, 1, "Lundi"}, {0, 6, "Samedi"},
          {0, 7, "Dimanche"}, {0, 8, "Lundi"}, {0, 28, "Dimanche"}},
         {}, {}, {{0, -1, L}, {1, -1, C}, {12, -1, C}, {24, -1, C}}, {{0, 10}, {1, 4}, {13, 4}, {24, 4}}},
        {"stack pane", P(&Grilles::fpSpreadMusCatPile), detail(2), 1, 1, "Radio Nord", 11, 0,
         {{1, 0, "Id"}, {2, 0, "Titre"}, {3, 0, "Titre"}, {4, 0, "Durée"}, {5, 0, "Artiste"},
          {6, 0, "Quota"}, {7, 0, "Création"}, {8, 0, "Modification"}, {9, 0, "1ère Diff."},
          {10, 0, "Morceau"}, {11, 0, "SC"}},
         {}, {},
         {{1, -1, L}, {2, -1, L}, {3, -1, L}, {4, -1, R}, {5, -1, L}, {6, -1, L}, {7, -1, C},
          {8, -1, C}, {9, -1, C}, {10, -1, L}, {11, -1, C}},
         {{1, 6}, {2, 40}, {3, 10}, {4, 6}, {5, 40}, {6, 10}, {7, 10}, {8, 10}, {9, 10}, {10, 9},
          {11, 4}}},
        {"history pane", P(&Grilles::fpSpreadMusCatHistorique), detail(2), 1, 1, "Radio Nord", 24, 168,
         {{1, 0, "00H"}, {24, 0, "23H"}}, {}, {}, {{0, -1, L}, {1, -1, C}, {24, -1, C}},
         {{0, 10}, {1, 4}, {24, 4}}},
        {"clocks pane", P(&Grilles::fpSpreadMusCatHorloges), detail(2), 1, 1, "Radio Nord", 5, 0,
         {{1, 0, "Station"}, {2, 0, "Horloge"}, {3, 0, "Ligne"}, {4, 0, "StationId"},
          {5, 0, "HorlogeId"}},
         {4, 5}, {}, {{1, -1, L}, {2, -1, L}, {3, -1, R}, {4, -1, L}, {5, -1, L}},
         {{1, 15}, {2, 50}, {3, 6}, {4, 1}, {5, 8}}},
        {"broadcasts pane", P(&Grilles::fpSpreadMusCatDiffusion), detail(2), 1, 1, "Radio Nord", 5, 0,
         {{1, 0, "Titre"}, {2, 0, "Artiste"}, {3, 0, "Durée"}, {4, 0, "Nombre"}, {5, 0, "SongId"}},
         {5}, {{4, 1, CellType::Number}}, {{1, -1, L}, {2, -1, L}, {3, -1, R}, {5, -1, L}},
         {{1, 15}, {2, 50}, {3, 6}, {4, 10}, {5, 10}}},
        {"recycling pane", P(&Grilles::fpSpreadMusCatRecycling), detail(2), 1, 1, "Radio Nord", 11, 0,
         {{1, 0, "Id"}, {9, 0, "1ère Diff."}, {10, 0, "Morceau"}, {11, 0, "SC"}}, {}, {},
         {{10, -1, L}, {11, -1, C}}, {{9, 10}, {10, 8}, {11, 4}}},
        {"subject's stack pane", P(&Grilles::fpSpreadMusSujPile), detail(29), 1, 1, "Radio Nord", 11, 0,
         {{1, 0, "Id"}, {10, 0, "Morceau"}}, {}, {}, {{10, -1, L}}, {{10, 9}}},
        {"links", Q(liaisons_),
         B(liaisons_, [](Spread& g) { InitGeneralTableurMusique_Priorites_01_Liaisons(g, -1, 0); }),
         1, 9, nullptr, 2, 5,
         {{0, 1, "Couleur"}, {0, 2, "Puissance"}, {0, 3, "Style"}, {0, 4, "Type"}, {0, 5, "Tempo"},
          {1, 0, "Valeur minimum"}, {2, 0, "Valeur maximum"}},
         {}, {}, {}, {{0, 15}, {1, 42}, {2, 42}},
         {{1, 1, 13, "03", "15", "03"}, {1, 5, 13, "03", "15", "03"}, {2, 1, 13, "03", "15", "15"},
          {2, 5, 13, "03", "15", "15"}}},
        {"colour affinities", Q(affinites_),
         B(affinites_, [](Spread& g) { InitGeneralTableurMusique_Priorites_02_Affinites(g, 0, -1, 0); }),
         1, 9, nullptr, 5, 5,
         {{1, H0, "Début du titre suivant"}, {5, H0, "Début du titre suivant"}, {1, H1, "Rouge"},
          {5, H1, "Noir"}, {H0, 1, "Fin du titre précédent"}, {H0, 5, "Fin du titre précédent"},
          {H1, 1, "Rouge"}, {H1, 3, "Bleu"}, {H1, 5, "Noir"}},
         {},
         {{1, 1, CellType::CheckBox}, {5, 1, CellType::CheckBox}, {1, 5, CellType::CheckBox},
          {5, 5, CellType::CheckBox}},
         {}, {{H1, 16}, {1, 15.5}, {5, 15.5}}, {},
         {{2, H0, true}, {5, H0, true}, {H0, 2, false}, {H0, 5, false}},
         2, 2},
        {"type affinities of the subject window", Q(affinitesType_),
         B(affinitesType_, [](Spread& g) { InitGeneralTableurMusique_Priorites_02_Affinites(g, 8, -1, 0); }),
         1, 9, nullptr, 5, 5, {{1, H1, "T1"}, {5, H1, "T5"}, {H1, 2, "T2"}}, {},
         {{3, 3, CellType::CheckBox}}, {}, {}, {}, {}, 2, 2},
        {"yesterday's checks", Q(hier_),
         B(hier_, [](Spread& g) { InitGeneralTableurMusique_Priorites_03_Verification(g, 0, -1, 0); }),
         1, 9, nullptr, 2, 3,
         {{0, 1, "Titre"}, {0, 2, "Artiste"}, {0, 3, "Morceau"}, {1, 0, "Heure"}, {2, 0, "Minute"}},
         {}, {}, {}, {{0, 15}, {1, 42}, {2, 42}},
         {{1, 1, 24, "  ", "23", "  "}, {1, 3, 24, "  ", "23", "  "}, {2, 1, 60, "  ", "59", "  "},
          {2, 3, 60, "  ", "59", "  "}}},
        {"the week's checks", Q(semaine_),
         B(semaine_, [](Spread& g) { InitGeneralTableurMusique_Priorites_03_Verification(g, 2, -1, 0); }),
         1, 9, nullptr, 6, 6,
         {{1, H0, "Titre"}, {2, H0, "Titre"}, {3, H0, "Artiste"}, {4, H0, "Artiste"}, {5, H0, "Morceau"},
          {6, H0, "Morceau"}, {1, H1, "Heure"}, {2, H1, "Minute"}, {5, H1, "Heure"}, {6, H1, "Minute"},
          {0, 1, "J-2"}, {0, 2, "J-3"}, {0, 6, "J-7"}},
         {}, {}, {}, {{0, 5}},
         {{1, 1, 24, "  ", "23", "  "}, {2, 6, 60, "  ", "59", "  "}, {5, 3, 24, "  ", "23", "  "},
          {6, 1, 60, "  ", "59", "  "}},
         {{2, H0, true}, {4, H0, true}, {6, H0, true}},
         2, 1},
        {"separation", Q(separation_),
         B(separation_, [](Spread& g) { InitGeneralTableurMusique_Priorites_04_Separation(g, -1, 0); }),
         1, 9, nullptr, 3, 4,
         {{0, 1, "Album"}, {0, 2, "Titre"}, {0, 3, "Artiste"}, {0, 4, "Morceau"}, {1, 0, "Jour"},
          {2, 0, "Heure"}, {3, 0, "Minute"}},
         {}, {}, {}, {{0, 15}, {1, 42}, {3, 42}},
         {{1, 1, 100, "  ", "99", "  "}, {1, 4, 100, "  ", "99", "  "}, {2, 2, 24, "  ", "23", "  "},
          {3, 4, 60, "  ", "59", "  "}}},
        {"plays count", Q(passages_),
         B(passages_, [](Spread& g) { InitGeneralTableurMusique_Priorites_05_Passages(g, -1, 0); }),
         1, 9, nullptr, 3, 3,
         {{0, 1, "Passages"}, {0, 2, "Avant"}, {0, 3, "Après"}, {1, 0, "Nombre"}, {2, 0, "Heure"},
          {3, 0, "Minute"}},
         {}, {{2, 1, texte}, {3, 1, texte}, {1, 2, texte}, {1, 3, texte}}, {}, {{0, 15}, {2, 42}},
         {{1, 1, 9, "  ", "08", "  "}, {2, 2, 24, "  ", "23", "  "}, {3, 2, 60, "  ", "59", "  "},
          {2, 3, 24, "  ", "23", "  "}, {3, 3, 60, "  ", "59", "  "}}},
        {"day before", Q(jourAvant_),
         B(jourAvant_, [](Spread& g) { InitGeneralTableurMusique_Priorites_06_JourAvant(g, -1, 0); }),
         1, 9, nullptr, 7, 1,
         {{0, 1, "Jour"}, {1, 0, "Lundi"}, {4, 0, "Jeudi"}, {7, 0, "Dimanche"}}, {}, {}, {},
         {{0, 5}, {1, 10}, {7, 10}},
         {{1, 1, 7, "Lundi", "Dimanche", "Lundi"}, {4, 1, 7, "Lundi", "Dimanche", "Jeudi"},
          {7, 1, 7, "Lundi", "Dimanche", "Dimanche"}}},
    };
    // clang-format on
    const QStringList noms = strategies();
    for (const Forme& f : tableau) {
        SCOPED_TRACE(f.nom);
        f.poser();
        Spread& g = f.grille();
        ASSERT_EQ(g.SheetCount(), f.nbSheets);
        for (int s = 1; s <= g.SheetCount(); ++s) {
            g.setSheet(s);
            const QString attendu = f.nomFeuille ? g.SheetName() : noms[s - 1];
            EXPECT_EQ(g.SheetName(), attendu) << "sheet " << s;
        }
        g.setSheet(f.sheet);
        const QString nom = f.nomFeuille ? QString::fromUtf8(f.nomFeuille) : noms[f.sheet - 1];
        EXPECT_EQ(g.SheetName(), nom);
        EXPECT_EQ(g.MaxCols(), f.cols);
        EXPECT_EQ(g.MaxRows(), f.rows);
        EXPECT_EQ(g.ColHeaderRows(), f.entetesLignes);
        EXPECT_EQ(g.RowHeaderCols(), f.entetesColonnes);
        for (auto [c, r, t] : f.textes)
            EXPECT_EQ(g.GetText(c, r), QString::fromUtf8(t)) << "(" << c << ", " << r << ")";
        EXPECT_EQ(colonnesCachees(g), f.cachees);
        if (f.nomFeuille) {
            // The detail grids and panes: every column static text but those named.
            for (int c = 1; c <= f.cols; ++c) {
                CellType attendu = CellType::StaticText;
                for (auto [col, r, k] : f.genres)
                    if (col == c)
                        attendu = k;
                EXPECT_EQ(genre(g, c), attendu) << "column " << c;
            }
        } else {
            for (auto [c, r, k] : f.genres)
                EXPECT_EQ(genreCellule(g, c, r), k) << "(" << c << ", " << r << ")";
        }
        for (auto [c, r, a] : f.alignements)
            EXPECT_EQ(alignementCellule(g, c, r), a) << "(" << c << ", " << r << ")";
        for (auto [c, w] : f.largeurs)
            EXPECT_DOUBLE_EQ(g.ColWidth(c), w) << "column " << c;
        for (const Liste& l : f.listes) {
            SCOPED_TRACE(testing::Message() << "list (" << l.col << ", " << l.row << ")");
            EXPECT_EQ(genreCellule(g, l.col, l.row), CellType::ComboBox);
            g.setCol(l.col);
            g.setRow(l.row);
            const QStringList items = vl::spread::comboItems(g.TypeComboBoxList());
            ASSERT_EQ(items.size(), l.nb);
            EXPECT_EQ(items.first(), QString::fromUtf8(l.premier));
            EXPECT_EQ(items.last(), QString::fromUtf8(l.dernier));
            EXPECT_TRUE(g.TypeComboBoxList().endsWith(u'\t'));
            EXPECT_EQ(g.GetText(l.col, l.row), QString::fromUtf8(l.choisi));
            EXPECT_FALSE(g.TypeComboBoxEditable());
            EXPECT_EQ(g.TypeComboBoxMaxDrop(), 9);
            EXPECT_EQ(g.TypeHAlign(), HAlign::Center);
        }
        for (auto [c, r, gauche] : f.fusions)
            EXPECT_TRUE(gauche ? g.IsMergedLeft(c, r) : g.IsMergedAbove(c, r))
                << "(" << c << ", " << r << ")";
    }
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

}  // namespace
