// The song list's filter menu: each entry sets the value the searches read and its check
// marks; the hiding switches and the sound sheet's are stored in the program's settings
// file, which Python's own INI reader reads back.
#include "settings/SettingsTestSupport.h"

#include "core/Edition.h"
#include "core/Lib_Public_Settings.h"
#include "core/forms/FrmMenu.h"
#include "menus/FrmMenu_Filtres.h"

namespace {

using namespace vl::menus;

class FiltresMorceaux : public vl::test::SettingsTest {
protected:
    static vl::ui::Menu& entree(const char* nom, int index = -1)
    {
        FrmMenu& m = FrmMenu::instance();
        return index < 0 ? *m.Mnu(QString::fromLatin1(nom)) : m.Mnu(QString::fromLatin1(nom), index);
    }
    static QList<int> coches(const char* nom, int nb)
    {
        QList<int> l;
        for (int i = 0; i < nb; ++i)
            if (entree(nom, i).Checked())
                l << i;
        return l;
    }
    static QString fichier()
    {
        return vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"), vl::programName());
    }
};

// One choice of each list of choices at a time, through the entries' own commands.
TEST_F(FiltresMorceaux, ChoicesSetTheirValueAndTheirCheckMark)
{
    PbIFiltreNature = 1;
    FrmMenu::resetInstance();
    EXPECT_EQ(coches("Mnu13Nature", 10), QList<int>{1}) << "a new menu shows the current choice";
    entree("Mnu13Nature", 4).raiseClick();
    EXPECT_EQ(PbIFiltreNature, 4);
    EXPECT_EQ(coches("Mnu13Nature", 10), QList<int>{4});
    entree("Mnu13FiltreSons", 2).raiseClick();
    EXPECT_EQ(PbIFiltreSon, 2);
    EXPECT_EQ(PbIFiltreSons, 2);
    EXPECT_EQ(coches("Mnu13FiltreSons", 3), QList<int>{2});
    entree("Mnu13TV", 1).raiseClick();
    EXPECT_EQ(PbIRechercheSur, 1);
    EXPECT_EQ(coches("Mnu13TV", 3), QList<int>{1});
    // Sub-categories: one by one, and "Toutes" gives them all its own new mark.
    entree("Mnu13FiltreSSCategorie", 3).raiseClick();
    EXPECT_EQ(coches("Mnu13FiltreSSCategorie", 10), QList<int>{3});
    entree("Mnu13FiltreSSCategorie", 0).raiseClick();
    EXPECT_EQ(coches("Mnu13FiltreSSCategorie", 10).size(), 10);
    entree("Mnu13FiltreSSCategorie", 0).raiseClick();
    EXPECT_TRUE(coches("Mnu13FiltreSSCategorie", 10).isEmpty());
}

// The switches turn over and are stored as "1" and "0" in section "Filtres".
TEST_F(FiltresMorceaux, SwitchesAreStoredInTheSettingsFile)
{
    struct Cas {
        const char* cle;
        std::function<void()> clic;
        bool* valeur;
    } const cas[] = {
        {"MasquerMorceauxStationNonActive", [] { Mnu13Masquer_Click(0); },
         &PbBMasquerMorceauxStationNonActive},
        {"MasquerMorceauxCategorieNonActiveSurStation", [] { Mnu13Masquer_Click(1); },
         &PbBMasquerMorceauxCategorieNonActive},
        {"Sons", [] { Mnu13AfficherDataSons_Click(); }, &PbBAfficherDataSons},
    };
    for (const Cas& c : cas) {
        c.clic();
        EXPECT_TRUE(*c.valeur) << c.cle;
        EXPECT_EQ(lirePython(fichier(), QStringLiteral("Filtres"), QString::fromLatin1(c.cle)),
                  QStringLiteral("1"))
            << c.cle;
    }
    EXPECT_TRUE(entree("Mnu13Masquer", 0).Checked());
    EXPECT_TRUE(entree("Mnu13AfficherDataSons").Checked());
    for (const Cas& c : cas) {
        c.clic();
        EXPECT_FALSE(*c.valeur) << c.cle;
        EXPECT_EQ(lirePython(fichier(), QStringLiteral("Filtres"), QString::fromLatin1(c.cle)),
                  QStringLiteral("0"))
            << c.cle;
    }
}

} // namespace

namespace {

// The artist and clock lists' filters: each entry sets the value the searches read and
// ticks itself alone; a new menu shows the current choices.
TEST_F(FiltresMorceaux, TheArtistAndClockFiltersSetTheirValues)
{
    struct Cas {
        const char* menu;
        int nb, index;
        int16_t* valeur;
    } const cas[] = {
        {"Mnu15Filtre", 3, 2, &PbIFiltreArtiste},
        {"Mnu15Filtre", 3, 1, &PbIFiltreArtiste},
        {"Mnu14Type", 5, 3, &PbIFiltreHorlogeType},
        {"Mnu14Groupe", 19, 7, &PbIFiltreHorlogeGroupe},
        {"Mnu14Groupe", 19, 0, &PbIFiltreHorlogeGroupe},
    };
    for (const Cas& c : cas) {
        entree(c.menu, c.index).raiseClick();
        EXPECT_EQ(*c.valeur, c.index) << c.menu;
        EXPECT_EQ(coches(c.menu, c.nb), QList<int>{c.index}) << c.menu;
    }
    FrmMenu::resetInstance();
    EXPECT_EQ(coches("Mnu15Filtre", 3), QList<int>{1});
    EXPECT_EQ(coches("Mnu14Type", 5), QList<int>{3});
}

} // namespace
