#include "core/Lib_Systeme_Reseau.h"

#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Systeme_Settings.h"
#include "platform/fs/FileSystem.h"
#include "platform/profile/Profile.h"
#include "platform/paths/Paths.h"
#include "platform/process/SystemInfo.h"

#include <QFileInfo>

namespace vl::core {

int32_t ListePartagesReseau(std::vector<StructurePartageReseau>& Partages, const QString& Serveur)
{
    try {
        // The shares this computer serves are listed beside the path mapping, in the
        // [Shares] section of the run root's drives.ini: "Share=D:\\Local\\Folder".
        const QString moi = vl::process::computerName();
        if (!Serveur.isEmpty() && Serveur.compare(moi, Qt::CaseInsensitive) != 0)
            return 0;
        const QString fichier = vl::paths::runRoot() + QStringLiteral("/drives.ini");
        std::vector<StructurePartageReseau> trouves;
        for (const QString& nom : vl::ini::host::sectionKeys(fichier, QStringLiteral("Shares"))) {
            const QString local =
                vl::ini::host::getString(fichier, QStringLiteral("Shares"), nom, {}, -1).trimmed();
            if (nom.isEmpty() || nom.contains(QLatin1Char('\\')) || local.isEmpty())
                continue;
            StructurePartageReseau p;
            p.Nom = nom;
            p.TypePartage = 0;
            p.Chemin = local;
            trouves.push_back(p);
        }
        if (trouves.empty())
            return 0;
        Partages = std::move(trouves);
        return static_cast<int32_t>(Partages.size());
    } catch (...) {
        // The enumeration carries on past any error, without a report.
        tolerateCurrent(QStringLiteral("Lib_Systeme:ListePartagesReseau"));
    }
    return 0;
}

int32_t ListePartagesReseauNT(std::vector<StructurePartageReseau>& Partages, const QString& Serveur)
{
    if (PbVersionOS.dwPlatformId != 2)
        return 0;
    return ListePartagesReseau(Partages, Serveur);
}

QString ChangeUNCFolder2LocalFolder(int16_t NoBase, const QString& Chemin, const QString& Ordinateur)
{
    QString resultat = Chemin;
    try {
        std::vector<StructurePartageReseau> partages;
        const int32_t n = ListePartagesReseauNT(partages, QString());
        if (n <= 0)
            return resultat;
        TraceLogEncadre(NoBase, -1, -1, QStringLiteral("Shared Paths List |UNC Path to Change: ") + Chemin,
                        QStringLiteral("="), false);
        for (int32_t i = 0; i < n; ++i) {
            const StructurePartageReseau& p = partages[static_cast<size_t>(i)];
            if (p.TypePartage != 0)
                continue;
            const QString racine = QStringLiteral("\\\\") + Ordinateur + QLatin1Char('\\') + p.Nom;
            if (!Chemin.startsWith(racine + QLatin1Char('\\'), Qt::CaseInsensitive))
                continue;
            QString local = Chemin;
            local.replace(racine, p.Chemin, Qt::CaseInsensitive);
            local.replace(QLatin1String(":\\\\"), QLatin1String(":\\"));
            const QString ii = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            TraceLog(NoBase, -1, -1, ii + QStringLiteral(": UNC: Local Path found: ") + local);
            // Only a folder that is there: a missing share folder is not made here.
            if (vl::fs::folderExists(local)) {
                TraceLog(NoBase, -1, -1,
                         ii + QStringLiteral(": UNC: Path change from: ") + Chemin + QStringLiteral(" to: ") +
                             local);
                return local;
            }
            return resultat;
        }
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Systeme:ChangeUNCFolder2LocalFolder"));
    }
    return resultat;
}

} // namespace vl::core
