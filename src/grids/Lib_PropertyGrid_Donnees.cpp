#include "grids/Lib_PropertyGrid_Donnees.h"

#include "core/Globals.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/ReglagesTableur.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "settings/FrmSetup.h"
#include "settings/Lib_Settings.h"

#include <iterator>

namespace vl::grids {

namespace {

constexpr vl::core::Module kPropertyGrid{"Lib_PropertyGrid"};

// Runs one step of a reset; a failure is reported and the next step runs.
template <class F> void etape(const char* procedure, F&& pas)
{
    vl::core::guard(kPropertyGrid(procedure), std::forward<F>(pas));
}

QString oui(bool v)
{
    return v ? QStringLiteral("O") : QStringLiteral("N");
}

// A text made exactly n characters long: padded with blanks or cut.
QString fixe(const QString& texte, int n)
{
    QString blanc(QStringLiteral(" "));
    return vl::core::Calibre(texte, blanc, n);
}

QString chiffres(double valeur, int16_t largeur)
{
    return vl::core::N2S(valeur, largeur, 0, QStringLiteral("0"));
}

// Writes a text into a data block from a position counted from 1, over as many characters
// as the text has; the block keeps its length.
void poser(QString& bloc, int position, const QString& texte)
{
    bloc = vl::core::RemplaceChaine(bloc, texte, position, static_cast<int32_t>(texte.size()));
}

QString section(int numero, int16_t nature)
{
    const auto& chaine = reglesPriorites().ChaineParametresPriorites;
    return chaine ? chaine(numero, nature) : QString();
}

// The settings window's text box or list of an array; a missing element raises error 9, as
// the window's own array would.
template <class T> T& element(const std::unique_ptr<vl::ui::ControlArray<T>>& tableau, int index)
{
    if (!tableau || !tableau->exists(index))
        vl::raiseVbError(vl::vberr::SubscriptOutOfRange);
    return (*tableau)(index);
}

// The data of the entry chosen in a list of the settings; none chosen gives 0.
int32_t donneeChoisie(const std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>>& listes, int index)
{
    vl::ui::ComboBox& liste = element(listes, index);
    return liste.ListIndex() < 0 ? 0 : liste.ItemData(liste.ListIndex());
}

bool coche(const std::unique_ptr<vl::ui::ControlArray<vl::ui::CheckBox>>& cases, int index)
{
    return element(cases, index).Value() == vl::ui::vbChecked;
}

vl::settings::FrmSetup& reglages()
{
    return vl::settings::FrmSetup::instance();
}

// ---- The rule blocks of the categories and subjects ----------------------------------------------

// The first block (record "CATEG" or "THEME"); the subject leaves position 940 alone.
template <class R> QString blocPrincipal(const R& r, int16_t nature, bool avecTiming)
{
    QString b = blancs(940);
    poser(b, 1, section(1, nature));
    poser(b, 622, oui(r.Active));
    poser(b, 637, chiffres(r.NbMorceaux, 4));
    poser(b, 641, chiffres(r.DureeTotale, 8));
    poser(b, 649, chiffres(r.Couleur, 10));
    poser(b, 659, oui(r.AccesPublicite));
    poser(b, 660, oui(r.AccesDiffusion));
    poser(b, 623, section(7, nature));
    poser(b, 933, section(6, nature));
    poser(b, 661, section(2, nature));
    poser(b, 752, QStringLiteral("O"));
    poser(b, 753, section(3, nature));
    if (avecTiming)
        poser(b, 940, oui(r.TimingVersionTitre));
    return b;
}

// The companion block (record "CAT_2" or "THE_2").
template <class R> QString blocCompagnon(const R& r, int16_t nature)
{
    QString b = blancs(940);
    poser(b, 1, section(4, nature));
    poser(b, 649, oui(r.Recycling));
    poser(b, 650, oui(r.ExclureProgPartielle));
    poser(b, 651, oui(r.ExportWeb));
    poser(b, 830, oui(r.ExportRDS));
    for (int i = 1; i <= 3; ++i) {
        poser(b, 831 + 6 * (i - 1), oui(r.Consolider[size_t(i)]));
        poser(b, 832 + 6 * (i - 1), fixe(r.CategorieCible[size_t(i)], 5));
    }
    poser(b, 849, oui(r.Echanges));
    poser(b, 652, fixe(r.LibelleExport, 40));
    poser(b, 692, fixe(r.SiteWeb, 100));
    poser(b, 792, section(5, nature));
    poser(b, 806, oui(r.OptDureesActive));
    poser(b, 807, oui(r.ExclureStats));
    poser(b, 808, oui(r.ExclureTopDiffusion));
    poser(b, 809, fixe(r.Stations, 10));
    poser(b, 819, fixe(r.IdGSelector, 10));
    poser(b, 829, oui(r.ImagePrioritaire));
    return b;
}

// The category's third block (record "CAT_3").
QString blocTroisieme(const DonneesCategorie& r)
{
    QString b = blancs(940);
    poser(b, 1, fixe(section(8, 0), 216));
    poser(b, 217, oui(r.OptQuotasActive));
    poser(b, 218, section(9, 0));
    return b;
}

// ---- Music kinds -----------------------------------------------------------------------------------

void nouveauMorceau()
{
    const DonneesMorceau& ancien = StructureDataMorceau;
    DonneesMorceau n;
    // The sound version shown, the save under way and the version codes (below) stay.
    n.NoVersionSon = ancien.NoVersionSon;
    n.SongIdMaster = ancien.SongIdMaster;
    n.TitreMaster = ancien.TitreMaster;
    n.SongIdVersions = ancien.SongIdVersions;
    n.EnCoursDeSauvegarde = ancien.EnCoursDeSauvegarde;
    const QDateTime maintenant = vl::clock::Now();
    n.ValiditeDebut = maintenant;
    n.ValiditeFin = maintenant;
    n.DateCreation = maintenant;
    n.DateModification = maintenant;
    n.Annee = chiffres(maintenant.date().year(), 4);
    StructureDataMorceau = n;
    // The sound-version list's tag is "2" while its in-place button rewrites an entry: a new
    // song started meanwhile keeps the nine codes.
    etape("InitStructureData", [] {
        if (vl::mainwindow::ControlesPages::instance().ComboVersionSon.Tag() != QLatin1String("2"))
            StructureDataMorceau.SongIdVersions.fill(blancs(8));
    });
}

void nouvelArtiste()
{
    const DonneesArtiste& ancien = StructureDataArtiste;
    DonneesArtiste n;
    n.DateModification = ancien.DateModification;
    n.EnCoursDeSauvegarde = ancien.EnCoursDeSauvegarde;
    StructureDataArtiste = n;
}

void nouvelleCategorie()
{
    const DonneesCategorie& ancien = StructureDataCategorie;
    DonneesCategorie n;
    n.Image = ancien.Image;
    n.ImagePrioritaire = ancien.ImagePrioritaire;
    n.Consolider = ancien.Consolider;
    n.CategorieCible = ancien.CategorieCible;
    n.Echanges = ancien.Echanges;
    n.EnCoursDeSauvegarde = ancien.EnCoursDeSauvegarde;
    StructureDataCategorie = n;
    etape("InitStructureData", [] {
        const auto& raz = reglesPriorites().SelectLigneMusMasterPrioritesCategorieRAZData;
        if (raz)
            raz();
    });
    etape("InitStructureData", [] {
        DonneesCategorie& c = StructureDataCategorie;
        c.DataCateg = blocPrincipal(c, 0, true);
        c.DataCat2 = blocCompagnon(c, 0);
        c.DataCat3 = blocTroisieme(c);
    });
    StructureDataCategorie.Modifie = false;
}

void nouveauSujet()
{
    const DonneesSujet& ancien = StructureDataSujet;
    DonneesSujet n;
    n.ImagePrioritaire = ancien.ImagePrioritaire;
    n.Consolider = ancien.Consolider;
    n.CategorieCible = ancien.CategorieCible;
    n.Echanges = ancien.Echanges;
    StructureDataSujet = n;
    etape("InitStructureData", [] {
        const auto& raz = reglesPriorites().SelectLigneMusMasterPrioritesSujetRAZData;
        if (raz)
            raz();
    });
    etape("InitStructureData", [] {
        DonneesSujet& s = StructureDataSujet;
        s.DataTheme = blocPrincipal(s, 1, false);
        s.DataThe2 = blocCompagnon(s, 1);
    });
    DonneesSujet& s = StructureDataSujet;
    s.Couleur = 0;
    s.Stations = QStringLiteral("OOOOOOOOOO");
    s.IdGSelector.clear();
    s.Modifie = false;
}

void nouvelleHorloge()
{
    DonneesHorloge n;
    n.LibelleGroupe = StructureDataHorloge.LibelleGroupe;
    StructureDataHorloge = n;
    etape("InitStructureData", [] {
        StructureDataHorloge.LibelleGroupe = element(reglages().TexteMusGroupeHorloge, 0).Text();
    });
}

void nouveauCodeStrategie(DonneesCodeStrategie& r)
{
    DonneesCodeStrategie n;
    // The 4-byte field of each strategy is not reset.
    for (size_t s = 1; s <= 9; ++s)
        n.Strategie[s].Reserve = r.Strategie[s].Reserve;
    r = n;
}

void nouvelleEmission()
{
    const DonneesPodcastEmission& ancien = StructureDataPodcastEmission;
    DonneesPodcastEmission n;
    n.Stations = ancien.Stations;
    n.ImageNo = ancien.ImageNo;
    n.ImageId = ancien.ImageId;
    n.Categorie = ancien.Categorie;
    StructureDataPodcastEmission = n;
    etape("InitStructureData", [] {
        StructureDataPodcastEmission.Categorie = element(reglages().TextePodcastEmission, 8).Text();
    });
}

void nouvelleMusique(int16_t onglet)
{
    switch (onglet) {
    case 0: nouveauMorceau(); break;
    case 1: nouvelArtiste(); break;
    case 2: nouvelleCategorie(); break;
    case 29: nouveauSujet(); break;
    case 3: nouvelleHorloge(); break;
    case 5: StructureDataExclusion = DonneesExclusion{}; break;
    case 6: StructureDataGroupe = DonneesGroupe{}; break;
    case 7: nouveauCodeStrategie(StructureDataSonorite); break;
    case 8: nouveauCodeStrategie(StructureDataVoix); break;
    case 9: nouveauCodeStrategie(StructureDataFrequence); break;
    case 10: nouveauCodeStrategie(StructureDataClimat); break;
    case 11: nouveauCodeStrategie(StructureDataNature); break;
    case 12: StructureDataAlbum = DonneesAlbum{}; break;
    case 13: StructureDataLot = DonneesCode{}; break;
    case 14: StructureDataDebut = DonneesCode{}; break;
    case 15: StructureDataFin = DonneesCode{}; break;
    case 16: StructureDataAuteur = DonneesCode{}; break;
    case 17: StructureDataCompositeur = DonneesCode{}; break;
    case 18: StructureDataInterprete = DonneesCode{}; break;
    case 19: StructureDataLabel = DonneesCode{}; break;
    case 20: StructureDataDistributeur = DonneesCode{}; break;
    case 21:
        nouvelleEmission();
        InitStructureDataDetail(0, 21, -1);
        break;
    case 22: StructureDataBanque = DonneesCode{}; break;
    case 23:
        StructureDataSponsor = DonneesSponsor{};
        InitStructureDataDetail(0, 23, -1);
        break;
    case 25:
        StructureDataPromo = DonneesPromo{};
        InitStructureDataDetail(0, 25, -1);
        break;
    default: break; // the week grids and the links to the outside scheduler have no record
    }
}

// ---- Advertising kinds -----------------------------------------------------------------------------

void nouvelleCampagne()
{
    const DonneesCampagne& ancien = StructureDataCampagne;
    DonneesCampagne n;
    n.Couleur = ancien.Couleur;
    n.NbMessages = ancien.NbMessages;
    n.EcranEcrin = ancien.EcranEcrin;
    n.Stations = ancien.Stations;
    const QDateTime maintenant = vl::clock::Now();
    n.DateCreation = maintenant;
    n.DateDebut = maintenant.addDays(1);
    n.DateFin = n.DateDebut.addDays(14);
    n.NbSemaines = vl::core::NbSemaines(n.DateDebut, n.DateFin);
    StructureDataCampagne = n;
    etape("InitStructureData", [] {
        Stations10 stations = kToutesStations;
        if (vl::settings::CampagneStationEnCoursSeulement()) {
            const int courante = StationCourante();
            for (int i = 1; i <= 10; ++i)
                stations[size_t(i)] = i == courante;
        }
        StructureDataCampagne.Stations = stations;
    });
    InitStructureDataDetail(1, 0, 0);
}

void nouvelleCanevas()
{
    StructureDataCanevas = DonneesCanevas{};
    // The running-order grid of the template starts empty, in the look's colour.
    etape("InitStructureData", [] {
        auto& pages = vl::mainwindow::ControlesPages::instance();
        vl::spread::Spread& g = pages.fpSpreadPubliciteDetail(6).Grille();
        const Color couleur = reglagesLook().ColorPickerTexte23;
        g.setReDraw(false);
        for (int ligne = 1; ligne <= g.MaxRows(); ++ligne)
            for (int colonne = 1; colonne <= g.MaxCols(); ++colonne) {
                g.setCol(colonne);
                g.setRow(ligne);
                g.setText(QString());
                g.setBackColor(couleur);
            }
        g.setReDraw(true);
    });
}

void nouveauRemplissage()
{
    const DonneesRemplissage& ancien = StructureDataRemplissage;
    DonneesRemplissage n;
    n.DateDebut = vl::clock::Now().addDays(1);
    n.DateFin = n.DateDebut.addDays(7);
    // What the workstation's settings show stays as it was when they cannot be read.
    n.ColonneTranche = ancien.ColonneTranche;
    n.ColonneHeure = ancien.ColonneHeure;
    bool DonneesRemplissage::*const lignes[] = {
        &DonneesRemplissage::EnteteLocal,         &DonneesRemplissage::EnteteLocalExtra,
        &DonneesRemplissage::EnteteNational,      &DonneesRemplissage::EnteteGlobal,
        &DonneesRemplissage::LocalPlanifieDuree,  &DonneesRemplissage::LocalPlanifiePourcentage,
        &DonneesRemplissage::LocalDispoDuree,     &DonneesRemplissage::LocalDispoExtra,
        &DonneesRemplissage::LocalDisponibleNb,   &DonneesRemplissage::NationalPlanifieDuree,
        &DonneesRemplissage::NationalPlanifiePourcentage, &DonneesRemplissage::GlobalPlanifieDuree,
        &DonneesRemplissage::GlobalPlanifiePourcentage};
    for (auto ligne : lignes)
        n.*ligne = ancien.*ligne;
    StructureDataRemplissage = n;
    etape("InitStructureData", [] {
        StructureDataRemplissage.ColonneTranche = coche(reglages().CheckRemplissageColonneVisible, 0);
        StructureDataRemplissage.ColonneHeure = coche(reglages().CheckRemplissageColonneVisible, 1);
    });
    // The boxes of the settings, in the order of the rows above.
    constexpr int cases[] = {0, 12, 5, 8, 1, 2, 3, 11, 4, 6, 7, 9, 10};
    etape("InitStructureData", [&lignes, &cases] {
        for (size_t i = 0; i < std::size(lignes); ++i)
            StructureDataRemplissage.*lignes[i] = coche(reglages().CheckRemplissageLigneVisible, cases[i]);
    });
}

void nouveauCertificat()
{
    DonneesCertificat n;
    const QDate ilYaUnMois = vl::clock::Now().date().addMonths(-1);
    const QDate debut(ilYaUnMois.year(), ilYaUnMois.month(), 1);
    n.DateDebut = QDateTime(debut, QTime(0, 0));
    n.DateFin = QDateTime(debut.addMonths(1).addDays(-1), QTime(0, 0));
    StructureDataCertificat = n;
}

void nouvellePublicite(int16_t onglet)
{
    switch (onglet) {
    case 0: nouvelleCampagne(); break;
    case 1: StructureDataClient = DonneesClient{}; break;
    case 2: {
        DonneesProduit n;
        n.NonAdjacent = StructureDataProduit.NonAdjacent;
        StructureDataProduit = n;
        break;
    }
    case 3: StructureDataSecteur = DonneesSecteur{}; break;
    case 4: StructureDataCommercial = DonneesCommercial{}; break;
    case 5: {
        DonneesPromotion n;
        n.LibelleCampagne = StructureDataPromotion.LibelleCampagne;
        const QDateTime maintenant = vl::clock::Now();
        n.DateDebut = maintenant;
        n.DateFin = maintenant;
        n.DateFichier = maintenant;
        n.DateFichier2 = maintenant;
        StructureDataPromotion = n;
        break;
    }
    case 6: nouvelleCanevas(); break;
    case 7: nouveauRemplissage(); break;
    case 8: nouveauCertificat(); break;
    default: break;
    }
}

// ---- Detail records --------------------------------------------------------------------------------

void nouvelArticle(bool lie)
{
    const DonneesDetailArticle& ancien = StructureDataDetailArticle;
    DonneesDetailArticle n;
    if (lie)
        n.IdPodcast = fixe(StructureDataPodcastEmission.Id, 8);
    const QDateTime maintenant = vl::clock::Now();
    n.DatePublication = maintenant;
    n.DatePublie = maintenant;
    n.GUID = vl::core::GetGUID();
    // The podcast settings' defaults; each stays as it was when it cannot be read.
    n.CodeRegroupement = ancien.CodeRegroupement;
    n.NomFichierFTP = ancien.NomFichierFTP;
    n.TypeSon = ancien.TypeSon;
    n.Frequence = ancien.Frequence;
    n.BitRate = ancien.BitRate;
    StructureDataDetailArticle = n;
    DonneesDetailArticle& a = StructureDataDetailArticle;
    etape("InitStructureDataDetail",
          [&a] { a.CodeRegroupement = fixe(element(reglages().TextePodcastArticle, 1).Text(), 20); });
    etape("InitStructureDataDetail",
          [&a] { a.NomFichierFTP = element(reglages().TextePodcastArticle, 0).Text(); });
    etape("InitStructureDataDetail", [&a] {
        a.TypeSon = static_cast<int16_t>(donneeChoisie(reglages().ComboPodcastArticles, 0));
    });
    etape("InitStructureDataDetail",
          [&a] { a.Frequence = donneeChoisie(reglages().ComboPodcastArticles, 1); });
    etape("InitStructureDataDetail", [&a] {
        a.BitRate = static_cast<int16_t>(donneeChoisie(reglages().ComboPodcastArticles, 2));
    });
}

void nouvellePeriode()
{
    DonneesDetailSponsor n;
    n.IdSponsor = fixe(StructureDataSponsor.Code, 5);
    const QDateTime maintenant = vl::clock::Now();
    n.DateDebut = maintenant;
    n.DateFin = maintenant;
    StructureDataDetailSponsor = n;
}

void nouveauMessage(bool lie)
{
    const DonneesDetailMessage& ancien = StructureDataDetailMessage;
    DonneesDetailMessage n;
    if (lie) {
        // The next message of a campaign starts with the product of the one before.
        n.IdCampagne = fixe(StructureDataCampagne.IdCampagne, 6);
        n.Libelle = StructureDataCampagne.Libelle;
        n.IdProduit = ancien.IdProduit;
        n.LibelleProduit = ancien.LibelleProduit;
    }
    n.FichierImage = ancien.FichierImage;
    n.DureeJeu = ancien.DureeJeu;
    n.NbSpotsPlanifies = ancien.NbSpotsPlanifies;
    StructureDataDetailMessage = n;
}

} // namespace

ReglesPriorites& reglesPriorites()
{
    // Made on first use, so that the layer installing the routines at start never finds it unmade.
    static ReglesPriorites r;
    return r;
}

void InitStructureData(int16_t Nature, int16_t Onglet)
{
    if (vl::core::PbBFermetureEnCours)
        return;
    etape("InitStructureData", [Nature, Onglet] {
        if (Nature == 0)
            nouvelleMusique(Onglet);
        else if (Nature == 1)
            nouvellePublicite(Onglet);
    });
}

void InitStructureDataDetail(int16_t Nature, int16_t Onglet, int16_t Lien)
{
    etape("InitStructureDataDetail", [Nature, Onglet, Lien] {
        const bool lie = Lien != -1;
        if (Nature == 0 && Onglet == 21)
            nouvelArticle(lie);
        else if (Nature == 0 && Onglet == 23)
            nouvellePeriode();
        else if (Nature == 0 && Onglet == 25)
            StructureDataDetailPromo = DonneesDetailPromo{};
        else if (Nature == 1 && Onglet == 0)
            nouveauMessage(lie);
    });
}

} // namespace vl::grids
