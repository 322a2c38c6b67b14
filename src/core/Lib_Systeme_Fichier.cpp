#include "core/Lib_Systeme_Fichier.h"

#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/OutilsSysteme.h"
#include "platform/error/VbError.h"
#include "platform/fs/FileSystem.h"
#include "platform/interaction/Interaction.h"
#include "platform/paths/Paths.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryFile>

namespace vl::core {

namespace {

QString identite(const char* procedure)
{
    return QStringLiteral("Lib_Systeme:") + QLatin1String(procedure);
}

void trace(const QString& texte, bool incident = false)
{
    TraceLog(-1, -1, -1, texte, incident);
}

// The shell's result code for what the file layer answered.
int32_t codeShell(const vl::fs::Result& r, bool suppression)
{
    switch (r.error) {
    case 0:
        return shellfo::Succes;
    case vberr::FileNotFound:
        return suppression ? shellfo::FichierIntrouvable : shellfo::SourceAbsente;
    case vberr::PathNotFound:
        return suppression ? shellfo::CheminIntrouvable : shellfo::DossierIntrouvable;
    case vberr::FileAlreadyOpen:
        return shellfo::FichierOccupe;
    case vberr::FileAlreadyExists:
        return shellfo::CibleExistante;
    case vberr::PermissionDenied:
        return shellfo::AccesRefuse;
    case vberr::PathFileAccessError:
        return shellfo::SourceAbsente;
    case vberr::DiskFull:
        return shellfo::DisquePlein;
    case vberr::OutOfMemory:
        return shellfo::MemoireInsuffisante;
    case vberr::BadFileNameOrNumber:
    case vberr::BadFileName:
        return shellfo::NomIncorrect;
    default:
        return r.error;
    }
}

// "\\server\share" of a network path, empty for any other path.
QString racinePartage(const QString& chemin)
{
    if (!chemin.startsWith(QLatin1String("\\\\")))
        return {};
    const qsizetype serveur = chemin.indexOf(u'\\', 2);
    if (serveur < 0)
        return chemin;
    const qsizetype partage = chemin.indexOf(u'\\', serveur + 1);
    return partage < 0 ? chemin : chemin.left(partage);
}

bool existe(const QString& chemin, bool nonVide)
{
    if (!vl::fs::exists(chemin))
        return false;
    return !(nonVide && TailleDuFichier(chemin) == 0);
}

} // namespace

bool File_Exist(const QString& Chemin, const QString& Appelant, const bool& NonVide)
{
    Q_UNUSED(Appelant);
    try {
        const QString garde = vbTrim(Chemin);
        if (garde.isEmpty())
            return false;
        QString essai = garde;
        // A blank before the extension's dot: the file may exist without it.
        while (essai.contains(QStringLiteral(" .")))
            essai.replace(QStringLiteral(" ."), QStringLiteral("."));
        if (existe(essai, NonVide))
            return true;
        return essai != garde && existe(garde, NonVide);
    } catch (const std::exception& e) {
        trapError(e, identite("File_Exist"));
    }
    return false;
}

int64_t TailleDuFichier(const QString& Chemin)
{
    try {
        const vl::fs::SizeResult r = vl::fs::fileSize(Chemin);
        return r.ok() ? r.size : -1;
    } catch (const std::exception& e) {
        trapError(e, identite("TailleDuFichier"));
    }
    return -1;
}

bool File_Copy(const QString& Source, const QString& Cible, const int32_t& Flags, int32_t& Fenetre)
{
    Q_UNUSED(Fenetre); // no progress or error window: the trace says what failed
    try {
        if (vbTrim(Source).isEmpty()) {
            trace(QStringLiteral("Warning: File_Copy: File name null"));
            return false;
        }
        if (!File_Exist(Source, identite("File_Copy"), true)) {
            if (!Source.contains(QLatin1String(".gpx"), Qt::CaseInsensitive))
                trace(QStringLiteral("Warning: File_Copy: File not found: ") + Source);
            return false;
        }
        // The added "no confirmation" answers yes to every question of the operation,
        // the creation of missing target folders included; a network share that is not
        // there cannot be created.
        const int32_t flags = Flags + fof::NoConfirmation;
        vl::fs::CopyOptions options;
        options.overwrite = (flags & fof::NoConfirmation) != 0;
        options.makeTargetFolders = (flags & (fof::NoConfirmation | fof::NoConfirmMkdir)) != 0;
        const QString partage = racinePartage(Cible);
        const int32_t n = !partage.isEmpty() && !vl::fs::folderExists(partage)
                              ? shellfo::DossierIntrouvable
                              : codeShell(vl::fs::copyFile(Source, Cible, options), false);
        if (n == shellfo::Succes)
            return true;
        QString t;
        switch (n) {
        case shellfo::DossierIntrouvable:
            t = QStringLiteral(" |Folder not found. Source: ");
            break;
        case shellfo::FichierOccupe:
            t = QStringLiteral(" |File in use. Source: ");
            break;
        case shellfo::SourceAbsente:
            t = QStringLiteral(" |Source file missing. Source: ");
            break;
        case shellfo::Annule:
            t = QStringLiteral(" |Cancelled. Source: ");
            break;
        case shellfo::MemoireInsuffisante:
            t = QStringLiteral(" |Out of memory. Source: ");
            break;
        default:
            t = QStringLiteral(" |Source: ");
            break;
        }
        trace(QStringLiteral("File_Copy: Err: %1").arg(n) + t + Source + QStringLiteral("  Target: ") + Cible,
              true);
        if (!Cible.startsWith(QLatin1String("\\\\"))) {
            const QString lecteur = Cible.left(3);
            trace(QStringLiteral("Free space for ") + lecteur + QStringLiteral(": ") +
                  LibSize(EspaceLibreDisque(lecteur)));
        }
    } catch (const std::exception& e) {
        trapError(e, identite("File_Copy"));
    }
    return false;
}

bool File_Rename(const QString& Source, const QString& Cible, int32_t Flags, int32_t Fenetre,
                 const QString& Appelant)
{
    Q_UNUSED(Fenetre);
    const QString sub = QStringLiteral(" |Sub: ") + Appelant;
    try {
        if (vbTrim(Source).isEmpty()) {
            trace(QStringLiteral("Warning: File_Rename: File name null") + sub);
            return false;
        }
        if (!File_Exist(Source, identite("File_Rename"), true)) {
            if (!Source.contains(QLatin1String(".gpx"), Qt::CaseInsensitive))
                trace(QStringLiteral("Warning: File_Rename: File not found: ") + Source + sub);
            return false;
        }
        const int32_t flags = Flags + fof::NoConfirmation;
        vl::fs::CopyOptions options;
        options.overwrite = (flags & fof::NoConfirmation) != 0;
        options.makeTargetFolders = (flags & fof::NoConfirmMkdir) != 0;
        const int32_t n = codeShell(vl::fs::moveFile(Source, Cible, options), false);
        if (n == shellfo::Succes)
            return true;
        QString t;
        bool incident = true;
        switch (n) {
        case shellfo::CibleExistante:
            t = QStringLiteral(" |Target file already exists: Source: ");
            break;
        case shellfo::FichierOccupe:
            t = QStringLiteral(" |File in use: Source: ");
            break;
        case shellfo::SourceAbsente:
            t = QStringLiteral(" |Source file missing: ");
            incident = false;
            break;
        case shellfo::Annule:
            t = QStringLiteral(" |Cancelled: Source: ");
            incident = false;
            break;
        default:
            t = QStringLiteral(" |Source: ");
            break;
        }
        trace(QStringLiteral("File_Rename: Err: %1").arg(n) + t + Source + QStringLiteral(" |Target: ") +
                  Cible + sub,
              incident);
    } catch (const std::exception& e) {
        trapError(e, Appelant + u'>' + identite("File_Rename"));
    }
    return false;
}

bool File_Delete(const QString& Fichier, const QString& Appelant, const int32_t& Flags, int32_t& Fenetre)
{
    Q_UNUSED(Fenetre);
    Q_UNUSED(Flags); // one regular file, never to a recycle bin, whatever the caller's flags
    const QString moi = identite("File_Delete");
    try {
        if (vbTrim(Fichier).isEmpty()) {
            trace(QStringLiteral("Warning: File_Delete: File name null |Sub: ") + Appelant + u'>' + moi);
            return false;
        }
        const int32_t n = codeShell(vl::fs::deleteFile(Fichier), true);
        if (n == shellfo::Succes) {
            trace(QStringLiteral("File_Delete: File: ") + Fichier + QStringLiteral(" |Sub: ") + Appelant);
            return true;
        }
        const QString s = Fichier + QStringLiteral(" |Sub: ") + Appelant + u'>' + moi;
        switch (n) {
        case shellfo::FichierIntrouvable:
            trace(QStringLiteral("File_Delete: Warning: %1 |File not found: ").arg(n) + s);
            break;
        case shellfo::FichierOccupe:
            trace(QStringLiteral("File_Delete: Warning: %1 |File in use: ").arg(n) + s);
            break;
        case shellfo::SourceAbsente:
            trace(QStringLiteral("File_Delete: Err: %1 |Source file missing: ").arg(n) + s);
            break;
        case shellfo::Annule:
            trace(QStringLiteral("File_Delete: Warning: %1 |Cancelled: File: ").arg(n) + s);
            break;
        default:
            trace(QStringLiteral("File_Delete: Err: %1 |").arg(n) + s, true);
            break;
        }
    } catch (const std::exception& e) {
        trapError(e, Appelant + u'>' + moi);
    }
    return false;
}

void File_RemoveFlag(const QString& Chemin, int32_t Masque)
{
    try {
        if (vbTrim(Chemin).isEmpty())
            return;
        if (!File_Exist(Chemin, identite("File_RemoveFlag"), true)) {
            trace(QStringLiteral("Warning: File_RemoveFlag: File not found: ") + Chemin);
            return;
        }
        const vl::fs::Info info = vl::fs::info(Chemin);
        if (!info.ok())
            raiseVbError(info.error, info.text);
        const uint32_t retires = info.attributes & static_cast<uint32_t>(Masque) & 0x7F;
        if (retires != 0 && info.attributes != 0) {
            const vl::fs::Result r = vl::fs::setAttributes(Chemin, info.attributes & ~retires);
            if (!r.ok())
                raiseVbError(r.error, r.text);
        }
    } catch (const std::exception& e) {
        trapError(e, identite("File_RemoveFlag"));
    }
}

double EspaceLibreDisque(const QString& Racine)
{
    // Errors are not reported: a drive that cannot be asked has no free space.
    try {
        if (vbTrim(Racine).isEmpty())
            return 0;
        const vl::fs::SpaceResult r = vl::fs::freeSpace(Racine);
        return r.ok() ? static_cast<double>(r.freeBytes) : 0;
    } catch (...) {
        tolerateCurrent(identite("EspaceLibreDisque"));
    }
    return 0;
}

QString LibSize(double Taille)
{
    static const char* const kUnites[] = {" Octets", " Ko", " Mo", " Go", " To", " Po", " Eo", " Zo", " Yo"};
    try {
        int divisions = 0;
        double v = Taille;
        while (v >= 1024 && divisions < 8) {
            v /= 1024;
            ++divisions;
        }
        // Thousands are always grouped, with the workstation's separators, even where its
        // locale would leave them out.
        QLocale regional = QLocale::system();
        regional.setNumberOptions(regional.numberOptions() & ~QLocale::OmitGroupSeparator);
        return regional.toString(v, 'f', 2) + QLatin1String(kUnites[divisions]);
    } catch (const std::exception& e) {
        trapError(e, identite("LibSize"));
    }
    return {};
}

namespace {
bool g_racineSignalee = false;
} // namespace

bool RacineEcrivable()
{
    const QString racine = vl::paths::runRoot();
    if (!QDir().mkpath(racine))
        return false;
    QTemporaryFile essai(racine + QStringLiteral("/.ecriture-XXXXXX"));
    return essai.open();
}

bool RacineNonEcrivableSignalee()
{
    if (RacineEcrivable())
        return false;
    if (!g_racineSignalee) {
        g_racineSignalee = true;
        const QString racine = QDir::toNativeSeparators(vl::paths::runRoot());
        TraceLog(-1, -1, -1, QStringLiteral("Err: The run root cannot be written: ") + racine);
        vl::interaction::current().msgBox(
            QStringLiteral("Le dossier de travail du programme ne peut pas être écrit :\r\n\r\n") + racine +
                QStringLiteral("\r\n\r\nLe programme continue, mais rien de ce qu'il doit y écrire "
                               "(journal, réglages, fichiers de la base) ne sera enregistré. "
                               "Vérifiez les droits sur ce dossier."),
            vl::interaction::vbExclamation | vl::interaction::vbOKOnly, outils::captionFrmMain());
    }
    return true;
}

void resetRacineSignalee()
{
    g_racineSignalee = false;
}

} // namespace vl::core
