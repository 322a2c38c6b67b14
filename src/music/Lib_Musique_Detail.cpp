// The detail panes under the music lists. The row selection leaves a pending fill that the
// background form's timer serves once the selection has finished; the fill reads every
// record it shows (songs through the song index of file 29, or the song file itself by
// exclusion, album or lot), so it never relies on the buffers the selection loaded.
#include "music/Lib_Musique_Detail.h"

#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Interface.h"
#include "core/Lib_Public_Messages.h"
#include "core/Lib_Public_Titre.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/forms/FrmMenu.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Frm_MainBis.h"
#include "core/forms/Grilles.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/Lib_PropertyGrid_Donnees.h"
#include "grids/StructuresData.h"
#include "music/Lib_Library.h"
#include "music/Lib_Musique_Cadence.h"
#include "music/Lib_Musique_Cellules.h"
#include "music/Lib_Musique_Durees.h"
#include "music/Lib_Musique_Selection.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "platform/interaction/Interaction.h"
#include "platform/paths/Paths.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/text/Cp1252.h"
#include "settings/FrmSetup.h"
#include "sound/donnees/Lib_DonneesSon.h"
#include "sound/preecoute/FrmPlayer.h"
#include "sound/preecoute/Lib_PreEcoute.h"

#include <QImageReader>
#include <QPixmap>
#include <QSet>
#include <cmath>
#include <limits>

namespace vl::music {

DetailMusiqueState detailMusiqueState;

namespace {

using namespace vl::core;
using vl::spread::Spread;
namespace g = vl::grids;

const Module kMusique{"Lib_Musique"};
const Identity kDetail = kMusique("SelectLigneMusMasterDetail_ACSHEGSVFCNALDFACILD");
const Identity kSon = kMusique("SelectLigneMusMasterDetail_Son");
const Identity kLigne = kMusique("SelectLigneMusMasterDetail");
const Identity kImages = kMusique("SelectLigneMusMasterDetail_Artistes_ImageMorceaux");

constexpr int16_t kFichierArtistes = 20;
constexpr int16_t kFichierMorceaux = 22;
constexpr int16_t kFichierMagneto = 26;
constexpr int16_t kFichierCles = 29;
constexpr int16_t kFichierRenseignements = 32;
constexpr int16_t kFichierSponsors = 36;
constexpr int16_t kFichierArticles = 44;
constexpr int16_t kFichierImagesPodcast = 45;

const vl::reset::Registration kReset("Lib_Musique_Detail", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(detailMusiqueState); });

Spread& detail(int16_t tab)
{
    return g::Grilles::instance().fpSpreadMusiqueDetail(tab);
}

using cellules::dossierImage;

// A song's play duration in seconds: the two high digits, then the four low ones.
int32_t dureeJeu(const RecordMorceau& m)
{
    return vbValLong(m.durationHigh() + m.durationLow());
}

// The play duration as the detail lists show it: minutes on at least three places with
// blanks in front, a point, two-digit seconds.
QString texteDuree(int32_t secondes)
{
    bool heures = false;
    bool automatique = false;
    return Tps2MinSec(secondes, 3, QStringLiteral(" "), kDetail.text(), heures, automatique)
        .replace(u':', u'.');
}

// The programming duration a song adds to its artist's total.
int32_t dureeProgrammee(const RecordMorceau& m)
{
    if (m.theoreticalDurationActive() == QLatin1String("O"))
        return vbValLong(m.theoreticalDuration());
    return dureeJeu(m);
}

QString artistes(int16_t NoBase, int16_t NoStation, const RecordMorceau& m)
{
    bool esperluette = false;
    bool exporter = false;
    return LibArtiste(NoBase, NoStation, m.artistCodes(0).left(5), m.artistCodes(1).left(5), esperluette,
                      exporter);
}

// One song list being written into sheet 1 of a detail grid.
class ListeMorceaux {
public:
    ListeMorceaux(int16_t base, int16_t station, int16_t tab)
        : base_(base), station_(station), g_(detail(tab))
    {
    }

    // A new last row, made current.
    int32_t ajouter()
    {
        const int32_t r = g_.MaxRows() + 1;
        g_.setMaxRows(r);
        g_.setRow(r);
        return r;
    }

    // A full row from the song just read, and its item in the hidden list.
    void ligne(const RecordMorceau& m)
    {
        const int32_t r = ajouter();
        const QString titre = m.title().trimmed();
        const QString version = m.versionLabel().trimmed();
        guard(kDetail, [&] { g_.SetText(1, r, m.code()); });
        guard(kDetail, [&] { g_.SetText(2, r, titre); });
        guard(kDetail, [&] { g_.SetText(3, r, version.isEmpty() ? titre : version); });
        guard(kDetail, [&] { g_.SetText(4, r, texteDuree(dureeJeu(m))); });
        // The label lookups load the shared buffers: the song is copied first.
        const RecordMorceau copie = m;
        guard(kDetail, [&] { g_.SetText(5, r, artistes(base_, station_, copie)); });
        guard(kDetail, [&] { g_.SetText(6, r, LibCategorie(base_, station_, copie.categoryCode())); });
        guard(kDetail, [&] { g_.SetText(7, r, LibQuota(copie.musicQuota())); });
        guard(kDetail, [&] {
            vl::mainwindow::Frm_MainBis::instance().ListeDoubleClick.AddItem(copie.title() + copie.code());
        });
    }

    // A row for a song that could not be read, from its index entry.
    void substitut(const QString& code, const QString& titre)
    {
        const int32_t r = ajouter();
        guard(kDetail, [&] {
            g_.SetText(1, r, code);
            g_.SetText(2, r, titre.trimmed());
            g_.SetText(3, r, titre.trimmed());
            g_.SetText(4, r, QString());
            g_.SetText(5, r, QStringLiteral("Artiste"));
            g_.SetText(6, r, QStringLiteral("Catégorie"));
            g_.SetText(7, r, QStringLiteral("Quota"));
        });
    }

    // Reads a song by its code; true when found, the record then in the song buffer.
    int16_t lire(const QString& code) const
    {
        QString cle = code;
        return AppelBase(base_, station_, kFichierMorceaux, 5, 0, cle, kDetail.text());
    }

    Spread& grille() { return g_; }

private:
    int16_t base_;
    int16_t station_;
    Spread& g_;
};

// Lets the message loop run now and then during a long walk, so the window keeps answering.
class Respiration {
public:
    void operator()()
    {
        if (cadence_.due())
            vl::clock::doEvents();
    }

private:
    Cadence cadence_;
};

// Deletes every index entry of a song, whatever its kind. A failing step is reported and
// tried again a bounded number of times.
void nettoyerIndex(int16_t NoBase, int16_t NoStation, const QString& codeMorceau)
{
    const QString code = codeMorceau.leftJustified(8, u' ', true);
    int echecs = 0;
    for (int tours = 0; tours < 100000 && echecs < KeyRangeWalk::kEchecsMax; ++tours) {
        QString cle = code;
        const int16_t st = AppelBase(NoBase, NoStation, kFichierCles, 9, 2, cle, QString());
        if (st == 9)
            return;
        if (st != 0) {
            ErreurBTrieve(NoBase, kFichierCles, cle, QString(), false, false);
            ++echecs;
            continue;
        }
        if (Current<kFichierCles>().songCode() != code)
            return;
        if (AppelBase(NoBase, NoStation, kFichierCles, 4, 2, cle, QString()) != 0) {
            ErreurBTrieve(NoBase, kFichierCles, cle, QString(), false, false);
            ++echecs;
        }
    }
}

// ---- The song lists --------------------------------------------------------------------------

struct Contexte {
    int16_t NoBase;
    int16_t NoStation;
    int16_t NoTableur;
    QString Genre;
    QString Code;
    // The songs already listed, by code.
    QSet<QString> listes;
};

// Tab 5: every song whose exclusion is the code, walking the whole song file.
void listeExclusion(Contexte& c, ListeMorceaux& l)
{
    Respiration respirer;
    KeyRangeWalk parcours(c.NoBase, c.NoStation, kFichierMorceaux, 0, kDetail.text());
    parcours.setPrefixe(QString(), 8);
    parcours.parcourir([&](const QString&) {
        guard(kDetail, [&] {
            const RecordMorceau& m = Current<kFichierMorceaux>();
            if (m.exclusionCode() == c.Code.leftJustified(5, u' ', true))
                l.ligne(m);
        });
        respirer();
        return true;
    });
}

// Tabs 12 and 13: the songs of an album or a lot, by their key of the song file.
void listeParCle(Contexte& c, ListeMorceaux& l, int16_t NoCle)
{
    KeyRangeWalk parcours(c.NoBase, c.NoStation, kFichierMorceaux, NoCle, kDetail.text());
    const QString code = c.Code.leftJustified(5, u' ', true);
    parcours.setBornes(code, code);
    parcours.parcourir([&](const QString&) {
        guard(kDetail, [&] { l.ligne(Current<kFichierMorceaux>()); });
        return true;
    });
}

// Tab 6: the songs of every artist of the group, each song once.
void listeGroupe(Contexte& c, ListeMorceaux& l)
{
    Respiration respirer;
    KeyRangeWalk artistes(c.NoBase, c.NoStation, kFichierArtistes, 0, kDetail.text());
    artistes.setPrefixe(QString(), 5);
    const QString groupe = c.Code.leftJustified(5, u' ', true);
    artistes.parcourir([&](const QString&) {
        const RecordArtiste a = Current<kFichierArtistes>();
        bool membre = false;
        for (int i = 0; i < 5; ++i) {
            const QString gr = a.groups(i);
            if (gr.trimmed().isEmpty())
                break;
            if (gr == groupe)
                membre = true;
        }
        respirer();
        if (!membre)
            return true;
        KeyRangeWalk index(c.NoBase, c.NoStation, kFichierCles, 0, kDetail.text());
        index.setPrefixe(QStringLiteral("ARTIS") + a.code(), 18);
        index.parcourir([&](const QString&) {
            const QString morceau = Current<kFichierCles>().songCode();
            if (c.listes.contains(morceau))
                return true;
            if (l.lire(morceau) == 0) {
                guard(kDetail, [&] { l.ligne(Current<kFichierMorceaux>()); });
                c.listes.insert(morceau);
            }
            return true;
        });
        // The rows' label lookups load other artists: the walk goes on from this one.
        QString cle = a.code();
        AppelBase(c.NoBase, c.NoStation, kFichierArtistes, 5, 0, cle, kDetail.text());
        return true;
    });
}

// Tabs 7 to 11: the songs of the index entries whose field still holds the code.
void listeCodeLibre(Contexte& c, ListeMorceaux& l)
{
    const QString code = c.Code.trimmed();
    KeyRangeWalk index(c.NoBase, c.NoStation, kFichierCles, 0, kDetail.text());
    index.setPrefixe(c.Genre.leftJustified(5, u' ', true) + c.Code.leftJustified(5, u' ', true), 18);
    index.parcourir([&](const QString&) {
        const RecordCleMorceau e = Current<kFichierCles>();
        if (l.lire(e.songCode()) != 0)
            return true;
        const RecordMorceau& m = Current<kFichierMorceaux>();
        QString champ;
        switch (c.NoTableur) {
        case 7:
            champ = m.sonorityCode();
            break;
        case 8:
            champ = m.voiceCode();
            break;
        case 9:
            champ = m.freeList1Value();
            break;
        case 10:
            champ = m.freeList2Value();
            break;
        default:
            champ = m.freeList3Value();
            break;
        }
        if (champ.trimmed().contains(code))
            guard(kDetail, [&] { l.ligne(m); });
        return true;
    });
}

// The default walk (artists, tabs 14 to 20 and 22): the index entries of the kind and code
// in title order. A song whose entry outlived it may have its entries cleaned away; the
// walk then takes up after the entry it stood on, so no song is listed twice.
void listeParIndex(Contexte& c, ListeMorceaux& l)
{
    Respiration respirer;
    const QString prefixe = c.Genre.leftJustified(5, u' ', true) + c.Code.leftJustified(5, u' ', true);
    const bool artiste = c.Genre == QLatin1String("ARTIS");
    const QString valeur = c.Code.leftJustified(5, u' ', true);
    KeyRangeWalk modele(c.NoBase, c.NoStation, kFichierCles, 1, kDetail.text());
    modele.setPrefixe(prefixe, 30);
    QString debut = modele.debut();
    // Each cleanup ends one walk; a base cannot hold more missing songs than entries.
    for (int reprise = 0; reprise < 100000; ++reprise) {
        bool nettoye = false;
        KeyRangeWalk index(c.NoBase, c.NoStation, kFichierCles, 1, kDetail.text());
        index.setBornes(debut, modele.fin());
        index.parcourir([&](const QString& cleLue) {
            respirer();
            const RecordCleMorceau e = Current<kFichierCles>();
            if (artiste && e.attributeValue() != valeur)
                return true;
            const QString morceau = e.songCode();
            if (c.listes.contains(morceau))
                return true;
            c.listes.insert(morceau);
            const int16_t st = l.lire(morceau);
            if (st == 0) {
                const RecordMorceau& m = Current<kFichierMorceaux>();
                detailMusiqueState.NbMorceaux += 1;
                detailMusiqueState.DureeTotale += dureeProgrammee(m);
                guard(kDetail, [&] { l.ligne(m); });
                return true;
            }
            if (st != 4) {
                l.substitut(morceau, e.title());
                return true;
            }
            const int reponse = vl::interaction::current().msgBox(
                QStringLiteral("Le morceau '") + morceau +
                    QStringLiteral(
                        "' n'existe plus dans la base, voulez-vous nettoyer ses données de la base ?"),
                vl::interaction::vbYesNo | vl::interaction::vbQuestion,
                vl::mainwindow::Frm_Main::instance().Caption());
            if (reponse != vl::interaction::vbYes)
                return true;
            nettoyerIndex(c.NoBase, c.NoStation, morceau);
            // The deletions moved the file's position: the walk takes up at the key it
            // stood on, whose own entry is gone.
            debut = cleLue;
            nettoye = true;
            return false;
        });
        if (!nettoye)
            return;
    }
}

// ---- The artist tab --------------------------------------------------------------------------

// Adds an index entry for every song whose main artist is the artist and that the index
// missed, and lists it.
void reparerIndexArtiste(Contexte& c, ListeMorceaux& l)
{
    KeyRangeWalk parcours(c.NoBase, c.NoStation, kFichierMorceaux, 1, kDetail.text());
    const QString code = c.Code.leftJustified(5, u' ', true);
    parcours.setBornes(code, code);
    parcours.parcourir([&](const QString&) {
        const RecordMorceau m = Current<kFichierMorceaux>();
        if (m.artistCodes(0).left(5) != code)
            return true;
        const QString morceau = m.code();
        if (c.listes.contains(morceau))
            return true;
        c.listes.insert(morceau);
        guard(kDetail, [&] {
            RecordCleMorceau& e = Current<kFichierCles>();
            e.clear();
            e.attributeKind() = "ARTIS";
            e.attributeValue() = c.Code;
            e.songCode() = morceau;
            e.title() = TitreDuMorceau(m.title(), m.versionLabel(), true).left(40);
            QString cle(18, u' ');
            const int16_t st = AppelBase(c.NoBase, c.NoStation, kFichierCles, 2, 0, cle, kDetail.text());
            if (st != 0 && st != 5)
                ErreurBTrieve(c.NoBase, kFichierCles, cle, QString(), false, false);
        });
        detailMusiqueState.NbMorceaux += 1;
        detailMusiqueState.DureeTotale += dureeProgrammee(m);
        guard(kDetail, [&] { l.ligne(m); });
        return true;
    });
}

void panneauxArtiste(const Contexte& c)
{
    auto& pages = vl::mainwindow::ControlesPages::instance();
    guard(kDetail, [&] { g::Grilles::instance().fpSpreadMusiqueArtiste().setMaxRows(0); });
    const int onglet = pages.SftTabsMusArtiste.Current();
    if (onglet == 1) {
        guard(kDetail, [&] { SelectLigneMusMasterDetail_Artistes_ImageMorceaux(); });
    } else if (onglet == 3) {
        guard(kDetail, [&] {
            const g::DonneesArtiste& a = g::PbTArtisteSelectionne;
            vl::ui::Control& h = pages.fpSpreadMusMorceauHistorique(1);
            if (h.Tag() == a.Code)
                return;
            h.setTag(a.Code);
            const QDateTime maintenant = vl::clock::Now();
            const auto& crochet = crochetsSelection().AfficherHistorique;
            if (crochet)
                crochet(c.NoBase, c.NoStation, 1, 1, a.Code, a.Libelle, maintenant,
                        static_cast<int16_t>(maintenant.time().hour()));
        });
    }
}

// Brings the artist's song count and total duration up to date in its list row and, when
// they changed, in its record on the stations concerned.
void compteArtiste(const Contexte& c)
{
    Spread& liste = g::Grilles::instance().fpSpreadMusique(1);
    const int32_t nb = detailMusiqueState.NbMorceaux;
    const int32_t total = detailMusiqueState.DureeTotale;
    int32_t ligne = 0;
    guard(kDetail, [&] {
        liste.setSheet(liste.ActiveSheet());
        for (int32_t r = 1; r <= liste.MaxRows(); ++r)
            if (liste.GetText(1, r) == c.Code) {
                ligne = r;
                break;
            }
    });
    if (ligne == 0)
        return;
    const int32_t montre = vbValLong(liste.GetText(5, ligne));
    const int32_t totalMontre = vbValLong(liste.GetText(9, ligne));
    g::PbTArtisteSelectionne.NbMorceaux =
        static_cast<int16_t>(std::min<int32_t>(nb, std::numeric_limits<int16_t>::max()));
    g::PbTArtisteSelectionne.DureeTotale = total;
    if (montre == nb && totalMontre == total)
        return;
    guard(kDetail, [&] {
        if (nb > 0) {
            liste.SetText(5, ligne, QString::number(nb));
            liste.SetText(6, ligne, TexteDureeMoyenne(nb, total));
            liste.SetText(9, ligne, QString::number(total));
            liste.SetText(8, ligne, QStringLiteral("0"));
        } else {
            liste.SetText(5, ligne, QStringLiteral("0"));
            liste.SetText(6, ligne, QString());
            liste.SetText(9, ligne, QString());
            liste.SetText(8, ligne, QStringLiteral("1"));
        }
    });
    const vl::ui::Menu* toutes =
        vl::mainwindow::Frm_Main::instance().Mnu(QStringLiteral("MnuArtSaveAllStations"));
    const int16_t premiere = toutes && toutes->Checked() ? int16_t{1} : c.NoStation;
    const int16_t derniere =
        toutes && toutes->Checked() ? static_cast<int16_t>(PbTBase[size_t(c.NoBase)].NbStation) : c.NoStation;
    for (int16_t st = premiere; st <= derniere; ++st) {
        guard(kDetail, [&] {
            QString cle = c.Code;
            const int16_t lu = AppelBase(c.NoBase, st, kFichierArtistes, 5, 0, cle, kDetail.text());
            if (lu == 4)
                return;
            if (lu != 0) {
                ErreurBTrieve(c.NoBase, kFichierArtistes, cle, QString(), false, false);
                return;
            }
            RecordArtiste& a = Current<kFichierArtistes>();
            a.detailCount().setDigits(SatureChiffres(nb, 4));
            a.detailTotal().setDigits(SatureChiffres(total, 8));
            a.hasCount() = nb == 0 ? "N" : "O";
            if (AppelBase(c.NoBase, st, kFichierArtistes, 3, 0, cle, kDetail.text()) != 0)
                ErreurBTrieve(c.NoBase, kFichierArtistes, cle, QString(), false, false);
        });
    }
}

// Starts a song list: nothing for a blank code.
bool debutListe(Contexte& c, ListeMorceaux& l, const QString& tag)
{
    if (c.Code.trimmed().isEmpty())
        return false;
    guard(kDetail, [&] {
        vl::mainwindow::Frm_MainBis::instance().ListeDoubleClick.setTag(tag);
        l.grille().setReDraw(false);
        l.grille().setSheet(1);
        l.grille().setMaxRows(0);
    });
    return true;
}

void finListe(Contexte& c, ListeMorceaux& l)
{
    guard(kDetail, [&] { l.grille().setReDraw(true); });
    SelectLigneMusMasterDetail_Son(c.NoBase, c.NoStation, c.NoTableur);
}

void listeMorceaux(Contexte& c)
{
    ListeMorceaux l(c.NoBase, c.NoStation, c.NoTableur);
    switch (c.NoTableur) {
    case 5:
        if (!debutListe(c, l, QStringLiteral("EXCLU") + c.Code))
            return;
        guard(kDetail, [&] { listeExclusion(c, l); });
        break;
    case 6:
        if (!debutListe(c, l, QStringLiteral("GROUP") + c.Code))
            return;
        guard(kDetail, [&] { listeGroupe(c, l); });
        break;
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
        if (!debutListe(c, l, c.Genre + c.Code))
            return;
        guard(kDetail, [&] { listeCodeLibre(c, l); });
        break;
    case 12:
        if (!debutListe(c, l, QStringLiteral("ALBUM") + c.Code))
            return;
        guard(kDetail, [&] { listeParCle(c, l, 2); });
        break;
    case 13:
        if (!debutListe(c, l, QStringLiteral("PAQUE") + c.Code))
            return;
        guard(kDetail, [&] { listeParCle(c, l, 3); });
        break;
    default:
        if (!debutListe(c, l, c.Genre + c.Code))
            return;
        guard(kDetail, [&] { listeParIndex(c, l); });
        if (c.NoTableur == 1) {
            guard(kDetail, [&] { reparerIndexArtiste(c, l); });
            guard(kDetail, [&] { panneauxArtiste(c); });
        }
        finListe(c, l);
        if (c.NoTableur == 1)
            guard(kDetail, [&] { compteArtiste(c); });
        return;
    }
    finListe(c, l);
}

} // namespace

int64_t SatureChiffres(int64_t Valeur, int Chiffres)
{
    int64_t plafond = 1;
    for (int i = 0; i < Chiffres; ++i)
        plafond *= 10;
    return std::clamp<int64_t>(Valeur, 0, plafond - 1);
}

// Defined with the detail records' lists.
void listesDetailEnregistrements(int16_t NoBase, int16_t NoStation, int16_t NoTableur, const QString& Code);

void SelectLigneMusMasterDetail_ACSHEGSVFCNALDFACILD(int16_t NoBase, int16_t NoStation, int16_t NoTableur,
                                                     const QString& Genre, const QString& Code)
{
    const QString appelant = kDetail.text();
    auto& bis = vl::mainwindow::Frm_MainBis::instance();
    auto& principale = vl::mainwindow::Frm_Main::instance();
    guard(kDetail, [&] { bis.ListeDoubleClick.Clear(); });
    guard(kDetail, [&] {
        AfficherFrmMsg(-1, appelant);
        SablierOn(principale);
    });
    detailMusiqueState = DetailMusiqueState{};
    Contexte c{NoBase, NoStation, NoTableur, Genre, Code, {}};
    switch (NoTableur) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 24:
    case 26:
    case 27:
    case 28:
    case 29:
        break;
    case 21:
    case 23:
    case 25:
        guard(kDetail, [&] { listesDetailEnregistrements(NoBase, NoStation, NoTableur, Code); });
        break;
    default:
        guard(kDetail, [&] { listeMorceaux(c); });
        break;
    }
    guard(kDetail, [&] {
        SablierOff(principale);
        AfficherFrmMsg(0, appelant);
    });
}

// ---- The sound sheet -------------------------------------------------------------------------

void SelectLigneMusMasterDetail_Son(int16_t NoBase, int16_t NoStation, int16_t NoTableur)
{
    Spread* pg = nullptr;
    guard(kSon, [&] { pg = &detail(NoTableur); });
    if (!pg)
        return;
    Spread& s = *pg;
    int n = 0;
    guard(kSon, [&] {
        s.setSheet(1);
        n = s.MaxRows();
    });
    // The song grids have two sheets: the row count of the others has no use.
    guard(kSon, [&] {
        s.setSheet(2);
        s.setMaxRows(n);
        s.setReDraw(false);
    });
    const int lignes = s.MaxRows();
    const auto dateTexte = [](const QDateTime& d) {
        return !d.isValid() || d.date().year() == 1899 ? QString()
                                                       : d.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    };
    for (int r = 1; r <= lignes; ++r) {
        QString code;
        guard(kSon, [&] {
            s.setSheet(1);
            code = s.GetText(1, r);
            const QString titre = s.GetText(2, r).trimmed();
            const QString titre2 = s.GetText(3, r).trimmed();
            const QString jeu = s.GetText(4, r);
            s.setSheet(2);
            s.SetText(1, r, code);
            s.SetText(2, r, titre);
            s.SetText(3, r, titre2.isEmpty() ? titre : titre2);
            s.SetText(4, r, jeu);
            s.SetText(5, r, QStringLiteral("0"));
            for (int col = 6; col <= 8; ++col)
                s.SetText(col, r, QString());
        });
        if (!vl::menus::PbBAfficherDataSons || code.trimmed().isEmpty())
            continue;
        guard(kSon, [&] {
            QString cle = code;
            const int16_t st = AppelBase(NoBase, NoStation, kFichierMagneto, 5, 0, cle, kSon.text());
            if (st == 4)
                return;
            if (st != 0) {
                ErreurBTrieve(NoBase, kFichierMagneto, cle, kSon.text(), false, false);
                return;
            }
            const int32_t duree = Current<kFichierMagneto>().durationMs();
            QString fichier;
            QDateTime creation;
            QDateTime modification;
            int32_t taille = 0;
            int32_t dureeMs = 0;
            vl::sound::InfoFichierSon(NoBase, NoStation, code, duree, fichier, creation, modification, taille,
                                      dureeMs, false);
            s.setSheet(2);
            s.SetText(5, r, QString::number(Current<kFichierMagneto>().durationMs()));
            s.SetText(6, r, dateTexte(modification));
            s.SetText(7, r, dateTexte(creation));
            s.SetText(8, r, fichier);
        });
    }
    guard(kSon, [&] {
        s.setSheet(2);
        s.setReDraw(true);
        TraceLog(-1, -1, -1, QStringLiteral(".Redraw = True |Sub: ") + kSon.text());
    });
}

// ---- The row chosen in a detail grid ---------------------------------------------------------

namespace {

using cellules::ajuste;
using cellules::nombre;

// A date cell: "YYYY-MM-DD" as the grid writes it, or a date and time.
QDateTime lireDate(const QString& texte)
{
    const QString t = texte.trimmed();
    for (const char* f : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd", "dd/MM/yyyy HH:mm:ss",
                          "dd/MM/yyyy", "HH:mm:ss", "HH:mm"}) {
        QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) {
            if (d.date() == QDate(1900, 1, 1) && !QString::fromLatin1(f).contains(u'y'))
                d.setDate(QDate(1899, 12, 30));
            return d;
        }
    }
    return QDateTime();
}

QDateTime dateExigee(const QString& texte)
{
    const QDateTime d = lireDate(texte);
    if (!d.isValid())
        vl::raiseVbError(vl::vberr::TypeMismatch);
    return d;
}

void ligneMorceau(int16_t NoTableur, int32_t NoLig)
{
    Spread& s = detail(NoTableur);
    QString code;
    int32_t ligneSon = NoLig;
    guard(kLigne, [&] {
        if (s.ActiveSheet() == 2) {
            s.setSheet(2);
            s.setRow(NoLig);
            code = s.GetText(1, NoLig);
            return;
        }
        s.setSheet(1);
        s.setRow(NoLig);
        code = s.GetText(1, NoLig);
        s.setSheet(2);
        ligneSon = 0;
        for (int r = 1; r <= s.MaxRows(); ++r) {
            s.setRow(r);
            if (s.GetText(1, r) == code) {
                ligneSon = r;
                break;
            }
        }
    });
    // Sheet 2 has no row of this song: nothing to pre-listen.
    if (ligneSon < 1)
        return;
    QString titre;
    QString fichier;
    int32_t duree = 0;
    guard(kLigne, [&] {
        s.setSheet(2);
        titre = s.GetText(2, ligneSon);
        fichier = s.GetText(8, ligneSon);
        duree = nombre<int32_t>(s.GetText(5, ligneSon));
    });
    if (fichier.trimmed().isEmpty())
        return;
    auto& bis = vl::mainwindow::Frm_MainBis::instance();
    guard(kLigne, [&] { bis.LabelCodeMorceauPreEcoute.setCaption(code); });
    guard(kLigne, [&] {
        if (vl::sound::PbBFrmPlayerOuvert)
            vl::sound::FrmPlayer::instance().LabelTitrePreEcoute(vl::sound::PbINoSortie).setCaption(titre);
    });
    guard(kLigne, [&] { bis.LabelFichierSonPreEcoute.setCaption(fichier); });
    guard(kLigne, [&] { vl::sound::PbLDureePreEcoute = duree; });
    guard(kLigne, [&] {
        if (!PbBPreEcouteARelancer)
            return;
        vl::sound::PbLPositionPreEcoute = 0;
        vl::sound::PreEcouteSon(0, fichier);
        PbBPreEcouteARelancer = false;
    });
}

void ligneArticle(int32_t NoLig)
{
    Spread& s = detail(21);
    g::DonneesDetailArticle& a = g::PbTPodcastArticleSelectionne;
    guard(kLigne, [&] {
        s.setSheet(1);
        s.setRow(NoLig);
    });
    const auto cellule = [&](int col) { return s.GetText(col, NoLig); };
    const auto texte = [&](QString& m, int col) { guard(kLigne, [&] { m = cellule(col); }); };
    const auto fixe = [&](QString& m, int col, int n) {
        guard(kLigne, [&] { m = ajuste(cellule(col), n); });
    };
    const auto drapeau = [&](bool& m, int col) {
        guard(kLigne, [&] { m = cellule(col) == QLatin1String("1"); });
    };
    const auto n16 = [&](int16_t& m, int col) { guard(kLigne, [&] { m = nombre<int16_t>(cellule(col)); }); };
    const auto dateOuMaintenant = [&](QDateTime& m, int col) {
        guard(kLigne, [&] {
            const QDateTime d = lireDate(cellule(col));
            m = d.isValid() ? d : vl::clock::Now();
        });
    };
    fixe(a.Id, 1, 8);
    fixe(a.IdPodcast, 2, 8);
    fixe(a.NoOrdre, 3, 5);
    texte(a.Libelle, 5);
    texte(a.Sujet, 6);
    texte(a.Description, 38);
    texte(a.Resume, 39);
    texte(a.Lien, 13);
    guard(kLigne, [&] { a.CodeRegroupement = ajuste(cellule(46).trimmed(), 20); });
    n16(a.ModePublication, 10);
    n16(a.Declenchement, 11);
    dateOuMaintenant(a.DatePublication, 12);
    drapeau(a.Publie, 7);
    dateOuMaintenant(a.DatePublie, 8);
    guard(kLigne, [&] { a.HeurePublie = lireDate(cellule(9)).isValid() ? cellule(9) : QString(); });
    texte(a.Auteur, 14);
    texte(a.Categorie, 15);
    texte(a.Domaine, 16);
    texte(a.Journaliste, 17);
    texte(a.GUID, 18);
    texte(a.FichierImage, 19);
    texte(a.LienImage, 20);
    texte(a.FichierXML, 22);
    n16(a.TypeFichierXML, 21);
    n16(a.TypeSon, 23);
    guard(kLigne, [&] { a.Frequence = nombre<int32_t>(cellule(24)); });
    n16(a.BitRate, 25);
    drapeau(a.CorrectionBed, 26);
    n16(a.ValeurCorrectionBed, 27);
    texte(a.NomFichierFTP, 28);
    fixe(a.SongId, 4, 8);
    texte(a.LibelleMorceau, 29);
    texte(a.TitreExport, 30);
    fixe(a.IdPreSignature, 31, 8);
    texte(a.LibellePreSignature, 32);
    fixe(a.IdPostSignature, 33, 8);
    texte(a.LibellePostSignature, 34);
    fixe(a.IdBed, 35, 8);
    texte(a.LibelleBed, 36);
    texte(a.FichierGenere, 37);
    texte(a.MotsCles, 40);
    drapeau(a.Explicit, 41);
    drapeau(a.Block, 42);
    n16(a.NoItem, 43);
    n16(a.TypeFichier, 44);
    texte(a.NomFichier, 45);
    guard(kLigne, [&] {
        const auto& crochet = crochetsSelection().InitGeneralPropertyGridMusique_22_Podcast_02_Article;
        if (crochet)
            crochet();
    });
}

void ligneSponsor(int32_t NoLig)
{
    Spread& s = detail(23);
    g::DonneesDetailSponsor& p = g::PbTSponsoringDetailSelectionne;
    guard(kLigne, [&] {
        s.setSheet(1);
        s.setRow(NoLig);
    });
    guard(kLigne, [&] { p.IdSponsor = ajuste(s.GetText(1, NoLig), 5); });
    guard(kLigne, [&] { p.IdDetail = ajuste(s.GetText(2, NoLig), 5); });
    guard(kLigne, [&] { p.DateDebut = dateExigee(s.GetText(3, NoLig)); });
    guard(kLigne, [&] { p.DateFin = dateExigee(s.GetText(4, NoLig)); });
    guard(kLigne, [&] { p.SongId = ajuste(s.GetText(10, NoLig), 8); });
    guard(kLigne, [&] { p.LibelleMorceau = s.GetText(5, NoLig); });
    guard(kLigne, [&] {
        const auto& crochet = crochetsSelection().InitGeneralPropertyGridMusique_24_Sponsor_Detail;
        if (crochet)
            crochet();
    });
}

void lignePromo(int32_t NoLig)
{
    Spread& s = detail(25);
    g::DonneesDetailPromo& p = g::PbTAutoPromoDetailSelectionne;
    guard(kLigne, [&] {
        s.setSheet(1);
        s.setRow(NoLig);
    });
    guard(kLigne, [&] { p.SongId = ajuste(s.GetText(1, NoLig), 8); });
    guard(kLigne, [&] { p.LibelleMorceau = s.GetText(3, NoLig); });
    guard(kLigne, [&] { p.Classification = s.GetText(7, NoLig); });
    guard(kLigne, [&] {
        const auto& crochet = crochetsSelection().InitGeneralPropertyGridMusique_26_Promo_Detail;
        if (crochet)
            crochet();
    });
}

} // namespace

void SelectLigneMusMasterDetail(int16_t NoTableur, int32_t NoLig)
{
    if (NoLig <= 0)
        return;
    if (NoTableur == 1 || (NoTableur >= 5 && NoTableur <= 20) || NoTableur == 22)
        ligneMorceau(NoTableur, NoLig);
    else if (NoTableur == 21)
        ligneArticle(NoLig);
    else if (NoTableur == 23)
        ligneSponsor(NoLig);
    else if (NoTableur == 25)
        lignePromo(NoLig);
}

// ---- The pictures of an artist's songs -------------------------------------------------------

void SelectLigneMusMasterDetail_Artistes_ImageMorceaux()
{
    Spread* source = nullptr;
    Spread* images = nullptr;
    guard(kImages, [&] {
        source = &detail(1);
        images = &g::Grilles::instance().fpSpreadMusiqueArtiste();
    });
    if (!source || !images)
        return;
    Spread& d = *source;
    Spread& im = *images;
    int n = 0;
    guard(kImages, [&] {
        im.setReDraw(false);
        n = d.MaxRows();
        im.setMaxRows(n);
    });
    for (int r = 1; r <= n; ++r) {
        QString chemin;
        guard(kImages, [&] {
            const QString code = d.GetText(1, r);
            chemin = dossierImage() + QStringLiteral("Morceau\\") + code.trimmed() + QStringLiteral(".jpg");
            im.setRow(r);
            im.SetText(1, r, code);
            im.SetText(2, r, d.GetText(2, r));
            im.SetText(3, r, d.GetText(3, r));
            im.setCol(4);
        });
        bool bonne = true;
        guard(kImages, [&] {
            if (!File_Exist(chemin, kImages.text(), true))
                return;
            // A picture is decoded under a size limit: a file announcing a huge picture
            // is refused as not valid instead of exhausting the memory.
            const QImage image = cellules::lireImage(chemin);
            im.setRow(r);
            im.setCol(4);
            if (image.isNull())
                bonne = false;
            else
                im.setTypePictPicture(QPixmap::fromImage(image));
            im.setTypePictStretch(true);
            im.setTypePictMaintainScale(true);
            im.setRowHeight(r, 100);
            im.setTypePictCenter(true);
        });
        if (!bonne) {
            guard(kImages, [&] {
                TraceLog(-1, -1, -1, QStringLiteral("Err: Unable to load picture file: ") + chemin);
                if (!PbBBatchArtisteEnCours)
                    vl::interaction::current().msgBox(
                        QStringLiteral("Impossible d'afficher l'image correspondant au fichier:\r\n\r\n") +
                            chemin,
                        vl::interaction::vbExclamation, vl::mainwindow::Frm_Main::instance().Caption());
            });
        }
        guard(kImages, [&] {
            im.setRow(r);
            im.setCol(4);
            im.setBackColor(0);
        });
    }
    guard(kImages, [&] { im.setReDraw(true); });
}

} // namespace vl::music
