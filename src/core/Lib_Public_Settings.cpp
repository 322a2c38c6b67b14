#include "core/Lib_Public_Settings.h"

#include "core/Globals.h"
#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/Lib_Systeme_Info.h"
#include "core/Lib_Systeme_Settings.h"
#include "platform/paths/Paths.h"
#include "platform/process/SystemInfo.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"

#include <QFile>

namespace vl::core {

namespace {
const QString kProgramme = QStringLiteral("VL3_Library");

QString fichierPositions()
{
    return NomFichierSettings(QStringLiteral("_Positions"), QStringLiteral(".Ini"), kProgramme);
}

QString nomInstance()
{
    return PbIInstance != 0 ? kProgramme + QStringLiteral("_%1.Ini").arg(PbIInstance)
                            : kProgramme + QStringLiteral(".Ini");
}
} // namespace

void NomDossierSettings()
{
    const QString identite = QStringLiteral("Lib_Public:NomDossierSettings");
    try {
        if (PbVersionOS.dwPlatformId == 0) {
            const vl::process::OsVersion os = vl::process::osVersion();
            PbVersionOS.dwOSVersionInfoSize = 148;
            PbVersionOS.dwMajorVersion = os.majorVersion;
            PbVersionOS.dwMinorVersion = os.minorVersion;
            PbVersionOS.dwBuildNumber = os.buildNumber;
            PbVersionOS.dwPlatformId = os.platformId;
            PbVersionOS.szCSDVersion = os.servicePack;
        }
        PbSDossierSettings = PbSDossierProgramme + QStringLiteral("Settings\\VL3_Library\\");
        VerificationEtCreationRepertoire(PbSDossierSettings, true);
        VerificationEtCreationRepertoire(PbSDossierSettings + QStringLiteral("Histo\\"), true);

        const QString nouveau = PbSDossierSettings + nomInstance();
        if (File_Exist(PbSDossierSettings + kProgramme + QStringLiteral(".Ini"), identite, false))
            return;
        // The instance's own file, once there, is never overwritten by the old one.
        if (PbIInstance != 0 && File_Exist(nouveau, identite, false))
            return;
        const QString ancien = CheckRep(GetWinDir()) + nomInstance();
        if (!File_Exist(ancien, identite, false))
            return;
        int32_t fenetre = 0;
        bool copie = File_Copy(ancien, nouveau, 0, fenetre);
        if (copie) {
            // Verified: the copy holds the same bytes as the old file.
            QFile a(vl::paths::toHost(ancien));
            QFile n(vl::paths::toHost(nouveau));
            copie = a.open(QIODevice::ReadOnly) && n.open(QIODevice::ReadOnly) && a.readAll() == n.readAll();
            if (!copie) {
                n.close();
                File_Delete(nouveau, identite, 0, fenetre);
                TraceLog(PbINoBase, -1, -1,
                         QStringLiteral("Err: Settings file copy differs: ") + nouveau +
                             QStringLiteral(" |Sub: ") + identite,
                         true);
            }
        }
        if (copie && File_Exist(PbSDossierSettings + kProgramme + QStringLiteral(".Ini"), identite, false))
            File_Delete(ancien, identite, 0, fenetre);
    } catch (const std::exception& e) {
        trapError(e, identite);
    }
}

QString NomFichierSettings(const QString& Suffixe, const QString& Extension, const QString& Programme)
{
    QString dossier;
    try {
        if (PbSDossierSettings.trimmed().isEmpty())
            NomDossierSettings();
        dossier = PbSDossierSettings;
        if (Programme != kProgramme)
            dossier.replace(kProgramme, Programme, Qt::CaseInsensitive);
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:NomFichierSettings"));
    }
    return dossier + Programme + Suffixe + Extension;
}

void PositionFeuille(vl::ui::Form& Feuille, QString& Suffixe)
{
    try {
        if (!Suffixe.trimmed().isEmpty())
            Suffixe = QStringLiteral("_") + Suffixe;
        const QString f = fichierPositions();
        const QString nom = Feuille.Name();
        double gauche = vbVal(LectureIni(f, QStringLiteral("FrmPos"), nom + QStringLiteral("_Left") + Suffixe,
                                         QStringLiteral("0")));
        double haut = vbVal(LectureIni(f, QStringLiteral("FrmPos"), nom + QStringLiteral("_Top") + Suffixe,
                                       QStringLiteral("0")));
        const double hauteurEcran = vl::ui::Screen::Height();
        if (haut > hauteurEcran)
            haut = hauteurEcran / 2;
        else if (haut + Feuille.Height() < 100)
            haut = 0;
        if (gauche < -20000)
            gauche = 0;
        Feuille.Move(gauche, haut);
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:PositionFeuille"));
    }
}

void PositionFeuilleSauvegarde(vl::ui::Form& Feuille, QString& Suffixe)
{
    try {
        if (Feuille.WindowState() != vl::ui::vbNormal)
            return;
        if (!Suffixe.trimmed().isEmpty())
            Suffixe = QStringLiteral("_") + Suffixe;
        const QString f = fichierPositions();
        const QString nom = Feuille.Name();
        EcritureIni(f, QStringLiteral("FrmPos"), nom + QStringLiteral("_Left") + Suffixe,
                    QString::number(static_cast<int64_t>(vbRound(Feuille.Left()))));
        EcritureIni(f, QStringLiteral("FrmPos"), nom + QStringLiteral("_Top") + Suffixe,
                    QString::number(static_cast<int64_t>(vbRound(Feuille.Top()))));
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:PositionFeuilleSauvegarde"));
    }
}

} // namespace vl::core
