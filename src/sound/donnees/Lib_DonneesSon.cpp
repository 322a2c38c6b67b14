#include "sound/donnees/Lib_DonneesSon.h"

#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_DossierSon.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Proprietes.h"
#include "core/Lib_Public_Son.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/forms/Frm_Main.h"
#include "sound/directx/Lib_DirectX.h"
#include "sound/directx/Lib_DirectX_Liberation.h"

#include <cstdlib>

namespace vl::sound {

using namespace vl::core;

namespace {

constexpr int16_t kFichierArtistes = 20;
constexpr int16_t kFichierMorceaux = 22;
constexpr int16_t kFichierSons = 26;
constexpr int16_t kFichierInfosSons = 37;

const Module kCharger{"Lib_Charger"};
const Module kLibrary{"Lib_Library"};

// The text of 1 January 1899 00:00, which stands for an unknown date.
const QString kDateInconnue = QStringLiteral("189901010000");

// The natures that have a sound folder of their own, with the letter that begins the
// search keys of their sound-data records; music is "*".
QChar lettreNature(const QString& nature)
{
    static const std::pair<const char*, char> kNatures[] = {{"JIN", 'J'}, {"LIN", 'L'}, {"RUB", 'R'},
                                                            {"INF", 'I'}, {"EMI", 'E'}, {"ANN", 'A'},
                                                            {"CHR", 'C'}, {"SPE", 'S'}};
    for (const auto& [n, l] : kNatures)
        if (nature == QLatin1String(n))
            return QLatin1Char(l);
    return u'*';
}

bool estMusique(const QString& nature)
{
    return nature >= QLatin1String("000") && nature <= QLatin1String("999");
}

bool aUnDossierDeSons(const QString& nature)
{
    return estMusique(nature) || lettreNature(nature) != u'*';
}

// The extension of a stored format code, compared in lower case.
QString extensionDuFormat(const QString& format, const QString& code)
{
    const QString f = format.toLower();
    if (f == QLatin1String("s48") || f == QLatin1String("   "))
        return QStringLiteral(".s48");
    if (f == QLatin1String("wav") || f == QLatin1String("w48") || f == QLatin1String("w44") ||
        f == QLatin1String("w32"))
        return QStringLiteral(".wav");
    return DefaultExtension(code);
}

// The current station: the entry chosen in the search bar's station list, plus one.
int32_t stationCourante()
{
    return vl::mainwindow::Frm_Main::instance().ComboRecherche(2).ListIndex() + 1;
}

void lire(int16_t base, int32_t station, int16_t fichier, QString& cle, const QString& appelant)
{
    AppelBase(base, station, fichier, 5, 0, cle, appelant);
}

void ecrire(int16_t base, int32_t station, int16_t fichier, int16_t op, QString& cle, const QString& appelant)
{
    if (AppelBase(base, station, fichier, op, 0, cle, appelant) != 0)
        ErreurBTrieve(base, fichier, cle, appelant, false, false);
}

QString texteDate(const QDateTime& d)
{
    return d.toString(QStringLiteral("yyyyMMddHHmm"));
}

// A stored "YYYYMMDDhhmm" text as a date, seconds 0. The text holds the workstation's
// time as it reads on the clock; the date is kept as such, without a time zone to look up.
QDateTime dateDuTexte(const QString& t)
{
    const QDate d(t.mid(0, 4).toInt(), t.mid(4, 2).toInt(), t.mid(6, 2).toInt());
    return QDateTime(d.isValid() ? d : QDate(1899, 1, 1), QTime(t.mid(8, 2).toInt(), t.mid(10, 2).toInt()),
                     Qt::UTC);
}

} // namespace

namespace {

// The series-0 folder of a sound's nature in the current base.
QString dossierDuSon(const QString& SongId)
{
    const int16_t type = SerieDeRepertoire(SongId.left(3));
    const auto serie = static_cast<int16_t>(CheckDrive(PbINoBase, type, QStringLiteral("0"), SongId).toInt());
    return DetermineDossierSon(PbINoBase, type, serie);
}

} // namespace

QString DetermineFichierSonServeur(const QString& SongId)
{
    static const Identity id = kCharger("DetermineFichierSonServeur");
    static const QString ident = id.text();
    return guard(id, [&]() -> QString {
        const int16_t base = PbINoBase;
        const int32_t station = stationCourante();
        const QString nature = SongId.left(3);
        const QString dossier = dossierDuSon(SongId);
        const QString code = SongId.trimmed();
        if (nature == QLatin1String("EXT") || nature == QLatin1String("PRE") ||
            nature == QLatin1String("PUB"))
            return dossier + code + DefaultExtension(SongId);
        QString cle = SongId;
        lire(base, station, kFichierSons, cle, ident);
        if (PbIStatus == 0)
            return dossier + code + extensionDuFormat(Current<kFichierSons>().formatCode(), SongId);
        if (PbIStatus == 4)
            return dossier + code + DefaultExtension(SongId);
        ErreurBTrieve(base, kFichierSons, cle, ident, false, false);
        return QString();
    });
}

namespace {

bool chargerDonneesSon(int16_t NoBase, int32_t NoStation, const QString& SongId, QString& FichierSon,
                       int32_t& DureeMs, bool NePasCreer, const QString& SubAppelant, bool SonLu);

} // namespace

bool ChargerDonneesSonMorceau(int16_t NoBase, int32_t NoStation, const QString& SongId, QString& FichierSon,
                              int32_t& DureeMs, bool NePasCreer, const QString& SubAppelant)
{
    return chargerDonneesSon(NoBase, NoStation, SongId, FichierSon, DureeMs, NePasCreer, SubAppelant, false);
}

namespace {

// SonLu: the song's sound-data record of this base and station is the one in the buffer,
// just read: it is not read again.
bool chargerDonneesSon(int16_t NoBase, int32_t NoStation, const QString& SongId, QString& FichierSon,
                       int32_t& DureeMs, bool NePasCreer, const QString& SubAppelant, bool SonLu)
{
    const QString ident = SubAppelant + QStringLiteral(">") + kCharger("ChargerDonneesSonMorceau").text();
    const Identity id(ident);
    FichierSon.clear();
    const QString nature = SongId.left(3);
    bool trouve = false;
    guard(id, [&] {
        if (nature == QLatin1String("EXT") || nature == QLatin1String("PRE")) {
            FichierSon = DetermineFichierSonServeur(SongId);
            trouve = true;
            return;
        }
        DureeMs = 0;
        QString cle = SongId;
        if (!SonLu)
            lire(NoBase, NoStation, kFichierSons, cle, ident);
        const int16_t status = SonLu ? int16_t(0) : PbIStatus;
        if (status == 0) {
            DureeMs = Current<kFichierSons>().durationMs();
            // The record of the current base and station is the one just read: its format
            // gives the file without reading it again.
            if (NoBase == PbINoBase && NoStation == stationCourante())
                FichierSon = dossierDuSon(SongId) + SongId.trimmed() +
                             extensionDuFormat(Current<kFichierSons>().formatCode(), SongId);
            else
                FichierSon = DetermineFichierSonServeur(SongId);
            trouve = true;
            if (DureeMs != 0 || FichierSon.trimmed().isEmpty() || !File_Exist(FichierSon, ident, true))
                return;
            // A stored duration of 0: the file tells the real one.
            int32_t valeur = 0;
            const int32_t mesure = VerificationDureeSon(FichierSon, valeur, 0);
            if (std::abs(mesure - DureeMs) <= 48)
                return;
            QString relue = SongId;
            lire(NoBase, NoStation, kFichierSons, relue, ident);
            if (PbIStatus == 0) {
                RecordMagnetophone& r = Current<kFichierSons>();
                r.soundLongerThan1s() = "E";
                r.durationMs() = mesure;
                ecrire(NoBase, NoStation, kFichierSons, 3, relue, ident);
            } else if (PbIStatus != 4) {
                ErreurBTrieve(NoBase, kFichierSons, relue, ident, false, false);
            }
            DureeMs = mesure;
            return;
        }
        if (status != 4) {
            ErreurBTrieve(NoBase, kFichierSons, cle, ident, false, false);
            return;
        }
        if (NePasCreer)
            return;
        TraceLog(NoBase, -1, -1,
                 QString(10, u' ') + QStringLiteral(": Err: ") + SongId +
                     QStringLiteral(" not found |File #26 |Sub: ") + ident,
                 false, true, {}, true, {});
        if (!aUnDossierDeSons(nature))
            return;
        QString cleMorceau = SongId;
        lire(NoBase, NoStation, kFichierMorceaux, cleMorceau, ident);
        if (PbIStatus != 0)
            return;
        const RecordMorceau& m = Current<kFichierMorceaux>();
        const QString titre = m.title();
        const QString categorie = m.categoryCode();
        const QString artistes[2] = {m.artistCodes(0), m.artistCodes(1)};
        const QString lettre(lettreNature(nature));
        FichierSon = DetermineFichierSonServeur(SongId);
        int32_t mesure = 0;
        if (File_Exist(FichierSon, ident, true)) {
            int32_t valeur = 0;
            mesure = VerificationDureeSon(FichierSon, valeur, 0);
        }
        QString extension = DefaultExtension(SongId);
        extension.remove(0, 1);
        for (const QString& artiste : artistes) {
            if (artiste.trimmed().isEmpty())
                continue;
            guard(id, [&] {
                QString cleArtiste = artiste.left(5);
                lire(NoBase, NoStation, kFichierArtistes, cleArtiste, ident);
                const QString nom = PbIStatus == 0 ? Current<kFichierArtistes>().name()
                                                   : QStringLiteral("Artiste: ") + artiste.left(5);
                RecordMagnetophone& r = Current<kFichierSons>();
                r.clear();
                r.soundCode() = SongId;
                r.natureLetter() = lettre;
                r.artistOrClientCode() = artiste;
                r.soundCode2() = SongId;
                r.natureLetter2() = lettre;
                r.categoryCode() = categorie;
                r.soundCode3() = SongId;
                r.natureLetter3() = lettre;
                r.title() = titre.left(30);
                r.soundCode4() = SongId;
                r.artistOrClientName() = nom;
                r.zone110() = " ";
                r.zone111() = "0";
                r.soundLongerThan1s() = mesure > 1000 ? "E" : "N";
                r.durationMs() = mesure;
                r.zone120() = "S";
                r.formatCode() = extension;
                r.titleEnd() = titre.mid(30, 10);
                r.zone149() = "0";
                QString vide(8, u' ');
                ecrire(NoBase, NoStation, kFichierSons, 2, vide, ident);
            });
        }
        TraceLog(NoBase, -1, -1,
                 QString(10, u' ') + QStringLiteral(": ") + SongId +
                     QStringLiteral(" Record inserted in FRADx26"),
                 false, true, {}, true, {});
        FichierSon = DetermineFichierSonServeur(SongId);
        DureeMs = mesure;
        trouve = true;
    });
    if (!trouve)
        DureeMs = 0;
    return trouve;
}

} // namespace

void InfoFichierSon(int16_t NoBase, int16_t NoStation, const QString& SongId, int32_t DureeParDefaut,
                    QString& FichierSon, QDateTime& DateCreation, QDateTime& DateModification,
                    int32_t& TailleFichier, int32_t& DureeMs, bool Rafraichir, bool SonLu)
{
    static const Identity id = kLibrary("InfoFichierSon");
    static const QString ident = id.text();
    guard(id, [&] {
        chargerDonneesSon(NoBase, NoStation, SongId, FichierSon, DureeMs, false, ident, SonLu);
        if (DureeMs == 0 && DureeParDefaut > 0)
            DureeMs = DureeParDefaut;
    });
    static const QDateTime inconnue = dateDuTexte(kDateInconnue);
    DateCreation = DateModification = inconnue;
    TailleFichier = 0;
    guard(id, [&] {
        QString cle = SongId;
        lire(NoBase, NoStation, kFichierInfosSons, cle, ident);
        RecordInfoSon& r = Current<kFichierInfosSons>();
        const auto proprietes = [&](StructureInformationsFichier& infos) {
            InformationsFichier(FichierSon, infos, false, false);
        };
        if (PbIStatus == 4) {
            r.clear();
            r.fileDateTime() = kDateInconnue;
            r.fileDateTime2() = kDateInconnue;
            r.fileSize() = 0;
            r.duration() = 0;
            if (File_Exist(FichierSon, ident, true)) {
                StructureInformationsFichier infos;
                proprietes(infos);
                r.soundCode() = SongId;
                r.fileDateTime() = texteDate(infos.DateCreation);
                r.fileDateTime2() = texteDate(infos.DateModification);
                r.fileSize() = static_cast<int32_t>(infos.Taille);
                r.duration() = DureeMs;
                r.zone140() = "N";
                r.zone196() = " ";
                r.zone224() = "0";
                QString vide(8, u' ');
                ecrire(NoBase, NoStation, kFichierInfosSons, 2, vide, ident);
            }
        } else if (PbIStatus == 0) {
            bool change = false;
            bool existe = true;
            const auto comparer = [&] {
                StructureInformationsFichier infos;
                proprietes(infos);
                const QString creation = texteDate(infos.DateCreation);
                const QString modification = texteDate(infos.DateModification);
                if (r.fileDateTime().str() != creation) {
                    r.fileDateTime() = creation;
                    change = true;
                }
                if (r.fileDateTime2().str() != modification) {
                    r.fileDateTime2() = modification;
                    change = true;
                }
                if (r.fileSize() != static_cast<int32_t>(infos.Taille)) {
                    r.fileSize() = static_cast<int32_t>(infos.Taille);
                    change = true;
                }
            };
            if (Rafraichir) {
                if (!File_Exist(FichierSon, ident, true)) {
                    existe = false;
                    r.fileDateTime() = kDateInconnue;
                    r.fileDateTime2() = kDateInconnue;
                    r.fileSize() = 0;
                    r.duration() = 0;
                    ecrire(NoBase, NoStation, kFichierInfosSons, 3, cle, ident);
                } else {
                    comparer();
                }
            } else if (r.fileDateTime().str().left(4) == QLatin1String("1899") ||
                       r.fileDateTime2().str().left(4) == QLatin1String("1899")) {
                if (!File_Exist(FichierSon, ident, true)) {
                    existe = false;
                } else {
                    comparer();
                    // 32 bytes a millisecond at 256 kbit/s.
                    if (DureeMs == 0 && r.fileSize() > 0)
                        DureeMs = static_cast<int32_t>(vbRound(r.fileSize() / 32.0));
                }
            }
            if (existe) {
                if (r.duration() != DureeMs) {
                    r.duration() = DureeMs;
                    change = true;
                }
                if (change)
                    ecrire(NoBase, NoStation, kFichierInfosSons, 3, cle, ident);
            }
            if (DureeMs > 0 && r.duration() == 0)
                r.duration() = DureeMs;
        } else {
            // No record of this sound is at hand: nothing is written in its name, and the
            // duration stays the one the sound-data record gave.
            ErreurBTrieve(NoBase, kFichierInfosSons, cle, ident, false, false);
            return;
        }
        DateCreation = dateDuTexte(r.fileDateTime());
        DateModification = dateDuTexte(r.fileDateTime2());
        TailleFichier = r.fileSize();
        DureeMs = r.duration();
    });
}

} // namespace vl::sound
