#include "menus/FrmMenu_Filtres.h"

#include "core/Edition.h"
#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/forms/FrmMenu.h"
#include "core/forms/Frm_Main.h"
#include "music/FrmListeRechercheMulti.h"
#include "music/Lib_Library.h"
#include "music/Lib_Musique_Selection.h"

namespace vl::menus {

namespace {

const vl::core::Module kFrmMenu{"FrmMenu"};
constexpr int kNbTypesHorloge = 5;
constexpr int kNbGroupesHorloge = 19;

vl::ui::Menu& entree(const QString& nom, int index = -1)
{
    FrmMenu& m = FrmMenu::instance();
    return index < 0 ? *m.Mnu(nom) : m.Mnu(nom, index);
}

// Ticks one entry of a menu array and clears the others.
void cocherSeul(const QString& nom, int index, int nb)
{
    for (int i = 0; i < nb; ++i)
        entree(nom, i).setChecked(i == index);
}

void memoriser(const QString& cle, bool valeur)
{
    vl::core::EcritureIni(vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"), vl::programName()),
                          QStringLiteral("Filtres"), cle, valeur ? QStringLiteral("1") : QStringLiteral("0"));
}

// Every new menu window gets the commands of its entries and the marks of the current
// choices.
void brancher(FrmMenu& m)
{
    for (int i = 0; i <= 9; ++i) {
        m.Mnu(QStringLiteral("Mnu13Nature"), i).Click = [i] { Mnu13Nature_Click(static_cast<int16_t>(i)); };
        m.Mnu(QStringLiteral("Mnu13Nature"), i).setChecked(i == PbIFiltreNature);
        m.Mnu(QStringLiteral("Mnu13FiltreSSCategorie"), i).Click = [i] {
            Mnu13FiltreSSCategorie_Click(static_cast<int16_t>(i));
        };
    }
    for (int i = 0; i <= 2; ++i) {
        m.Mnu(QStringLiteral("Mnu13FiltreSons"), i).Click = [i] {
            Mnu13FiltreSons_Click(static_cast<int16_t>(i));
        };
        m.Mnu(QStringLiteral("Mnu13FiltreSons"), i).setChecked(i == PbIFiltreSon);
        m.Mnu(QStringLiteral("Mnu13TV"), i).Click = [i] { Mnu13TV_Click(static_cast<int16_t>(i)); };
        m.Mnu(QStringLiteral("Mnu13TV"), i).setChecked(i == PbIRechercheSur);
    }
    for (int i = 0; i <= 1; ++i)
        m.Mnu(QStringLiteral("Mnu13Masquer"), i).Click = [i] { Mnu13Masquer_Click(static_cast<int16_t>(i)); };
    m.Mnu(QStringLiteral("Mnu13Masquer"), 0).setChecked(PbBMasquerMorceauxStationNonActive);
    m.Mnu(QStringLiteral("Mnu13Masquer"), 1).setChecked(PbBMasquerMorceauxCategorieNonActive);
    m.Mnu(QStringLiteral("Mnu13AfficherDataSons"))->Click = [] { Mnu13AfficherDataSons_Click(); };
    m.Mnu(QStringLiteral("Mnu13AfficherDataSons"))->setChecked(PbBAfficherDataSons);
    m.Mnu(QStringLiteral("Mnu13RechercheMC"))->Click = [] { Mnu13RechercheMC_Click(); };
    for (int i = 0; i <= 2; ++i) {
        m.Mnu(QStringLiteral("Mnu15Filtre"), i).Click = [i] { Mnu15FiltreArtiste_Click(static_cast<int16_t>(i)); };
        m.Mnu(QStringLiteral("Mnu15Filtre"), i).setChecked(i == PbIFiltreArtiste);
    }
    for (int i = 0; i < kNbTypesHorloge; ++i) {
        m.Mnu(QStringLiteral("Mnu14Type"), i).Click = [i] { MnuHorlogeType_Click(static_cast<int16_t>(i)); };
        m.Mnu(QStringLiteral("Mnu14Type"), i).setChecked(i == PbIFiltreHorlogeType);
    }
    for (int i = 0; i < kNbGroupesHorloge; ++i) {
        m.Mnu(QStringLiteral("Mnu14Groupe"), i).Click = [i] { MnuHorlogeGroupe_Click(static_cast<int16_t>(i)); };
        m.Mnu(QStringLiteral("Mnu14Groupe"), i).setChecked(i == PbIFiltreHorlogeGroupe);
    }
}

const bool kBranche = (FrmMenu::setBranchement(&brancher), true);

void basculer(const vl::core::Identity& identite, const QString& nom, int index = -1)
{
    vl::core::guard(identite, [&] {
        vl::ui::Menu& e = entree(nom, index);
        e.setChecked(!e.Checked());
    });
}

} // namespace

// The option, its check mark and the settings file follow each other.
void AfficherMorceauxArtiste()
{
    vl::core::guard(kFrmMenu("AfficherMorceauxArtiste"), [] {
        bool& option = vl::music::PbBAfficherMorceauxArtiste;
        option = !option;
        entree(QStringLiteral("Mnu15AfficherMorceauxArtiste")).setChecked(option);
        memoriser(QStringLiteral("MorceauxArtiste"), option);
    });
}

void AfficherMorceaux()
{
    vl::core::guard(kFrmMenu("AfficherMorceaux"), [] {
        bool& option = vl::music::PbBAfficherMorceaux;
        option = !option;
        entree(QStringLiteral("Mnu16AfficherMorceaux")).setChecked(option);
        memoriser(QStringLiteral("Morceaux"), option);
    });
}

void Mnu13Nature_Click(int16_t Index)
{
    const vl::core::Identity id = kFrmMenu("Mnu13Nature_Click");
    vl::core::guard(id, [&] {
        PbIFiltreNature = Index;
        cocherSeul(QStringLiteral("Mnu13Nature"), Index, 10);
    });
    // The category list follows the nature at once.
    vl::core::guard(id, [&] {
        auto& f = vl::mainwindow::Frm_Main::instance();
        if (f.TagOngletCourant() == QLatin1String("Musique") && f.SftTabsMusique.Current() == 2)
            vl::music::RechercheDansLaBase();
    });
}

void Mnu13FiltreSons_Click(int16_t Index)
{
    vl::core::guard(kFrmMenu("Mnu13FiltreSons_Click"), [&] {
        PbIFiltreSon = Index;
        cocherSeul(QStringLiteral("Mnu13FiltreSons"), Index, 3);
    });
}

void Mnu13TV_Click(int16_t Index)
{
    vl::core::guard(kFrmMenu("Mnu13TV_Click"), [&] {
        PbIRechercheSur = Index;
        cocherSeul(QStringLiteral("Mnu13TV"), Index, 3);
    });
}

void Mnu13Masquer_Click(int16_t Index)
{
    const vl::core::Identity id = kFrmMenu("Mnu13Masquer_Click");
    basculer(id, QStringLiteral("Mnu13Masquer"), Index);
    vl::core::guard(id, [&] {
        const bool coche = entree(QStringLiteral("Mnu13Masquer"), Index).Checked();
        if (Index == 0) {
            PbBMasquerMorceauxStationNonActive = coche;
            memoriser(QStringLiteral("MasquerMorceauxStationNonActive"), coche);
        } else if (Index == 1) {
            PbBMasquerMorceauxCategorieNonActive = coche;
            memoriser(QStringLiteral("MasquerMorceauxCategorieNonActiveSurStation"), coche);
        }
    });
}

void Mnu13AfficherDataSons_Click()
{
    const vl::core::Identity id = kFrmMenu("Mnu13AfficherDataSons_Click");
    basculer(id, QStringLiteral("Mnu13AfficherDataSons"));
    vl::core::guard(id, [&] {
        PbBAfficherDataSons = entree(QStringLiteral("Mnu13AfficherDataSons")).Checked();
        memoriser(QStringLiteral("Sons"), PbBAfficherDataSons);
    });
}

void Mnu13FiltreSSCategorie_Click(int16_t Index)
{
    const vl::core::Identity id = kFrmMenu("Mnu13FiltreSSCategorie_Click");
    basculer(id, QStringLiteral("Mnu13FiltreSSCategorie"), Index);
    if (Index != 0)
        return;
    vl::core::guard(id, [&] {
        const bool coche = entree(QStringLiteral("Mnu13FiltreSSCategorie"), 0).Checked();
        for (int i = 1; i <= 9; ++i)
            entree(QStringLiteral("Mnu13FiltreSSCategorie"), i).setChecked(coche);
    });
}

void Mnu13RechercheMC_Click()
{
    vl::core::guard(kFrmMenu("Mnu13RechercheMC_Click"), [] {
        if (vl::music::PbBRechercheMultiOuverte)
            return;
        auto& main = vl::mainwindow::Frm_Main::instance();
        auto& f = vl::music::FrmListeRechercheMulti::instance();
        f.Load();
        f.InitGeneral(vl::core::PbINoBase, static_cast<int16_t>(main.ComboRecherche(2).ListIndex() + 1));
        f.Show(vl::ui::vbModeless, &main);
    });
}

void Mnu15FiltreArtiste_Click(int16_t Index)
{
    vl::core::guard(kFrmMenu("Mnu15FiltreArtiste_Click"), [&] {
        PbIFiltreArtiste = Index;
        cocherSeul(QStringLiteral("Mnu15Filtre"), Index, 3);
    });
}

void MnuHorlogeType_Click(int16_t Index)
{
    vl::core::guard(kFrmMenu("MnuHorlogeType_Click"), [&] {
        PbIFiltreHorlogeType = Index;
        cocherSeul(QStringLiteral("Mnu14Type"), Index, kNbTypesHorloge);
    });
}

void MnuHorlogeGroupe_Click(int16_t Index)
{
    vl::core::guard(kFrmMenu("MnuHorlogeGroupe_Click"), [&] {
        PbIFiltreHorlogeGroupe = Index;
        cocherSeul(QStringLiteral("Mnu14Groupe"), Index, kNbGroupesHorloge);
    });
}

} // namespace vl::menus
