#include "sound/directx/Lib_DirectX.h"

#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Proprietes.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Systeme_Conversion.h"
#include "core/Lib_Systeme_Fichier.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/text/Cp1252.h"
#include "sound/pcx/PCX_VL.h"
#include "sound/pcx/PcxTl_QZ.h"
#include "sound/preecoute/Lib_PreEcoute.h"

#include <cmath>

namespace vl::sound {

namespace {

// The last measurement. Besides the path it keeps the file's size and modification time:
// a sound cut and measured again within the second is a new file and gets its new length.
struct DerniereMesure {
    QString Chemin;
    int64_t Taille = -1;
    QDateTime Modification;
    int32_t Duree = 0;
    int32_t Frequence = 0;
    int64_t Heure = 0;
    bool Valide = false;
};
DerniereMesure& derniere()
{
    static DerniereMesure d;
    return d;
}
const vl::reset::Registration kReset("Lib_DirectX_Durees", vl::reset::Stage::Values,
                                     [] { derniere() = DerniereMesure{}; });

constexpr int64_t kMemoireMs = 1000;
constexpr int64_t kOctetsParMs = 32; // the house format's 256 kbit/s

} // namespace

int32_t VerificationDureeSon(const QString& FichierSon, int32_t& Frequence, const bool& ForcerPlayer)
{
    const QString id = QStringLiteral("Lib_DirectX:VerificationDureeSon");
    auto etape = [&](auto&& f) { vl::core::guard(id, f); };
    int32_t resultat = 0;
    vl::core::StructureInformationsFichier infos;
    etape([&] { vl::core::InformationsFichier(FichierSon, infos, false, true); });
    const int64_t maintenant = vl::core::GetTickCount64();
    DerniereMesure& d = derniere();
    if (d.Valide && d.Chemin == FichierSon && d.Taille == infos.Taille &&
        d.Modification == infos.DateModification && std::llabs(maintenant - d.Heure) < kMemoireMs) {
        Frequence = d.Frequence;
        return d.Duree;
    }
    Frequence = 0;
    bool existe = false;
    etape([&] { existe = vl::core::File_Exist(FichierSon, id, true); });
    if (!existe)
        return 0;
    if (PbBPCXToolsActif) {
        bool lu = false;
        etape([&] {
            std::array<int32_t, 8> autres{};
            int32_t frequence = 0;
            int32_t duree = 0;
            PbLRetourPCX =
                pcxTools().TOOLFileInfo(vl::text::toCp1252(FichierSon), 10, autres, frequence, duree);
            Frequence = frequence;
            if (PbLRetourPCX != 0) {
                resultat = duree;
                lu = true;
            } else {
                vl::core::TraceLog(-1, -1, -1,
                                   QStringLiteral("Err: File: ") + FichierSon +
                                       QStringLiteral(" |TOOLFileInfo |Sub: ") + id);
            }
        });
        if (lu)
            return resultat;
    }
    resultat = 0;
    etape([&] {
        vl::core::EclateRepFicExt(FichierSon);
        const vl::core::StructureRepFicExt parties = vl::core::PbRepFicExt;
        if (ForcerPlayer || parties.Ext.compare(QStringLiteral(".s48"), Qt::CaseInsensitive) != 0 ||
            parties.Fic.startsWith(QStringLiteral("PUB")))
            return;
        if (infos.Taille > 0) {
            resultat = static_cast<int32_t>(std::nearbyint(static_cast<double>(infos.Taille) / kOctetsParMs));
            Frequence = 48000;
        }
    });
    const int16_t sortie = PbINoSortie;
    const int16_t player = PbINoPlayer;
    const bool pret =
        sortie >= 0 && sortie < kNbControlesAmp3dj && PbDirectXOut[static_cast<size_t>(sortie)].Init &&
        !(PbDirectXOut[static_cast<size_t>(sortie)].Device < kNbDevicesMarques &&
          PbBDeviceIndisponible[static_cast<size_t>(PbDirectXOut[static_cast<size_t>(sortie)].Device)]);
    if (resultat < 1 && pret) {
        etape([&] {
            Amp3dj& c = Amp3dj1(sortie);
            if (PbSngVersionAmp3dj >= 4) {
                resultat = c.GetSoundFileDuration(FichierSon);
                if (resultat < 0)
                    AfficherErreurDUVuriri(c.LastErrorCode(), sortie, -1,
                                           QStringLiteral("GetSoundFileDuration"), id, true);
            }
            if (resultat > 0)
                return;
            vl::core::TraceLog(-1, sortie, player, QStringLiteral("---> Load sound file: ") + FichierSon);
            if (c.LoadSoundFast(player, FichierSon) == 0) {
                if (PbSngVersionAmp3dj >= 7) {
                    double duree = 0;
                    if (c.GetSoundDurationEx(player, duree, 0) >= 0)
                        resultat = static_cast<int32_t>(std::nearbyint(duree));
                } else {
                    resultat = c.GetSoundDuration(player);
                }
                vl::core::TraceLog(-1, sortie, player, QStringLiteral("StopSound |Sub: ") + id);
                c.StopSound(player);
                const int32_t r = c.CloseSound(player);
                if (r != 0)
                    AfficherErreurDUVuriri(r, sortie, player, QStringLiteral("CloseSound"), id, true);
            } else {
                vl::core::TraceLog(-1, sortie, player,
                                   QStringLiteral("Err: File: ") + FichierSon +
                                       QStringLiteral(" |LoadSoundFast |Sub: ") + id);
                c.CloseSound(player);
            }
        });
    }
    d = {FichierSon, infos.Taille, infos.DateModification, resultat, Frequence, vl::core::GetTickCount64(),
         true};
    return resultat;
}

} // namespace vl::sound
