#include "core/Lib_Systeme_Settings.h"

#include "core/Globals.h"
#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "platform/error/VbError.h"
#include "platform/fs/FileSystem.h"
#include "platform/profile/Profile.h"
#include "platform/paths/Paths.h"
#include "platform/registry/Registry.h"
#include "platform/reset/ResetRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vl::core {

namespace {

// Windows answers of the registry calls, from the VB numbers of our store.
int32_t codeRegistre(int32_t vb)
{
    switch (vb) {
    case 0:
        return 0;
    case vl::vberr::PermissionDenied:
        return 5; // access denied
    case vl::vberr::PathNotFound:
        return 3; // path not found
    case vl::vberr::InvalidProcedureCall:
        return ERROR_BADKEY;
    default:
        return 1016; // registry I/O failed
    }
}

std::optional<vl::registry::Root> racine(int32_t r)
{
    if (r == HKEY_CURRENT_USER)
        return vl::registry::Root::CurrentUser;
    if (r == HKEY_LOCAL_MACHINE)
        return vl::registry::Root::LocalMachine;
    return std::nullopt;
}

vl::ini::Result ecrire(const QString& fichier, const QString& section, const QString& cle,
                       const QString& valeur)
{
    return vl::ini::setString(fichier, section, cle, valeur);
}

} // namespace

QString LectureIni(const QString& Fichier, const QString& Section, const QString& Cle, const QString& Defaut)
{
    try {
        if (!NomFichierCorrect(Fichier))
            return vl::ini::defaultValue(Defaut, vl::ini::kMaxValueLength);
        return vl::ini::getString(Fichier, Section, Cle, Defaut, vl::ini::kMaxValueLength);
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Systeme:LectureIni"));
    }
    return {};
}

bool EcritureIni(const QString& Fichier, const QString& Section, const QString& Cle, const QString& Valeur)
{
    try {
        if (Section.trimmed().isEmpty() || Cle.trimmed().isEmpty())
            return false;
        if (!NomFichierCorrect(Fichier))
            return false;
        const vl::ini::Result r = ecrire(Fichier, Section, Cle, Valeur);
        if (r.ok())
            return true;
        // A missing folder is the one failure repaired: made, then the write tried again.
        // A read-only file stays read-only (whoever made it so meant it), and a name the
        // file cannot hold stays refused: the write fails and the file keeps its rights.
        const qsizetype sep = Fichier.lastIndexOf(QLatin1Char('\\'));
        if (r.error != vl::vberr::PathNotFound || sep < 0)
            return false;
        VerificationEtCreationRepertoire(Fichier.left(sep + 1), true);
        return ecrire(Fichier, Section, Cle, Valeur).ok();
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Systeme:EcritureIni"));
    }
    return false;
}

int32_t Reg_GetValue(int32_t Racine, const QString& Chemin, const QString& NomValeur, QString& Texte)
{
    Texte.clear();
    try {
        if (Chemin.isEmpty())
            return ERROR_BADKEY;
        const auto root = racine(Racine);
        if (!root)
            return 6; // invalid handle
        const auto type = vl::registry::valueType(*root, Chemin, NomValeur);
        if (!type)
            return 0;
        switch (*type) {
        case vl::registry::ValueType::String:
        case vl::registry::ValueType::ExpandString:
            Texte = vl::registry::getString(*root, Chemin, NomValeur).value_or(QString());
            return 0;
        case vl::registry::ValueType::Dword: {
            const auto v = vl::registry::getDword(*root, Chemin, NomValeur);
            if (v)
                Texte = QString::number(*v);
            return 0;
        }
        default:
            return ERROR_MORE_DATA;
        }
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Systeme:Reg_GetValue"));
    }
    return 0;
}

int32_t Reg_SetValue(int32_t Racine, const QString& Chemin, const QString& NomValeur, const QString& Texte,
                     int32_t Type)
{
    try {
        if (Chemin.isEmpty() || NomValeur.isEmpty())
            return ERROR_BADKEY;
        const auto root = racine(Racine);
        if (!root)
            return 6;
        bool ok = false;
        if (Type == REG_DWORD) {
            int32_t n = 0;
            if (!Texte.isEmpty()) {
                bool conv = false;
                n = Texte.trimmed().toInt(&conv);
                if (!conv)
                    vl::raiseVbError(vl::vberr::TypeMismatch);
            }
            ok = vl::registry::setDword(*root, Chemin, NomValeur, n);
        } else {
            ok = vl::registry::setString(*root, Chemin, NomValeur, Texte);
        }
        return ok ? 0 : codeRegistre(vl::registry::lastError());
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Systeme:Reg_SetValue"));
    }
    return 0;
}

// ---- Folders ---------------------------------------------------------------------

namespace {

struct MemoireDossiers {
    QString connus;     // every level known to exist, each followed by ","
    QString manquants;  // every level that could not be made, each followed by ","
    QString dernier;    // the last folder handled
    QString trouves;    // FolderFound: found folders, each followed by ",,"
    QString nonTrouves; // FolderFound: folders not made, each followed by ",,"
};

MemoireDossiers& memoire()
{
    static MemoireDossiers m;
    return m;
}

const vl::reset::Registration kReset("Lib_Systeme_Settings", vl::reset::Stage::Values,
                                     [] { resetFolderMemory(); });

bool existeDossier(const QString& logique)
{
    return vl::fs::folderExists(logique);
}

// Makes one folder level; true when it exists afterwards.
bool creerNiveau(const QString& logique)
{
    const QString h = vl::paths::toHost(logique); // 52 or 76 for what cannot be mapped
    QDir().mkpath(h);
    return QFileInfo(h).isDir();
}

} // namespace

void resetFolderMemory()
{
    memoire() = MemoireDossiers{};
}

void VerificationEtCreationRepertoire(const QString& Dossier, bool Tracer)
{
    MemoireDossiers& m = memoire();
    QString chemin;
    try {
        chemin = NettoieNomDeDossier(Dossier);
        if (chemin.trimmed().isEmpty())
            return;
        chemin = CheckRep(chemin);
        if (m.connus.trimmed().isEmpty())
            m.connus = QStringLiteral(",");
        if (m.connus.contains(chemin, Qt::CaseInsensitive) || chemin == m.dernier)
            return;

        const bool unc = chemin.startsWith(QLatin1String("\\\\"));
        int niveaux = 0;
        for (qsizetype i = 0; i < chemin.size(); ++i) {
            if (chemin[i] != QLatin1Char('\\') || i + 1 <= 3)
                continue;
            const QString niveau = chemin.left(i + 1);
            ++niveaux;
            // A network path's first level is the computer's name: never made.
            if (unc && niveaux == 1)
                continue;
            // Below a level known to be missing nothing can be made: not tried again.
            if (m.manquants.contains(niveau + QLatin1Char(','), Qt::CaseInsensitive))
                break;
            if (existeDossier(niveau)) {
                m.connus += niveau + QLatin1Char(',');
                continue;
            }
            bool fait = false;
            try {
                fait = creerNiveau(niveau);
            } catch (const vl::VbError& e) {
                if (e.number() == vl::vberr::BadFileNameOrNumber ||
                    e.number() == vl::vberr::PathFileAccessError || e.number() == vl::vberr::PathNotFound) {
                    TraceLog(PbINoBase, -1, -1,
                             QStringLiteral("Err: Folder not found: ") + chemin +
                                 QStringLiteral(" |Source: Lib_Systeme:VerificationEtCreationRepertoire:") +
                                 QString::number(e.line()));
                } else {
                    throw;
                }
            }
            if (fait) {
                m.connus += niveau + QLatin1Char(',');
                continue;
            }
            if (niveau.contains(QLatin1Char('$')))
                continue;
            if (m.manquants.contains(niveau + QLatin1Char(','), Qt::CaseInsensitive))
                continue;
            if (Tracer)
                TraceLog(PbINoBase, -1, -1,
                         QStringLiteral("Folder '") + niveau + QStringLiteral("' not found"));
            m.manquants += niveau + QLatin1Char(',');
            break;
        }
        m.dernier = chemin;
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Systeme:VerificationEtCreationRepertoire"));
    }
}

bool FolderFound(const QString& Dossier, bool /*Flag*/)
{
    MemoireDossiers& m = memoire();
    try {
        if (Dossier.trimmed().isEmpty())
            return false;
        if (m.trouves.contains(Dossier, Qt::CaseInsensitive))
            return true;
        if (m.nonTrouves.contains(Dossier, Qt::CaseInsensitive))
            return false;
        std::optional<QString> h;
        try {
            h = vl::paths::toHost(Dossier);
        } catch (const vl::VbError& e) {
            if (e.number() == vl::vberr::BadFileNameOrNumber ||
                e.number() == vl::vberr::PathFileAccessError || e.number() == vl::vberr::PathNotFound) {
                TraceLog(PbINoBase, -1, -1,
                         QStringLiteral("Err: Folder not found: ") + Dossier +
                             QStringLiteral(" |Source: Lib_Systeme:FolderFound:") + QString::number(e.line()),
                         true);
                return false;
            }
            throw;
        }
        if (QFileInfo(*h).isDir()) {
            m.trouves += Dossier + QStringLiteral(",,");
            return true;
        }
        VerificationEtCreationRepertoire(Dossier, true);
        if (QFileInfo(*h).isDir()) {
            m.trouves += Dossier + QStringLiteral(",,");
            return true;
        }
        m.nonTrouves += Dossier + QStringLiteral(",,");
        return false;
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Systeme:FolderFound"));
    }
    return false;
}

} // namespace vl::core
