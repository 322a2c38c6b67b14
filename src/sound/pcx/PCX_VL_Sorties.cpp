#include "sound/pcx/PCX_VL_Sorties.h"

#include "core/Globals.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/forms/Frm_Main.h"
#include "platform/error/VbError.h"
#include "platform/interaction/Interaction.h"
#include "platform/ui/ListControls.h"
#include "settings/FrmSetup.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/pcx/PCX_VL.h"
#include "sound/pcx/PCX_VL_Materiel.h"
#include "sound/pcx/PcxTl_QZ.h"
#include "sound/preecoute/Lib_PreEcoute.h"

#include <algorithm>
#include <cmath>

namespace vl::sound {

namespace {

constexpr vl::core::Module kPCXVL{"Lib_PCX_VL"};
constexpr int32_t kClockNo = 4;

// Codes of a board that has fewer streams to give than asked: ask again with one fewer.
bool moinsDeStreams(int32_t code)
{
    return code == -29437 || code == -28662 || code == -15615 || code == -15605 || code == -15586 ||
           code == -15488;
}

PCXPipeOut& pipeOut(int16_t NoPipe)
{
    if (NoPipe < 0 || NoPipe >= kNbSorties)
        vl::raiseVbError(9);
    return PbPipeOut[static_cast<size_t>(NoPipe)];
}

void trace(int16_t NoPipe, const QString& Texte)
{
    vl::core::TraceLog(0, NoPipe, -1, Texte);
}

void rapport(int16_t NoPipe, const QString& Procedure, const QString& Operation, bool Detail, bool Incident)
{
    int16_t resultat = 0;
    bool incident = Incident;
    GestionErreurPCXTools(NoPipe, -1, QStringLiteral("Lib_PCX_VL:") + Procedure, Operation, Detail, resultat,
                          incident);
}

// The formats ticked in a list of the six format lines, as the mask of the board's formats.
int16_t masqueFormats(const vl::ui::ListBox& Liste)
{
    static constexpr int16_t kBits[] = {32, 64, 2048, 128, 256, 512};
    int16_t masque = 0;
    for (int i = 0; i < 6 && i < Liste.ListCount(); ++i)
        if (Liste.Selected(i))
            masque = static_cast<int16_t>(masque | kBits[i]);
    return masque == 0 ? int16_t{64} : masque;
}

} // namespace

QString NomClock(int32_t Clock)
{
    switch (Clock) {
    case 0:
        return QStringLiteral("CLOCK_DIGITAL");
    case 4:
        return QStringLiteral("CLOCK_NO");
    case 5:
        return QStringLiteral("CLOCK_DIGITAL_SYNCHRO");
    case 6:
        return QStringLiteral("CLOCK_WORD_CLOCK");
    case 7:
        return QStringLiteral("CLOCK_COBRANET_CLOCK");
    case 10:
        return QStringLiteral("CLOCK_IP_CLOCK");
    default:
        return {};
    }
}

int32_t DigitalClock(int16_t Index)
{
    static constexpr int32_t kClocks[] = {0,     5,     6,      7,      4,     8000,  11025,
                                          16000, 22050, 24000,  32000,  44100, 48000, 64000,
                                          88200, 96000, 176400, 192000, 10};
    if (Index < 0 || Index >= static_cast<int16_t>(std::size(kClocks)))
        return 0;
    return kClocks[Index];
}

float Correction(int16_t BoardType)
{
    switch (BoardType) {
    case 1:
    case 4:
        return 2.0f;
    case 5:
        return 17.0f;
    default:
        return 0.0f;
    }
}

void InitPCXToolsOut(int16_t NoPipe, const QString& Prefixe)
{
    const vl::core::Identity id = kPCXVL("InitPCXToolsOut");
    if (vl::core::PbBFermetureEnCours)
        return;
    auto& setup = vl::settings::FrmSetup::instance();
    vl::core::guard(id, [&] {
        vl::ui::ComboBox& liste = (*setup.ComboPeripheriqueOut)(PbINoSortie);
        if (NoPipe >= 0) {
            liste.Clear();
            for (int16_t canal = 1; canal <= PbINbMonoOut; canal = static_cast<int16_t>(canal + 2))
                liste.AddItem(LibCarte(PbBoardOut(canal).BoardType));
        }
        if (liste.ListCount() > 0) {
            pipeOut(NoPipe);
            PbLNaturePipeOut[static_cast<size_t>(NoPipe)] = kNaturePCX;
            const QString section = Prefixe + vl::core::N2S(PbINoSortie, 2, 0, QStringLiteral("0"));
            const double lu = vl::core::LectureIni(vl::settings::FichierSettingsPoste(), section,
                                                   QStringLiteral("Device"), QStringLiteral("0"))
                                  .toDouble();
            int device = static_cast<int>(std::nearbyint(lu));
            device = std::clamp(device, 0, liste.ListCount() - 1);
            PbIDeviceOut[static_cast<size_t>(NoPipe)] = static_cast<int16_t>(device);
            liste.setListIndex(device);
        } else {
            vl::interaction::current().msgBox(QStringLiteral("Aucune carte PCX trouvée |Out."),
                                              vl::interaction::vbCritical,
                                              vl::mainwindow::Frm_Main::instance().Caption());
        }
    });
    vl::core::guard(id, [&] { setup.GestionCartesPCXOut(NoPipe, true); });
}

void AllocatePipeOut(int16_t NoPipe, int16_t& Canal)
{
    const vl::core::Identity id = kPCXVL("AllocatePipeOut");
    if (vl::core::PbBFermetureEnCours || !PbBPCXToolsActif)
        return;
    vl::core::guard(id, [&] {
        PCXPipeOut& pipe = pipeOut(NoPipe);
        pipe.NbMaxStream = 8;
        int16_t format = 64;
        vl::core::guard(id, [&] {
            format = masqueFormats((*vl::settings::FrmSetup::instance().ListeFormatsOut)(NoPipe));
        });
        pipe.Format = format;
        pipe.HostFormat = 0;
        pipe.MaxBitRate = 0;
        pipe.Handle = 0;
        vl::core::TraceLogEncadre(0, NoPipe, -1, QStringLiteral("PCXTools Allocate Pipe Out"),
                                  QStringLiteral("="), false);
        bool alloue = false;
        while (true) {
            PbLRetourPCX = pcxTools().TOOLAllocatePipeEx(2, Canal, pipe.NbMaxStream, 0, pipe.Format,
                                                         pipe.MaxBitRate, 0, 0, pipe.HostFormat, pipe.Handle);
            if (PbLRetourPCX != 0) {
                alloue = true;
                break;
            }
            const int16_t code = CodeErreurPCX();
            if (!moinsDeStreams(code))
                break;
            pipe.NbMaxStream = static_cast<int16_t>(pipe.NbMaxStream - 1);
            if (pipe.NbMaxStream < 1)
                break;
            pcxVLState.CodeDejaLu = 0; // asked again: this failure is not reported
        }
        if (!alloue) {
            pipe.Allocated = false;
            rapport(NoPipe, QStringLiteral("AllocatePipeOut"), QStringLiteral("TOOLAllocatePipeEx |Out"),
                    true, NoPipe == PbINoSortie);
            trace(NoPipe, QStringLiteral("Err: Pipe OUT: NoCanal: %1 MaxStream: %2 Format: %3 MaxBitRate: %4 "
                                         "HostFormat: %5")
                              .arg(Canal)
                              .arg(pipe.NbMaxStream)
                              .arg(pipe.Format)
                              .arg(pipe.MaxBitRate)
                              .arg(pipe.HostFormat));
        } else {
            pipe.Allocated = true;
            trace(NoPipe, QStringLiteral("NoCanal    : ") + QString::number(Canal));
            trace(NoPipe, QStringLiteral("PipeHandle : ") + QString::number(pipe.Handle));
            trace(NoPipe, QStringLiteral("NbMaxStream: ") + QString::number(pipe.NbMaxStream));
            trace(NoPipe, QStringLiteral("MaxBitRate : ") + QString::number(pipe.MaxBitRate));
            trace(NoPipe, QStringLiteral("Format     : ") + LibPlayRecordFormat(pipe.Format));
            trace(NoPipe, QStringLiteral("Host Format: ") + LibPlayRecordFormat(pipe.HostFormat));
            for (int i = 0; i < pipe.NbMaxStream && i < kNbStreams; ++i)
                pipe.Streams[static_cast<size_t>(i)] = int32_t{1} << i;
        }
        trace(NoPipe, QString(31, QLatin1Char('=')));
    });
}

void PipeOutSetClock(int16_t NoPipe, int32_t Clock, int32_t NoBoard, int16_t NoUERInput)
{
    const vl::core::Identity id = kPCXVL("PipeOutSetClock");
    vl::core::guard(id, [&] {
        PCXPipeOut& pipe = pipeOut(NoPipe);
        if (pipe.Clock == Clock)
            return;
        int32_t clock = Clock;
        PbLRetourPCX = pcxTools().TOOLPipeSetClockEx(pipe.Handle, 0, clock, NoBoard, NoUERInput);
        if (PbLRetourPCX == 0 && clock != kClockNo) {
            const QString nom = NomClock(clock).isEmpty() ? QString::number(clock) : NomClock(clock);
            trace(NoPipe, QStringLiteral("TOOLPipeSetClockEx |Out| fail to set to ") + nom +
                              QStringLiteral(". Change to CLOCK_NO"));
            clock = kClockNo;
            PbLRetourPCX = pcxTools().TOOLPipeSetClockEx(pipe.Handle, 0, clock, NoBoard, NoUERInput);
        }
        if (PbLRetourPCX == 0) {
            rapport(NoPipe, QStringLiteral("PipeOutSetClock"), QStringLiteral("TOOLPipeSetClockEx |Out"),
                    true, false);
        } else {
            const QString nom = NomClock(clock);
            const QString suite = QStringLiteral(". NoBoard: %1 NoUERInput: %2").arg(NoBoard).arg(NoUERInput);
            if (!nom.isEmpty())
                trace(NoPipe, QStringLiteral("TOOLPipeSetClockEx |Out| set to ") + nom + suite);
            else
                trace(NoPipe, QStringLiteral("TOOLPipeSetClockEx |Out| set to %1 Hz").arg(clock) + suite);
        }
        int16_t type = 0;
        int32_t present = 0;
        int32_t frequence = 0;
        PbLRetourPCX = pcxTools().TOOLPipeGetClock(1, 0, type, present, frequence);
        if (PbLRetourPCX == 0) {
            rapport(NoPipe, QStringLiteral("PipeOutSetClock"), QStringLiteral("TOOLPipeGetClock"), false,
                    false);
        } else {
            clock = frequence;
            QString texteType;
            switch (type) {
            case 0:
                texteType = QStringLiteral("ClockType: Analog");
                break;
            case 1:
                texteType = QStringLiteral("ClockType: Digital");
                break;
            case 2:
                texteType = QStringLiteral("ClockType: Not defined");
                break;
            case 8:
                texteType = QStringLiteral("ClockType: Audio over IP");
                break;
            default:
                break;
            }
            trace(NoPipe,
                  QStringLiteral("TOOLPipeGetClock: ") + texteType +
                      (present != 0 ? QStringLiteral(" / Clock present")
                                    : QStringLiteral(" / Clock not present")) +
                      (frequence == 1 ? QStringLiteral(" / Freqency: Unknow")
                                      : QStringLiteral(" / Freqency: ") + QString::number(frequence)));
        }
        pipe.Clock = clock;
    });
}

void PipeDefineDigitalOutput(int16_t NoPipe, int16_t Format)
{
    vl::core::guard(kPCXVL("PipeDefineDigitalOutput"), [&] {
        PCXPipeOut& pipe = pipeOut(NoPipe);
        if (!pipe.Allocated)
            return;
        PbLRetourPCX = pcxTools().TOOLPipeDefineDigitalOutput(pipe.Handle, Format);
        if (PbLRetourPCX != 0)
            trace(NoPipe, QStringLiteral("TOOLPipeDefineDigitalOutput set to ") + QString::number(Format));
        else
            rapport(NoPipe, QStringLiteral("PipeDefineDigitalOutput"),
                    QStringLiteral("TOOLPipeDefineDigitalOutput"), true, true);
    });
}

void PCXToolsPipeSetLevelOut(int16_t NoPipe, int16_t Mode)
{
    vl::core::guard(kPCXVL("PCXToolsPipeSetLevelOut"), [&] {
        if (!PbBPCXToolsActif || (Mode != 0 && Mode != 1))
            return;
        const PCXPipeOut& pipe = pipeOut(NoPipe);
        if (pipe.Handle < 1)
            return;
        const float c = Correction(PbBoardOut(Pipe2MonoChannel(NoPipe)).BoardType);
        StructureNiveauxOut& niveaux = PbNiveauxOut[static_cast<size_t>(NoPipe)];
        const bool numerique = Mode == 1;
        float& gauche = numerique ? niveaux.DigitalLeft : niveaux.AnalogLeft;
        float& droite = numerique ? niveaux.DigitalRight : niveaux.AnalogRight;
        const float haut = numerique ? 18.0f : 0.0f;
        gauche = std::clamp(gauche, -220.0f, haut);
        droite = std::clamp(droite, -220.0f, haut);
        const float envoiG = gauche - c;
        const float envoiD = droite - c;
        PbLRetourPCX = pcxTools().TOOLPipeSetLevel(pipe.Handle, 0, numerique ? 1 : 0, envoiG, envoiD);
        if (PbLRetourPCX == 0) {
            rapport(NoPipe, QStringLiteral("PCXToolsPipeSetLevelOut"),
                    numerique ? QStringLiteral("TOOLPipeSetLevel |Out| DIGITAL")
                              : QStringLiteral("TOOLPipeSetLevel |Out| ANALOG"),
                    true, false);
            return;
        }
        gauche = envoiG + c;
        droite = envoiD + c;
        trace(NoPipe, (numerique ? QStringLiteral("Digital Level |Out| set to ")
                                 : QStringLiteral("Analog  Level |Out| set to ")) +
                          TexteSimple(gauche) + QStringLiteral(" / ") + TexteSimple(droite));
    });
}

} // namespace vl::sound
