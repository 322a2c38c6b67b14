// The song save: the song record and everything tied to it, station by station, each
// station written as one unit through the record engine's transactions.
#include "music/Lib_Musique_Sauvegarde.h"

#include "core/FrmMsg.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Messages.h"
#include "core/Lib_Public_Pointeur.h"
#include "core/Lib_Public_Titre.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Conversion.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Frm_MainBis.h"
#include "core/forms/Grilles.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/ReglagesTableur.h"
#include "music/FrmSelectMorceaux.h"
#include "music/Lib_Musique.h"
#include "music/Lib_Musique_Durees.h"
#include "platform/clock/Clock.h"
#include "platform/paths/Paths.h"
#include "platform/reset/ResetRegistry.h"
#include "sound/wave/Lib_Wave.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cstring>

namespace vl::music {

using namespace vl::core;
namespace g = vl::grids;

SauvegardeMorceauState sauvegardeMorceauState;

namespace {

CrochetsSauvegardeMorceau& crochetsInstalles()
{
    static CrochetsSauvegardeMorceau c;
    return c;
}

const vl::reset::Registration kReset("Lib_Musique_Sauvegarde", vl::reset::Stage::Values, [] {
    vl::reset::renew(sauvegardeMorceauState);
    crochetsInstalles() = CrochetsSauvegardeMorceau{};
});

const Module kMusique{"Lib_Musique"};
constexpr const char* kNom = "CommandButton_01_Sauvegarder_01_Action_01_Morceau";
constexpr int16_t kFichierArtistes = 20;
constexpr int16_t kFichierCodes = 21;
constexpr int16_t kFichierMorceaux = 22;
constexpr int16_t kFichierPileSujets = 23;
constexpr int16_t kFichierPileCategories = 24;
constexpr int16_t kFichierMagneto = 26;
constexpr int16_t kFichierRenseignements = 32;
// A stack walk meets at most the song's own entries; this only stops a walk that cannot end.
constexpr int kPassesMaxPile = 64;

QString blancs(int n)
{
    return QString(n, QLatin1Char(' '));
}
QString champ(const QString& s, int largeur)
{
    QString blanc = QStringLiteral(" ");
    return Calibre(s, blanc, largeur);
}
bool blanc(const QString& s)
{
    return s.trimmed().isEmpty();
}
// A number as zero-filled digits of the field's width; a value beyond the width stays at the
// largest the field holds, never wraps to its low digits.
QString chiffres(int64_t v, int largeur)
{
    int64_t max = 1;
    for (int i = 0; i < largeur; ++i)
        max *= 10;
    return QString::number(std::clamp<int64_t>(v, 0, max - 1)).rightJustified(largeur, QLatin1Char('0'));
}
QString unChiffre(int64_t v)
{
    return QString::number(v).left(1);
}
QString drapeau(bool b)
{
    return b ? QStringLiteral("O") : QStringLiteral("N");
}
QString date8(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : blancs(8);
}

const char* const kPrefixes[] = {"000", "JIN", "LIN", "RUB", "INF", "EMI", "ANN", "CHR", "SPE"};

} // namespace

CrochetsSauvegardeMorceau& crochetsSauvegardeMorceau()
{
    return crochetsInstalles();
}

QString StationsCompactees(const QString& Drapeaux)
{
    QString t;
    for (int n = 0; n < 5; ++n) {
        const QString a = Drapeaux.mid(n, 1);
        const QString b = Drapeaux.mid(n + 5, 1);
        if (a == QLatin1String("O"))
            t += b == QLatin1String("O") ? QLatin1Char('2') : QLatin1Char('O');
        else if (a == QLatin1String("N"))
            t += b == QLatin1String("O") ? QLatin1Char('1') : QLatin1Char('N');
    }
    return champ(t, 5);
}

QString LettreNature(const QString& SongId)
{
    const QString n = SongId.left(3);
    if (n >= QLatin1String("000") && n <= QLatin1String("999"))
        return QStringLiteral("*");
    static const std::array<std::pair<const char*, const char*>, 9> lettres = {{{"JIN", "J"},
                                                                                {"LIN", "L"},
                                                                                {"RUB", "R"},
                                                                                {"INF", "I"},
                                                                                {"EMI", "E"},
                                                                                {"ANN", "A"},
                                                                                {"CHR", "C"},
                                                                                {"SPE", "S"},
                                                                                {"PRE", "P"}}};
    for (const auto& [prefixe, lettre] : lettres)
        if (n == QLatin1String(prefixe))
            return QString::fromLatin1(lettre);
    return QStringLiteral("*");
}

void RemplirRecordMorceau(RecordMorceau& m, const g::DonneesMorceau& d, bool Nouveau,
                          const QString& Aujourdhui)
{
    const QString duree6 = chiffres(d.DureeJeu, 6);
    m.code() = champ(d.SongId, 8);
    m.artistCodes()[0] = d.Artistes[1];
    m.artistCodes()[1] = d.Artistes[2];
    m.albumCode() = d.Album;
    m.title() = d.Titre;
    m.lotCode() = d.Lot;
    m.categoryCode() = d.Categorie;
    m.zone73() = blancs(5);
    m.voiceCode() = d.Voix;
    m.sonorityCode() = d.Sonorite;
    m.reinsertionCoefficient() = chiffres(d.Coefficient, 3);
    m.colour() = unChiffre(d.Couleur);
    for (int i = 0; i < 3; ++i) {
        m.power()[i] = unChiffre(d.Puissance[static_cast<size_t>(i + 1)]);
        m.tempo()[i] = unChiffre(d.Tempo[static_cast<size_t>(i + 1)]);
    }
    m.style() = unChiffre(d.Style);
    m.type() = unChiffre(d.Type);
    m.bpm() = chiffres(d.BPM, 3);
    m.durationLow() = duree6.right(4);
    static const char* const quotas[] = {"O", "N", "-", "1"};
    if (d.Quota >= 1 && d.Quota <= 4)
        m.musicQuota() = quotas[d.Quota - 1];
    m.exclusionCode() = d.Exclusion;
    for (int i = 0; i < 15; ++i)
        m.subjects()[i] = d.Sujets.mid(i * 5, 5);
    m.releaseYear() = d.Annee;
    m.introSeconds() = chiffres(d.Intro, 3);
    m.startCode() = d.Debut;
    m.endCode() = d.Fin;
    if (Nouveau) {
        m.zone205() = "N";
        m.soundLongerThan1s() = "N";
        m.zone208() = "0000000000";
    }
    m.recordLabelCode() = d.Label;
    m.distributorCode() = d.Distributeur;
    m.zone228() = "U";
    m.protectedSong() = drapeau(d.ProtegeActif);
    m.separationDays() = chiffres(d.ProtegeJour, 2);
    m.separationHours() = chiffres(d.ProtegeHeure, 2);
    m.separationMinutes() = chiffres(d.ProtegeMinute, 2);
    m.webSyncState() = d.Web;
    m.webId() = MKL(d.WebNumero);
    m.webSiteScenario() = unChiffre(d.ScenarioSiteWeb);
    m.webTvScenario() = unChiffre(d.ScenarioWebTV);
    m.zone243() = blancs(10);
    // The scheduler link's id and GUID: the edited values while the link is in use; else
    // the stored ones stay (blanks for a new record), so that a save never loses them.
    if (UseGSelector()) {
        m.gSelectorGuid() = d.GuidGSelector;
        m.gSelectorId() = d.IdGSelector;
    }
    m.reserve() = blancs(69);
    for (int i = 0; i < 53; ++i)
        m.activeWeeks()[i] = d.ValiditeSemaines.mid(i, 1);
    m.theoreticalDurationActive() = drapeau(d.DureeTheoriqueActive);
    m.theoreticalDuration() = chiffres(d.DureeTheorique, 4);
    m.headerFooterCodes()[0] = d.Entete;
    m.headerFooterCodes()[1] = d.Pied;
    m.hasExportLabel() = drapeau(!blanc(d.LibelleExport + d.UrlClip));
    m.validityDate() = d.ValiditePeriode == 1   ? QStringLiteral("O")
                       : d.ValiditePeriode == 3 ? QStringLiteral("A")
                                                : QStringLiteral("N");
    m.validityWeek() = drapeau(d.ValiditePeriode == 2);
    m.pitchToTheoretical() = drapeau(d.Pitcher);
    m.protectedAir() = drapeau(d.Protege);
    m.weeksOfMonth() = d.SemainesDuMois;
    if (Nouveau) {
        m.soundChangeDate() = blancs(8);
        m.soundChangeTime() = blancs(6);
        m.zone470() = blancs(8);
        m.noteDate() = blancs(8);
        m.zone572() = blancs(1);
        m.zone825() = "0";
    }
    m.stationsActive() = StationsCompactees(d.ValiditeStations);
    m.podcastActive() = drapeau(d.Podcast);
    m.durationHigh() = duree6.left(2);
    m.broadcastCounterActive() = drapeau(d.DiffusionMaxActive);
    m.maxSoundBroadcasts() = unChiffre(d.DiffusionMax);
    m.soundBroadcasts() = d.Duplication ? QStringLiteral("0") : unChiffre(d.DiffusionNombre);
    for (int i = 0; i < 10; ++i) {
        m.performers()[i] = d.Interpretes.mid(i * 5, 5);
        m.authors()[i] = d.Auteurs.mid(i * 5, 5);
        m.composers()[i] = d.Compositeurs.mid(i * 5, 5);
    }
    m.videoLinked() = drapeau(!blanc(d.FichierVideo));
    m.onAirSource() = unChiffre(d.ScenarioSon);
    m.screenContent() = unChiffre(d.ScenarioImage);
    m.permanentValidity() = drapeau(d.ValiditePeriode == 0);
    m.validityStart() = date8(d.ValiditeDebut);
    m.validityEnd() = date8(d.ValiditeFin);
    if (d.Duplication || Nouveau || blanc(m.creationDate()))
        m.creationDate() = Aujourdhui;
    m.tooOldTestActive() = drapeau(d.EcartActif);
    m.tooOldDays() = chiffres(d.EcartJours, 2);
    m.tooOldHours() = chiffres(d.EcartHeures, 2);
    m.tooOldMinutes() = chiffres(d.EcartMinutes, 2);
    m.freeList1Value() = d.Frequence;
    m.freeList2Value() = d.Climat;
    m.freeList3Value() = d.NatureId;
    m.timeBands() = d.ValiditeTranches;
    m.liveRecording() = drapeau(d.Live);
    for (int i = 0; i < 5; ++i)
        m.forbiddenSongs()[i] = d.MorceauxInterdits.mid(i * 8, 8);
    m.forbiddenSeparationActive() = drapeau(d.InterditActif);
    m.forbiddenSeparationDays() = chiffres(d.InterditJour, 2);
    m.forbiddenSeparationHours() = chiffres(d.InterditHeure, 2);
    m.forbiddenSeparationMinutes() = chiffres(d.InterditMinute, 2);
    m.openAirSong() = drapeau(d.OpenAir);
    m.associationNumber() = chiffres(d.TypeAssociation, 2);
    m.associationId() = d.Association;
    m.versionLabel() = d.Version;
    m.firstBroadcastDate() = d.Duplication ? blancs(8) : d.DatePremiereDiffusion;
    m.broadcastCount() = d.Duplication ? int16_t{0} : d.NbDiffusions;
    m.oldQuotaFlag() = blancs(1);
    const bool versions = std::any_of(d.SongIdVersions.begin(), d.SongIdVersions.end(),
                                      [](const QString& v) { return !blanc(v); });
    m.hasSoundVersions() = versions ? QStringLiteral("O") : blancs(1);
    for (int i = 0; i < 3; ++i)
        m.classifications()[i] = d.Classifications[static_cast<size_t>(i + 1)];
    m.lastSaveDate() = Aujourdhui;
    m.subCategory() = unChiffre(d.SousCategorie);
}

namespace {

// One save: the edited song as it stood when the save began, and what the stations share.
class Sauvegarde {
public:
    Sauvegarde(int16_t NoBase, int16_t NoStation, int16_t NoTableur, const QString& FichierSon)
        : base(NoBase), stationCourante(NoStation), tableur(NoTableur), fichierSon(FichierSon),
          d(g::StructureDataMorceau), ident(kMusique(kNom).text())
    {
    }

    bool preparerCode(QString& code);
    bool station(int16_t st, bool& NouveauSurStation);
    void interdits(int16_t debut, int16_t fin);
    void apres(int16_t debut, int16_t fin, bool dernierNouveau);

    int16_t base;
    int16_t stationCourante;
    int16_t tableur;
    QString fichierSon;
    g::DonneesMorceau d;
    QString ident;
    QString code;
    QString titreAffiche;
    bool codeNeuf = false;
    // The loaded values; empty for a song that was never saved.
    std::array<QString, 2> artistesCharges;
    QString categorieChargee;
    QString sujetsCharges;
    int32_t dureeChargee = 0;
    // The forbidden songs before and after, with the rule, as the last station held them.
    QString interditsAnciens;
    QString interditsNouveaux;
    QString interditsRegle;

private:
    int16_t appel(int16_t st, int16_t fichier, int16_t op, int16_t cle, QString& k)
    {
        return AppelBase(base, st, fichier, op, cle, k, ident);
    }
    void rapport(int16_t fichier, const QString& k) { ErreurBTrieve(base, fichier, k, ident, false, false); }
    void legende(int16_t st, int etape)
    {
        tolerate(kMusique(kNom), [&] {
            FrmMsg::instance().LabelMsgInit().setCaption(
                d.Titre + QLatin1Char(':') + QString::number(st) + QStringLiteral(": ") +
                QString::number(etape).rightJustified(2, u'0') + QStringLiteral("/10"));
        });
        vl::clock::doEvents();
    }
    int16_t afficheStation() const
    {
        return static_cast<int16_t>(vl::mainwindow::Frm_Main::instance().ComboRecherche(2).ListIndex() + 1);
    }
    bool ecrireMorceau(int16_t st, bool nouveau, bool& CodeRepris);
    bool pilesSujets(int16_t st);
    bool pileCategorie(int16_t st, bool nouveau);
    bool magnetophone(int16_t st);
    bool renseignements(int16_t st, const RecordMorceau& m);
    bool totauxCategorie(int16_t st, bool nouveau);
    bool totauxSujets(int16_t st, bool nouveau);
    bool totauxArtistes(int16_t st, bool nouveau);
    void grille(bool nouveau);
    void remplirPile(RecordPile& p, const QString& liste, bool nouveau) const;
    bool ajusterCode(int16_t st, const QString& kind, const QString& cle, int32_t dNb, int32_t dTotal,
                     bool recompter, bool afficher);
};

bool Sauvegarde::preparerCode(QString& codeArg)
{
    if (!blanc(codeArg) || tableur != 0) {
        code = champ(codeArg, 8);
        return true;
    }
    if (d.Nature < 0 || d.Nature > 8) {
        code = champ(codeArg, 8);
        return true;
    }
    const QString prefixe = QString::fromLatin1(kPrefixes[d.Nature]);
    const QString suite = DetermineNouveauCode(base, 1, prefixe, QStringLiteral("00001"),
                                               QStringLiteral("ZZZZZ"), kFichierMorceaux);
    if (blanc(suite)) {
        // Without a free code the song is not stored: a record under the bare prefix would
        // be taken by the next new song of the same nature.
        TraceLog(base, -1, -1,
                 QStringLiteral("Err: ") + ident + QStringLiteral(": no free code for ") + prefixe, false,
                 true, {}, true, {});
        return false;
    }
    code = champ(prefixe + suite, 8);
    codeNeuf = true;
    return true;
}

void Sauvegarde::remplirPile(RecordPile& p, const QString& liste, bool nouveau) const
{
    const QString duree6 = chiffres(d.DureeJeu, 6);
    p.songCode() = code;
    p.listCode() = liste;
    if (nouveau) {
        p.position() = "000001";
        p.zone19() = "000001";
        p.zone84() = blancs(8);
        p.zone92() = blancs(2);
        p.zone96() = blancs(4);
    }
    p.artistNames() = d.Artiste1Libelle;
    p.titleSongVersion() = titreAffiche;
    p.durationLow() = duree6.right(4);
    p.durationHigh() = duree6.left(2);
}

bool Sauvegarde::ecrireMorceau(int16_t st, bool nouveau, bool& CodeRepris)
{
    CodeRepris = false;
    RecordMorceau& m = Current<kFichierMorceaux>();
    // A new record starts from blanks and zeros, never from what the shared buffer held.
    if (nouveau)
        m.clear();
    g::DonneesMorceau e = d;
    e.SongId = code;
    RemplirRecordMorceau(m, e, nouveau, vl::clock::Now().toString(QStringLiteral("yyyyMMdd")));
    QString k = nouveau ? blancs(8) : code;
    const int16_t s = appel(st, kFichierMorceaux, nouveau ? 2 : 3, 0, k);
    if (s == 5 && nouveau && codeNeuf) {
        CodeRepris = true;
        return false;
    }
    if (s != 0) {
        rapport(kFichierMorceaux, k);
        return false;
    }
    return true;
}

bool Sauvegarde::pilesSujets(int16_t st)
{
    std::array<QString, 15> nouveaux;
    std::array<QString, 15> abandonnes;
    bool tousBlancs = true;
    for (int i = 0; i < 15; ++i) {
        const QString n = d.Sujets.mid(i * 5, 5);
        nouveaux[static_cast<size_t>(i)] = blanc(n) ? QString() : n;
        tousBlancs = tousBlancs && blanc(n);
    }
    for (int i = 0; i < 15; ++i) {
        const QString a = sujetsCharges.mid(i * 5, 5);
        if (!blanc(a) && std::find(nouveaux.begin(), nouveaux.end(), a) == nouveaux.end())
            abandonnes[static_cast<size_t>(i)] = a;
    }
    const auto dans = [](const std::array<QString, 15>& l, const QString& c) {
        return std::find(l.begin(), l.end(), c) != l.end();
    };
    bool ok = true;
    // Each pass walks the song's entries up to the first one to delete; after a deletion the
    // next pass starts again from the song's first entry.
    std::array<QString, 15> aAjouter = nouveaux;
    for (int passe = 0; passe < kPassesMaxPile; ++passe) {
        aAjouter = nouveaux;
        bool supprime = false;
        KeyRangeWalk parcours(base, st, kFichierPileSujets, 0, ident);
        parcours.setBornes(code, code);
        const KeyRangeWalk::Fin fin = parcours.parcourir([&](const QString& k) {
            const QString sujet = Current<kFichierPileSujets>().listCode();
            auto it = std::find(aAjouter.begin(), aAjouter.end(), sujet);
            if (!blanc(sujet) && it != aAjouter.end()) {
                it->clear();
                return true;
            }
            if (dans(abandonnes, sujet) || (tousBlancs && !dans(nouveaux, sujet))) {
                QString kd = k;
                if (appel(st, kFichierPileSujets, 4, 0, kd) != 0) {
                    rapport(kFichierPileSujets, kd);
                    ok = false;
                    return true;
                }
                supprime = true;
                return false;
            }
            return true;
        });
        if (fin == KeyRangeWalk::Fin::Echecs)
            return false;
        if (!supprime)
            break;
    }
    for (const QString& sujet : aAjouter) {
        if (sujet.isEmpty())
            continue;
        RecordPile& p = Current<kFichierPileSujets>();
        p.clear();
        remplirPile(p, sujet, true);
        QString k = blancs(8);
        if (appel(st, kFichierPileSujets, 2, 0, k) != 0) {
            rapport(kFichierPileSujets, k);
            ok = false;
        }
    }
    return ok;
}

bool Sauvegarde::pileCategorie(int16_t st, bool nouveauMorceau)
{
    if (!(nouveauMorceau || d.Categorie != categorieChargee || d.Duplication || PbBMaintenanceEnCours))
        return true;
    QString k = code;
    const int16_t s = appel(st, kFichierPileCategories, 5, 0, k);
    if (s != 0 && s != 4) {
        rapport(kFichierPileCategories, k);
        return false;
    }
    const bool nouveau = s == 4;
    RecordPile& p = Current<kFichierPileCategories>();
    if (nouveau)
        p.clear();
    const RecordPile lu = p;
    remplirPile(p, d.Categorie, nouveau);
    if (!nouveau && std::memcmp(lu.data(), p.data(), RecordPile::kLength) == 0)
        return true;
    k = nouveau ? blancs(8) : code;
    if (appel(st, kFichierPileCategories, nouveau ? 2 : 3, 0, k) != 0) {
        rapport(kFichierPileCategories, k);
        return false;
    }
    return true;
}

bool Sauvegarde::magnetophone(int16_t st)
{
    QString k = code;
    const int16_t s = appel(st, kFichierMagneto, 5, 0, k);
    if (s != 0 && s != 4) {
        rapport(kFichierMagneto, k);
        return false;
    }
    const bool nouveau = s == 4;
    RecordMagnetophone& r = Current<kFichierMagneto>();
    if (nouveau)
        r.clear();
    const RecordMagnetophone lu = r;
    const QString lettre = LettreNature(code);
    const QString titre40 = champ(titreAffiche, 40);
    r.soundCode() = code;
    r.natureLetter() = lettre;
    r.artistOrClientCode() = d.Artistes[1];
    r.soundCode2() = code;
    r.natureLetter2() = lettre;
    r.categoryCode() = d.Categorie;
    r.soundCode3() = code;
    r.natureLetter3() = lettre;
    r.title() = titre40.left(30);
    r.soundCode4() = code;
    r.artistOrClientName() = d.Artiste1Libelle;
    r.titleEnd() = titre40.mid(30, 10);
    r.schedulingText() = blancs(15);
    if (nouveau) {
        r.zone110() = " ";
        r.zone111() = "0";
        r.soundLongerThan1s() = "N";
        r.durationMs() = 0;
        r.zone120() = "S";
        r.zone149() = "0";
        QString format = QStringLiteral("s48");
        const QString ext = FileExtension(fichierSon).toLower();
        if (ext == QLatin1String(".wav") || ext == QLatin1String(".wave")) {
            format = QStringLiteral("wav");
            switch (vl::sound::WaveFileFrequence(fichierSon)) {
            case 44100:
                format = QStringLiteral("w44");
                break;
            case 32000:
                format = QStringLiteral("w32");
                break;
            case 48000:
                format = QStringLiteral("w48");
                break;
            default:
                break;
            }
        }
        r.formatCode() = format;
    }
    // A record that already holds the same bytes is not written again.
    if (!nouveau && std::memcmp(lu.data(), r.data(), RecordMagnetophone::kLength) == 0)
        return true;
    k = nouveau ? blancs(8) : code;
    if (appel(st, kFichierMagneto, nouveau ? 2 : 3, 0, k) != 0) {
        rapport(kFichierMagneto, k);
        return false;
    }
    return true;
}

bool Sauvegarde::renseignements(int16_t st, const RecordMorceau& m)
{
    bool ok = true;
    const auto tenir = [&](const QString& genre, bool ecrire, const QString& texte) {
        QString k = code + genre;
        const int16_t s = appel(st, kFichierRenseignements, 5, 0, k);
        if (s != 0 && s != 4) {
            rapport(kFichierRenseignements, k);
            ok = false;
            return;
        }
        const bool existe = s == 0;
        if (ecrire) {
            RecordRenseignement& r = Current<kFichierRenseignements>();
            const RecordRenseignement lu = r;
            r.clear();
            r.owner() = code;
            r.kind() = genre;
            r.text() = texte;
            if (existe && std::memcmp(lu.data(), r.data(), RecordRenseignement::kLength) == 0)
                return;
            k = existe ? code + genre : blancs(10);
            if (appel(st, kFichierRenseignements, existe ? 3 : 2, 0, k) != 0) {
                rapport(kFichierRenseignements, k);
                ok = false;
            }
        } else if (existe) {
            k = code + genre;
            if (appel(st, kFichierRenseignements, 4, 0, k) != 0) {
                rapport(kFichierRenseignements, k);
                ok = false;
            }
        }
    };
    tenir(QStringLiteral("03"), m.hasExportLabel() == QLatin1String("O"),
          champ(d.LibelleExport, 40) + blancs(100) + champ(d.UrlClip, 100));
    if (g::reglagesLook().CheckVersionSon0 == 1) {
        QString versions;
        for (const QString& v : d.SongIdVersions)
            versions += champ(v, 8);
        tenir(QStringLiteral("05"), m.hasSoundVersions() == QLatin1String("O"), versions);
    }
    tenir(QStringLiteral("04"), m.videoLinked() == QLatin1String("O"), champ(d.FichierVideo, 100));
    return ok;
}

// Adds dNb songs and dTotal seconds to a category or subject record of file 21, floored at
// 0 and saturated at the fields' widths; a missing record is left alone.
bool Sauvegarde::ajusterCode(int16_t st, const QString& kind, const QString& cle, int32_t dNb, int32_t dTotal,
                             bool recompter, bool afficher)
{
    QString k = kind + cle;
    const int16_t s = appel(st, kFichierCodes, 5, 0, k);
    if (s == 4)
        return true;
    if (s != 0) {
        rapport(kFichierCodes, k);
        return false;
    }
    RecordCode& c = Current<kFichierCodes>();
    QString bloc = c.dataBlock();
    int64_t nb = std::max<int64_t>(0, int64_t{vbValLong(bloc.mid(636, 4))} + dNb);
    int64_t total = std::max<int64_t>(0, int64_t{vbValLong(bloc.mid(640, 8))} + dTotal);
    if (recompter && total < 1) {
        int32_t n = 0;
        int32_t t = 0;
        VerifierDureeMoyenneCategorie(base, st, cle, n, t);
        nb = n;
        total = t;
        // The recount walked the song file: the category record is read again to be updated.
        k = kind + cle;
        if (appel(st, kFichierCodes, 5, 0, k) != 0) {
            rapport(kFichierCodes, k);
            return false;
        }
        bloc = Current<kFichierCodes>().dataBlock();
    }
    bloc.replace(636, 4, chiffres(nb, 4));
    bloc.replace(640, 8, chiffres(total, 8));
    Current<kFichierCodes>().dataBlock() = bloc;
    k = kind + cle;
    if (appel(st, kFichierCodes, 3, 0, k) != 0) {
        rapport(kFichierCodes, k);
        return false;
    }
    if (afficher)
        MAJDureeMoyenneCategorieDansTableur(cle, static_cast<int32_t>(std::min<int64_t>(nb, 9999)),
                                            static_cast<int32_t>(std::min<int64_t>(total, 99999999)));
    return true;
}

bool Sauvegarde::totauxCategorie(int16_t st, bool nouveau)
{
    if (!(nouveau || d.DureeJeu != dureeChargee || d.Categorie != categorieChargee || PbBMaintenanceEnCours))
        return true;
    const bool affiche = st == afficheStation();
    const QString categ = QStringLiteral("CATEG");
    // A station where the song is new only adds: it never held the loaded values.
    if (nouveau)
        return ajusterCode(st, categ, d.Categorie, 1, d.DureeJeu, true, affiche);
    if (d.Categorie != categorieChargee) {
        bool ok = ajusterCode(st, categ, categorieChargee, -1, -dureeChargee, false, affiche);
        ok = ajusterCode(st, categ, d.Categorie, 1, d.DureeJeu, true, affiche) && ok;
        return ok;
    }
    return ajusterCode(st, categ, d.Categorie, 0, d.DureeJeu - dureeChargee, true, affiche);
}

bool Sauvegarde::totauxSujets(int16_t st, bool nouveau)
{
    bool ok = true;
    const QString theme = QStringLiteral("THEME");
    if (!nouveau)
        for (int i = 0; i < 15; ++i) {
            const QString c = sujetsCharges.mid(i * 5, 5);
            if (!blanc(c))
                ok = ajusterCode(st, theme, c, -1, -dureeChargee, false, false) && ok;
        }
    for (int i = 0; i < 15; ++i) {
        const QString c = d.Sujets.mid(i * 5, 5);
        if (!blanc(c))
            ok = ajusterCode(st, theme, c, 1, d.DureeJeu, false, false) && ok;
    }
    return ok;
}

bool Sauvegarde::totauxArtistes(int16_t st, bool nouveau)
{
    bool ok = true;
    const bool affiche = st == afficheStation();
    const auto ajuster = [&](const QString& artiste, int32_t dNb, int32_t dTotal) {
        QString k = artiste;
        // An artist that cannot be read is passed over, as a missing one is.
        if (appel(st, kFichierArtistes, 5, 0, k) != 0)
            return;
        RecordArtiste& a = Current<kFichierArtistes>();
        const int64_t nb = std::max<int64_t>(0, int64_t{vbValLong(a.detailCount())} + dNb);
        const int64_t total = std::max<int64_t>(0, int64_t{vbValLong(a.detailTotal())} + dTotal);
        a.detailCount() = chiffres(nb, 4);
        a.detailTotal() = chiffres(total, 8);
        a.hasCount() = drapeau(nb != 0);
        k = artiste;
        if (appel(st, kFichierArtistes, 3, 0, k) != 0) {
            rapport(kFichierArtistes, k);
            ok = false;
            return;
        }
        if (affiche && dNb >= 0)
            MAJDureeMoyenneArtisteDansTableur(artiste, static_cast<int32_t>(std::min<int64_t>(nb, 9999)),
                                              static_cast<int32_t>(std::min<int64_t>(total, 99999999)));
    };
    if (!nouveau)
        for (const QString& a : artistesCharges)
            if (!blanc(a))
                ajuster(a, -1, -dureeChargee);
    for (int i = 1; i <= 2; ++i)
        if (!blanc(d.Artistes[static_cast<size_t>(i)]))
            ajuster(d.Artistes[static_cast<size_t>(i)], 1, d.DureeJeu);
    return ok;
}

bool Sauvegarde::station(int16_t st, bool& nouveau)
{
    legende(st, 1);
    QString k = code;
    int16_t s = appel(st, kFichierMorceaux, 5, 0, k);
    if (s != 0 && s != 4) {
        rapport(kFichierMorceaux, k);
        return false;
    }
    nouveau = s == 4;
    // The forbidden-songs data as the station holds it, for the links after the last one.
    if (!nouveau) {
        const RecordMorceau& lu = Current<kFichierMorceaux>();
        interditsAnciens.clear();
        for (int i = 0; i < 5; ++i)
            interditsAnciens += lu.forbiddenSongs(i);
        interditsRegle = lu.forbiddenSeparationActive() + lu.forbiddenSeparationDays() +
                         lu.forbiddenSeparationHours() + lu.forbiddenSeparationMinutes();
    } else {
        // A song new on the station forbade nothing there yet: every song it forbids now is
        // linked, so that the lists stay symmetric from its first save.
        interditsAnciens = blancs(40);
        interditsRegle = drapeau(d.InterditActif) + chiffres(d.InterditJour, 2) +
                         chiffres(d.InterditHeure, 2) + chiffres(d.InterditMinute, 2);
    }
    interditsNouveaux = champ(d.MorceauxInterdits, 40);

    // The station's records change together or not at all.
    QString kt = code;
    if (appel(st, kFichierMorceaux, 19, 0, kt) != 0) {
        rapport(kFichierMorceaux, kt);
        return false;
    }
    const auto abandonner = [&] {
        QString ka = code;
        appel(st, kFichierMorceaux, 21, 0, ka);
        return false;
    };
    bool repris = false;
    bool ok = ecrireMorceau(st, nouveau, repris);
    // A fresh code taken meanwhile by another workstation: the next free one is drawn, a
    // bounded number of times, before anything else of the song is written.
    for (int essai = 0; !ok && repris && essai < sauvegardeMorceauState.EssaisNouveauCode; ++essai) {
        abandonner();
        QString vide;
        codeNeuf = false;
        if (!preparerCode(vide))
            return false;
        k = code;
        s = appel(st, kFichierMorceaux, 5, 0, k);
        if (s != 4) {
            if (s != 0)
                rapport(kFichierMorceaux, k);
            continue;
        }
        kt = code;
        if (appel(st, kFichierMorceaux, 19, 0, kt) != 0) {
            rapport(kFichierMorceaux, kt);
            return false;
        }
        ok = ecrireMorceau(st, true, repris);
    }
    if (!ok) {
        if (repris)
            rapport(kFichierMorceaux, code);
        return abandonner();
    }
    // The code is the song's from now on: a later station never draws another.
    codeNeuf = false;
    const RecordMorceau ecrit = Current<kFichierMorceaux>();
    legende(st, 2);
    ok = pilesSujets(st) && ok;
    legende(st, 3);
    ok = ok && pileCategorie(st, nouveau);
    legende(st, 4);
    ok = ok && magnetophone(st);
    legende(st, 5);
    ok = ok && ReconstruireIndexMorceau(base, st, code, d.Titre, titreAffiche, ecrit, d.Quota);
    legende(st, 6);
    ok = ok && renseignements(st, ecrit);
    legende(st, 7);
    ok = ok && totauxCategorie(st, nouveau);
    legende(st, 8);
    ok = ok && totauxSujets(st, nouveau);
    legende(st, 9);
    ok = ok && totauxArtistes(st, nouveau);
    if (!ok)
        return abandonner();
    kt = code;
    if (appel(st, kFichierMorceaux, 20, 0, kt) != 0) {
        rapport(kFichierMorceaux, kt);
        return abandonner();
    }
    // What only the workstation's own station shows: the podcast, the editor, the grid.
    if (st == stationCourante) {
        guard(kMusique(kNom), [&] {
            if (d.Podcast && g::PbTDuplicationMorceau.Podcast) {
                const auto& c = crochetsInstalles();
                if (c.Podcast_01_Emission)
                    c.Podcast_01_Emission(base, st);
                if (c.Podcast_02_Article)
                    c.Podcast_02_Article(base, st, code);
            }
        });
        guard(kMusique(kNom), [&] {
            auto& bis = vl::mainwindow::Frm_MainBis::instance();
            if (bis.LabelCodeMorceau.Caption() == code) {
                if (!PbBUtilitaireEnCours && crochetsInstalles().AfficherTitreSelectionneDansPointeur)
                    crochetsInstalles().AfficherTitreSelectionneDansPointeur();
                vl::mainwindow::ControlesPages::instance().LabelMousePos.setCaption(QString());
            }
        });
        legende(st, 10);
        guard(kMusique(kNom), [&] { grille(nouveau); });
    }
    return true;
}

void Sauvegarde::grille(bool nouveau)
{
    vl::spread::Spread& s = vl::grids::Grilles::instance().fpSpreadMusique(tableur);
    const int feuille = s.Sheet();
    const auto relire = [&] {
        QString k = code;
        return appel(stationCourante, kFichierMorceaux, 5, 0, k);
    };
    const auto texteVersion = [&] { return blanc(d.Version) ? d.Titre.trimmed() : d.Version.trimmed(); };
    if (nouveau) {
        if (Current<kFichierMorceaux>().code() != code)
            relire();
        s.setSheet(1);
        const int32_t ligne = s.MaxRows() + 1;
        s.setMaxRows(ligne);
        bool suppr = false;
        AfficherDataDansGrille(base, stationCourante, tableur, ligne, suppr);
        s.setSheet(2);
        const int32_t ligneSon = s.MaxRows() + 1;
        s.setMaxRows(ligneSon);
        s.SetText(1, ligneSon, code);
        s.SetText(2, ligneSon, d.Titre.trimmed());
        s.SetText(3, ligneSon, texteVersion());
        s.SetText(4, ligneSon, QStringLiteral("0.00"));
        s.SetText(5, ligneSon, QStringLiteral("0"));
        for (int c = 6; c <= 8; ++c)
            s.SetText(c, ligneSon, QString());
        s.setSheet(feuille);
        g::StructureDataMorceau.Modifie = false;
        g::StructureDataMorceau.DureesChanged = false;
        if (!d.Duplication) {
            s.setSheet(1);
            s.setActiveSheet(1);
            s.SetSelection(1, ligne, s.MaxCols(), ligne);
            SelectLigneMusMaster(tableur, ligne, -1, false, false);
        }
        return;
    }
    if (relire() != 0) {
        rapport(kFichierMorceaux, code);
        return;
    }
    const auto trouver = [&](int f) -> int32_t {
        s.setSheet(f);
        for (int32_t r = 1; r <= s.MaxRows(); ++r)
            if (s.GetText(1, r).trimmed() == code.trimmed())
                return r;
        return 0;
    };
    if (const int32_t r = trouver(1)) {
        bool suppr = false;
        AfficherDataDansGrille(base, stationCourante, tableur, r, suppr);
    }
    if (const int32_t r = trouver(2)) {
        s.SetText(2, r, d.Titre.trimmed());
        s.SetText(3, r, texteVersion());
    }
    s.setSheet(feuille);
}

// The songs that this song forbids list it in turn, on every station of the range.
void Sauvegarde::interdits(int16_t debut, int16_t fin)
{
    std::array<QString, 5> anciens;
    std::array<QString, 5> nouveaux;
    for (int i = 0; i < 5; ++i) {
        anciens[static_cast<size_t>(i)] = interditsAnciens.mid(i * 8, 8);
        nouveaux[static_cast<size_t>(i)] = interditsNouveaux.mid(i * 8, 8);
    }
    for (QString& a : anciens) {
        if (blanc(a))
            continue;
        for (QString& n : nouveaux)
            if (n == a) {
                a.clear();
                n.clear();
                break;
            }
    }
    const auto lien = [&](const QString& autre, bool ajouter) {
        for (int16_t st = debut; st <= fin; ++st) {
            guard(kMusique(kNom), [&] {
                QString k = champ(autre, 8);
                const int16_t s = appel(st, kFichierMorceaux, 5, 0, k);
                if (s == 4)
                    return;
                if (s != 0) {
                    rapport(kFichierMorceaux, k);
                    return;
                }
                RecordMorceau& m = Current<kFichierMorceaux>();
                int place = -1;
                for (int i = 0; i < 5 && place < 0; ++i) {
                    const QString c = m.forbiddenSongs(i);
                    if (ajouter && c == code)
                        return;
                    if (ajouter ? blanc(c) : c == code)
                        place = i;
                }
                if (place < 0)
                    return;
                m.forbiddenSongs()[place] = ajouter ? code : blancs(8);
                if (ajouter) {
                    m.forbiddenSeparationActive() = "O";
                    m.forbiddenSeparationDays() = interditsRegle.mid(1, 2);
                    m.forbiddenSeparationHours() = interditsRegle.mid(3, 2);
                    m.forbiddenSeparationMinutes() = interditsRegle.mid(5, 2);
                }
                k = champ(autre, 8);
                if (appel(st, kFichierMorceaux, 3, 0, k) != 0) {
                    rapport(kFichierMorceaux, k);
                    return;
                }
                // The other song's row shows its forbidden songs again.
                vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(tableur);
                const int feuille = g.Sheet();
                g.setSheet(1);
                for (int32_t r = 1; r <= g.MaxRows(); ++r) {
                    if (g.GetText(1, r).trimmed() != autre.trimmed())
                        continue;
                    g.SetText(79, r, m.forbiddenSeparationActive());
                    g.SetText(80, r, m.forbiddenSeparationDays());
                    g.SetText(81, r, m.forbiddenSeparationHours());
                    g.SetText(82, r, m.forbiddenSeparationMinutes());
                    for (int i = 0; i < 5; ++i)
                        g.SetText(83 + i, r, m.forbiddenSongs(i));
                    break;
                }
                g.setSheet(feuille);
            });
        }
    };
    for (size_t l = 0; l < 5; ++l) {
        if (!blanc(nouveaux[l]))
            lien(nouveaux[l], true);
        if (!blanc(anciens[l]))
            lien(anciens[l], false);
    }
}

void Sauvegarde::apres(int16_t debut, int16_t fin, bool dernierNouveau)
{
    guard(kMusique(kNom), [&] { interdits(debut, fin); });
    // The picture under its standard name.
    guard(kMusique(kNom), [&] {
        const QString standard = PbTBase[static_cast<size_t>(base)].DossierImage +
                                 QStringLiteral("Morceau\\") + code.trimmed() + QStringLiteral(".jpg");
        const QString image = g::StructureDataMorceau.ImageStandard;
        if (blanc(code) || blanc(image) || image == standard || !File_Exist(image, QString(), true))
            return;
        QImage img;
        if (!img.load(vl::paths::toHost(image)))
            return;
        if (img.save(vl::paths::toHost(standard), "JPG"))
            g::StructureDataMorceau.ImageStandard = standard;
    });
    // The song picker shows the new title.
    guard(kMusique(kNom), [&] {
        FrmSelectMorceaux& f = FrmSelectMorceaux::instance();
        if (!f.IsLoaded())
            return;
        if (dernierNouveau) {
            f.ListeMorceau.Clear();
            f.ListeMorceauCode.Clear();
            return;
        }
        for (int i = 0; i < f.ListeMorceauCode.ListCount(); ++i) {
            if (f.ListeMorceauCode.List(i) != code)
                continue;
            f.ListeMorceau.RemoveItem(i);
            f.ListeMorceauCode.RemoveItem(i);
            f.ListeMorceau.AddItem(titreAffiche, i);
            f.ListeMorceauCode.AddItem(code, i);
            break;
        }
    });
    g::DonneesMorceau& cur = g::StructureDataMorceau;
    cur.ArtistesInitiaux[1] = d.Artistes[1];
    cur.ArtistesInitiaux[2] = d.Artistes[2];
    cur.CategorieInitiale = d.Categorie;
    cur.SujetsInitiaux = d.Sujets;
    cur.DureeJeuInitiale = d.DureeJeu;
    guard(kMusique(kNom), [&] {
        if (d.Categorie == g::StructureDataCategorie.Code && crochetsInstalles().CatSuj_Cat_02_Pile)
            crochetsInstalles().CatSuj_Cat_02_Pile(base, stationCourante, 1, d.Categorie);
    });
}

} // namespace

bool CommandButton_01_Sauvegarder_01_Action_01_Morceau(int16_t NoBase, int16_t NoStation, int16_t NoTableur,
                                                       QString& SongId, const QString& Titre,
                                                       const QString& Version, const QString& FichierSon,
                                                       int16_t& StationDebut, int16_t& StationFin)
{
    g::DonneesMorceau& cur = g::StructureDataMorceau;
    cur.EnCoursDeSauvegarde = true;
    bool reussi = false;
    bool fenetre = false;
    guard(kMusique(kNom), [&] {
        Sauvegarde sv(NoBase, NoStation, NoTableur, FichierSon);
        const int16_t nbStations = PbTBase[static_cast<size_t>(NoBase)].NbStation;
        const bool jamaisSauve = blanc(SongId);
        if (jamaisSauve) {
            StationDebut = 1;
            StationFin = nbStations;
        } else {
            if (StationDebut == -1)
                StationDebut = 1;
            if (StationFin == -1)
                StationFin = nbStations;
        }
        // A song never saved held no loaded values, whatever an earlier song left there.
        if (!jamaisSauve) {
            sv.artistesCharges = {cur.ArtistesInitiaux[1], cur.ArtistesInitiaux[2]};
            sv.categorieChargee = cur.CategorieInitiale;
            sv.sujetsCharges = cur.SujetsInitiaux;
            sv.dureeChargee = cur.DureeJeuInitiale;
        } else {
            sv.sujetsCharges = blancs(75);
            sv.categorieChargee = blancs(5);
        }
        if (!PbBUtilitaireEnCours) {
            AfficherFrmMsg(-1, sv.ident);
            fenetre = true;
        }
        sv.titreAffiche = TitreDuMorceau(Titre, Version, true, false);
        if (!sv.preparerCode(SongId))
            return;
        SongId = sv.code;
        cur.SongId = sv.code;
        bool tout = true;
        bool dernierNouveau = false;
        for (int16_t st = StationDebut; st <= StationFin; ++st) {
            bool nouveau = false;
            const bool ok = guard(
                kMusique(kNom), [&] { return sv.station(st, nouveau); }, false);
            tout = tout && ok;
            dernierNouveau = nouveau;
            // The code may have been drawn again on the first station.
            SongId = sv.code;
            cur.SongId = sv.code;
        }
        // A copy starts its own broadcast history, as its records do.
        if (sv.d.Duplication) {
            cur.DatePremiereDiffusion = blancs(8);
            cur.NbDiffusions = 0;
            cur.DiffusionNombre = 0;
        }
        sv.apres(StationDebut, StationFin, dernierNouveau);
        reussi = tout;
    });
    if (fenetre)
        tolerate(kMusique(kNom), [] { AfficherFrmMsg(0, QString()); });
    cur.EnCoursDeSauvegarde = false;
    return reussi;
}

} // namespace vl::music
