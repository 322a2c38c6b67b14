// The energy curve drawn into a picture box (offscreen), column by column, and the names of
// the player triggers.
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/VbColor.h"
#include "sound/diffuseur/FichierEnergie.h"
#include "sound/diffuseur/Lib_Diffuseur.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using namespace vl::sound;

constexpr int32_t kRouge = 0x0000FF; // red, as the system writes colours (BGR)

class Courbe : public ::testing::Test {
protected:
    // A picture of w x h pixels (15 twips each), white.
    vl::ui::PictureBox& image(int w, int h)
    {
        picture_.Move(0, 0, w * 15.0, h * 15.0);
        picture_.setBackColor(0xFFFFFF);
        return picture_;
    }
    QImage dessin() const { return picture_.Picture().toImage(); }
    bool trace(int x, int y) const { return dessin().pixelColor(x, y) == QColor(Qt::red); }
    // The half-height drawn at column x: the line runs from milieu - d to milieu + d.
    int demiHauteur(int x, int milieu) const
    {
        int d = -1;
        while (milieu - d - 1 >= 0 && trace(x, milieu - d - 1))
            ++d;
        EXPECT_TRUE(trace(x, milieu + d)) << "column " << x;
        EXPECT_FALSE(trace(x, milieu + d + 1)) << "column " << x;
        return d;
    }

    vl::ui::Form form_{QStringLiteral("Frm_Test")};
    vl::ui::PictureBox picture_{form_, QStringLiteral("PictureMP2")};
};

TEST_F(Courbe, ColumnsTakeTheNearestValueScaledByThePictureAndSmoothedOverThree)
{
    struct Cas {
        const char* nom;
        int largeur, hauteur, n;
        std::vector<std::pair<int, uint8_t>> valeurs; // index, value (others 1)
        float level;
        std::vector<std::pair<int, int>> colonnes; // column, half-height drawn
        float echelle;
    };
    const Cas cas[] = {
        // 1500 twips high: gain 1.15; 1 / s = 15: column 1 shows value 15, column 2 value 30.
        {"7500 values over 500 pixels",
         500,
         100,
         7500,
         {{15, 40}, {30, 20}},
         0,
         {{1, 46}, {2, 34}, {3, 23}},
         500.0f / 7500},
        // 750 twips high: gain 1; half-heights 10, 20, 31 are drawn 10, 15, 20.
        {"smoothing", 200, 50, 200, {{1, 20}, {2, 40}, {3, 62}}, 0, {{1, 10}, {2, 15}, {3, 20}, {4, 17}}, 1},
        {"a value of 1 stays one pixel whatever the level", 100, 50, 100, {}, -40, {{1, 1}, {50, 1}}, 1},
        {"a level 1 + 0.033 x dB", 100, 50, 100, {{1, 30}}, 10, {{1, 19}}, 1},
        {"a level whose coefficient is not above 0 draws at 0.01",
         100,
         50,
         100,
         {{1, 100}},
         -40,
         {{1, 0}},
         1},
        // 400 pixels for 100 values: columns 1 and 2 take index 0, which holds 0.
        {"a picture wider than the sound",
         400,
         50,
         100,
         {{1, 40}},
         0,
         {{1, 0}, {2, 0}, {3, 6}, {4, 13}, {5, 20}},
         4},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<uint8_t> energies(static_cast<size_t>(c.n) + 1, 1);
        energies[0] = 0;
        for (const auto& [i, v] : c.valeurs)
            energies[static_cast<size_t>(i)] = v;
        float echelle = -1;
        EnergieAffiche(image(c.largeur, c.hauteur), c.n, echelle, 0, energies, kRouge, c.level);
        EXPECT_FLOAT_EQ(echelle, c.echelle);
        ASSERT_EQ(dessin().size(), QSize(c.largeur, c.hauteur));
        const int milieu = c.hauteur / 2;
        for (const auto& [x, d] : c.colonnes)
            EXPECT_EQ(demiHauteur(x, milieu), d) << "column " << x;
        EXPECT_FALSE(trace(0, milieu)) << "column 0 is never drawn";
    }
}

TEST_F(Courbe, NoValueLeavesThePictureAndTheScaleAsTheyWere)
{
    std::vector<uint8_t> energies{0, 50, 50};
    float echelle = -1;
    EnergieAffiche(image(100, 50), 2, echelle, 0, energies, kRouge, 0);
    const QImage avant = dessin();
    echelle = 7;
    EnergieAffiche(picture_, 0, echelle, 0, energies, 0x00FF00, 0);
    EXPECT_EQ(echelle, 7);
    EXPECT_EQ(dessin(), avant);
}

TEST(FichierEnergie, ATimeFallsInTheValueOfIts24MsAndTheFileIsNamedAfterTheSound)
{
    const std::pair<int32_t, int32_t> temps[] = {{0, 1}, {23, 1}, {24, 2}, {180023, 7501}};
    for (const auto& [ms, indice] : temps)
        EXPECT_EQ(IndiceEnergie(ms), indice) << ms << " ms";
    const std::pair<const char*, const char*> noms[] = {
        {"C:\\Sons\\JIN00012.s48", "C:\\Sons\\JIN00012.gpx"},
        {"C:\\Sons\\x.wave", "C:\\Sons\\x.gpx"},
        {"\\\\serveur\\sons\\X.WAV", "\\\\serveur\\sons\\X.gpx"},
    };
    for (const auto& [son, gpx] : noms)
        EXPECT_EQ(NomFichierEnergie(QString::fromLatin1(son)), QString::fromLatin1(gpx));
}

TEST(LibTrigger, NamesTheKindsAndWritesAnyOtherCodeAsItsNumber)
{
    const std::pair<int16_t, const char*> cas[] = {
        {0, "TRIGGER_POS_INTRO"},
        {1, "TRIGGER_START_NEXT"},
        {2, "TRIGGER_FADE_OUT"},
        {3, "TRIGGER_FADE_OUT_AND_SART_NEXT"},
        {4, "TRIGGER_SEND_ON"},
        {5, "TRIGGER_START_NEXT_WITH_FADE_IN_ON_SAME_SOUND"},
        {6, "TRIGGER_POS_BED"},
        {7, "TRIGGER_STOP"},
        {8, "TRIGGER_STEP"},
        {9, "9"},
        {-1, "-1"},
    };
    for (const auto& [code, nom] : cas)
        EXPECT_EQ(LibTrigger(code), QString::fromLatin1(nom));
}

} // namespace
