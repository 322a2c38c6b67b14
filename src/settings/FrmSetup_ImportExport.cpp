// Export of the workstation's settings folder to the base's exchange folder, and import back.
#include "settings/FrmSetup.h"

#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Fichier.h"
#include "core/Lib_Public_Messages.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/OutilsSysteme.h"
#include "platform/interaction/Interaction.h"
#include "platform/ui/DataList.h"

namespace vl::settings {

using namespace vl::core;

namespace {

const QString kId = QStringLiteral("FrmSetup:MnuFileImportExport_Click");

// The FTP servers' file keeps its passwords in the clear: it never travels to the
// shared folder, where every workstation of the base could read it.
bool fichierSecret(const QString& nom)
{
    return nom.compare(QStringLiteral("VL3_Library_FTP.Ini"), Qt::CaseInsensitive) == 0;
}

// Copies every file (not the sub-folders) of one folder into another, but for the files
// holding secrets when asked; answers the names of the files copied and of those left out.
QStringList copierDossier(const QString& source, const QString& cible, bool sansSecret = false,
                          QStringList* ecartes = nullptr)
{
    QStringList copies;
    vl::ui::DataList fichiers, dossiers;
    RechercheFichier(source, QStringLiteral("*.*"), false, fichiers, dossiers, false);
    for (int i = 0; i < fichiers.ListCount(); ++i) {
        try {
            const QString chemin = fichiers.List(i);
            EclateRepFicExt(chemin);
            const QString nom = PbRepFicExt.Fic + PbRepFicExt.Ext;
            if (sansSecret && fichierSecret(nom)) {
                if (ecartes)
                    *ecartes << nom;
                continue;
            }
            int32_t fenetre = 0;
            if (File_Copy(chemin, cible + nom,
                          fof::Silent + fof::FilesOnly + fof::NoConfirmMkdir + fof::NoErrorUi +
                              fof::NoRecursion,
                          fenetre))
                copies << nom;
        } catch (const std::exception& e) {
            trapError(e, kId);
        }
    }
    return copies;
}

} // namespace

void FrmSetup::MnuFileImportExport_Click(int Index)
{
    using namespace vl::interaction;
    QString dossierPoste, echange;
    try {
        const int16_t base = PbINoBase >= 0 && PbINoBase < kNbBasesMax ? PbINoBase : 0;
        EclateRepFicExt(FichierSettingsPoste());
        dossierPoste = PbRepFicExt.Rep;
        echange = CheckRep(PbTBase[static_cast<size_t>(base)].DossierConfig + QStringLiteral("VL3_Library"));
        VerificationEtCreationRepertoire(echange, true);
    } catch (const std::exception& e) {
        trapError(e, kId);
    }
    const QString titre = outils::captionFrmMain();
    try {
        if (Index == 0) {
            if (Question(
                    QStringLiteral("Voulez-vous exporter vers le serveur le paramétrage local du poste ?"),
                    vbYesNo + vbExclamation, titre) != vbYes)
                return;
            QStringList ecartes;
            copierDossier(dossierPoste, echange, true, &ecartes);
            if (File_Exist(echange + QStringLiteral("*_Positions.*"), kId, false)) {
                int32_t fenetre = 0;
                File_Delete(echange + QStringLiteral("*_Positions.*"), kId,
                            fof::NoConfirmation + fof::FilesOnly + fof::NoErrorUi, fenetre);
            }
            QString message = QStringLiteral("Export terminé");
            if (!ecartes.isEmpty()) {
                TraceLog(-1, -1, -1,
                         QStringLiteral("FrmSetup: Export: left out: ") + ecartes.join(QStringLiteral(", ")));
                message += QStringLiteral("\r\n\r\nLes serveurs FTP ne sont pas exportés (mots de passe).");
            }
            Question(message, vbOKOnly + vbInformation, titre);
        } else if (Index == 1) {
            if (Question(
                    QStringLiteral("Voulez-vous importer en local le paramétrage exporté sur le serveur ?"),
                    vbYesNo + vbExclamation, titre) != vbYes)
                return;
            // The imported file takes effect at the next start; until then this run must
            // not write the values it loaded at start-up over it. When the exchange folder
            // had no settings file for it (or it could not be copied), the file is still
            // this run's own and its saves go on.
            EclateRepFicExt(FichierSettingsPoste());
            const QString nomSettings = PbRepFicExt.Fic + PbRepFicExt.Ext;
            if (copierDossier(echange, dossierPoste).contains(nomSettings, Qt::CaseInsensitive))
                importEffectue_ = true;
            Question(
                QStringLiteral("Import terminé\r\n\r\nVeuillez quitter et relancer le programme pour ce soit "
                               "pris en compte."),
                vbOKOnly + vbInformation, titre);
        }
    } catch (const std::exception& e) {
        trapError(e, kId);
    }
}

} // namespace vl::settings
