#include "core/Lib_Systeme_Programme.h"

#include "core/Edition.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "platform/error/VbError.h"
#include "platform/fs/FileSystem.h"
#include "platform/interaction/Interaction.h"
#include "platform/paths/Paths.h"
#include "platform/process/Process.h"

#include <QFileInfo>
#include <QUrl>

namespace vl::core {

namespace {

constexpr int32_t kBaseObjet = -2147220456;
constexpr int32_t kSucces = 42;
constexpr int32_t kFichierIntrouvable = 2;
constexpr int32_t kCheminIntrouvable = 3;
constexpr int32_t kAucuneAssociation = 31;

// Extensions of files that run rather than open.
bool estProgramme(const QString& hostPath)
{
    static const QStringList kProgrammes = {
        QStringLiteral("exe"), QStringLiteral("com"),     QStringLiteral("bat"), QStringLiteral("cmd"),
        QStringLiteral("pif"), QStringLiteral("scr"),     QStringLiteral("vbs"), QStringLiteral("js"),
        QStringLiteral("msi"), QStringLiteral("ps1"),     QStringLiteral("sh"),  QStringLiteral("py"),
        QStringLiteral("pl"),  QStringLiteral("desktop"), QStringLiteral("jar"), QStringLiteral("appimage"),
        QStringLiteral("run"), QStringLiteral("bin")};
    const QFileInfo fi(hostPath);
    return kProgrammes.contains(fi.suffix().toLower()) || (fi.isFile() && fi.isExecutable());
}

int32_t ouvre(const QString& fichier)
{
    const QString adresse = fichier.trimmed();
    const QUrl url(adresse, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (schema == QLatin1String("http") || schema == QLatin1String("https"))
        return url.isValid() && !url.host().isEmpty() && vl::interaction::current().openUrl(adresse)
                   ? kSucces
                   : kAucuneAssociation;
    // A drive letter reads as a one-letter scheme; anything longer is an address we do not open.
    if (schema.size() > 1)
        return kAucuneAssociation;
    const bool dossier = vl::fs::folderExists(adresse);
    if (!dossier && !vl::fs::fileExists(adresse)) {
        const qsizetype barre = adresse.lastIndexOf(u'\\');
        return barre > 0 && !vl::fs::folderExists(adresse.left(barre)) ? kCheminIntrouvable
                                                                       : kFichierIntrouvable;
    }
    const auto hote = vl::paths::tryToHost(adresse);
    if (!hote)
        return kCheminIntrouvable;
    if (!dossier && estProgramme(*hote))
        return kAucuneAssociation;
    return vl::interaction::current().openUrl(*hote) ? kSucces : kAucuneAssociation;
}

} // namespace

ErreurShell ErreurExecuterProgrammeExterne(int32_t Resultat)
{
    switch (Resultat) {
    case 0:
    case 8:
        return {7, QStringLiteral("Dépassement de mémoire")};
    case 2:
        return {53, QStringLiteral("Fichier non trouvé")};
    case 3:
        return {76, QStringLiteral("Chemin d'accès non trouvé")};
    case 5:
    case 26:
        return {75, QStringLiteral("Violation de partage: Erreur d'accès au Dossier/Fichier")};
    case 11:
        return {Resultat + kBaseObjet, QStringLiteral("Cet exécutable est invalide ou corrompu")};
    case 27:
    case 31:
        return {Resultat + kBaseObjet,
                QStringLiteral("Il n'y a aucune application associée à ce type de fichier")};
    case 28:
        return {286, QStringLiteral("Le fichier ne peut être ouvert car le délai d'attente est dépassé. "
                                    "Réessayez plus tard")};
    case 29:
        return {285, QStringLiteral("Le fichier ne peut être ouvert car la transaction DDE a échoué. "
                                    "Réessayez plus tard")};
    case 30:
        return {285, QStringLiteral("Le fichier ne peut être ouvert car l'application est occupée. "
                                    "Réessayez plus tard")};
    case 32:
        return {48, QStringLiteral("Le fichier dll ne peut être trouvé")};
    default:
        return {Resultat + kBaseObjet,
                QStringLiteral("Erreur à l'ouverture ou l'impression du fichier sélectionné")};
    }
}

int32_t ExecuterProgrammeExterne(vl::ui::Form* Fenetre, const QString& Operation, const QString& Fichier,
                                 const QString& Parametres, const QString& Dossier, int32_t Affichage)
{
    Q_UNUSED(Fenetre);
    Q_UNUSED(Parametres); // a document or a page takes no parameters
    Q_UNUSED(Dossier);
    Q_UNUSED(Affichage);
    const QString identite = QStringLiteral("Lib_Systeme:ExecuterProgrammeExterne");
    int32_t resultat = 0;
    try {
        const QString op = Operation.trimmed().toLower();
        resultat = (op.isEmpty() || op == QLatin1String("open")) ? ouvre(Fichier) : kAucuneAssociation;
        if (resultat > 32)
            return resultat;
        const ErreurShell e = ErreurExecuterProgrammeExterne(resultat);
        VbError erreur(e.Numero, e.Message);
        erreur.setSource(programName() + QStringLiteral(".ExecuterProgrammeExterne"));
        throw erreur;
    } catch (const std::exception& e) {
        trapError(e, identite);
    }
    return resultat;
}

int32_t AttenteFinProcessusExterne(int64_t IdProcessus, const int32_t& Limite)
{
    constexpr int32_t kActif = 259;
    try {
        const uint64_t limite = Limite > 0 ? static_cast<uint64_t>(Limite) : 0;
        const vl::process::WaitResult r = vl::process::waitForExit(IdProcessus, limite);
        switch (r.outcome) {
        case vl::process::WaitOutcome::Exited:
        case vl::process::WaitOutcome::Crashed:
            return r.exitCode;
        case vl::process::WaitOutcome::TimedOut:
        case vl::process::WaitOutcome::Stopped:
            TraceLog(
                -1, -1, -1,
                QStringLiteral("Err: AttenteFinProcessusExterne: Too long waiting |Max: %1 ms").arg(Limite),
                true);
            return kActif;
        case vl::process::WaitOutcome::NotWaitable:
            TraceLog(-1, -1, -1,
                     QStringLiteral("Err: AttenteFinProcessusExterne: Process %1 cannot be waited for: %2")
                         .arg(IdProcessus)
                         .arg(r.reason),
                     true);
            return -1;
        }
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Systeme:AttenteFinProcessusExterne"));
    }
    return -1;
}

} // namespace vl::core
