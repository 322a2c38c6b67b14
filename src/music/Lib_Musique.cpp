#include "music/Lib_Musique.h"

#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Site.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Grilles.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "music/Lib_Library.h"
#include "music/Lib_Musique_Artistes.h"
#include "music/Lib_Musique_GSelector.h"
#include "music/Lib_Musique_Listes_Codees.h"
#include "music/Lib_Musique_Podcast.h"
#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"
#include "settings/FrmSetup.h"

namespace vl::music {

LibMusiqueState libMusiqueState;

namespace {
// The searches and rows of the record kinds built so far.
RecherchesMusique recherchesInstallees()
{
    RecherchesMusique r;
    std::array<LigneMusique, 30> l;
    InstallerArtistes(r, l);
    InstallerListesCodees(r, l);
    InstallerPodcast(r, l);
    InstallerGSelector(r, l);
    return r;
}
std::array<LigneMusique, 30> lignesInstallees()
{
    RecherchesMusique r;
    std::array<LigneMusique, 30> l;
    InstallerArtistes(r, l);
    InstallerListesCodees(r, l);
    InstallerPodcast(r, l);
    InstallerGSelector(r, l);
    return l;
}

const vl::reset::Registration kReset("Lib_Musique", vl::reset::Stage::Values, [] {
    vl::reset::renew(libMusiqueState);
    recherchesMusique() = recherchesInstallees();
    lignesMusique() = lignesInstallees();
});

// The five-character kind of the coded list of each tab that the coded-list search serves.
QString genreDuTableur(int16_t NoTableur)
{
    switch (NoTableur) {
    case 2:
        return QStringLiteral("CATEG");
    case 3:
        return QStringLiteral("HORLO");
    case 5:
        return QStringLiteral("EXCLU");
    case 6:
        return QStringLiteral("GROUP");
    case 7:
        return QStringLiteral("SONOR");
    case 8:
        return QStringLiteral("VOIX ");
    case 9:
        return QStringLiteral("LIB01");
    case 10:
        return QStringLiteral("LIB02");
    case 11:
        return QStringLiteral("LIB03");
    case 12:
        return QStringLiteral("ALBUM");
    case 13:
        return QStringLiteral("PAQUE");
    case 14:
        return QStringLiteral("CODEI");
    case 15:
        return QStringLiteral("CODEO");
    case 16:
        return QStringLiteral("AUTEU");
    case 17:
        return QStringLiteral("COMPO");
    case 18:
        return QStringLiteral("INTER");
    case 19:
        return QStringLiteral("LABEL");
    case 20:
        return QStringLiteral("DISTR");
    case 22:
        return QStringLiteral("BANKS");
    case 23:
        return QStringLiteral("SPONS");
    case 25:
        return QStringLiteral("PROMO");
    case 29:
        return QStringLiteral("THEME");
    default:
        return QString();
    }
}
} // namespace

RecherchesMusique& recherchesMusique()
{
    static RecherchesMusique r = recherchesInstallees();
    return r;
}

std::array<LigneMusique, 30>& lignesMusique()
{
    static std::array<LigneMusique, 30> l = lignesInstallees();
    return l;
}

void RechercheDansLaBase(int16_t NoBase, int16_t NoStation, int16_t NoTableur, int16_t Champ, int16_t Mode,
                         const QString& Texte)
{
    const vl::core::Identity id = vl::core::Module{"Lib_Musique"}("RechercheDansLaBase");
    RecherchesMusique& r = recherchesMusique();
    vl::core::guard(id, [&] {
        switch (NoTableur) {
        case 0:
            RechercheDansLaBase_01_Morceau(NoBase, NoStation, NoTableur, Champ, Mode, Texte, 0);
            break;
        case 1:
            if (r.Artiste)
                r.Artiste(NoBase, NoStation, NoTableur, Champ, Mode, Texte);
            break;
        case 21:
            if (r.Podcast)
                r.Podcast(NoBase, NoStation, NoTableur, Champ, Mode, Texte);
            break;
        case 24: {
            // Every station of the base, whatever station was passed.
            // A stop ends the loop: the sheets of the stations not reached are emptied rather
            // than left showing an earlier search.
            const int nb = vl::core::PbTBase[static_cast<size_t>(NoBase)].NbStation;
            for (int16_t station = 1; station <= nb; ++station) {
                if (vl::music::PbBStopRecherche) {
                    vl::core::guard(id, [&] {
                        vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(NoTableur);
                        if (station <= g.SheetCount()) {
                            g.setSheet(station);
                            g.setMaxRows(0);
                        }
                    });
                    continue;
                }
                vl::core::guard(id, [&] {
                    if (r.GSelector)
                        r.GSelector(NoBase, station, NoTableur, Champ, Mode, Texte);
                });
            }
            break;
        }
        default:
            if (const QString genre = genreDuTableur(NoTableur); !genre.isEmpty() && r.ListeCodee)
                r.ListeCodee(NoBase, NoStation, NoTableur, Champ, Mode, Texte, genre);
            break;
        }
    });
    // The week grids and the subjects keep the order the search gave them.
    if (NoTableur > 25 || NoTableur == 4 || NoTableur < 0)
        return;
    vl::core::guard(id, [&] {
        const int colonne = PbIColonneTri[static_cast<size_t>(NoTableur)];
        if (colonne <= 0)
            return;
        vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(NoTableur);
        const vl::spread::SortOrder indicateur = g.ColUserSortIndicator(colonne);
        g.Sort(1, 1, g.MaxCols(), g.MaxRows(), {colonne},
               {indicateur == vl::spread::SortOrder::Descending ? vl::spread::SortOrder::Descending
                                                                : vl::spread::SortOrder::Ascending});
    });
}

void SelectLigneMusMaster(int16_t NoTableur, int32_t Row, int32_t Col, bool Force, bool Avertir)
{
    if (libMusiqueState.SelectLigneMusMaster)
        libMusiqueState.SelectLigneMusMaster(NoTableur, Row, Col, Force, Avertir);
}

int16_t DetermineNoTableur()
{
    int16_t no = 0;
    try {
        no = static_cast<int16_t>(vl::mainwindow::Frm_Main::instance().SftTabsMusique.Current());
        if (no == 2 && vl::mainwindow::ControlesPages::instance().SftTabsMusCatSuj.Current() == 1)
            no = 29;
    } catch (const std::exception& e) {
        // The value read so far stands.
        vl::core::trapError(e, QStringLiteral("Lib_Musique:DetermineNoTableur"));
    }
    return no;
}

QString LibOnglet(int16_t NoTableur)
{
    static const char* const kTitres[] = {"Morceau",
                                          "Artiste",
                                          "Catégorie",
                                          "Horloge",
                                          "Semaine: Horloge",
                                          "Exclusion",
                                          "Groupe",
                                          "Sonorité",
                                          "Voix",
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          "Album",
                                          "Lot",
                                          "Début",
                                          "Fin",
                                          "Auteur",
                                          "Compositeur",
                                          "Interprête",
                                          "Label",
                                          "Distributeur",
                                          "Podcast: Emission",
                                          "Banque",
                                          "Sponsoring",
                                          "GSelector",
                                          "Auto-Promo",
                                          "Semaine: Stratégie",
                                          "Semaine: Tranche",
                                          "Semaine: Optimisation",
                                          "Sujet"};
    if (NoTableur < 0 || NoTableur > 29)
        return QString();
    if (kTitres[NoTableur])
        return QString::fromUtf8(kTitres[NoTableur]);
    try {
        auto& noms = vl::settings::FrmSetup::instance().TexteMusFCN;
        if (!noms)
            vl::raiseVbError(vl::vberr::ObjectVariableNotSet);
        return (*noms)(NoTableur - 9).Text();
    } catch (const std::exception& e) {
        vl::core::trapError(e, QStringLiteral("Lib_Musique:LibOnglet"));
        return QString();
    }
}

void AjouterLigneLue(int16_t NoBase, int16_t NoStation, int16_t NoFichier, QString Cle, const QString& Ident,
                     int16_t NoTableur)
{
    const int16_t status = vl::core::AppelBase(NoBase, NoStation, NoFichier, 5, 0, Cle, Ident);
    if (status == 4)
        return;
    if (status != 0) {
        vl::core::ErreurBTrieve(NoBase, NoFichier, Cle, Ident, false, false);
        return;
    }
    vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(NoTableur);
    const int32_t ligne = g.MaxRows() + 1;
    g.setMaxRows(ligne);
    bool suppr = false;
    AfficherDataDansGrille(NoBase, NoStation, NoTableur, ligne, suppr);
}

void MontrerListeRemplie(int16_t NoTableur, bool Avertir)
{
    vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(NoTableur);
    g.setReDraw(true);
    if (g.MaxRows() >= 1) {
        g.SetSelection(1, 1, g.MaxCols(), 1);
        SelectLigneMusMaster(NoTableur, 1, -1, false, Avertir);
    }
}

} // namespace vl::music
