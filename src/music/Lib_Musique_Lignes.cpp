// The rows of the music list grids: the frame every tab shares and the song row, cell by
// cell. The selection of a song reads most of these cells back into the song's sheet, so
// their texts are exact: codes as stored, dates "YYYY-MM-DD", durations as minutes, a point
// and two-digit seconds, check boxes "1" or "0".
#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Systeme_Conversion.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Grilles.h"
#include "grids/ReglagesTableur.h"
#include "grids/StructuresData.h"
#include "music/Lib_Library.h"
#include "music/Lib_Musique.h"
#include "platform/text/Cp1252.h"

namespace vl::music {

using namespace vl::core;

namespace {

constexpr int16_t kFichierMorceaux = 22;
constexpr int16_t kFichierSons = 26;
constexpr int16_t kFichierRenseignements = 32;
constexpr int16_t kFichierHistorique = 47;

const Module kMusique{"Lib_Musique"};

// "YYYYMMDD" as "YYYY-MM-DD".
QString dateTirets(const QString& d)
{
    return d.mid(0, 4) + u'-' + d.mid(4, 2) + u'-' + d.mid(6, 2);
}

// A date as the platform writes one: the locale's short date, then the time unless it is
// midnight; nothing for a date never set.
QString texteDate(const QDateTime& d)
{
    if (!d.isValid())
        return QString();
    const QLocale locale = QLocale::system();
    QString t = locale.toString(d.date(), QLocale::ShortFormat);
    if (d.time() != QTime(0, 0))
        t += u' ' + d.time().toString(QStringLiteral("HH:mm:ss"));
    return t;
}

// A duration in seconds as minutes, a point and two-digit seconds; empty for 0.
QString duree(int64_t secondes, int16_t largeur, const QString& remplissage, const QString& appelant)
{
    if (secondes == 0)
        return QString();
    bool heures = false;
    bool auto_ = false;
    return Tps2MinSec(static_cast<int32_t>(secondes), largeur, remplissage, appelant, heures, auto_)
        .replace(u':', u'.')
        .trimmed();
}

// One read by key 0 of a file of the station: the status.
int16_t lire(int16_t base, int16_t station, int16_t fichier, const QString& cle, const QString& appelant)
{
    QString c = cle;
    return AppelBase(base, station, fichier, 5, 0, c, appelant);
}

// The song record in the buffer brings its validity flags to one of the four validity
// natures: by date and by week follow the permanent flag unless set otherwise, and a song
// valid neither by date nor by week is permanent. The change stays in the buffer.
void normaliserValidite(RecordMorceau& m)
{
    const QString permanent = m.permanentValidity();
    QString parDate = m.validityDate();
    QString parSemaine = m.validityWeek();
    if (permanent != QLatin1String("N")) {
        if (parDate != QLatin1String("N") && parDate != QLatin1String("A"))
            parDate = QStringLiteral("O");
        if (parSemaine != QLatin1String("N"))
            parSemaine = QStringLiteral("O");
    } else {
        if (parDate != QLatin1String("O") && parDate != QLatin1String("A"))
            parDate = QStringLiteral("N");
        if (parSemaine != QLatin1String("O"))
            parSemaine = QStringLiteral("N");
    }
    m.validityDate() = parDate;
    m.validityWeek() = parSemaine;
    if (parDate == QLatin1String("N") && parSemaine == QLatin1String("N"))
        m.permanentValidity() = "O";
}

// The song's latest broadcast from its history record; nothing when there is none.
QString derniereDiffusion(int16_t base, int16_t station, const QString& code, const QString& appelant)
{
    QString blanc = QStringLiteral(" ");
    QDateTime derniere(QDate(1900, 1, 1), QTime(0, 0));
    if (lire(base, station, kFichierHistorique, QStringLiteral("M") + Calibre(code, blanc, 10), appelant) ==
        0) {
        const RecordHistoDiffusion& h = Current<kFichierHistorique>();
        const int n = h.stampCount();
        const QString bloc = h.history();
        for (int i = 0; i < n; ++i) {
            bool erreur = false;
            const QString tampon = bloc.mid(6 * i, 6);
            if (tampon.size() != 6)
                break;
            const QDateTime d = ConvertHisto2Date(tampon, erreur);
            if (!erreur && d > derniere)
                derniere = d;
        }
    }
    return derniere.date().year() == 1900 ? QString() : derniere.toString(QStringLiteral("yyyy-MM-dd"));
}

// The category label of the song row: the one the search has read already for the code,
// else the lookup's, kept for the rest of the search when read without error.
template <typename Lecture>
QString categorieLue(int16_t base, int16_t station, const QString& code, Lecture lecture)
{
    std::optional<LibellesLus>& lus = libMusiqueState.libellesLus;
    if (!lus || lus->base != base || lus->station != station)
        return lecture();
    QHash<QString, QString>& m = lus->categories;
    if (const auto it = m.constFind(code); it != m.cend())
        return *it;
    const QString libelle = lecture();
    if (PbIStatus == 0 || PbIStatus == 4)
        m.insert(code, libelle);
    return libelle;
}

// The label of an artist code of the song row, from the search's labels when it has read
// it already. A code is five characters of the code page, one number.
QString artisteLu(int16_t base, int16_t station, const QString& code)
{
    bool non = false;
    bool non2 = false;
    const auto lire = [&] { return LibArtiste(base, station, code, QString(), non, non2); };
    std::optional<LibellesLus>& lus = libMusiqueState.libellesLus;
    if (!lus || lus->base != base || lus->station != station || code.size() != 5 ||
        !vl::text::isCp1252(code))
        return lire();
    quint64 cle = 0;
    for (const QChar c : code)
        cle = (cle << 8) | vl::text::cp1252Code(c);
    if (const auto it = lus->artistes.constFind(cle); it != lus->artistes.cend())
        return lus->texteArtistes.mid(it->first, it->second);
    const QString libelle = lire();
    if (PbIStatus == 0 || PbIStatus == 4) {
        lus->artistes.insert(cle, {lus->texteArtistes.size(), libelle.size()});
        lus->texteArtistes += libelle;
    }
    return libelle;
}

void ligneMorceau(int16_t NoBase, int16_t NoStation, int32_t NoLig, bool Suppr, vl::spread::Spread& g)
{
    static const Identity id = kMusique("AfficherDataDansGrille");
    static const QString ident = id.text();
    RecordMorceau& m = Current<kFichierMorceaux>();
    // Each cell on its own: a cell that fails keeps its text and the row goes on.
    const auto cellule = [&](int col, auto&& texte) { guard(id, [&] { g.SetText(col, NoLig, texte()); }); };
    const auto champ = [&](int col, const QString& valeur) { cellule(col, [&] { return valeur; }); };

    guard(id, [&] {
        g.setRow(NoLig);
        g.setRowMerge(vl::spread::MergeMode::Always);
    });
    const QString code = m.code();
    const QString titre = m.title().trimmed();
    const QString version = m.versionLabel().trimmed();
    const QString duree6 = m.durationHigh() + m.durationLow();
    const int64_t secondes = static_cast<int64_t>(vbVal(duree6));

    champ(1, code);
    champ(4, titre);
    champ(5, version.isEmpty() ? titre : version);
    champ(136, version);
    cellule(6, [&] { return duree(secondes, 3, QStringLiteral(" "), ident); });

    // The sound-data record: a sound of at least a second.
    cellule(7, [&] {
        return lire(NoBase, NoStation, kFichierSons, code, ident) == 0 &&
                       Current<kFichierSons>().durationMs() >= 1000
                   ? QStringLiteral("1")
                   : QStringLiteral("0");
    });

    const QString artiste1 = m.artistCodes(0).left(5);
    const QString artiste2 = m.artistCodes(1).left(5);
    QString libelleArtiste2;
    cellule(16, [&] { return artisteLu(NoBase, NoStation, artiste1); });
    guard(id, [&] {
        if (!artiste2.trimmed().isEmpty())
            libelleArtiste2 = artisteLu(NoBase, NoStation, artiste2);
    });
    // The label lookups use other files: the song is still the one in the buffer.
    guard(id, [&] { normaliserValidite(m); });
    champ(17, libelleArtiste2);
    cellule(18, [&] {
        const QString categorie = m.categoryCode();
        return categorieLue(NoBase, NoStation, categorie,
                            [&] { return LibCategorie(NoBase, NoStation, categorie); });
    });
    cellule(19, [&] { return QString::number(static_cast<int64_t>(vbVal(m.subCategory())) + 1); });
    cellule(20, [&] { return LibQuota(m.musicQuota()); });
    champ(21, Suppr ? QStringLiteral("1") : QStringLiteral("0"));
    cellule(22, [&] { return dateTirets(m.creationDate()); });
    cellule(23, [&] { return dateTirets(m.lastSaveDate()); });
    cellule(24, [&] {
        const QString d = m.firstBroadcastDate();
        return d.trimmed().isEmpty() ? QString() : dateTirets(d);
    });

    // The last broadcast only while "Afficher plus de colonnes" carries its check mark.
    guard(id, [&] {
        const vl::ui::Menu* plus =
            vl::mainwindow::Frm_Main::instance().Mnu(QStringLiteral("MnuMorPlusDeColonnes"));
        if (!plus || !plus->Checked())
            return;
        const QString derniere = derniereDiffusion(NoBase, NoStation, code, ident);
        g.SetText(25, NoLig, derniere);
        if (g.GetText(24, NoLig).isEmpty())
            g.SetText(24, NoLig, derniere);
    });

    cellule(26, [&] { return m.liveRecording(); });
    cellule(27, [&] { return m.releaseYear(); });
    cellule(28, [&] { return m.openAirSong(); });
    cellule(29, [&] { return m.musicQuota(); });
    cellule(30, [&] { return m.artistCodes(0).left(5); });
    cellule(31, [&] { return m.artistCodes(1).left(5); });
    cellule(32, [&] { return m.categoryCode(); });
    cellule(33, [&] { return m.subCategory(); });
    cellule(34, [&] { return m.sonorityCode(); });
    cellule(35, [&] { return m.voiceCode(); });
    champ(36, QString::number(secondes));
    cellule(37, [&] {
        return duree(static_cast<int64_t>(vbVal(m.introSeconds())), 2, QStringLiteral("0"), ident);
    });
    cellule(38, [&] { return m.introSeconds(); });
    cellule(39, [&] { return m.theoreticalDurationActive(); });
    cellule(40, [&] {
        return duree(static_cast<int64_t>(vbVal(m.theoreticalDuration())), 3, QStringLiteral("0"), ident);
    });
    cellule(41, [&] { return m.theoreticalDuration(); });
    cellule(42, [&] { return m.pitchToTheoretical(); });
    cellule(50, [&] { return m.stationsActive(); });
    cellule(51, [&] { return m.timeBands(); });
    // The validity nature; a permanent song has no period.
    QString type;
    guard(id, [&] {
        if (m.permanentValidity() == QLatin1String("O"))
            type = QStringLiteral("0");
        else if (m.validityDate() == QLatin1String("O"))
            type = QStringLiteral("1");
        else if (m.validityWeek() == QLatin1String("O"))
            type = QStringLiteral("2");
        else if (m.validityDate() == QLatin1String("A"))
            type = QStringLiteral("3");
    });
    cellule(53, [&] { return type == QLatin1String("0") ? QString() : m.validityStart(); });
    cellule(54, [&] { return type == QLatin1String("0") ? QString() : m.validityEnd(); });
    champ(52, type);
    cellule(55, [&] { return m.activeWeeks().str(); });
    cellule(56, [&] { return m.freeList1Value(); });
    cellule(57, [&] { return m.freeList2Value(); });
    cellule(58, [&] { return m.freeList3Value(); });
    cellule(59, [&] { return m.albumCode(); });
    cellule(60, [&] { return m.exclusionCode(); });
    cellule(61, [&] { return m.lotCode(); });
    cellule(62, [&] { return m.startCode(); });
    cellule(63, [&] { return m.endCode(); });
    cellule(64, [&] { return m.authors().str(); });
    cellule(65, [&] { return m.composers().str(); });
    cellule(66, [&] { return m.performers().str(); });
    cellule(67, [&] { return m.recordLabelCode(); });
    cellule(68, [&] { return m.distributorCode(); });
    cellule(70, [&] { return m.colour().trimmed(); });
    for (int i = 0; i < 3; ++i)
        cellule(71 + i, [&] { return m.power(i).trimmed(); });
    cellule(74, [&] { return m.style().trimmed(); });
    cellule(75, [&] { return m.type().trimmed(); });
    for (int i = 0; i < 3; ++i)
        cellule(76 + i, [&] { return m.tempo(i).trimmed(); });
    cellule(79, [&] { return m.forbiddenSeparationActive(); });
    cellule(80, [&] { return m.forbiddenSeparationDays(); });
    cellule(81, [&] { return m.forbiddenSeparationHours(); });
    cellule(82, [&] { return m.forbiddenSeparationMinutes(); });
    for (int i = 0; i < 5; ++i)
        cellule(83 + i, [&] { return m.forbiddenSongs(i); });
    cellule(88, [&] { return m.liveRecording(); });
    cellule(89, [&] { return m.openAirSong(); });
    cellule(90, [&] { return m.musicQuota(); });
    cellule(91, [&] { return m.releaseYear(); });
    cellule(92, [&] { return m.protectedAir(); });
    cellule(93, [&] { return m.weeksOfMonth(); });
    cellule(94, [&] { return m.zone205(); });
    cellule(96, [&] { return m.soundLongerThan1s(); });
    cellule(97, [&] { return m.zone208(); });
    cellule(98, [&] { return m.zone825(); });
    cellule(99, [&] { return m.zone572(); });
    cellule(100, [&] { return m.soundChangeDate(); });
    cellule(101, [&] { return m.soundChangeTime(); });
    cellule(102, [&] { return m.noteDate(); });
    cellule(112, [&] { return m.reinsertionCoefficient(); });
    cellule(113, [&] { return QString::number(m.broadcastCount()); });
    cellule(114, [&] { return m.firstBroadcastDate(); });
    cellule(115, [&] { return m.creationDate(); });
    cellule(116, [&] { return m.lastSaveDate(); });
    cellule(117, [&] { return m.headerFooterCodes(0); });
    cellule(118, [&] { return m.headerFooterCodes(1); });
    cellule(119, [&] { return m.subjects().str(); });
    for (int i = 0; i < 3; ++i)
        cellule(120 + i, [&] { return m.classifications(i).trimmed(); });
    cellule(123, [&] { return m.associationNumber(); });
    cellule(124, [&] { return m.associationId(); });
    cellule(125, [&] { return m.hasExportLabel(); });
    champ(126, QString());
    champ(127, QString());
    cellule(128, [&] { return m.podcastActive(); });
    cellule(137, [&] { return m.broadcastCounterActive(); });
    cellule(138, [&] { return m.maxSoundBroadcasts(); });
    cellule(139, [&] { return m.soundBroadcasts(); });
    cellule(171, [&] { return m.tooOldTestActive(); });
    cellule(172, [&] { return m.tooOldDays(); });
    cellule(173, [&] { return m.tooOldHours(); });
    cellule(174, [&] { return m.tooOldMinutes(); });

    // The export label and clip of a song on the internet.
    const auto renseignement = [&](const char* genre) {
        return lire(NoBase, NoStation, kFichierRenseignements, code + QLatin1String(genre), ident);
    };
    guard(id, [&] {
        if (m.hasExportLabel() != QLatin1String("O") || renseignement("03") != 0)
            return;
        const QString t = Current<kFichierRenseignements>().text().str();
        g.SetText(126, NoLig, t.left(40).trimmed());
        g.SetText(127, NoLig, t.mid(140, 100).trimmed());
    });

    cellule(130, [&] { return m.artistCodes(0).left(5); });
    cellule(131, [&] { return m.artistCodes(1).left(5); });
    cellule(132, [&] { return m.categoryCode(); });
    cellule(133, [&] { return m.subjects().str(); });
    champ(134, duree6);
    cellule(135, [&] { return m.bpm(); });
    cellule(140, [&] { return m.zone470(); });
    cellule(141, [&] { return m.zone228(); });
    cellule(142, [&] { return m.videoLinked(); });
    champ(143, QString());
    cellule(144, [&] { return m.onAirSource(); });
    cellule(145, [&] { return m.screenContent(); });
    cellule(146, [&] { return m.webSiteScenario(); });
    cellule(147, [&] { return m.webTvScenario(); });
    cellule(148, [&] { return m.protectedSong(); });
    cellule(149, [&] { return m.separationDays(); });
    cellule(150, [&] { return m.separationHours(); });
    cellule(151, [&] { return m.separationMinutes(); });
    cellule(152, [&] { return m.webSyncState(); });
    cellule(153, [&] { return QString::number(CVL(m.webId())); });

    // The radio network's data of the song: title, artist, type, duration, ids.
    guard(id, [&] {
        if (renseignement("90") != 0)
            return;
        const QStringList parties = Current<kFichierRenseignements>().text().str().trimmed().split(u'|');
        for (int i = 0; i < 6 && i < parties.size(); ++i)
            g.SetText(154 + i, NoLig, parties.at(i));
    });

    cellule(160, [&] { return m.gSelectorId().trimmed(); });
    cellule(161, [&] { return m.gSelectorGuid().trimmed(); });
    for (int c = 162; c <= 170; ++c)
        champ(c, QString());

    // The song's other sound versions, while the settings manage them.
    guard(id, [&] {
        if (vl::grids::reglagesLook().CheckVersionSon0 != 1)
            return;
        g.SetText(2, NoLig, QStringLiteral("0"));
        if (m.hasSoundVersions() != QLatin1String("O"))
            return;
        const int16_t status = renseignement("05");
        if (status == 4) {
            // The song's buffer only: a later save writes it.
            Current<kFichierMorceaux>().hasSoundVersions() = " ";
            return;
        }
        if (status != 0)
            return;
        g.SetText(2, NoLig, QStringLiteral("1"));
        const QString t = Current<kFichierRenseignements>().text().str();
        for (int i = 0; i < 9; ++i)
            g.SetText(162 + i, NoLig, t.mid(8 * i, 8).trimmed());
    });

    guard(id, [&] {
        if (m.videoLinked() != QLatin1String("O") || renseignement("04") != 0)
            return;
        g.SetText(143, NoLig, Current<kFichierRenseignements>().text().str().left(100).trimmed());
    });
}

} // namespace

void AfficherDataDansGrille(int16_t NoBase, int16_t NoStation, int16_t NoTableur, int32_t NoLig, bool& Suppr)
{
    if (PbBQuitter)
        return;
    if (NoTableur < 0 || NoTableur > 29)
        return;
    if (NoTableur == 4 || (NoTableur >= 26 && NoTableur <= 28))
        return;
    guard(kMusique("AfficherDataDansGrille"), [&] {
        vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(NoTableur);
        if (NoTableur == 0) {
            ligneMorceau(NoBase, NoStation, NoLig, Suppr, g);
            return;
        }
        g.setRow(NoLig);
        if (const LigneMusique& ligne = lignesMusique()[static_cast<size_t>(NoTableur)])
            ligne(NoBase, NoStation, NoTableur, NoLig);
    });
}

void AfficherDataDansGrilleDetail(int16_t NoBase, int16_t NoStation, int16_t NoTableur, int32_t NoLig)
{
    // Only the podcast, sponsoring and auto-promotion tabs have detail rows.
    if (NoTableur != 21 && NoTableur != 23 && NoTableur != 25)
        return;
    static const Identity id = kMusique("AfficherDataDansGrilleDetail");
    static const QString ident = id.text();
    vl::spread::Spread* grille = nullptr;
    guard(id, [&] {
        grille = &vl::grids::Grilles::instance().fpSpreadMusiqueDetail(NoTableur);
        grille->setSheet(1);
        grille->setRow(NoLig);
        if (NoTableur != 21)
            grille->setRowMerge(vl::spread::MergeMode::Always);
    });
    if (!grille)
        return;
    vl::spread::Spread& g = *grille;
    // Each cell on its own: a cell that fails keeps its text and the row goes on.
    const auto cellule = [&](int col, auto&& texte) { guard(id, [&] { g.SetText(col, NoLig, texte()); }); };
    const auto champ = [&](int col, const QString& valeur) { cellule(col, [&] { return valeur; }); };
    const auto oui = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };

    if (NoTableur == 21) {
        const vl::grids::DonneesDetailArticle& a = vl::grids::StructureDataDetailArticle;
        champ(1, a.Id);
        champ(2, a.IdPodcast);
        champ(3, a.NoOrdre);
        champ(4, a.SongId);
        champ(5, a.Libelle);
        champ(6, a.Sujet);
        champ(7, oui(a.Publie));
        cellule(8,
                [&] { return a.Publie ? a.DatePublie.toString(QStringLiteral("dd/MM/yyyy")) : QString(); });
        champ(9, a.Publie ? a.HeurePublie : QString());
        champ(10, QString::number(a.ModePublication));
        champ(11, QString::number(a.Declenchement));
        cellule(12, [&] { return texteDate(a.DatePublication); });
        champ(13, a.Lien);
        champ(14, a.Auteur);
        champ(15, a.Categorie);
        champ(16, a.Domaine);
        champ(17, a.Journaliste);
        champ(18, a.GUID);
        champ(19, a.FichierImage);
        champ(20, a.LienImage);
        champ(21, QString::number(a.TypeFichierXML));
        champ(22, a.FichierXML);
        champ(23, QString::number(a.TypeSon));
        champ(24, QString::number(a.Frequence));
        champ(25, QString::number(a.BitRate));
        champ(26, oui(a.CorrectionBed));
        champ(27, QString::number(a.ValeurCorrectionBed));
        champ(28, a.NomFichierFTP);
        champ(29, a.LibelleMorceau);
        champ(30, a.TitreExport);
        champ(31, a.IdPreSignature);
        champ(32, a.LibellePreSignature);
        champ(33, a.IdPostSignature);
        champ(34, a.LibellePostSignature);
        champ(35, a.IdBed);
        champ(36, a.LibelleBed);
        champ(37, a.FichierGenere);
        champ(38, a.Description);
        champ(39, a.Resume);
        champ(40, a.MotsCles);
        champ(41, oui(a.Explicit));
        champ(42, oui(a.Block));
        champ(43, QString::number(a.NoItem));
        champ(44, QString::number(a.TypeFichier));
        champ(45, a.NomFichier);
        champ(46, a.CodeRegroupement);
        return;
    }

    // Sponsoring: the period's own cells, then the song it names; auto-promotion: the song.
    QString code;
    if (NoTableur == 23) {
        const vl::grids::DonneesDetailSponsor& s = vl::grids::StructureDataDetailSponsor;
        code = s.SongId;
        champ(1, s.IdSponsor);
        champ(2, s.IdDetail);
        cellule(3, [&] { return s.DateDebut.toString(QStringLiteral("yyyy-MM-dd")); });
        cellule(4, [&] { return s.DateFin.toString(QStringLiteral("yyyy-MM-dd")); });
        champ(10, code);
    } else {
        code = vl::grids::StructureDataDetailPromo.SongId;
        champ(1, code);
    }
    const int colTitre = NoTableur == 23 ? 5 : 3;
    guard(id, [&] {
        QString cle = code;
        const int16_t status = lire(NoBase, NoStation, kFichierMorceaux, cle, ident);
        if (status == 4)
            return;
        if (status != 0) {
            ErreurBTrieve(NoBase, kFichierMorceaux, cle, ident, false, false);
            return;
        }
        // The label lookups use other files: the song's fields are taken first.
        const RecordMorceau& m = Current<kFichierMorceaux>();
        const QString titre = m.title().trimmed();
        const QString complement = m.versionLabel().trimmed();
        const int64_t secondes = static_cast<int64_t>(vbVal(m.durationHigh() + m.durationLow()));
        const QString artiste1 = m.artistCodes(0).left(5);
        const QString artiste2 = m.artistCodes(1).left(5);
        const QString categorie = m.categoryCode();
        const QString classification = m.classifications(0).trimmed();
        champ(colTitre, titre);
        champ(colTitre + 1, complement.isEmpty() ? titre : complement);
        cellule(colTitre + 2, [&] {
            bool heures = false;
            bool auto_ = false;
            return Tps2MinSec(static_cast<int32_t>(secondes), 3, QStringLiteral(" "), ident, heures, auto_)
                .replace(u':', u'.')
                .trimmed();
        });
        cellule(colTitre + 3, [&] {
            bool esperluette = false;
            bool exportation = false;
            return LibArtiste(NoBase, NoStation, artiste1, artiste2, esperluette, exportation);
        });
        if (NoTableur == 23)
            cellule(9, [&] { return LibCategorie(NoBase, NoStation, categorie); });
        else
            champ(7, classification);
    });
}

} // namespace vl::music
