// The duration cell, the reading of time texts, the timing pictures and the timing of a
// sheet with its clock's duration.
#include "skeleton/SqueletteTestSupport.h"

#include "core/forms/Frm_MainBis.h"

#include <vector>

namespace vl::test {
namespace {

using vl::skeleton::FrmMusSquelette;
using vl::spread::Spread;

using Timing = SqueletteTest;

// Seconds shown as minutes, "." and seconds on three places, widening from 1000 minutes,
// never as hours; the theoretical mark before the trimmed text; nothing for 0; a negative
// duration leaves the cell alone.
TEST_F(Timing, DurationCellFromSeconds)
{
    const struct {
        int32_t secondes;
        bool marque;
        const char* texte;
    } cas[] = {
        {0, false, ""},          {0, true, ""},           {59, false, "  0.59"},   {60, false, "  1.00"},
        {180, false, "  3.00"},  {180, true, "[T] 3.00"}, {205, true, "[T] 3.25"}, {3600, false, " 60.00"},
        {3725, false, " 62.05"}, {5999, false, " 99.59"}, {6000, false, "100.00"}, {60000, false, "1000.00"},
        {-5, false, "avant"},    {-5, true, "avant"},
    };
    FrmMusSquelette& f = fenetre();
    for (const auto& k : cas) {
        grille().setSheet(2);
        grille().SetText(3, 6, QStringLiteral("avant"));
        tampon(2).Duree = k.secondes;
        tampon(2).MarqueTiming = k.marque;
        f.ChargerSqueletteLigne_90_Afficher_Duree(2, 6);
        EXPECT_EQ(grille().GetText(3, 6), QString::fromUtf8(k.texte)) << k.secondes << " " << k.marque;
        EXPECT_EQ(grille().GetText(2, 6), QString()) << "only the duration cell";
    }
    EXPECT_TRUE(erreurs().isEmpty()) << erreurs().join('\n').toStdString();
}

// Minutes, a point (or the colon of older records) and seconds; seconds alone without one.
TEST_F(Timing, DurationTextsReadAsSeconds)
{
    const struct {
        const char* texte;
        int32_t secondes;
    } cas[] = {
        {"03.25", 205},
        {" 03.25", 205},
        {"  3.25", 205},
        {"125", 125},
        {".45", 45},
        {"3.", 180},
        {"abc", 0},
        {"1.2.3", 62},
        {"03:25", 205},
        {"", 0},
        {"3.5", 185},
        {"3.05", 185},
        {"100.00", 6000},
        {"-1.30", -30},
        {"99999999999.00", 0},
        {"35791394.08", 0},
        {"35791394.00", 2147483640},
    };
    for (const auto& k : cas)
        EXPECT_EQ(FrmMusSquelette::ChargerSqueletteLigne_00_Chaine2DureeEnSeconde(QString::fromUtf8(k.texte)),
                  k.secondes)
            << k.texte;
}

// Fourteen pictures for where a line starts in the hour: the first 150 seconds, then 300
// seconds each, 1950 to 3149 shared in four like the others, past the hour the last.
TEST_F(Timing, TimingPictureAtTheBoundsOfItsRange)
{
    const std::pair<int32_t, int16_t> cas[] = {
        {0, 1},     {149, 1},   {150, 2},   {449, 2},   {450, 3},   {1949, 7},  {1950, 8},
        {2249, 8},  {2250, 9},  {2549, 9},  {2550, 10}, {2849, 10}, {2850, 11}, {3149, 11},
        {3150, 12}, {3449, 12}, {3450, 13}, {3749, 13}, {3750, 14}, {-1, 14},   {100000, 14},
    };
    for (const auto& [s, n] : cas)
        EXPECT_EQ(FrmMusSquelette::ChargerSqueletteResume_99_DetermineNoIconeTiming(s), n) << s;
}

// A row of a sheet as the display routines leave it for the timing pass.
struct Ligne {
    const char* genre; // column 70
    const char* duree; // 72
    const char* coeff = "1";
    const char* heure = ""; // 74
    bool repere = false;    // 93 "O"
    const char* type = "";  // 20, 21
    const char* sousType = "";
    const char* utile = ""; // 71
};

struct Feuille {
    const char* nom;
    int16_t nature;
    std::vector<Ligne> lignes;
    std::vector<const char*> timing; // column 2
    std::vector<const char*> cumul;  // column 76
    std::vector<const char*> ecart;  // column 3
    const char* duree;               // the clock's duration label
};

// Each sheet's start times, cumulative column, gaps and clock duration, for the three
// kinds of time a row carries and each clock nature.
TEST_F(Timing, TimingOfASheet)
{
    const Ligne son180{"D", "180"}, son200{"D", "200"}, son220{"D", "220"};
    const char* const lin = "Durée de l'horloge (hors optimisation): ";
    const Feuille cas[] = {
        {"three sounds",
         0,
         {son180, son200, son220},
         {"  0:00", "  3:00", "  6:20"},
         {"0", "180", "600"},
         {"g", "g", "g"},
         "10:00"},
        {"show clock",
         3,
         {son180, son200, son220},
         {"  0:00", "  3:00", "  6:20"},
         {"0", "180", "600"},
         {"g", "g", "g"},
         "Durée de l'horloge: 10:00"},
        {"random clock", 1, {son180}, {"  0:00"}, {"0"}, {"g"}, ""},
        {"coefficients",
         0,
         {{"D", "120", "0,5"}, {"D", "120", "0"}, {"D", "100", ""}, {"D", "45", "0.5"}, {"D", "35", "0.5"}},
         {"  0:00", "  1:00", "  3:00", "  4:40", "  5:02"},
         {"0", "60", "180", "280", "320"},
         {"g", "g", "g", "g", "g"},
         "5:20"},
        {"half to even from 1",
         0,
         {{"D", "1"}, {"D", "45", "0.5"}, {"D", "35", "0.5"}},
         {"  0:00", "  0:01", "  0:24"},
         {"0", "1", "42"},
         {"g", "g", "g"},
         "0:42"},
        {"marker after lines that end later",
         0,
         {{"D", "630"}, {"T", "", "1", "600", true}, son180},
         {"  0:00", " 10:00", " 10:00"},
         {"0", "630", "780"},
         {"g", "  0:30+", "g"},
         "13:00"},
        {"marker after lines that end sooner",
         0,
         {{"D", "560"}, {"T", "", "1", "600", true}, son180},
         {"  0:00", " 10:00", " 10:00"},
         {"0", "560", "780"},
         {"g", "  0:40-", "g"},
         "13:00"},
        {"marker right on time",
         0,
         {{"D", "600"}, {"T", "", "1", "600", true}},
         {"  0:00", " 10:00"},
         {"0", "600"},
         {"g", "  0:00"},
         "10:00"},
        {"optimisation on a duration",
         0,
         {{"D", "300"},
          {"U", "", "1", "", false, "Evt", "OpD", "240"},
          {"T", "", "1", "900", true},
          son180,
          {"T", "", "1", "1200", true}},
         {"  0:00", "  5:00", "  9:00", "  9:00", "  9:00"},
         {"0", "300", "300", "540", "720"},
         {"g", "g", "g", "g", "g"},
         "12:00"},
        {"kinds that do not move the time",
         0,
         {son180, {"U", "30"}, {"F", "40"}, {"", "50"}, {"R", "60"}, son200},
         {"  0:00", "  3:00", "  3:00", "g", "g", "  3:00"},
         {"0", "180", "180", "g", "g", "380"},
         {"g", "g", "g", "g", "g", "g"},
         "6:20"},
        {"fixed time without its time",
         0,
         {son180, {"T", "", "1", ""}, son200},
         {"  0:00", "  0:00", "  0:00"},
         {"0", "180", "200"},
         {"g", "g", "g"},
         "3:20"},
    };
    FrmMusSquelette& f = fenetre();
    Spread& g = f.fpSpreadSquelette;
    int16_t sheet = 0;
    for (const Feuille& k : cas) {
        ++sheet;
        tampon(sheet).NatureHorloge = k.nature;
        // Whatever line was last held: a zero gap shows no mark of it.
        tampon(sheet).MarqueTiming = true;
        g.setSheet(sheet);
        int row = 0;
        for (const Ligne& l : k.lignes) {
            ++row;
            cellules(row, {{70, l.genre},
                           {72, l.duree},
                           {73, l.coeff},
                           {74, l.heure},
                           {20, l.type},
                           {21, l.sousType},
                           {71, l.utile},
                           {2, "g"},
                           {3, "g"},
                           {76, "g"}});
            if (l.repere)
                g.SetText(93, row, QStringLiteral("O"));
        }
        f.ChargerSqueletteResume_99_CalculerTiming(sheet);
        g.setSheet(sheet);
        for (int r = 1; r <= row; ++r) {
            const std::size_t i = std::size_t(r - 1);
            EXPECT_EQ(g.GetText(2, r), QString::fromUtf8(k.timing[i])) << k.nom << " row " << r;
            EXPECT_EQ(g.GetText(76, r), QString::fromUtf8(k.cumul[i])) << k.nom << " row " << r;
            EXPECT_EQ(g.GetText(3, r), QString::fromUtf8(k.ecart[i])) << k.nom << " row " << r;
        }
        const QString attendu = QString::fromUtf8(k.duree);
        const QString label = f.LabelDureeHorloge(sheet - 1).Caption();
        if (k.nature == 0)
            EXPECT_EQ(label, QString::fromUtf8(lin) + attendu) << k.nom;
        else
            EXPECT_EQ(label, attendu) << k.nom;
    }
    EXPECT_TRUE(erreurs().isEmpty()) << erreurs().join('\n').toStdString();
}

// On a linear clock each row marked for it shows where it starts in the hour, a line
// without a duration its warning icon instead; other clocks show no pictures. A sheet
// without rows writes nothing but the zero duration.
TEST_F(Timing, PicturesOnLinearClocksOnly)
{
    FrmMusSquelette& f = fenetre();
    Spread& g = f.fpSpreadSquelette;
    const auto image = [&](int sheet, int r) {
        return g.sheetData(sheet).attrAt(&vl::spread::CellAttributes::picture, 1, r, QPixmap()).toImage();
    };
    for (int16_t nature : {0, 1, 2, 3}) {
        const int16_t sheet = int16_t(nature + 1);
        tampon(sheet).NatureHorloge = nature;
        g.setSheet(sheet);
        cellules(1, {{70, "D"}, {72, "1800"}, {92, "O"}});
        cellules(2, {{70, "D"}, {72, "1000"}, {92, "O"}});
        cellules(3, {{70, "D"}, {72, "0"}, {91, "O"}, {92, "O"}});
        cellules(4, {{70, "D"}, {72, "60"}});
        f.ChargerSqueletteResume_99_CalculerTiming(sheet);
        if (nature == 0) {
            const auto& timing = vl::mainwindow::Frm_MainBis::instance().ImageListTiming;
            EXPECT_EQ(image(sheet, 1), timing.Picture(1).toImage());
            EXPECT_EQ(image(sheet, 2), timing.Picture(7).toImage());
            EXPECT_EQ(image(sheet, 3),
                      vl::mainwindow::Frm_MainBis::instance().ImageListIcones(0).Picture(19).toImage());
            EXPECT_TRUE(image(sheet, 4).isNull());
            EXPECT_NE(timing.Picture(1).toImage(), timing.Picture(7).toImage());
        } else {
            for (int r = 1; r <= 4; ++r)
                EXPECT_TRUE(image(sheet, r).isNull()) << nature << " row " << r;
        }
    }
    tampon(9).NatureHorloge = 0;
    f.ChargerSqueletteResume_99_CalculerTiming(9);
    EXPECT_EQ(f.LabelDureeHorloge(8).Caption(),
              QStringLiteral("Durée de l'horloge (hors optimisation): 0:00"));
    EXPECT_EQ(g.sheetData(9).lastDataRow(), 0);
    EXPECT_TRUE(erreurs().isEmpty()) << erreurs().join('\n').toStdString();

    // A sheet the grid does not have: one report, no other sheet touched.
    g.setSheet(1);
    const QString avant = g.GetText(2, 2);
    f.ChargerSqueletteResume_99_CalculerTiming(31);
    EXPECT_EQ(erreurs().size(), 1);
    EXPECT_EQ(g.sheetData(30).lastDataRow(), 0);
    g.setSheet(1);
    EXPECT_EQ(g.GetText(2, 2), avant);
}

} // namespace
} // namespace vl::test
