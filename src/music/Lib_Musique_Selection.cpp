// The choice of a row of a music list. The list grids hold every field of their records in
// visible and hidden columns (the row writers of Lib_Musique_Lignes and of each kind's
// module); a selection reads the row back into the tab's current record without reading
// the database again, then has the tab's sheet built.
#include "music/Lib_Musique_Selection.h"

#include "core/FrmMsg.h"
#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Messages.h"
#include "core/Lib_Public_Station.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/forms/FrmMusCategorie.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Frm_MainBis.h"
#include "core/forms/Grilles.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/Lib_PropertyGrid.h"
#include "grids/Lib_PropertyGrid_Donnees.h"
#include "grids/Lib_Tableur.h"
#include "grids/StructuresData.h"
#include "music/Lib_Library.h"
#include "music/Lib_Library_Historique.h"
#include "music/Lib_Musique.h"
#include "music/Lib_Musique_Cellules.h"
#include "music/Lib_Musique_Commandes.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "platform/interaction/Interaction.h"
#include "platform/paths/Paths.h"
#include "platform/reset/ResetRegistry.h"
#include "sound/donnees/Lib_DonneesSon.h"
#include "sound/preecoute/FrmPlayer.h"
#include "sound/preecoute/Lib_PreEcoute.h"

#include <QImageReader>
#include <QPixmap>
#include <cmath>
#include <limits>

namespace vl::music {

SelectionMusiqueState selectionMusiqueState;

namespace {

using namespace vl::core;
using vl::spread::Spread;
namespace g = vl::grids;

const Module kMusique{"Lib_Musique"};

// The routines of this layer that the selection reaches through its hooks.
CrochetsSelection crochetsParDefaut()
{
    CrochetsSelection c;
    c.AfficherHistorique = &AfficherHistorique;
    return c;
}

CrochetsSelection& crochetsInstalles()
{
    static CrochetsSelection c = crochetsParDefaut();
    return c;
}

const vl::reset::Registration kReset("Lib_Musique_Selection", vl::reset::Stage::Values, [] {
    vl::reset::renew(selectionMusiqueState);
    crochetsInstalles() = crochetsParDefaut();
});

template <class F, class... A> void appeler(const F& crochet, A&&... args)
{
    if (crochet)
        crochet(std::forward<A>(args)...);
}

// ---- Cells --------------------------------------------------------------------------------

using cellules::ajuste;
using cellules::dossierImage;
using cellules::nombre;

// One selection: its base, station, row, clicked column and the picture state; each step
// is guarded on its own, so a failing cell leaves its member at its default and the
// selection goes on.
class Selection {
public:
    Selection(int16_t tab, int32_t ligne, int32_t colonne) : NoTableur(tab), NoLig(ligne), NoCol(colonne) {}

    // Runs one step; the picture errors 380 and 481 warn the user instead of being reported.
    template <class F> void etape(F&& f, std::source_location where = std::source_location::current())
    {
        try {
            f();
        } catch (...) {
            const Failure e = currentFailure(where);
            if (e.number != vl::vberr::InvalidPropertyValue && e.number != vl::vberr::InvalidPicture) {
                trapCurrent(id_, where);
                return;
            }
            PbLErrNumber = e.number;
            PbSErrSource = e.source;
            PbSErrDescription = e.description;
            PbLErl = e.line;
            if (!PbBBatchArtisteEnCours && !PbBUtilitaireEnCours)
                vl::interaction::current().msgBox(
                    QStringLiteral("Image non valide pour le fichier:\r\n\r\n") +
                        selectionMusiqueState.FichierImage,
                    vl::interaction::vbExclamation, vl::mainwindow::Frm_Main::instance().Caption());
            ImageNonValide = true;
        }
    }

    Spread& grille() const { return g::Grilles::instance().fpSpreadMusique(NoTableur); }
    // The text of a column of the grid's current row, on its current sheet.
    QString cell(int col) const { return grille().GetText(col, grille().Row()); }
    // Reads a cell into a member, in its own step.
    template <class F> void lire(F&& f) { etape(std::forward<F>(f)); }
    // Flips a deletion mark of the current row: "1" becomes "0", anything else "1".
    void basculer(int col)
    {
        etape([&] {
            Spread& s = grille();
            s.SetText(col, s.Row(),
                      s.GetText(col, s.Row()) == QLatin1String("1") ? QStringLiteral("0")
                                                                    : QStringLiteral("1"));
        });
    }

    void morceau(bool Forcer);
    void artiste();
    void categorie();
    void sujet();
    void horloge();
    void listeCodee();
    void gselector();
    void podcast();
    void image(vl::ui::PictureBox& boite, const QString& fichier);

    int16_t NoTableur;
    int32_t NoLig;
    int32_t NoCol;
    int16_t NoBase = 0;
    int16_t NoStation = 1;
    bool ImageNonValide = false;

private:
    Identity id_ = kMusique("SelectLigneMusMaster");
};

QString identite()
{
    return QStringLiteral("Lib_Musique:SelectLigneMusMaster");
}

// ---- Pictures -----------------------------------------------------------------------------

// Loads a picture file into a picture box under an allocation limit; a file that is not a
// picture (or too large to decode) is logged and raised as an invalid picture, which the
// selection's steps turn into the warning.
void chargerImage(vl::ui::PictureBox& boite, const QString& fichier)
{
    selectionMusiqueState.FichierImage = fichier;
    const QImage image = cellules::lireImage(fichier);
    if (image.isNull()) {
        TraceLog(-1, -1, -1, QStringLiteral("Err: Unable to load picture file: ") + fichier);
        vl::raiseVbError(vl::vberr::InvalidPicture, QStringLiteral("Invalid picture"));
    }
    boite.setPicture(QPixmap::fromImage(image));
}

// ---- Song ---------------------------------------------------------------------------------

void Selection::morceau(bool Forcer)
{
    Spread& s = grille();
    g::DonneesMorceau& m = g::PbTMorceauSelectionne;
    QString code;
    QString titre;
    bool TrouveSon = false;
    int32_t NoLigSon = NoLig;
    int feuilleActive = 0;
    etape([&] {
        feuilleActive = s.ActiveSheet();
        if (feuilleActive < 1 || feuilleActive > 4)
            return;
        s.setSheet(feuilleActive);
        s.setRow(NoLig);
        static const int kColTitre[] = {0, 4, 2, 3, 2};
        code = s.GetText(1, NoLig);
        titre = s.GetText(kColTitre[feuilleActive], NoLig);
        TrouveSon = feuilleActive == 2;
        SelectLigneMusMaster_01_MorceauAutresOnglets(static_cast<int16_t>(feuilleActive), code, NoLigSon,
                                                     TrouveSon);
    });

    // Pre-listening follows the song that has a sound.
    if (TrouveSon) {
        int32_t duree = 0;
        QString fichier;
        etape([&] {
            s.setSheet(2);
            duree = nombre<int32_t>(s.GetText(5, NoLigSon));
            fichier = s.GetText(8, NoLigSon);
        });
        if (!fichier.trimmed().isEmpty()) {
            auto& bis = vl::mainwindow::Frm_MainBis::instance();
            etape([&] { bis.LabelCodeMorceauPreEcoute.setCaption(code); });
            etape([&] {
                if (vl::sound::PbBFrmPlayerOuvert)
                    vl::sound::FrmPlayer::instance()
                        .LabelTitrePreEcoute(vl::sound::PbINoSortie)
                        .setCaption(titre);
            });
            etape([&] { bis.LabelFichierSonPreEcoute.setCaption(fichier); });
            etape([&] { vl::sound::PbLDureePreEcoute = duree; });
            etape([&] {
                if (!PbBPreEcouteARelancer)
                    return;
                vl::sound::PbLPositionPreEcoute = 0;
                vl::sound::PreEcouteSon(0, fichier);
                PbBPreEcouteARelancer = false;
            });
        }
    }

    // The song's row on the song sheet.
    etape([&] {
        s.setSheet(1);
        for (int r = 1; r <= s.MaxRows(); ++r) {
            s.setRow(r);
            if (s.GetText(1, r) == code)
                break;
        }
    });

    bool charger = true;
    etape([&] {
        const QString lu = cell(1);
        if (lu == m.SongId && !Forcer) {
            charger = false;
            return;
        }
        m.SongId = ajuste(lu, 8);
    });
    if (charger) {
        const auto texte = [&](QString& membre, int col) { lire([&] { membre = cell(col); }); };
        const auto fixe = [&](QString& membre, int col, int n) {
            lire([&] { membre = ajuste(cell(col), n); });
        };
        const auto n16 = [&](int16_t& membre, int col) {
            lire([&] { membre = nombre<int16_t>(cell(col)); });
        };
        const auto n32 = [&](int32_t& membre, int col) {
            lire([&] { membre = nombre<int32_t>(cell(col)); });
        };
        const auto drapeau = [&](bool& membre, int col) {
            lire([&] { membre = cell(col) == QLatin1String("O"); });
        };
        const auto date = [&](QDateTime& membre, int col) { lire([&] { membre = S2D(cell(col)); }); };
        const auto libelle = [&](QString& code5, QString& lib, int col,
                                 QString (*lookup)(int16_t, int16_t, const QString&)) {
            fixe(code5, col, 5);
            lire([&] { lib = lookup(NoBase, NoStation, code5); });
        };
        texte(m.VersionsSon, 2);
        texte(m.Titre, 4);
        texte(m.Version, 136);
        texte(m.DureeJeuAffichee, 6);
        texte(m.Artiste1Libelle, 16);
        texte(m.Artiste2Libelle, 17);
        texte(m.CategorieLibelle, 18);
        fixe(m.Artistes[1], 30, 5);
        fixe(m.Artistes[2], 31, 5);
        fixe(m.Categorie, 32, 5);
        n16(m.SousCategorie, 33);
        libelle(m.Album, m.AlbumLibelle, 59, &LibAlbum);
        libelle(m.Exclusion, m.ExclusionLibelle, 60, &LibExclusion);
        fixe(m.Sonorite, 34, 5);
        fixe(m.Voix, 35, 5);
        fixe(m.Frequence, 56, 15);
        fixe(m.Climat, 57, 15);
        fixe(m.NatureId, 58, 15);
        texte(m.IntroAffichee, 37);
        // The play duration as stored, even above 32 700 s: reading it as 0 would have the
        // next save write 0 into the song's six-digit duration.
        n32(m.DureeJeu, 36);
        n32(m.Intro, 38);
        drapeau(m.DureeTheoriqueActive, 39);
        texte(m.DureeTheoriqueAffichee, 40);
        n16(m.DureeTheorique, 41);
        drapeau(m.Pitcher, 42);
        lire([&] { m.ValiditeStations = TestValiditeZoneChaine(cell(50)); });
        fixe(m.ValiditeTranches, 51, 9);
        n16(m.ValiditePeriode, 52);
        date(m.ValiditeDebut, 53);
        date(m.ValiditeFin, 54);
        fixe(m.ValiditeSemaines, 55, 53);
        libelle(m.Lot, m.LotLibelle, 61, &LibLot);
        libelle(m.Debut, m.DebutLibelle, 62, &LibCodeIn);
        libelle(m.Fin, m.FinLibelle, 63, &LibCodeOut);
        fixe(m.Auteurs, 64, 50);
        fixe(m.Compositeurs, 65, 50);
        fixe(m.Interpretes, 66, 50);
        libelle(m.Label, m.LabelLibelle, 67, &LibLabel);
        libelle(m.Distributeur, m.DistributeurLibelle, 68, &LibDistributeur);
        n16(m.Couleur, 70);
        for (int i = 0; i < 3; ++i)
            n16(m.Puissance[static_cast<size_t>(i + 1)], 71 + i);
        n16(m.Style, 74);
        n16(m.Type, 75);
        for (int i = 0; i < 3; ++i)
            n16(m.Tempo[static_cast<size_t>(i + 1)], 76 + i);
        drapeau(m.InterditActif, 79);
        n16(m.InterditJour, 80);
        n16(m.InterditHeure, 81);
        n16(m.InterditMinute, 82);
        lire([&] {
            QString t;
            for (int c = 83; c <= 87; ++c)
                t += vbTrim(cell(c));
            m.MorceauxInterdits = ajuste(t, 40);
        });
        drapeau(m.Live, 88);
        drapeau(m.OpenAir, 89);
        lire([&] {
            const QString q = cell(90);
            if (q == QLatin1String("O"))
                m.Quota = 1;
            else if (q == QLatin1String("N"))
                m.Quota = 2;
            else if (q == QLatin1String("-"))
                m.Quota = 3;
            else if (q == QLatin1String("1"))
                m.Quota = 4;
        });
        fixe(m.Annee, 91, 4);
        n16(m.BPM, 135);
        drapeau(m.Protege, 92);
        fixe(m.SemainesDuMois, 93, 5);
        fixe(m.Loop, 94, 1);
        fixe(m.SonPresent, 96, 1);
        fixe(m.DureeSon, 97, 10);
        fixe(m.SonMarque, 98, 1);
        fixe(m.TypeDeFin, 99, 1);
        fixe(m.DateSon, 100, 8);
        fixe(m.HeureSon, 101, 6);
        fixe(m.Prog, 140, 8);
        fixe(m.Validite, 102, 8);
        n16(m.Coefficient, 112);
        n16(m.NbDiffusions, 113);
        fixe(m.DatePremiereDiffusion, 114, 8);
        date(m.DateCreation, 115);
        date(m.DateModification, 116);
        fixe(m.Entete, 117, 8);
        fixe(m.Pied, 118, 8);
        fixe(m.Sujets, 119, 75);
        for (int i = 0; i < 3; ++i)
            fixe(m.Classifications[static_cast<size_t>(i + 1)], 120 + i, 10);
        n16(m.TypeAssociation, 123);
        fixe(m.Association, 124, 10);
        drapeau(m.Internet, 125);
        texte(m.LibelleExport, 126);
        texte(m.UrlClip, 127);
        drapeau(m.Podcast, 128);
        drapeau(m.DiffusionMaxActive, 137);
        lire([&] { m.DiffusionMax = std::max<int16_t>(1, nombre<int16_t>(cell(138))); });
        n16(m.DiffusionNombre, 139);
        drapeau(m.EcartActif, 171);
        n16(m.EcartJours, 172);
        n16(m.EcartHeures, 173);
        n16(m.EcartMinutes, 174);
        fixe(m.ArtistesInitiaux[1], 130, 5);
        fixe(m.ArtistesInitiaux[2], 131, 5);
        fixe(m.CategorieInitiale, 132, 5);
        n32(m.DureeJeuInitiale, 134);
        fixe(m.SujetsInitiaux, 119, 75);
        fixe(m.Fill, 141, 1);
        drapeau(m.Video, 142);
        texte(m.FichierVideo, 143);
        n16(m.ScenarioSon, 144);
        n16(m.ScenarioImage, 145);
        n16(m.ScenarioSiteWeb, 146);
        n16(m.ScenarioWebTV, 147);
        drapeau(m.ProtegeActif, 148);
        n16(m.ProtegeJour, 149);
        n16(m.ProtegeHeure, 150);
        n16(m.ProtegeMinute, 151);
        fixe(m.Web, 152, 1);
        n32(m.WebNumero, 153);
        texte(m.IdGSelector, 160);
        texte(m.GuidGSelector, 161);

        // The sound versions, unless a version command has just set the list itself.
        auto& combo = vl::mainwindow::ControlesPages::instance().ComboVersionSon;
        if (combo.Tag() != QLatin1String("2")) {
            etape([&] {
                combo.setTag(QStringLiteral("1"));
                combo.Clear();
                m.SongIdMaster = m.SongId;
                m.TitreMaster = m.Titre;
                combo.AddItem(QStringLiteral("--| Master |--"));
            });
            for (int i = 0; i < 9; ++i) {
                etape([&] {
                    QString& version = m.SongIdVersions[static_cast<size_t>(i)];
                    version.clear();
                    const QString v = cell(162 + i);
                    QString item;
                    if (!vbTrim(v).isEmpty()) {
                        version = ajuste(v, 8);
                        int16_t avec = 0;
                        const QString t = LibMorceau(NoBase, NoStation, version, avec);
                        // A code that names no song shows its code, not what the buffer held.
                        const QString texteVersion =
                            t.isEmpty() ? QString() : Current<22>().versionLabel().trimmed();
                        item = (t.isEmpty() ? vbTrim(v) : t) + QStringLiteral(" [") +
                               (texteVersion.isEmpty() ? QString() : texteVersion) + u']';
                    }
                    combo.AddItem(item);
                });
            }
            etape([&] {
                combo.setListIndex(0);
                combo.setTag(QString());
            });
        }

        etape([&] {
            m.FichierSon = vl::sound::DetermineFichierSonServeur(m.SongId);
            m.FichierImporte.clear();
        });
        etape([&] {
            if (vbTrim(m.Artistes[2]).isEmpty())
                m.Artiste2Libelle.clear();
        });
        etape([&] { g::InitGeneralPropertyGridMusique(0); });

        auto& pages = vl::mainwindow::ControlesPages::instance();
        etape([&] {
            const int onglet = pages.SftTabsMusMorceau.Current();
            CrochetsSelection& c = crochetsInstalles();
            if (onglet == 0) {
                bool trouve = TrouveSon;
                appeler(c.SelectionLigne, m.SongId, trouve, true);
                if (!c.SelectionLigne || !trouve)
                    return;
                const QString fichier = c.PbSFichierSonEditeur ? c.PbSFichierSonEditeur() : QString();
                if (!fichier.trimmed().isEmpty())
                    appeler(c.InitSoundPtx, true, false, true, identite());
                pages.fpSpreadPointeurs.setTag(m.SongId);
            } else if (onglet == 3) {
                vl::ui::Control& h = pages.fpSpreadMusMorceauHistorique(0);
                if (h.Tag() == m.SongId)
                    return;
                h.setTag(m.SongId);
                const QDateTime maintenant = vl::clock::Now();
                appeler(c.AfficherHistorique, NoBase, NoStation, int16_t{1}, int16_t{0}, m.SongId, m.Titre,
                        maintenant, static_cast<int16_t>(maintenant.time().hour()));
            }
        });

        // The song's picture and its video thumbnail.
        etape([&] {
            pages.ImageMusMorArt(0).setPicture(QPixmap());
            pages.SftTabsMusMorceau.setTabPicture(1, 0);
        });
        etape([&] {
            const QString f =
                dossierImage() + QStringLiteral("Morceau\\") + m.SongId.trimmed() + QStringLiteral(".jpg");
            if (!File_Exist(f, identite(), true))
                return;
            ImageNonValide = false;
            etape([&] { chargerImage(pages.ImageMusMorArt(0), f); });
            if (!ImageNonValide)
                pages.SftTabsMusMorceau.setTabPicture(1, 2);
        });
        etape([&] {
            pages.SftTabsMusMorceau.setTabPicture(2, 0);
            QString vignette;
            if (File_Exist(m.FichierVideo, identite(), false)) {
                pages.SftTabsMusMorceau.setTabPicture(2, 2);
                const QString jpg = m.FichierVideo + QStringLiteral(".jpg");
                if (File_Exist(jpg, identite(), false))
                    vignette = jpg;
            }
            pages.ImageMorceauArtisteVideo(0).setPicture(QPixmap());
            if (!vignette.isEmpty())
                chargerImage(pages.ImageMorceauArtisteVideo(0), vignette);
        });
    }

    // The deletion mark of the clicked row on the song sheet.
    etape([&] {
        if (s.ActiveSheet() != 1)
            return;
        s.setSheet(1);
        s.setRow(NoLig);
        if (NoCol == 21)
            basculer(21);
    });
}

// ---- Artist -------------------------------------------------------------------------------

// Five cells without their blanks, joined and fitted.
QString joint(const Selection& sel, int premiere, int largeur)
{
    QString t;
    for (int c = premiere; c < premiere + 5; ++c)
        t += vbTrim(sel.cell(c));
    return ajuste(t, largeur);
}

void Selection::artiste()
{
    g::DonneesArtiste& a = g::PbTArtisteSelectionne;
    const auto nonN = [&](bool& membre, int col) { lire([&] { membre = cell(col) != QLatin1String("N"); }); };
    lire([&] { a.Code = ajuste(cell(1), 5); });
    lire([&] { a.LibelleTri = cell(2); });
    lire([&] { a.Libelle = cell(3); });
    lire([&] { a.LibelleExport = cell(4); });
    lire([&] { a.NbMorceaux = nombre<int16_t>(cell(5)); });
    lire([&] { a.DureeTotale = nombre<int32_t>(cell(9)); });
    lire([&] { a.AvecMorceaux = ajuste(cell(10), 1); });
    nonN(a.SeparationActive, 11);
    lire([&] { a.SeparationJour = nombre<int16_t>(cell(12)); });
    lire([&] { a.SeparationHeure = nombre<int16_t>(cell(13)); });
    lire([&] { a.SeparationMinute = nombre<int16_t>(cell(14)); });
    lire([&] { a.SiteWeb = cell(15); });
    lire([&] { a.Facebook = cell(16); });
    lire([&] { a.Twitter = cell(17); });
    lire([&] { a.YouTube = cell(18); });
    lire([&] { a.MusicBrainz = cell(19); });
    lire([&] { a.Spotify = cell(20); });
    lire([&] { a.NbMaxPassagesJour = nombre<int16_t>(cell(30)); });
    lire([&] { a.NbDiffusionsRenseigne = cell(31); });
    lire([&] { a.NbDiffusions = nombre<int32_t>(cell(32)); });
    lire([&] { a.IdMusicStory = cell(7); });
    lire([&] { a.IdGSelector = cell(62); });
    lire([&] { a.DateModification = ajuste(cell(63), 8); });
    nonN(a.ExclureSacem, 33);
    lire([&] { a.IdExclusion = ajuste(cell(34), 5); });
    lire([&] { a.LibelleExclusion = LibExclusion(NoBase, NoStation, a.IdExclusion); });
    lire([&] { a.InterditActif = cell(35) == QLatin1String("O"); });
    lire([&] { a.InterditJour = nombre<int16_t>(cell(36)); });
    lire([&] { a.InterditHeure = nombre<int16_t>(cell(37)); });
    lire([&] { a.InterditMinute = nombre<int16_t>(cell(38)); });
    lire([&] { a.ArtistesInterdits = joint(*this, 39, 25); });
    lire([&] { a.Quota = nombre<int16_t>(cell(44)); });
    lire([&] { a.VoixDefaut = joint(*this, 45, 5); });
    lire([&] { a.SonoritesDefaut = joint(*this, 50, 5); });
    lire([&] { a.Groupes = joint(*this, 55, 25); });
    lire([&] { a.EtatWeb = ajuste(cell(60), 1); });
    lire([&] { a.IdWeb = nombre<int32_t>(cell(61)); });
    etape([&] { g::InitGeneralPropertyGridMusique(1); });
    if (NoCol == 8)
        basculer(8);
    etape([&] {
        if (PbBFrmMSOuverte)
            appeler(crochetsInstalles().RechercheMusicStory, int16_t{1});
    });
    auto& pages = vl::mainwindow::ControlesPages::instance();
    etape([&] {
        pages.ImageMusMorArt(1).setPicture(QPixmap());
        pages.SftTabsMusArtiste.setTabPicture(1, 0);
        const QString f =
            dossierImage() + QStringLiteral("Artiste\\") + a.Code.trimmed() + QStringLiteral(".jpg");
        if (!File_Exist(f, identite(), true))
            return;
        ImageNonValide = false;
        etape([&] { chargerImage(pages.ImageMusMorArt(1), f); });
        if (!ImageNonValide)
            pages.SftTabsMusArtiste.setTabPicture(1, 2);
    });
}

// ---- Categories, subjects, clocks ---------------------------------------------------------

// A yes flag of a data block: "O" or "Y", in either case unless only upper case counts.
bool oui(const QString& bloc, int position, bool majusculesSeules = false)
{
    const QChar c = bloc.at(position - 1);
    if (majusculesSeules)
        return c == u'O' || c == u'Y';
    return c.toUpper() == u'O' || c.toUpper() == u'Y';
}

QString extrait(const QString& bloc, int position, int largeur)
{
    return vbTrim(bloc.mid(position - 1, largeur));
}

// Every station flag other than "N" is on.
QString stations(const QString& bloc)
{
    QString s = bloc.mid(808, 10);
    for (QChar& c : s)
        if (c != u'N')
            c = u'O';
    return s;
}

void Selection::categorie()
{
    g::DonneesCategorie& c = g::PbTCategorieSelectionne;
    const auto coche = [&](bool& membre, int col) {
        lire([&] { membre = cell(col) == QLatin1String("1"); });
    };
    const auto parJour = [&](auto& tableau, int premiere) {
        for (int j = 0; j < 7; ++j)
            lire([&] { tableau[static_cast<size_t>(j + 1)] = nombre<int16_t>(cell(premiere + j)); });
    };
    lire([&] { c.Code = ajuste(cell(1), 5); });
    lire([&] { c.Libelle = cell(2); });
    coche(c.Active, 3);
    parJour(c.OrdreProgrammation, 4);
    coche(c.OptDureesActive, 11);
    parJour(c.OrdreOptDurees, 12);
    coche(c.OptQuotasActive, 19);
    parJour(c.OrdreOptQuotas, 20);
    lire([&] {
        Spread& s = grille();
        s.setCol(27);
        c.Couleur = static_cast<int32_t>(s.BackColor());
    });
    coche(c.AccesPublicite, 31);
    coche(c.AccesDiffusion, 32);
    coche(c.TimingVersionTitre, 43);
    parJour(c.NbPassagesJour, 33);
    lire([&] { c.DataCateg = ajuste(cell(40), 940); });
    lire([&] { c.DataCat2 = ajuste(cell(41), 940); });
    lire([&] { c.DataCat3 = ajuste(cell(42), 940); });
    QString& b = c.DataCat2;
    etape([&] {
        c.Recycling = oui(b, 649);
        c.ExclureProgPartielle = oui(b, 650);
        c.ExportWeb = oui(b, 651);
    });
    // The block is repaired before it is read: the RDS export follows the web export, and a
    // consolidation without a clear flag is on towards the same code.
    etape([&] {
        if (b.at(829) != u'O' && b.at(829) != u'N')
            b[829] = b.at(650);
        for (const int p : {831, 837, 843}) {
            if (b.at(p - 1) == u'O' || b.at(p - 1) == u'N')
                continue;
            b[p - 1] = u'O';
            b.replace(p, 5, QString(5, u' '));
        }
    });
    etape([&] {
        c.ExportRDS = oui(b, 830);
        c.LibelleExport = extrait(b, 652, 40);
        c.SiteWeb = extrait(b, 692, 100);
        c.ExclureStats = oui(b, 807, true);
        c.ExclureTopDiffusion = oui(b, 808);
        c.Stations = stations(b);
        c.IdGSelector = extrait(b, 819, 10);
        c.ImagePrioritaire = oui(b, 829);
        for (int i = 0; i < 3; ++i) {
            c.Consolider[static_cast<size_t>(i + 1)] = oui(b, 831 + 6 * i);
            c.CategorieCible[static_cast<size_t>(i + 1)] = b.mid(831 + 6 * i, 5);
        }
        c.Echanges = b.at(848) == u'O';
    });
    lire([&] { c.NbMorceaux = nombre<int32_t>(cell(28)); });
    lire([&] { c.DureeTotale = nombre<int32_t>(cell(30)); });
    CrochetsSelection& k = crochetsInstalles();
    etape([&] {
        appeler(k.SelectLigneMusMasterPrioritesCategorie, NoBase, NoStation, c.Code, c.DataCateg, c.DataCat2,
                c.DataCat3);
    });
    etape([&] { g::InitGeneralPropertyGridMusique(2); });
    etape([&] { appeler(k.CatSuj_Cat_00_Priorites, int16_t{-1}); });
    etape([&] {
        const int volet = FrmMusCategorie::instance().SftTabsMusCategorie.Current();
        if (volet >= 1 && volet <= 6)
            appeler(k.CatSuj_Cat_Volet, static_cast<int16_t>(volet), NoBase, NoStation, int16_t{1}, c.Code);
    });
}

void Selection::sujet()
{
    g::DonneesSujet& s = g::PbTSujetSelectionne;
    lire([&] { s.Code = ajuste(cell(1), 5); });
    lire([&] { s.Libelle = cell(2); });
    lire([&] { s.Active = cell(3) == QLatin1String("1"); });
    lire([&] {
        Spread& gr = grille();
        gr.setCol(4);
        s.Couleur = static_cast<int32_t>(gr.BackColor());
    });
    lire([&] { s.NbMorceaux = nombre<int32_t>(cell(5)); });
    lire([&] { s.DureeTotale = nombre<int32_t>(cell(7)); });
    lire([&] { s.DataTheme = ajuste(cell(8), 940); });
    lire([&] { s.DataThe2 = ajuste(cell(9), 940); });
    etape([&] {
        s.AccesPublicite = s.DataTheme.at(658) != u'N';
        s.Stations = stations(s.DataThe2);
        s.IdGSelector = extrait(s.DataThe2, 819, 10);
    });
    CrochetsSelection& k = crochetsInstalles();
    etape([&] {
        appeler(k.SelectLigneMusMasterPrioritesSujet, NoBase, NoStation, s.Code, s.DataTheme, s.DataThe2);
    });
    etape([&] { g::InitGeneralPropertyGridMusique(29); });
    etape([&] { appeler(k.CatSuj_Suj_00_Priorites, int16_t{-1}); });
    etape([&] {
        const int volet = FrmMusSujet::instance().SftTabsMusSujet.Current();
        if (volet >= 1 && volet <= 5)
            appeler(k.CatSuj_Suj_Volet, static_cast<int16_t>(volet), NoBase, NoStation, int16_t{1}, s.Code);
    });
}

void Selection::horloge()
{
    g::DonneesHorloge& h = g::PbTHorlogeSelectionne;
    const auto couleur = [&](int32_t& membre, int col) {
        lire([&] {
            Spread& s = grille();
            s.setCol(col);
            membre = static_cast<int32_t>(s.BackColor());
        });
    };
    lire([&] { h.Code = ajuste(cell(1), 5); });
    lire([&] { h.Libelle = cell(2); });
    lire([&] { h.Nature = nombre<int16_t>(cell(3)); });
    lire([&] { h.LibelleNature = cell(4); });
    lire([&] { h.Active = cell(5) == QLatin1String("1"); });
    lire([&] { h.Groupe = nombre<int16_t>(cell(6)); });
    lire([&] { h.LibelleGroupe = cell(7); });
    couleur(h.CouleurFond, 8);
    couleur(h.CouleurTexte, 11);
    lire([&] { h.Position = nombre<int16_t>(cell(10)); });
    lire([&] { h.Stations = cell(12); });
    etape([&] { g::InitGeneralPropertyGridMusique(3); });
    if (NoCol == 9)
        basculer(9);
}

// ---- Coded lists ----------------------------------------------------------------------------

void strategieParDefaut(int16_t, int16_t& NoStrategie)
{
    NoStrategie = std::clamp<int16_t>(NoStrategie, 1, 9);
}

void Selection::listeCodee()
{
    const g::VueDataMusique vue = g::StructureDataMusique(NoTableur);
    lire([&] {
        if (vue.Code)
            *vue.Code = ajuste(cell(1), NoTableur == 21 ? 8 : 5);
    });
    lire([&] {
        if (vue.Libelle)
            *vue.Libelle = cell(2);
    });
    CrochetsSelection& k = crochetsInstalles();
    const auto strategie = [&](const std::function<void(int16_t, int16_t&)>& crochet, int16_t& no) {
        etape([&] {
            if (crochet)
                crochet(NoTableur, no);
            else
                strategieParDefaut(NoTableur, no);
        });
    };
    switch (NoTableur) {
    case 5: {
        g::DonneesExclusion& e = g::PbTExclusionSelectionne;
        lire([&] { e.Chaine = ajuste(cell(4), 168); });
        lire([&] { e.SystTiers = cell(5); });
        etape([&] { g::InitGeneralPropertyGridMusique(5); });
        etape([&] { g::InitGeneralTableurMusique_06_Exclusion_Detail(e.Chaine, 0); });
        break;
    }
    case 6: {
        g::DonneesGroupe& gr = g::PbTGroupeSelectionne;
        for (int j = 1; j <= 9; ++j) {
            g::StrategieGroupe& st = gr.Strategie[static_cast<size_t>(j)];
            lire([&] { st.SeparationJour = nombre<int16_t>(cell(3 * j + 1)); });
            lire([&] { st.SeparationHeure = nombre<int16_t>(cell(3 * j + 2)); });
            lire([&] { st.SeparationMinute = nombre<int16_t>(cell(3 * j + 3)); });
        }
        etape([&] { g::InitGeneralPropertyGridMusique(6); });
        strategie(k.InitGeneralPropertyGridMusique_07_Groupe_Strategie, gr.NoStrategie);
        break;
    }
    case 7:
    case 8:
    case 9:
    case 10:
    case 11: {
        g::DonneesCodeStrategie& d = NoTableur == 7    ? g::PbTSonoriteSelectionne
                                     : NoTableur == 8  ? g::PbTVoixSelectionne
                                     : NoTableur == 9  ? g::PbTLibre01Selectionne
                                     : NoTableur == 10 ? g::PbTLibre02Selectionne
                                                       : g::PbTLibre03Selectionne;
        for (int j = 1; j <= 9; ++j) {
            g::StrategieCode& st = d.Strategie[static_cast<size_t>(j)];
            const int b = 5 + 18 * (j - 1);
            lire([&] { st.MaxDansHeure = nombre<int16_t>(cell(b + 1)); });
            lire([&] { st.TypeDeTest = nombre<int16_t>(cell(b + 2)); });
            lire([&] { st.Nombre = nombre<int16_t>(cell(b + 3)); });
            for (int i = 1; i <= 15; ++i)
                lire([&] { st.CodesNonAdjacents[static_cast<size_t>(i)] = ajuste(cell(b + 3 + i), 1); });
        }
        lire([&] {
            Spread& s = grille();
            s.setCol(3);
            d.Couleur = static_cast<int32_t>(s.BackColor());
        });
        lire([&] { d.Visible = cell(4) == QLatin1String("1"); });
        etape([&] { g::InitGeneralPropertyGridMusique(NoTableur); });
        strategie(k.InitGeneralPropertyGridMusique_08_09_10_11_12_Strategie, d.NoStrategie);
        break;
    }
    case 12:
        lire([&] { g::PbTAlbumSelectionne.SystTiers = cell(4); });
        etape([&] { g::InitGeneralPropertyGridMusique(12); });
        break;
    case 23: {
        g::DonneesSponsor& sp = g::PbTSponsoringSelectionne;
        lire([&] { sp.MorceauParDefaut = ajuste(cell(7), 8); });
        lire([&] { sp.LibelleMorceauParDefaut = cell(3); });
        lire([&] { sp.CategorieParDefaut = ajuste(cell(8), 5); });
        lire([&] { sp.LibelleCategorieParDefaut = cell(5); });
        lire([&] { sp.Couleur = nombre<int32_t>(cell(9)); });
        lire([&] { sp.Actif = cell(6) == QLatin1String("1"); });
        etape([&] { g::InitStructureDataDetail(0, 23, -1); });
        etape([&] { g::InitGeneralPropertyGridMusique(23); });
        etape([&] { appeler(k.InitGeneralPropertyGridMusique_24_Sponsor_Detail); });
        break;
    }
    case 25: {
        g::DonneesPromo& p = g::PbTAutoPromoSelectionne;
        lire([&] { p.CategorieParDefaut = ajuste(cell(4), 5); });
        lire([&] { p.LibelleCategorieParDefaut = cell(3); });
        etape([&] { g::InitStructureDataDetail(0, 25, -1); });
        etape([&] { g::InitGeneralPropertyGridMusique(25); });
        etape([&] { appeler(k.InitGeneralPropertyGridMusique_26_Promo_Detail); });
        break;
    }
    default:
        etape([&] { g::InitGeneralPropertyGridMusique(NoTableur); });
        break;
    }
    const int marque = NoTableur >= 7 && NoTableur <= 11 ? 5 : NoTableur >= 12 && NoTableur <= 20 ? 3 : 0;
    if (marque != 0 && NoCol == marque)
        basculer(marque);
}

void Selection::gselector()
{
    g::DonneesGSelector& l = g::PbTGSelectorSelectionne;
    etape([&] {
        Spread& s = grille();
        const int active = s.ActiveSheet();
        const int ligne = s.Row();
        s.setSheet(active);
        s.setRow(ligne);
    });
    QString* membres[] = {&l.Nature,           &l.Id,  &l.Libelle, &l.SongLink, &l.IdGSelector,
                          &l.LibelleGSelector, &l.GUID};
    for (int c = 1; c <= 7; ++c)
        lire([&] { *membres[c - 1] = cell(c); });
    etape([&] { g::InitGeneralPropertyGridMusique(24); });
}

void Selection::podcast()
{
    g::DonneesPodcastEmission& p = g::PbTPodcastEmissionSelectionne;
    const auto texte = [&](QString& membre, int col) { lire([&] { membre = cell(col); }); };
    const auto coche = [&](bool& membre, int col) {
        lire([&] { membre = cell(col) == QLatin1String("1"); });
    };
    lire([&] { p.Id = ajuste(cell(1), 8); });
    texte(p.Libelle, 2);
    texte(p.Sujet, 3);
    texte(p.Resume, 32);
    texte(p.Description, 33);
    texte(p.Categorie, 4);
    coche(p.Actif, 5);
    lire([&] {
        const QString s = cell(7);
        for (int i = 1; i <= 10; ++i)
            p.Stations[static_cast<size_t>(i)] = i > s.size() || s.at(i - 1) != u'N';
    });
    texte(p.WebMaster, 8);
    texte(p.CopyRight, 9);
    texte(p.Editeur, 10);
    texte(p.Journaliste, 11);
    texte(p.Serveur, 12);
    lire([&] { p.Port = nombre<int32_t>(cell(13)); });
    texte(p.Utilisateur, 14);
    texte(p.MotDePasse, 15);
    lire([&] { p.CnxActive = cell(16) == QLatin1String("1") ? -1 : 0; });
    lire([&] { p.NbRetry = nombre<int32_t>(cell(17)); });
    lire([&] { p.TimeOut = nombre<int32_t>(cell(18)); });
    lire([&] { p.CnxSecure = cell(19) == QLatin1String("1") ? -1 : 0; });
    texte(p.Dossier, 20);
    texte(p.Lien, 21);
    texte(p.MotsCles, 28);
    coche(p.Explicit, 29);
    texte(p.ImageStandard, 22);
    texte(p.LienImage, 23);
    lire([&] { p.TypeFichierXML = nombre<int16_t>(cell(24)); });
    texte(p.FichierXML, 25);
    texte(p.FichierFTP, 26);
    coche(p.NomFichierSon, 27);
    lire([&] { p.TypeTransfert = nombre<int16_t>(cell(30)); });
    lire([&] { p.Nature = nombre<int16_t>(cell(31)); });
    etape([&] { g::InitGeneralPropertyGridMusique(21); });
    etape([&] { appeler(crochetsInstalles().InitGeneralPropertyGridMusique_22_Podcast_02_Article); });
    if (NoCol == 6)
        basculer(6);
}

// The five-character kind a tab's detail fill receives; null for tabs without a fill.
const char* genreDetail(int16_t tab)
{
    static const char* const kGenres[30] = {
        nullptr, "ARTIS", "CATEG", nullptr, nullptr, nullptr, "GROUP", "SONOR", "VOIX ", "LIB01",
        "LIB02", "LIB03", "ALBUM", "PAQUE", "CODEI", "CODEO", "AUTEU", "COMPO", "INTER", "LABEL",
        "DISTR", "",      "BANKS", "SPONS", nullptr, "PROMO", nullptr, nullptr, nullptr, "THEME"};
    return tab >= 0 && tab < 30 ? kGenres[tab] : nullptr;
}

// Every sheet of a tab's detail grid without rows.
void viderDetail(int16_t tab)
{
    Spread& d = g::Grilles::instance().fpSpreadMusiqueDetail(tab);
    const int avant = d.Sheet();
    for (int s = 1; s <= d.SheetCount(); ++s) {
        d.setSheet(s);
        d.setMaxRows(0);
    }
    d.setSheet(avant);
}

} // namespace

CrochetsSelection& crochetsSelection()
{
    return crochetsInstalles();
}

void DetermineChanged(int16_t NoTableur, bool& Changed)
{
    guard(kMusique("DetermineChanged"), [&] {
        switch (NoTableur) {
        case 4:
        case 24:
        case 26:
        case 27:
        case 28:
            // The week grids keep their own flags and are never asked about; the scheduler
            // links have none.
            return;
        default:
            break;
        }
        const g::VueDataMusique vue = g::StructureDataMusique(NoTableur);
        if (vue.Changed)
            Changed = *vue.Changed;
    });
}

void SelectLigneMusMaster_01_MorceauAutresOnglets(int16_t NoSheet, const QString& SongId, int32_t& NoLigSon,
                                                  bool& TrouveSon)
{
    const Identity id = kMusique("SelectLigneMusMaster_01_MorceauAutresOnglets");
    Spread& s = g::Grilles::instance().fpSpreadMusique(0);
    static const int kColCode[] = {0, 1, 1, 13, 101};
    for (int f = 1; f <= 4 && f <= s.SheetCount(); ++f) {
        if (f == NoSheet)
            continue;
        guard(id, [&] {
            s.setSheet(f);
            for (int r = 1; r <= s.MaxRows(); ++r) {
                if (s.GetText(kColCode[f], r) != SongId)
                    continue;
                s.setRow(r);
                s.SetSelection(1, r, s.MaxCols(), r);
                if (f == 2) {
                    NoLigSon = r;
                    TrouveSon = true;
                }
                break;
            }
        });
    }
}

void SelectLigneMusMaster_Corps(int16_t NoTableur, int32_t NoLig, int32_t NoCol, bool Forcer,
                                bool VerifierSauvegarde)
{
    Selection sel(NoTableur, NoLig, NoCol);
    const QString ident = identite();
    sel.etape([&] {
        sel.NoBase = PbINoBase;
        sel.NoStation =
            static_cast<int16_t>(vl::mainwindow::Frm_Main::instance().ComboRecherche(2).ListIndex() + 1);
    });
    if (VerifierSauvegarde) {
        const char* refus = nullptr;
        if (g::PbTMorceauSelectionne.EnCoursDeSauvegarde)
            refus = "Morceau";
        else if (g::PbTArtisteSelectionne.EnCoursDeSauvegarde)
            refus = "Artiste";
        else if (g::PbTCategorieSelectionne.EnCoursDeSauvegarde)
            refus = "Catégorie";
        if (refus) {
            sel.etape([&] {
                vl::interaction::current().msgBox(
                    QStringLiteral("Vous ne pouvez pas sélectionner la fiche: ") + QString::fromUtf8(refus) +
                        QStringLiteral(" en cours de sauvegarde."),
                    vl::interaction::vbExclamation, vl::mainwindow::Frm_Main::instance().Caption());
            });
            return;
        }
    }
    if (NoLig < 1)
        return;
    if (!PbBTraitementBatch)
        sel.etape([&] { AfficherFrmMsg(-1, ident); });

    bool abandon = false;
    bool changed = false;
    DetermineChanged(NoTableur, changed);
    const bool semaine = NoTableur == 4 || (NoTableur >= 26 && NoTableur <= 28);
    const auto sauver = [&] {
        const auto& action = crochetsInstalles().CommandButton_01_Sauvegarder_01_Action;
        if (action) {
            action(sel.NoBase, sel.NoStation, NoTableur, abandon);
            return;
        }
        bool sortie = false;
        CommandButton_01_Sauvegarder(sel.NoBase, sel.NoStation, NoTableur, sortie);
        abandon = !sortie;
    };
    if (!semaine) {
        if (NoTableur == 0 && !g::PbBChangedMorceau && g::PbBChangedMorceauDuree)
            sel.etape(sauver);
        if (changed) {
            int reponse = vl::interaction::vbCancel;
            sel.etape([&] {
                reponse = vl::interaction::current().msgBox(
                    QStringLiteral("Voulez-vous enregistrer les modifications ?"),
                    vl::interaction::vbYesNoCancel | vl::interaction::vbQuestion,
                    vl::mainwindow::Frm_Main::instance().Caption());
            });
            if (reponse == vl::interaction::vbYes) {
                sel.etape(sauver);
            } else if (reponse == vl::interaction::vbNo) {
                sel.etape([&] {
                    const g::VueDataMusique vue = g::StructureDataMusique(NoTableur);
                    if (vue.Changed)
                        *vue.Changed = false;
                    if (NoTableur == 0)
                        g::PbBChangedMorceauDuree = false;
                    if (vue.Duplication &&
                        (NoTableur == 2 || NoTableur == 3 || NoTableur == 21 || NoTableur == 29))
                        *vue.Duplication = false;
                    if (NoTableur == 21) {
                        g::PbBChangedPodcastArticle = false;
                        g::PbTPodcastArticleSelectionne.Duplication = false;
                    }
                });
            } else {
                abandon = true;
            }
        }
    }

    if (!abandon) {
        sel.etape([&] {
            // The scheduler links have no defaults: their record is overwritten, not reset.
            if (NoTableur != 24)
                g::InitStructureData(0, NoTableur);
            Spread& s = sel.grille();
            s.setRow(NoLig);
        });
        switch (NoTableur) {
        case 0:
            sel.morceau(Forcer);
            break;
        case 1:
            sel.artiste();
            break;
        case 2:
            sel.categorie();
            break;
        case 3:
            sel.horloge();
            break;
        case 29:
            sel.sujet();
            break;
        case 21:
            sel.podcast();
            break;
        case 24:
            sel.gselector();
            break;
        default:
            if ((NoTableur >= 5 && NoTableur <= 20) || NoTableur == 22 || NoTableur == 23 || NoTableur == 25)
                sel.listeCodee();
            break;
        }
    }

    // The tail: a fill of the detail pane for the row chosen, one at a time.
    sel.etape([&] { PbBDetailEnAttente = false; });
    bool remplir = false;
    sel.etape([&] {
        const bool liste = NoTableur >= 5 && NoTableur <= 20;
        if (!PbBAfficherMorceaux && !PbBAfficherMorceauxArtiste) {
            if (NoTableur == 1 || liste)
                viderDetail(NoTableur);
            return;
        }
        if (NoTableur == 1) {
            remplir = PbBAfficherMorceauxArtiste;
            if (!remplir)
                viderDetail(1);
        } else if (NoTableur == 2 || NoTableur == 3 || NoTableur == 29 || liste) {
            remplir = PbBAfficherMorceaux;
            if (!remplir && liste)
                viderDetail(NoTableur);
        } else if (NoTableur == 21 || NoTableur == 22 || NoTableur == 23 || NoTableur == 25) {
            remplir = true;
        }
    });
    if (remplir && NoTableur != 3 && NoTableur != 5) {
        sel.etape([&] {
            const char* genre = genreDetail(NoTableur);
            if (!genre)
                return;
            Spread& s = sel.grille();
            s.setSheet(s.ActiveSheet());
            s.setRow(NoLig);
            s.setCol(NoTableur == 25 ? 4 : 1);
            PbIDetailNoTableur = NoTableur;
            PbSDetailId = s.Text();
            PbSDetailType = QString::fromLatin1(genre);
            PbCDetailEcheance = vl::clock::GetTickCount64() + 500;
            PbBDetailEnAttente = true;
        });
    }
    if (!PbBTraitementBatch)
        sel.etape([&] { AfficherFrmMsg(0, ident); });
}

} // namespace vl::music
