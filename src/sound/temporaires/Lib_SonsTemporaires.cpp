#include "sound/temporaires/Lib_SonsTemporaires.h"

#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"

namespace vl::sound {

void PurgerSonsTemporaires(int16_t Mode)
{
    const QString identite = QStringLiteral("Lib_SonsTemporaires:PurgerSonsTemporaires");
    try {
        // Which files are temporary, and in which folder, comes with the sound import and
        // export: until then the daily run only says that it ran, and deletes nothing.
        vl::core::TraceLog(-1, -1, -1, QStringLiteral("Purge temporary sounds: Start: Mode ") + QString::number(Mode));
        vl::core::TraceLog(-1, -1, -1, QStringLiteral("Purge temporary sounds: End"));
    } catch (const std::exception& e) {
        vl::core::trapError(e, identite);
    }
}

} // namespace vl::sound
