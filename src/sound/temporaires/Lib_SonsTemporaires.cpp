#include "sound/temporaires/Lib_SonsTemporaires.h"

#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Fichier.h"
#include "platform/clock/Clock.h"
#include "platform/fs/FileSystem.h"

namespace vl::sound {

void PurgerSonsTemporaires(int16_t Mode)
{
    const QString identite = QStringLiteral("Lib_SonsTemporaires:PurgerSonsTemporaires");
    try {
        using namespace vl::core;
        TraceLog(-1, -1, -1, QStringLiteral("Purge temporary sounds: Start: Mode ") + QString::number(Mode));
        const int base = (PbINoBase >= 0 && PbINoBase < kNbBasesMax) ? PbINoBase : 0;
        // Type 7 of the first series is the base's temporary sound folder.
        const QString dossier = PbTBase[static_cast<size_t>(base)].DossierSonBase[0][7].Dossier;
        if (!dossier.trimmed().isEmpty()) {
            const QString rep = CheckRep(dossier);
            const QDateTime limite = vl::clock::Now().addDays(-10);
            const vl::fs::Listing l = vl::fs::listFolder(rep, QStringLiteral("*"));
            for (const vl::fs::Entry& e : l.entries) {
                if (e.modified.isValid() && e.modified < limite) {
                    int32_t fenetre = 0;
                    File_Delete(rep + e.name, identite, 0, fenetre);
                }
                vl::clock::doEvents();
            }
        }
        TraceLog(-1, -1, -1, QStringLiteral("Purge temporary sounds: End"));
    } catch (const std::exception& e) {
        vl::core::trapError(e, identite);
    }
}

} // namespace vl::sound
