#include "sound/pcx/PCX_VL_Entree.h"

#include "core/Globals.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Systeme_Settings.h"
#include "platform/error/VbError.h"
#include "platform/ui/ListControls.h"
#include "settings/FrmSetup.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/pcx/PCX_VL.h"
#include "sound/pcx/PCX_VL_Materiel.h"
#include "sound/pcx/PCX_VL_Sorties.h"
#include "sound/pcx/PcxTl_QZ.h"
#include "sound/preecoute/Lib_PreEcoute.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vl::sound {

namespace {

constexpr vl::core::Module kPCXVL{"Lib_PCX_VL"};

PCXPipeIn& entree(int16_t Index)
{
    if (Index != 0)
        vl::raiseVbError(9); // the program has one input
    return PbPipeIn[0];
}

void trace(int16_t NoBase, int16_t Index, int16_t Sous, const QString& Texte)
{
    vl::core::TraceLog(NoBase, Index, Sous, Texte);
}

void rapport(int16_t Numero, int16_t Stream, const QString& Procedure, const QString& Operation, bool Detail)
{
    int16_t resultat = 0;
    bool incident = true;
    GestionErreurPCXTools(Numero, Stream, QStringLiteral("Lib_PCX_VL:") + Procedure, Operation, Detail,
                          resultat, incident);
}

vl::settings::FrmSetup& setup()
{
    return vl::settings::FrmSetup::instance();
}

// The first mono channel of the board chosen in a forced-board list (0: any board).
int16_t canalForce(const vl::ui::ComboBox& Liste)
{
    const int i = Liste.ListIndex();
    return i >= 1 && i <= 5 ? static_cast<int16_t>(2 * i - 1) : int16_t{0};
}

// The board controls of the settings page reach the input and the outputs here.
const bool kPageBranchee = [] {
    vl::settings::MoteurSonPage& m = vl::settings::moteurSonPage();
    m.ReInitSortiePCX = [](int16_t NoSortie) { InitGeneralPCXToolsPipeOut(NoSortie); };
    m.ReInitEntreePCX = [] { InitGeneralPCXToolsPipeIn(); };
    m.NiveauEntreePCX = [](bool Numerique, float Niveau) {
        StructureNiveauxIn& n = PbNiveauxIn[0];
        if (Numerique)
            n.DigitalLeft = n.DigitalRight = Niveau;
        else
            n.AnalogLeft = n.AnalogRight = std::min(Niveau, 0.0f);
        if (PbLNatureIn == kNaturePCX)
            PCXToolsPipeSetLevelIn(0, Numerique ? 1 : 0);
    };
    m.NiveauNumeriqueSortiePCX = [](int16_t NoSortie, float Niveau) {
        if (NoSortie < 0 || NoSortie >= kNbSorties)
            return;
        StructureNiveauxOut& n = PbNiveauxOut[static_cast<size_t>(NoSortie)];
        n.DigitalLeft = n.DigitalRight = Niveau;
        if (PbLNaturePipeOut[static_cast<size_t>(PbINoSortie)] == kNaturePCX)
            PCXToolsPipeSetLevelOut(PbINoSortie, 1);
    };
    m.EntreeNumeriquePCX = [](bool Actif) {
        PbPipeIn[0].DigitalEnabled = Actif;
        PbPipeIn[0].DigitalApplied = false;
    };
    m.SourceNumeriquePCX = [](int32_t Source) { PbPipeIn[0].DigitalSource = Source; };
    return true;
}();

} // namespace

void InitPCXToolsIn(int16_t Index)
{
    (void)Index; // the program has one input
    const vl::core::Identity id = kPCXVL("InitPCXToolsIn");
    if (vl::core::PbBFermetureEnCours || !PbBPCXToolsActif)
        return;
    if (PbINbMonoIn < 1) {
        vl::core::guard(id, [&] { setup().GestionCartesPCXIn(false); });
        return;
    }
    vl::core::guard(id, [&] {
        vl::ui::ComboBox& liste = (*setup().ComboPeripheriqueIn)(0);
        liste.Clear();
        for (int16_t canal = 1; canal <= PbINbMonoIn; canal = static_cast<int16_t>(canal + 2))
            liste.AddItem(LibCarte(PbBoardIn(canal).BoardType));
        if (liste.ListCount() < 1)
            return;
        PbLNatureIn = kNaturePCX;
        const double lu =
            vl::core::LectureIni(vl::settings::FichierSettingsPoste(), QStringLiteral("PCXTools_Recorder_00"),
                                 QStringLiteral("Device"), QStringLiteral("0"))
                .toDouble();
        const int device = std::clamp(static_cast<int>(std::nearbyint(lu)), 0, liste.ListCount() - 1);
        PbIDeviceIn = static_cast<int16_t>(device);
        liste.setListIndex(device);
    });
    vl::core::guard(id, [&] {
        (*setup().CommandReInitPipeIn)(0).setEnabled(true);
        setup().GestionCartesPCXIn(true);
    });
}

void AllocatePipeIn(int16_t Index, int16_t& NoCanal)
{
    const vl::core::Identity id = kPCXVL("AllocatePipeIn");
    if (vl::core::PbBFermetureEnCours || !PbBPCXToolsActif)
        return;
    vl::core::guard(id, [&] {
        PCXPipeIn& pipe = entree(Index);
        static constexpr int16_t kBits[] = {32, 64, 0, 128, 256, 512};
        int16_t format = 0;
        int16_t hote = 0;
        vl::core::guard(id, [&] {
            const vl::ui::ListBox& liste = (*setup().ListeFormatsIn)(0);
            for (int i = 0; i < 6 && i < liste.ListCount(); ++i)
                if (liste.Selected(i))
                    format = static_cast<int16_t>(format | kBits[i]);
            if (liste.ListCount() > 2 && liste.Selected(2))
                hote = 2048;
        });
        pipe.NbMaxStream = 4;
        pipe.Format = format == 0 ? int16_t{64} : format;
        pipe.HostFormat = hote;
        pipe.MaxBitRate = 0;
        pipe.Handle = 0;
        vl::core::TraceLogEncadre(0, Index, -1, QStringLiteral("PCXTools Allocate Pipe In"),
                                  QStringLiteral("="), false);
        PbLRetourPCX = pcxTools().TOOLAllocatePipeEx(2, NoCanal, pipe.NbMaxStream, 1, pipe.Format,
                                                     pipe.MaxBitRate, 0, 0, pipe.HostFormat, pipe.Handle);
        PbLNatureIn = kNaturePCX;
        if (PbLRetourPCX != 0) {
            pipe.Allocated = true;
            trace(0, Index, -1, QStringLiteral("NoCanal    : ") + QString::number(NoCanal));
            trace(0, Index, -1, QStringLiteral("PipeHandle : ") + QString::number(pipe.Handle));
            trace(0, Index, -1, QStringLiteral("NbMaxStream: ") + QString::number(pipe.NbMaxStream));
            trace(0, Index, -1, QStringLiteral("MaxBitRate : ") + QString::number(pipe.MaxBitRate));
            trace(0, Index, -1, QStringLiteral("Format     : ") + LibPlayRecordFormat(pipe.Format));
            trace(0, Index, -1, QStringLiteral("Host Format: ") + LibPlayRecordFormat(pipe.HostFormat));
            for (size_t i = 0; i < pipe.Streams.size(); ++i)
                pipe.Streams[i] = int32_t{1} << i;
        } else {
            pipe.Allocated = false;
            rapport(Index, -1, QStringLiteral("AllocatePipeIn"), QStringLiteral("TOOLAllocatePipeEx |In"),
                    true);
            trace(0, Index, -1,
                  QStringLiteral("Err: Pipe IN: NoCanal: %1 MaxStream: %2 Format: %3 MaxBitRate: %4 "
                                 "HostFormat: %5")
                      .arg(NoCanal)
                      .arg(pipe.NbMaxStream)
                      .arg(pipe.Format)
                      .arg(pipe.MaxBitRate)
                      .arg(pipe.HostFormat));
        }
    });
}

void PCXToolsPipeSetLevelIn(int16_t NoPipe, int16_t Mode)
{
    const vl::core::Identity id = kPCXVL("PCXToolsPipeSetLevelIn");
    vl::core::guard(id, [&] {
        if (!PbBPCXToolsActif || (Mode != 0 && Mode != 1))
            return;
        PCXPipeIn& pipe = entree(NoPipe);
        if (pipe.Handle < 1)
            return;
        const float c = Correction(PbBoardIn(Pipe2MonoChannel(NoPipe)).BoardType);
        StructureNiveauxIn& niveaux = PbNiveauxIn[0];
        const bool numerique = Mode == 1;
        float& gauche = numerique ? niveaux.DigitalLeft : niveaux.AnalogLeft;
        float& droite = numerique ? niveaux.DigitalRight : niveaux.AnalogRight;
        const float haut = numerique ? 18.0f : 0.0f;
        gauche = std::clamp(gauche, -220.0f, haut);
        droite = std::clamp(droite, -220.0f, haut);
        const float envoiG = gauche - c;
        const float envoiD = droite - c;
        const QString genre = numerique ? QStringLiteral("DIGITAL") : QStringLiteral("ANALOG");
        PbLRetourPCX = pcxTools().TOOLPipeSetLevel(pipe.Handle, 1, numerique ? 1 : 0, envoiG, envoiD);
        if (PbLRetourPCX == 0) {
            if (!numerique)
                CodeErreurPCX();
            rapport(NoPipe, -1, QStringLiteral("PCXToolsPipeSetLevelIn"),
                    QStringLiteral("TOOLPipeSetLevel |In| ") + genre, true);
            return;
        }
        gauche = envoiG + c;
        droite = envoiD + c;
        trace(0, NoPipe, -1,
              (numerique ? QStringLiteral("Digital Level |In| set to ")
                         : QStringLiteral("Analog  Level |In| set to ")) +
                  TexteSimple(gauche) + QStringLiteral(" / ") + TexteSimple(droite));
        float luG = 0.0f;
        float luD = 0.0f;
        PbLRetourPCX = pcxTools().TOOLPipeGetLevel(pipe.Handle, 1, numerique ? 1 : 0, luG, luD);
        if (PbLRetourPCX == 0) {
            if (!numerique)
                CodeErreurPCX();
            rapport(NoPipe, -1, QStringLiteral("PCXToolsPipeSetLevelIn"),
                    QStringLiteral("TOOLPipeGetLevel |In| ") + genre, true);
            return;
        }
        if (numerique) {
            pipe.DigitalLevelL = luG;
            pipe.DigitalLevelR = luD;
        } else {
            const float plancher = PbLevelIn(1).VariableGain;
            pipe.AnalogLevelL = std::max(luG, plancher);
            pipe.AnalogLevelR = std::max(luD, plancher);
        }
    });
}

bool PipeMonitoringMute(int16_t NoPipe, bool Mute)
{
    const vl::core::Identity id = kPCXVL("PipeMonitoringMute");
    return vl::core::guard(
        id,
        [&] {
            if (NoPipe < 0 || NoPipe >= kNbSorties)
                vl::raiseVbError(9);
            PbLRetourPCX = pcxTools().TOOLPipeSetMonitoringMute(PbPipeOut[static_cast<size_t>(NoPipe)].Handle,
                                                                Mute ? -1 : 0);
            if (PbLRetourPCX != 0)
                return true;
            rapport(NoPipe, -1, QStringLiteral("PipeMonitoringMute"),
                    QStringLiteral("TOOLPipeSetMonitoringMute"), false);
            return false;
        },
        false);
}

bool PCXToolsInStopPipe(int16_t Index)
{
    return vl::core::guard(
        kPCXVL("PCXToolsInStopPipe"),
        [&] {
            PbLRetourPCX = pcxTools().TOOLPipeStop(0, entree(Index).Handle);
            if (PbLRetourPCX == 0) {
                rapport(Index, -1, QStringLiteral("PCXToolsInStopPipe"), QStringLiteral("TOOLPipeStop |IN"),
                        true);
                return false;
            }
            trace(-1, Index, -1, QStringLiteral("Pipe |IN stopped"));
            return true;
        },
        false);
}

bool PCXToolsInPipeStart(int16_t Index)
{
    return vl::core::guard(
        kPCXVL("PCXToolsInPipeStart"),
        [&] {
            PbLRetourPCX = pcxTools().TOOLPipeStart(0, entree(Index).Handle);
            if (PbLRetourPCX == 0) {
                rapport(Index, -1, QStringLiteral("PCXToolsInPipeStart"), QStringLiteral("TOOLPipeStart |IN"),
                        true);
                return false;
            }
            trace(-1, Index, -1, QStringLiteral("Start Pipe |IN"));
            return true;
        },
        false);
}

bool PCXToolsInStreamStart(int16_t Index, int16_t NoStream)
{
    return vl::core::guard(
        kPCXVL("PCXToolsInStreamStart"),
        [&] {
            const PCXPipeIn& pipe = entree(Index);
            PbLRetourPCX =
                pcxTools().TOOLStreamStart(0, pipe.Handle, pipe.Streams.at(static_cast<size_t>(NoStream)));
            if (PbLRetourPCX == 0) {
                rapport(Index, -1, QStringLiteral("PCXToolsInStreamStart"),
                        QStringLiteral("TOOLStreamStart |IN"), true);
                return false;
            }
            trace(-1, Index, NoStream, QStringLiteral("Start Recording"));
            return true;
        },
        false);
}

void InitGeneralPCXToolsPipeIn()
{
    const vl::core::Identity id = kPCXVL("InitGeneralPCXToolsPipeIn");
    if (!PbBPCXToolsActif)
        return;
    // A pipe set up again gives its old one back first.
    vl::core::guard(id, [&] {
        PCXPipeIn& pipe = PbPipeIn[0];
        if (!pipe.Allocated)
            return;
        pipe.Allocated = false;
        PbLRetourPCX = pcxTools().TOOLReleasePipe(0, std::exchange(pipe.Handle, 0));
        if (PbLRetourPCX == 0)
            rapport(0, -1, QStringLiteral("InitGeneralPCXToolsPipeIn"), QStringLiteral("TOOLReleasePipe |IN"),
                    true);
    });
    int16_t canal = 0;
    vl::core::guard(id, [&] {
        // The formats are kept as six digits, one per line of the list.
        const QString formats =
            vl::core::LectureIni(vl::settings::FichierSettingsPoste(), QStringLiteral("In"),
                                 QStringLiteral("Formats"), QStringLiteral("010000"));
        vl::ui::ListBox& liste = (*setup().ListeFormatsIn)(0);
        for (int i = 0; i < liste.ListCount(); ++i)
            liste.setSelected(i, i < formats.size() && formats.at(i) == QLatin1Char('1'));
        canal = canalForce((*setup().ComboForcerCarteIn)(0));
    });
    AllocatePipeIn(0, canal);
    PCXToolsPipeSetLevelIn(0, 1);
    if (!PbPipeIn[0].DigitalEnabled)
        PCXToolsPipeSetLevelIn(0, 0);
}

void InitGeneralPCXToolsPipeOut(int16_t NoSortie)
{
    const vl::core::Identity id = kPCXVL("InitGeneralPCXToolsPipeOut");
    if (!PbBPCXToolsActif || NoSortie < 0 || NoSortie >= kNbSorties)
        return;
    auto& s = setup();
    int16_t canal = 0;
    bool numerique = false;
    vl::core::guard(id, [&] {
        PCXPipeOut& pipe = PbPipeOut[static_cast<size_t>(NoSortie)];
        if (!pipe.Allocated)
            return;
        pipe.Allocated = false;
        PbLRetourPCX = pcxTools().TOOLReleasePipe(std::exchange(pipe.Handle, 0), 0);
        if (PbLRetourPCX == 0)
            rapport(NoSortie, -1, QStringLiteral("InitGeneralPCXToolsPipeOut"),
                    QStringLiteral("TOOLReleasePipe |Out"), true);
    });
    vl::core::guard(id, [&] {
        PbPipeOut[static_cast<size_t>(NoSortie)].Clock = 48000;
        if (s.ComboForcerCarteOut->exists(NoSortie))
            canal = canalForce((*s.ComboForcerCarteOut)(NoSortie));
        numerique = s.CheckSortieNumerique->exists(NoSortie) &&
                    (*s.CheckSortieNumerique)(NoSortie).Value() == vl::ui::vbChecked;
    });
    AllocatePipeOut(NoSortie, canal);
    vl::core::guard(id, [&] {
        if (numerique)
            PipeOutSetClock(
                NoSortie,
                DigitalClock(static_cast<int16_t>((*s.ComboSortieNumeriqueClock)(NoSortie).ListIndex())),
                (*s.ComboClockNoBoardOut)(NoSortie).ListIndex(),
                static_cast<int16_t>((*s.ComboClockUEROut)(NoSortie).ListIndex()));
    });
    PCXToolsPipeSetLevelOut(NoSortie, 1);
    if (!numerique)
        PCXToolsPipeSetLevelOut(NoSortie, 0);
    vl::core::guard(id, [&] {
        const int format = (*s.ComboSortieNumeriqueFormat)(NoSortie).ListIndex();
        if (format == 0 || format == 1)
            PipeDefineDigitalOutput(NoSortie, static_cast<int16_t>(format + 1));
    });
}

} // namespace vl::sound
