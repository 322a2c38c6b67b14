#include "core/Lib_Public_Trace.h"

#include "core/Edition.h"
#include "core/Globals.h"
#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Messages.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/Lib_Systeme_Info.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/OutilsSysteme.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Crochets.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "platform/interaction/Interaction.h"
#include "platform/paths/Paths.h"
#include "platform/process/SystemInfo.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/text/Cp1252.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vl::core {

QStringList& ListeLog()
{
    return libPublicTraceState.ListeLog;
}

QStringList& ListeLogTemp()
{
    return libPublicTraceState.ListeLogTemp;
}

LibPublicTraceState libPublicTraceState;

namespace {
const vl::reset::Registration kReset("Lib_Public_Trace", vl::reset::Stage::Values, [] {
    vl::reset::renew(libPublicTraceState);
    resetTraceLog();
});

const QString kCadreEntete = QStringLiteral("==:==:==:====:=:=:=:");
// How many numbered names a busy day file may move to before the batch counts as failed.
constexpr int kEssaisFichierOccupe = 16;

QString champNombre(int16_t n)
{
    return n < 0 ? QStringLiteral(" :") : QString::number(n) + QLatin1Char(':');
}

QString champSousIndice(int16_t n)
{
    if (n < 0)
        return QStringLiteral(" :");
    if (n <= 9)
        return QString::number(n) + QLatin1Char(':');
    return QString(QChar(static_cast<char16_t>(55 + n))) + QLatin1Char(':');
}

void deuxChiffres(QString& s, int n)
{
    s += QChar(u'0' + n / 10);
    s += QChar(u'0' + n % 10);
}

// "HH:MM:SS:mmm", written digit by digit: the trace builds one per line.
QString heureTrace(const QTime& t)
{
    QString s;
    s.reserve(40);
    deuxChiffres(s, t.hour());
    s += u':';
    deuxChiffres(s, t.minute());
    s += u':';
    deuxChiffres(s, t.second());
    s += u':';
    const int ms = t.msec();
    s += QChar(u'0' + ms / 100);
    deuxChiffres(s, ms % 100);
    return s;
}

QString marquerLot(const QString& prefixe)
{
    return prefixe.isEmpty() ? prefixe : QStringLiteral("*") + prefixe.mid(1);
}

// The text as an incident list shows it: blanks and leading colons stripped in turn.
QString texteIncident(const QString& texte)
{
    QString t = texte.trimmed();
    while (t.startsWith(QLatin1Char(':')) || t.startsWith(QLatin1Char(' '))) {
        while (t.startsWith(QLatin1Char(':')))
            t.remove(0, 1);
        t = t.trimmed();
    }
    return t;
}

void boiteErreur(const QString& texte)
{
    vl::interaction::current().msgBox(texte, vl::interaction::vbCritical | vl::interaction::vbOKOnly,
                                      outils::captionFrmMain());
}

QString dossierLog()
{
    const int b = (PbINoBase >= 0 && PbINoBase < kNbBasesMax) ? PbINoBase : 0;
    return PbTBase[static_cast<size_t>(b)].DossierLogHisto;
}

// Opens a day file for appending, refusing it when another program holds it (the
// platform's share lock stands for the Windows sharing rule). Throws the VB number.
int ouvrirPourAjout(const QString& logique)
{
    const QString hote = vl::paths::toHost(logique);
    const QByteArray h = QFile::encodeName(hote);
    const int fd = ::open(h.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        vl::raiseVbError(vl::vbNumberFromErrno(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        vl::raiseVbError(e == EWOULDBLOCK ? vl::vberr::FileAlreadyOpen : vl::vbNumberFromErrno(e));
    }
    return fd;
}

void ecrireTout(int fd, const QByteArray& octets)
{
    qsizetype fait = 0;
    while (fait < octets.size()) {
        const ssize_t n = ::write(fd, octets.constData() + fait, static_cast<size_t>(octets.size() - fait));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            vl::raiseVbError(vl::vbNumberFromErrno(errno));
        }
        fait += n;
    }
}

QByteArray ligneFichier(const QString& ligne)
{
    return vl::text::toCp1252(ligne) + QByteArrayLiteral("\r\n");
}

bool estNomDeJour(const QString& nom)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{8})(\\(\\d+\\))?\\.log$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(nom).hasMatch();
}

// Deletes the day files dated before `limite` (YYYYMMDD). Only names that are a date,
// optionally numbered, are touched, and only in an absolute log folder.
void purger(const QString& dossier, const QString& limite)
{
    const QString d = dossier.trimmed();
    const bool absolu = (d.size() >= 3 && d[1] == QLatin1Char(':') && d[2] == QLatin1Char('\\')) ||
                        d.startsWith(QLatin1String("\\\\"));
    if (!absolu)
        return;
    const auto hote = vl::paths::tryToHost(CheckRep(d));
    if (!hote)
        return;
    const QDir rep(*hote);
    const auto fichiers = rep.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& fi : fichiers) {
        const QString nom = fi.fileName();
        if (!estNomDeJour(nom))
            continue;
        const QString sansExt = nom.left(nom.size() - 4);
        if (sansExt < limite) {
            int32_t fenetre = 0;
            File_Delete(CheckRep(d) + nom, QStringLiteral("Lib_Public:TraceLogForce"), 0, fenetre);
        }
    }
}

} // namespace

EtatTraceLog& etatTraceLog()
{
    static EtatTraceLog e;
    return e;
}

void resetTraceLog()
{
    etatTraceLog() = EtatTraceLog{};
}

namespace {
std::array<bool, 512>& numerosPris()
{
    static std::array<bool, 512> pris{};
    return pris;
}
// No numbered file is open at the start of a run.
const vl::reset::Registration kResetNumeros("Lib_Public_Trace:FreeFile", vl::reset::Stage::Values,
                                            [] { numerosPris().fill(false); });
} // namespace

QString PrefixeTraceLog(const QTime& heure, int16_t NoBase, int16_t Indice, int16_t SousIndice,
                        const QString& Ecart)
{
    QString p = heureTrace(heure) + QStringLiteral(" :");
    if (Indice == -2 && SousIndice == -2)
        p += QStringLiteral("Debug:");
    else
        p += champNombre(NoBase) + champNombre(Indice) + champSousIndice(SousIndice);
    return p + Ecart;
}

QString DureeDepuisDemarrage(uint64_t ms)
{
    const double secondes = static_cast<double>(ms) / 1000.0;
    uint64_t minutes = static_cast<uint64_t>(std::floor(secondes / 60.0));
    const uint64_t sec = static_cast<uint64_t>(std::nearbyint(secondes)) % 60;
    uint64_t heures = minutes / 60;
    minutes %= 60;
    const uint64_t jours = heures / 24;
    heures %= 24;
    QString t;
    if (jours > 0)
        t = QStringLiteral("%1 D %2 H ").arg(jours).arg(heures);
    else if (heures > 0)
        t = QStringLiteral("%1 H ").arg(heures);
    return t + QStringLiteral("%1 Min %2 Sec").arg(minutes).arg(sec);
}

QStringList EnteteTraceLog()
{
    QStringList l;
    const QString ligne1 = kCadreEntete + QString(43, QLatin1Char('='));
    auto ajouter = [&](const char* nom, const std::function<QString()>& valeur) {
        try {
            l << kCadreEntete + QString::fromLatin1(nom) + valeur();
        } catch (const std::exception& e) {
            // A value that cannot be had leaves its line out.
            const auto* vb = dynamic_cast<const vl::VbError*>(&e);
            boiteErreur(QStringLiteral("Err: %1: %2 : Lib_Public:TraceLogForce:%3")
                            .arg(vb ? vb->number() : 0)
                            .arg(vb ? vb->description() : QString::fromLocal8Bit(e.what()))
                            .arg(vb ? vb->line() : 0));
        }
    };
    l << ligne1;
    ajouter("System started since ", [] { return DureeDepuisDemarrage(vl::clock::GetTickCount64()); });
    ajouter("App.Version: ", [] { return VersionApplication(); });
    ajouter("App.ExeName: ", [] { return PbSDossierProgramme + vl::programName() + QStringLiteral(".exe"); });
    ajouter("App.ProductName: ", [] { return vl::programName(); });
    ajouter("Computer.Name: ", [] { return ComputerName(); });
    ajouter("ActiveTheme: ", [] {
        QString t;
        Reg_GetValue(HKEY_CURRENT_USER,
                     QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager"),
                     QStringLiteral("ThemeActive"), t);
        return vbValLong(t) != 0 ? QStringLiteral("WinXP") : QStringLiteral("WinClassic");
    });
    ajouter("Operating System: ", [] { return GetOSDisplayString(); });
    l << ligne1;
    ajouter("PropertyGrid.Version: ", [] { return QString::fromLatin1(qVersion()); });
    ajouter("Calendar.Version: ", [] { return QString::fromLatin1(qVersion()); });
    ajouter("SkinFramework.Version: ", [] { return QString::fromLatin1(qVersion()); });
    ajouter("asrecmms.Version: ", [] { return QString::number(static_cast<double>(PbFVersionAsrecmms)); });
    ajouter("Amp3dj.Version: ", [] { return QString::number(static_cast<double>(PbFVersionAmp3dj)); });
    l << ligne1;
    return l;
}

void TraceLog(int16_t NoBase, int16_t Indice, int16_t SousIndice, const QString& Texte, bool Incident,
              bool FiltreIncident, const QString& /*Libelle1*/, bool Ecrire, const QString& /*Libelle2*/)
{
    EtatTraceLog& etat = etatTraceLog();
    if (PbBFermetureEnCours)
        return;
    if (!PbBFrmSetupEnChargement && !PbBFrmSetupCharge)
        return;
    if (etat.TraceLogEnCours)
        return;
    etat.TraceLogEnCours = true;
    const int16_t baseNotee = PbINoBase;
    auto etape = [&](const std::function<void()>& f,
                     std::source_location ou = std::source_location::current()) {
        try {
            f();
        } catch (...) {
            // Reporting would trace again: the trace shows its own box.
            const Failure echec = currentFailure(ou);
            tolerate(QStringLiteral("Lib_Public:TraceLog"), [&] {
                boiteErreur(QStringLiteral("Err: %1: %2 : Lib_Public:TraceLog:%3")
                                .arg(echec.number)
                                .arg(echec.description)
                                .arg(echec.line));
            });
        }
    };

    if (!Texte.trimmed().isEmpty()) {
        QString prefixe;
        etape([&] {
            const uint64_t maintenant = vl::clock::GetTickCount64();
            QString ecart;
            if (etat.DernierTopMs == 0) {
                ecart = QStringLiteral("    :");
                etat.DernierTopMs = maintenant;
            } else {
                const uint64_t gap = maintenant - etat.DernierTopMs;
                if (gap > 9999) {
                    ecart = QStringLiteral("xxxx:");
                    etat.DernierTopMs = maintenant;
                } else if (gap <= 20) {
                    ecart = QStringLiteral("    :");
                } else {
                    ecart = QStringLiteral("%1:").arg(gap, 4, 10, QLatin1Char(' '));
                    etat.DernierTopMs = maintenant;
                }
            }
            prefixe = PrefixeTraceLog(vl::clock::Now().time(), NoBase, Indice, SousIndice, ecart);
        });

        auto& listeLog = ListeLog();
        auto& listeTemp = ListeLogTemp();
        etape([&] {
            if (PbBFrmSetupCharge) {
                if (!listeTemp.isEmpty()) {
                    listeLog += listeTemp;
                    listeTemp.clear();
                }
                if (listeLog.isEmpty())
                    prefixe = marquerLot(prefixe);
                listeLog << prefixe + Texte;
            } else {
                if (listeTemp.isEmpty())
                    prefixe = marquerLot(prefixe);
                listeTemp << prefixe + Texte;
            }
        });

        if (Incident || !FiltreIncident) {
            etape([&] {
                auto& main = vl::mainwindow::Frm_Main::instance();
                int n = NoBase;
                if (n < 0 || n >= main.ListeIncidentsCount())
                    n = 0;
                QStringList& incidents = main.ListeIncidents(n);
                if (incidents.size() > 1000)
                    incidents.clear();
                incidents << vl::clock::Now().date().toString(QStringLiteral("dd/MM")) + QLatin1Char(' ') +
                                 prefixe + texteIncident(Texte);
                vl::forms::appeler(vl::forms::crochets().IncidentAjoute, n);
            });
            etape([&] {
                if (PbBFrmSetupCharge && Ecrire) {
                    QString nom;
                    TraceLogForce(listeLog, nom, false, false, QStringLiteral("Lib_Public:TraceLog"));
                }
            });
        }

        if (PbBFrmSetupCharge) {
            etape([&] {
                const int b = (baseNotee >= 0 && baseNotee < kNbBasesMax) ? baseNotee : 0;
                if (!PbTBase[static_cast<size_t>(b)].DossierLogHisto.trimmed().isEmpty() && Ecrire &&
                    listeLog.size() - std::min(etat.LignesNonEcrites, listeLog.size()) >= 200) {
                    QString nom;
                    TraceLogForce(listeLog, nom, false, false, QStringLiteral("Lib_Public:TraceLog"));
                }
            });
        }
    }
    etat.TraceLogEnCours = false;
}

void TraceLogEncadre(int16_t NoBase, int16_t Indice, int16_t SousIndice, const QString& Texte,
                     const QString& Cadre, bool Incident)
{
    QString ligne;
    try {
        const QChar c = Cadre.isEmpty() ? QLatin1Char(' ') : Cadre.at(0);
        ligne = QString(Texte.size(), c);
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:TraceLogEncadre"));
    }
    TraceLog(NoBase, Indice, SousIndice, ligne, false);
    TraceLog(NoBase, Indice, SousIndice, Texte, Incident);
    TraceLog(NoBase, Indice, SousIndice, ligne, false);
}

void TraceLogForce(QStringList& Liste, QString& NomFichier, bool Veille, bool /*NonUtilise*/,
                   const QString& Appelant)
{
    if (PbBFermetureEnCours)
        return;
    EtatTraceLog& etat = etatTraceLog();
    const QDateTime maintenant = vl::clock::Now();
    const QDate dateFichier = Veille ? maintenant.date().addDays(-1) : maintenant.date();
    const QString jour = dateFichier.toString(PbSFormatDate);
    if (Liste.isEmpty() && jour == etat.JourDerniereEntete)
        return;

    auto boite = [&](const std::exception& e) {
        // A run root that cannot be written is told once, by its name; the log's own
        // failures then say nothing more, and the lines stay kept for a later batch.
        if (RacineNonEcrivableSignalee())
            return;
        const auto* vb = dynamic_cast<const vl::VbError*>(&e);
        boiteErreur(QStringLiteral("Err: %1: %2 : ")
                        .arg(vb ? vb->number() : 0)
                        .arg(vb ? vb->description() : QString::fromLocal8Bit(e.what())) +
                    Appelant + QStringLiteral(">Lib_Public:TraceLogForce:%1").arg(vb ? vb->line() : 0));
    };

    if (NomFichier.trimmed().isEmpty())
        NomFichier = dateFichier.toString(QStringLiteral("yyyyMMdd"));

    // A blank log folder puts the file in the program's folder, never outside the root.
    QString dossier = dossierLog();
    if (dossier.trimmed().isEmpty())
        dossier = PbSDossierProgramme;
    dossier = CheckRep(dossier);

    bool ecrit = false;
    int fd = -1;
    try {
        QString nom = dossier + NomFichier + QStringLiteral(".Log");
        bool dossierFait = false;
        for (int essai = 0;; ++essai) {
            try {
                fd = ouvrirPourAjout(nom);
                break;
            } catch (const vl::VbError& e) {
                if (!dossierFait &&
                    (e.number() == vl::vberr::FileNotFound || e.number() == vl::vberr::PathNotFound)) {
                    // A log folder removed during the run is made again.
                    dossierFait = true;
                    VerificationEtCreationRepertoire(dossier, false);
                    continue;
                }
                if ((e.number() != vl::vberr::FileAlreadyOpen && e.number() != vl::vberr::PermissionDenied) ||
                    essai >= kEssaisFichierOccupe)
                    throw;
                ++etat.CompteurFichierOccupe;
                nom = dossier + NomFichier + QStringLiteral("(%1).Log").arg(etat.CompteurFichierOccupe);
            }
        }
        QByteArray octets;
        if (jour != etat.JourDerniereEntete) {
            for (const QString& l : EnteteTraceLog())
                octets += ligneFichier(l);
        }
        for (const QString& l : std::as_const(Liste))
            octets += ligneFichier(l);
        ecrireTout(fd, octets);
        ::close(fd);
        fd = -1;
        if (jour != etat.JourDerniereEntete)
            etat.JourDerniereEntete = jour;
        ecrit = true;
    } catch (const std::exception& e) {
        if (fd >= 0)
            ::close(fd);
        boite(e);
    }

    const bool listeTrace = &Liste == &ListeLog();
    if (ecrit) {
        Liste.clear();
        if (listeTrace)
            etat.LignesNonEcrites = 0;
    } else {
        if (Liste.size() > kLignesTraceGardeesMax) {
            // Unwritten lines are kept for the next batch, the oldest dropped beyond the bound.
            Liste.erase(Liste.begin(), Liste.begin() + (Liste.size() - kLignesTraceGardeesMax));
        }
        if (listeTrace)
            etat.LignesNonEcrites = Liste.size();
    }

    const QString aujourdhui = maintenant.date().toString(PbSFormatDate);
    if (aujourdhui != etat.JourDernierePurge) {
        try {
            purger(dossierLog(), maintenant.date().addDays(-45).toString(QStringLiteral("yyyyMMdd")));
        } catch (const std::exception& e) {
            boite(e);
        }
        etat.JourDernierePurge = aujourdhui;
    }
}

void TraceLogForce(const QString& Appelant)
{
    QString nom;
    TraceLogForce(ListeLog(), nom, false, false, Appelant);
}

void LectureLog(const QString& Dossier, const QString& Prefixe)
{
    if (PbBFermetureEnCours)
        return;
    try {
        TraceLogForce(QStringLiteral("Lib_Public:LectureLog"));
        const QString d2s = vl::clock::Now().date().toString(QStringLiteral("yyyyMMdd"));
        vl::interaction::FileDialogRequest r;
        r.initialFolder = Dossier;
        r.filter = QStringLiteral("Logs|*.log");
        r.filterIndex = 1;
        r.fileName = Prefixe == QLatin1String("Delete_")
                         ? Dossier + QStringLiteral("Delete_") + d2s.left(6) + QStringLiteral(".Log")
                         : Dossier + Prefixe + d2s + QStringLiteral(".Log");
        AfficherMessageBoxOuInputBox(-1);
        const QString choisi = vl::interaction::current().openFileName(r);
        AfficherMessageBoxOuInputBox(0);
        if (choisi.isEmpty())
            return; // cancelled
        // The dialog answers a host path; the program names files logically.
        const QString logique = vl::paths::toLogical(choisi);
        if (File_Exist(logique, QStringLiteral("Lib_Public:LectureLog"), false)) {
            vl::interaction::current().openInTextEditor(vl::paths::toHost(logique));
        } else {
            vl::interaction::current().msgBox(QStringLiteral("Fichier non trouvé:\r\n\r\n") + logique,
                                              vl::interaction::vbExclamation | vl::interaction::vbOKOnly,
                                              outils::captionFrmMain());
        }
    } catch (...) {
        // The command just ends, without a report.
        tolerateCurrent(QStringLiteral("Lib_Public:LectureLog"));
    }
}

QString TimingMilliSec()
{
    try {
        return heureTrace(vl::clock::Now().time());
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Systeme:TimingMilliSec"));
    }
    return {};
}

int16_t FreeFile()
{
    auto& pris = numerosPris();
    for (size_t n = 1; n < pris.size(); ++n)
        if (!pris[n])
            return static_cast<int16_t>(n);
    vl::raiseVbError(vl::vberr::TooManyFiles);
}

bool ReserverNumeroFichier(int16_t Numero)
{
    auto& pris = numerosPris();
    if (Numero < 1 || static_cast<size_t>(Numero) >= pris.size() || pris[static_cast<size_t>(Numero)])
        return false;
    pris[static_cast<size_t>(Numero)] = true;
    return true;
}

void LibererNumeroFichier(int16_t Numero)
{
    auto& pris = numerosPris();
    if (Numero >= 1 && static_cast<size_t>(Numero) < pris.size())
        pris[static_cast<size_t>(Numero)] = false;
}

int16_t CheckFreeFile(const QString& Appelant, bool& Tracer)
{
    try {
        const int16_t n = FreeFile();
        if (Tracer && n > 2)
            TraceLog(PbINoBase, -1, -1, QStringLiteral("FreeFile #%1 |Sub: ").arg(n) + Appelant);
        return n;
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:CheckFreeFile"));
    }
    return 0;
}

} // namespace vl::core
