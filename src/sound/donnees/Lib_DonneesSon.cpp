#include "sound/donnees/Lib_DonneesSon.h"

#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_DossierSon.h"
#include "core/Lib_Public_Son.h"
#include "core/Lib_Systeme_Fichier.h"
#include "sound/directx/Lib_DirectX_Liberation.h"

namespace vl::sound {

bool ChargerDonneesSonMorceau(int16_t NoBase, int32_t NoStation, const QString& SongId, QString& FichierSon,
                              int32_t& DureeMs, bool Option, const QString& SubAppelant)
{
    using namespace vl::core;
    (void)Option;
    FichierSon.clear();
    DureeMs = 0;
    QString cle = SongId;
    BTRieve(NoBase, 5, cle, 0, 26, NoStation, SubAppelant);
    if (PbIStatus != 0)
        return false;
    const RecordMagnetophone& r = Current<26>();
    DureeMs = r.durationMs();
    const QString code = SongId.trimmed();
    const int16_t type = SerieDeRepertoire(code.left(3));
    const QString serie = CheckDrive(NoBase, type, QString(), code);
    const QString dossier = DetermineDossierSon(NoBase, type, static_cast<int16_t>(serie.toInt()));
    // A base without a folder for this kind of sound gives no place to find its file.
    if (dossier.trimmed().isEmpty())
        return false;
    FichierSon = dossier + code + DefaultExtension(code);
    return true;
}

} // namespace vl::sound
