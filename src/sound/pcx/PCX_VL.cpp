#include "sound/pcx/PCX_VL.h"

#include "core/Globals.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/text/Cp1252.h"
#include "settings/FrmSetup.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/pcx/PCX_VL_Chargement.h"
#include "sound/pcx/PcxTl_QZ.h"

#include <utility>

namespace vl::sound {

PCXVLState pcxVLState;

namespace {
const vl::reset::Registration kReset("PCX_VL", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(pcxVLState); });

// The settings window runs the PCX set-up of its audio page while it loads.
const bool kPageBranchee = [] {
    vl::settings::moteurSonPage().InitGeneralPCXTools = [] { InitGeneralPCXTools(); };
    return true;
}();

constexpr vl::core::Module kPCXVL{"Lib_PCX_VL"};
constexpr int16_t kLongueurTexteErreur = 512;

// Codes reported with their heading only, unless the caller asks for the detail.
bool sansDetail(int32_t code)
{
    return code == -23804 || code == -29183 || code == -23290;
}

// The words the program puts on the codes it knows, by family of the library's errors.
const char* ligneDeGroupe(int32_t code)
{
    struct Groupe {
        int32_t code;
        const char* ligne;
    };
    static constexpr Groupe kGroupes[] = {
        {-15613, "Err: Board errors: Impossible to allocate more differed commands"},
        {-15103, "Err: Board errors: Protocol error during communication between driver and DSP"},
        {-14832, "Err: Board errors: Performance problem: the DSP cannot process all the data it receives"},
        {-15107, "Err: Board errors: The command cannot be differed"},
        {-14845, "Err: Board errors: An invalid frame has been detected"},
        {-23037, "Err: Board errors: Performance problem: record buffers are not sent fast enough"},
        {-14847, "Err: Board errors: Performance problem: play buffers are not sent fast enough"},
        {-15612, "Err: Board errors: Impossible to store more differed commands"},
        {-23804, "Err: DSP / Driver errors: There is no available audio input or output"},
        {-23805, "Err: DSP / Driver errors: Buffers allocation failed"},
        {-23285, "Err: DSP / Driver errors: Sampling clock value is not valid"},
        {-24571, "Err: DSP / Driver errors: Driver installation problem"},
        {-24570, "Err: DSP / Driver errors: Driver installation problem"},
        {-23288, "Err: DSP / Driver errors: Other pipes use a non-compatible sampling frequency"},
        {-23807, "Err: DSP / Driver errors: It is not possible to register more applications"},
        {-23036, "Err: DSP / Driver errors: The DSP is overloaded, but it works / Or check synchro jumpers "
                 "or dip switches on the PCX board"},
        {-23038, "Err: DSP / Driver errors: Protocol error during communication between driver and DSP"},
        {-24574, "Err: DSP / Driver errors: The DSP has crashed"},
        {-23039, "Err: DSP / Driver errors: Protocol error during communication between driver and DSP"},
        {-24569, "Err: DSP / Driver errors: The version of DSP program is different than the driver version"},
        {-23550, "Err: DSP / Driver errors: The DSP is still used by an application and cannot be released"},
        {-23290, "Err: DSP / Driver errors: Sound data format is not supported"},
        {-24058, "Err: DSP / Driver errors: The code of the DSP program to download is not valid"},
        {-24056, "Err: DSP / Driver errors: The number of the DSP to download is not valid"},
        {-23803, "Err: DSP / Driver errors: The downloading has failed"},
        {-24560, "Err: DSP / Driver errors: The inter-card synchro cable is not connected / Or the synchro "
                 "load jumpers (or dip switches) are not correctly set"},
        {-24572, "Err: DSP / Driver errors: Driver is not correctly installed"},
        {-23543, "Err: DSP / Driver errors: Incompatible settings with other pipes of the card"},
        {-23551, "Err: DSP / Driver errors: The DSP is not downloaded, so its use is impossible"},
        {-23538, "Err: DSP / Driver errors: Level managed by Digigram Hardware Settings"},
        {9218, "Err: DSP / Driver errors: Warning: The hardware doesn't support the requested functionality "
               "(Example: analog levels are adjusted on a card which supports digital level adjustment "
               "only)"},
        {-27903, "Err: Driver API errors: The driver doesn't have enough memory"},
        {-27386, "Err: Driver API errors: Zero or too many streams are requested during pipe allocation"},
        {-28668, "Err: Driver API errors: Driver API internal error"},
        {-28671, "Err: Driver API errors: The driver is not loaded"},
        {-27645, "Err: Driver API errors: There is no DSP able to perform all the requested functions / Or "
                 "the DSP is already used"},
        {-27380, "Err: Bad effect parameter"},
    };
    for (const Groupe& g : kGroupes)
        if (g.code == code)
            return g.ligne;
    return nullptr;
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
    using vl::core::guard;
    const vl::core::Identity id = kPCXVL("GestionErreurPCXTools");
    if (vl::core::PbBFermetureEnCours)
        return;
    int32_t code = std::exchange(pcxVLState.CodeDejaLu, 0);
    if (code == 0)
        guard(id, [&] { code = pcxTools().TOOLGetLastError(0, -1); });
    PbLErreurPCX = code;
    if (code == 0)
        return;
    if (code == -30195)
        Incident = false;
    const auto tracer = [&](const QString& Texte, bool AvecIncident) {
        guard(id, [&] { vl::core::TraceLog(0, Numero2, Numero3, Texte, AvecIncident); });
    };
    guard(id, [&] {
        vl::core::TraceLogEncadre(0, Numero2, Numero3,
                                  QStringLiteral("Err: PCXTools Error |") + Operation +
                                      QStringLiteral(" |Sub: ") + SubAppelant,
                                  Incident ? QStringLiteral("+") : QStringLiteral("-"), Incident);
    });
    if (const char* groupe = ligneDeGroupe(code))
        tracer(QString::fromLatin1(groupe), Incident);
    if (code == -24560) {
        const QString retrait(26, QLatin1Char(' '));
        tracer(retrait + QStringLiteral("If synchro cable is not connected, all cards must have the load "
                                        "jumpers ON or dip switches on the ON position"),
               Incident);
        tracer(retrait + QStringLiteral("If synchro cable is connected, only one card must have the load "
                                        "jumpers ON or dip switches on the ON position"),
               Incident);
    }
    if (code == -27380 || code == -23538 || (sansDetail(code) && !Detail))
        return;

    guard(id, [&] {
        // Two buffers of 512 bytes, as the library takes them: its text ends at the first
        // NUL of the first one; a text that fills it without one is not taken.
        QByteArray texte(kLongueurTexteErreur, '\0');
        QByteArray second(kLongueurTexteErreur, '\0');
        pcxTools().TOOLGetErrorString(static_cast<int16_t>(code), kLongueurTexteErreur, texte, second);
        const qsizetype fin = texte.left(kLongueurTexteErreur).indexOf('\0');
        if (fin >= 0)
            PbSErreurPCX[0] = vl::text::fromCp1252(texte.left(fin)).trimmed();
    });
    QString ligne = QStringLiteral("Err: ") + Operation;
    if (Operation.contains(QLatin1String("TOOLAllocatePipeEx"), Qt::CaseInsensitive))
        ligne += QStringLiteral(" |PCX Card in use by another application ?");
    if (code == -30694)
        Resultat = -1;
    tracer(ligne, Incident);
    tracer(QStringLiteral("Err: %1 |").arg(code) + PbSErreurPCX[0] + QStringLiteral(" |Sub: ") + SubAppelant,
           Incident);
    guard(id, [&] {
        tracer(QStringLiteral("Drivers: ") + vl::core::N2S(PbSngVersionDriver, 5, 2, QStringLiteral("0")) +
                   QStringLiteral(" PCXTools: ") +
                   vl::core::N2S(PbSngVersionTools, 5, 2, QStringLiteral("0")),
               Incident);
    });
    if (code == -29694)
        guard(id, [&] {
            auto& setup = vl::settings::FrmSetup::instance();
            if (setup.CheckSortieNumerique && setup.CheckSortieNumerique->exists(0) &&
                (*setup.CheckSortieNumerique)(0).Value() == 1)
                tracer(QStringLiteral("Warning: Pipe in Digital mode"), false);
        });
}

int16_t CodeErreurPCX()
{
    const int16_t code = pcxTools().TOOLGetLastError(0, -1);
    pcxVLState.CodeDejaLu = code;
    return code;
}

void GestionErreurPCXToolsInfoParametres(int32_t Code, const QString& Operation, QString& Texte)
{
    vl::core::guard(kPCXVL("GestionErreurPCXToolsInfoParametres"), [&] {
        // The parameter's number is the low byte of a code 0x8D00 + n.
        struct Parametre {
            int32_t code;
            const char* format;  // of TOOLStreamSetRecordFormat
            const char* lecture; // of TOOLPlayFile
        };
        static constexpr Parametre kParametres[] = {
            {-29439, "Invalid Handle Pipe", "Invalid Handle Pipe"},
            {-29438, "Invalid Handle Stream", "Invalid Handle Stream"},
            {-29437, "Invalid parameter Mono/Strereo", "Invalid File Name"},
            {-29436, "Invalid Compression Type", "Invalid Start Condition"},
            {-29435, "Invalid File Type", "Invalid Stream Reference"},
            {-29434, "Invalid Layer", "Invalid LowOffset"},
            {-29433, "Invalid BitRate", "Invalid HighOffset"},
            {-29432, "Invalid AncillaryData", "Invalid Time Unit"},
            {-29431, "Invalid PaddingBit", "Invalid Start Position"},
            {-29430, "Invalid Frequency", "Invalid Loop Position"},
            {-29418, nullptr, "Invalid End Position"},
            {-29417, nullptr, "Invalid Loop Flag"},
            {-29416, nullptr, "Invalid FadeIn Duration"},
            {-29415, nullptr, "Invalid FadeOut Duration"},
            {-29414, nullptr, "Invalid File Level"},
            {-29413, nullptr, "Invalid Curve"},
        };
        const bool format =
            Operation.startsWith(QLatin1String("TOOLStreamSetRecordFormat"), Qt::CaseInsensitive);
        const bool lecture = Operation.startsWith(QLatin1String("TOOLPlayFile"), Qt::CaseInsensitive);
        if (!format && !lecture)
            return;
        for (const Parametre& p : kParametres) {
            if (p.code != Code)
                continue;
            const char* nom = format ? p.format : p.lecture;
            if (nom)
                Texte += QStringLiteral("\r\n") + QString::fromLatin1(nom);
            return;
        }
    });
}

int16_t MonoChannel2Pipe(int16_t Canal)
{
    return vl::core::guard(kPCXVL("MonoChannel2Pipe"), [&] {
        return Canal >= 1 && Canal <= kNbCanauxMono ? static_cast<int16_t>((Canal - 1) / 2) : int16_t{0};
    });
}

int16_t Pipe2MonoChannel(int16_t Pipe)
{
    return vl::core::guard(kPCXVL("Pipe2MonoChannel"), [&] {
        return Pipe >= 0 && Pipe < kNbCanauxMono / 2 ? static_cast<int16_t>(2 * Pipe + 1) : int16_t{0};
    });
}

void resetPCX_VL()
{
    vl::reset::renew(pcxVLState);
}

} // namespace vl::sound
