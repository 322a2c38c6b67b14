#include "sound/pcx/PCX_VL.h"

#include "core/Globals.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/text/Cp1252.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/pcx/PcxTl_QZ.h"

namespace vl::sound {

PCXVLState pcxVLState;

namespace {
const vl::reset::Registration kReset("PCX_VL", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(pcxVLState); });

// Codes reported with their heading only, unless the caller asks for the detail.
bool sansDetail(int32_t code)
{
    return code == -23804 || code == -29183 || code == -23290;
}

} // namespace

int16_t StreamGetStatus(int16_t NoPipe, int16_t NoStream, int16_t Sens, const QString& SubAppelant)
{
    const QString identite = QStringLiteral("Lib_PCX_VL:StreamGetStatus");
    try {
        if (vl::core::PbBFermetureEnCours)
            return 0;
        int32_t handle = 0;
        int32_t masque = 0;
        if (Sens == 1) {
            const PCXPipeIn& pipe = PbPipeIn.at(static_cast<size_t>(NoPipe));
            handle = pipe.Handle;
            masque = pipe.Streams.at(static_cast<size_t>(NoStream));
        } else {
            const PCXPipeOut& pipe = PbPipeOut.at(static_cast<size_t>(NoPipe));
            handle = pipe.Handle;
            masque = pipe.Streams.at(static_cast<size_t>(NoStream));
        }
        int16_t statut = 0;
        PbLRetourPCX = pcxTools().TOOLStreamGetStatus(handle, Sens == 1 ? 1 : 0, masque, statut);
        if (PbLRetourPCX == 0) {
            int16_t resultat = 0;
            bool incident = true;
            GestionErreurPCXTools(NoPipe, NoStream, identite, QStringLiteral("TOOLStreamGetStatus |Out"),
                                  false, resultat, incident);
            return -1;
        }
        if (statut == 4)
            vl::core::TraceLog(0, NoPipe, NoStream,
                               QStringLiteral("Err: STREAM_UNDERRUN |Sub: ") + SubAppelant);
        return statut;
    } catch (const std::exception& e) {
        vl::core::trapError(e, identite);
    }
    return 0;
}

void GestionErreurPCXTools(int16_t Numero2, int16_t Numero3, const QString& SubAppelant,
                           const QString& Operation, bool Detail, int16_t& Resultat, bool& Incident)
{
    try {
        if (vl::core::PbBFermetureEnCours)
            return;
        const int32_t code = pcxTools().TOOLGetLastError(0, -1);
        PbLErreurPCX = code;
        if (code == 0)
            return;
        if (code == -30195)
            Incident = false;
        vl::core::TraceLogEncadre(0, Numero2, Numero3,
                                  QStringLiteral("Err: PCXTools Error |") + Operation +
                                      QStringLiteral(" |Sub: ") + SubAppelant,
                                  Incident ? QStringLiteral("+") : QStringLiteral("-"), Incident);
        if (code == -27380 || code == -23538 || (sansDetail(code) && !Detail))
            return;
        // Two buffers of 512 characters, as the library fills them: the text ends at its NUL.
        QByteArray texte(512, '\0');
        QByteArray second(512, '\0');
        pcxTools().TOOLGetErrorString(static_cast<int16_t>(code), 512, texte, second);
        const qsizetype fin = texte.indexOf('\0');
        if (fin >= 0)
            PbSErreurPCX[0] = vl::text::fromCp1252(texte.left(fin)).trimmed();
        QString ligne = QStringLiteral("Err: ") + Operation;
        if (Operation.contains(QLatin1String("TOOLAllocatePipeEx"), Qt::CaseInsensitive))
            ligne += QStringLiteral(" |PCX Card in use by another application ?");
        if (code == -30694)
            Resultat = -1;
        const auto tracer = [&](const QString& t) {
            vl::core::TraceLog(0, Numero2, Numero3, t, Incident);
        };
        tracer(ligne);
        tracer(QStringLiteral("Err: %1 |").arg(code) + PbSErreurPCX[0] + QStringLiteral(" |Sub: ") +
               SubAppelant);
        tracer(QStringLiteral("Drivers: ") + vl::core::N2S(PbSngVersionDriver, 5, 2, QStringLiteral("0")) +
               QStringLiteral(" PCXTools: ") + vl::core::N2S(PbSngVersionTools, 5, 2, QStringLiteral("0")));
    } catch (const std::exception& e) {
        vl::core::trapError(e, QStringLiteral("Lib_PCX_VL:GestionErreurPCXTools"));
    }
}

void resetPCX_VL()
{
    vl::reset::renew(pcxVLState);
}

} // namespace vl::sound
