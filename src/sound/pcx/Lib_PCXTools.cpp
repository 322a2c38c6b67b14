#include "sound/pcx/Lib_PCXTools.h"

#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/forms/Frm_Main.h"
#include "platform/error/VbError.h"
#include "platform/interaction/Interaction.h"
#include "settings/FrmSetup.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/directx/Lib_Trigger.h"
#include "sound/pcx/PCX_VL.h"
#include "sound/pcx/PCX_VL_Materiel.h"
#include "sound/pcx/PCX_VL_Sorties.h"
#include "sound/pcx/PcxTl_QZ.h"
#include "sound/transport/Lib_Transport.h"

#include "platform/text/Cp1252.h"

#include <cmath>

namespace vl::sound {

namespace {

constexpr vl::core::Module kPCXTools{"Lib_PCXTools"};

PCXPipeOut& pipeOut(int16_t NoPipe, int16_t NoStream)
{
    if (NoPipe < 0 || NoPipe >= kNbSorties || NoStream < 0 || NoStream >= kNbStreams)
        vl::raiseVbError(9);
    return PbPipeOut[static_cast<size_t>(NoPipe)];
}

void trace(int16_t NoPipe, int16_t NoStream, const QString& Texte, bool Incident = false)
{
    vl::core::TraceLog(-1, NoPipe, NoStream, Texte, Incident);
}

void rapport(int16_t NoPipe, int16_t NoStream, const QString& Appelant, const QString& Operation, bool Detail)
{
    int16_t resultat = 0;
    bool incident = true;
    GestionErreurPCXTools(NoPipe, NoStream, Appelant, Operation, Detail, resultat, incident);
}

void messageFichier(const QString& Texte, const QString& FichierSon)
{
    vl::interaction::current().msgBox(Texte + QStringLiteral("\r\n\r\n") + FichierSon,
                                      vl::interaction::vbCritical,
                                      vl::mainwindow::Frm_Main::instance().Caption());
}

// The clock of an output before each sound: the digital output's settings when it is on,
// else the sound's own sample rate.
void horlogeSortie(int16_t NoPipe, int16_t NoStream)
{
    auto& setup = vl::settings::FrmSetup::instance();
    const bool numerique = setup.CheckSortieNumerique->exists(NoPipe) &&
                           (*setup.CheckSortieNumerique)(NoPipe).Value() == vl::ui::vbChecked;
    if (numerique) {
        PipeOutSetClock(
            NoPipe,
            DigitalClock(static_cast<int16_t>((*setup.ComboSortieNumeriqueClock)(NoPipe).ListIndex())),
            (*setup.ComboClockNoBoardOut)(NoPipe).ListIndex(),
            static_cast<int16_t>((*setup.ComboClockUEROut)(NoPipe).ListIndex()));
        return;
    }
    const int32_t frequence = PbInfoPlayer.at(static_cast<size_t>(NoStream)).Frequence;
    if (frequence > 0)
        PipeOutSetClock(NoPipe, frequence, 0, 0);
}

} // namespace

bool PCXToolsOutLoadSound(int16_t NoPipe, int16_t NoStream, const QString& Code, const QString& FichierSon,
                          int32_t StartPos, int32_t FadeInDuration, float Level, int16_t& Declenche,
                          int32_t& EndPos, int32_t& FadeOutDuration, const int32_t& Range1Start,
                          const int32_t& Range1End, const int32_t& Range2Start, const int32_t& Range2End,
                          int16_t& Inutilise, const QString& SubAppelant)
{
    (void)Inutilise;
    const vl::core::Identity id = kPCXTools("PCXToolsOutLoadSound");
    const QString appelant = QStringLiteral("Lib_PCXTools:PCXToolsOutLoadSound");
    if (vl::core::PbBFermetureEnCours)
        return false;
    bool resultat = false;
    vl::core::guard(id, [&] {
        PCXPipeOut& pipe = pipeOut(NoPipe, NoStream);
        const auto j = static_cast<size_t>(NoStream);
        if (!pipe.Allocated) {
            trace(NoPipe, NoStream, QStringLiteral("Err: PCXToolsOutLoadSound but Pipe Unavalaible"));
            return;
        }
        if (pipe.Streams[j] == 0) {
            trace(NoPipe, NoStream, QStringLiteral("Err: PCXToolsOutLoadSound but Stream_Handle null"));
            return;
        }
        resultat = true;
        vl::core::guard(id, [&] { TriggerRemove(NoPipe, NoStream, 0, 8, true, appelant); });
        Declenche = 0;

        int32_t debutPlage = 0;
        bool plage = false;
        if (Range1Start != 0 || Range1End != 0) {
            plage = true;
            StartPos = Range1Start;
            debutPlage = Range1Start;
            FadeInDuration = 0;
            FadeOutDuration = 0;
            EndPos = Range1End;
        } else if (Range2Start != 0 || Range2End != 0) {
            StartPos = Range2Start;
            FadeInDuration = 96;
            FadeOutDuration = 512;
            EndPos = Range2End + 512;
        }
        PbLRetourPCX = pcxTools().TOOLPlayFile(pipe.Handle, pipe.Streams[j], vl::text::toCp1252(FichierSon),
                                               1, 0, 0, 0, 10, StartPos, debutPlage, EndPos, plage ? -1 : 0,
                                               FadeInDuration, FadeOutDuration, Level, 1);
        const bool charge = PbLRetourPCX != 0;
        trace(
            NoPipe, NoStream,
            QStringLiteral("TOOLPlayFile parameters: PipeHwnd: %1 |StreamHwnd: %2 |StartPos: %3 |EndPos: %4 "
                           "|Lvl: ")
                    .arg(pipe.Handle)
                    .arg(pipe.Streams[j])
                    .arg(StartPos)
                    .arg(EndPos) +
                TexteSimple(Level) + QStringLiteral(" dB"));
        if (charge) {
            vl::core::guard(id, [&] {
                const StructureInfoPlayer& info = PbInfoPlayer.at(j);
                trace(NoPipe, NoStream,
                      Code + QStringLiteral(" |Sound loaded: ") + FichierSon + QStringLiteral(" |") +
                          info.LibelleSon);
                trace(NoPipe, NoStream,
                      Code + QStringLiteral(" |Sound duration: ") + QString::number(info.Duree) +
                          QStringLiteral(" ms"));
            });
            pipe.SoundLoaded[j] = true;
            // A conversion of this file stops the stream first.
            pipe.FileName[j] = FichierSon;
            const int16_t type = PbBoardOut(Pipe2MonoChannel(NoPipe)).BoardType;
            if (type >= 30 && type <= 36) {
                trace(NoPipe, NoStream,
                      Code + QStringLiteral(" |Digital Level not changed |Due to LCM card"));
            } else {
                float niveau = Level;
                if (niveau > 18.0f) {
                    trace(NoPipe, NoStream,
                          QStringLiteral("Err: Digital Level out of range |Change from ") +
                              TexteSimple(niveau) + QStringLiteral(" to 18 dB"));
                    niveau = 18.0f;
                }
                PbLRetourPCX = pcxTools().TOOLStreamSetDigitalLevel(pipe.Handle, pipe.Streams[j], niveau);
                if (PbLRetourPCX != 0)
                    trace(NoPipe, NoStream,
                          Code + QStringLiteral(" |Digital level set to ") + TexteSimple(niveau) +
                              QStringLiteral(" dB"));
                else
                    rapport(NoPipe, NoStream, appelant, QStringLiteral("TOOLStreamSetDigitalLevel"), true);
            }
            pipe.Loaded[j] = true;
        } else {
            resultat = false;
            // The code decides what is told: the library forgets it once asked.
            const int16_t code = CodeErreurPCX();
            rapport(NoPipe, NoStream, SubAppelant + QStringLiteral(">") + appelant,
                    QStringLiteral("TOOLPlayFile"), code != -30203 && code != -30195);
            trace(NoPipe, NoStream, QStringLiteral("Err: File: ") + FichierSon, true);
            if (code == -30203)
                messageFichier(vl::core::File_Exist(FichierSon, appelant, true)
                                   ? QStringLiteral("Fichier son non valide:")
                                   : QStringLiteral("Fichier son non trouvé:"),
                               FichierSon);
            else if (code == -30195)
                messageFichier(QStringLiteral("Fichier son trop petit:"), FichierSon);
        }
        vl::core::guard(id, [&] { horlogeSortie(NoPipe, NoStream); });
    });
    return resultat;
}

bool PCXToolsOutPlaySound(int16_t NoPipe, int16_t NoStream)
{
    return vl::core::guard(
        kPCXTools("PCXToolsOutPlaySound"),
        [&] {
            PCXPipeOut& pipe = pipeOut(NoPipe, NoStream);
            const auto j = static_cast<size_t>(NoStream);
            PbLRetourPCX = pcxTools().TOOLStreamStart(pipe.Handle, 0, pipe.Streams[j]);
            if (PbLRetourPCX == 0) {
                rapport(NoPipe, NoStream, QStringLiteral("Lib_PCXTools:PCXToolsOutPlaySound"),
                        QStringLiteral("TOOLStreamStart |Out"), true);
                return false;
            }
            if (pipe.CheckStatusAfterStopSound[j]) {
                pipe.CheckStatusAfterStopSound[j] = false;
                trace(NoPipe, NoStream, QStringLiteral("CheckStatusAfterStopSound set to False"));
            }
            pipe.Playing[j] = true;
            return true;
        },
        false);
}

bool PCXToolsOutPause(int16_t NoPipe, int16_t NoStream, bool Pause)
{
    return vl::core::guard(
        kPCXTools("PCXToolsOutPause"),
        [&] {
            PCXPipeOut& pipe = pipeOut(NoPipe, NoStream);
            const auto j = static_cast<size_t>(NoStream);
            PbLRetourPCX = pcxTools().TOOLStreamPause(pipe.Handle, 0, pipe.Streams[j], Pause ? -1 : 0);
            if (PbLRetourPCX == 0) {
                rapport(NoPipe, NoStream, QStringLiteral("Lib_PCXTools:PCXToolsOutPause"),
                        Pause ? QStringLiteral("TOOLStreamPause |On")
                              : QStringLiteral("TOOLStreamPause |Off"),
                        true);
                return false;
            }
            // Marked while paused, cleared when it plays again.
            pipe.Paused[j] = Pause;
            return true;
        },
        false);
}

bool PCXToolsOutStopSound(int16_t NoPipe, int16_t NoStream, int32_t FadeOutDuration,
                          const QString& SubAppelant)
{
    const QString identite = SubAppelant + QStringLiteral(">Lib_PCXTools:PCXToolsOutStopSound");
    try {
        if (NoPipe < 0 || NoPipe >= kNbSorties || NoStream < 0 || NoStream >= kNbStreams)
            vl::raiseVbError(9);
        auto& pipe = PbPipeOut[static_cast<size_t>(NoPipe)];
        const auto j = static_cast<size_t>(NoStream);
        if (!pipe.Allocated) {
            vl::core::TraceLog(-1, NoPipe, NoStream,
                               QStringLiteral("Err: PCXToolsOutStopSound but Pipe Unavalaible"));
            return false;
        }
        if (pipe.Streams[j] == 0) {
            vl::core::TraceLog(-1, NoPipe, NoStream,
                               QStringLiteral("Err: PCXToolsOutStopSound but Stream_Handle null"));
            return false;
        }
        bool resultat = true;
        int32_t fondu = FadeOutDuration;
        if (FadeOutDuration >= 1) {
            int32_t reste = 0;
            int32_t ignore1 = 0;
            int32_t ignore2 = 0;
            QByteArray texte;
            PbLRetourPCX =
                pcxTools().TOOLStreamGetInfo(pipe.Handle, 0, pipe.Streams[j], ignore1, reste, texte, ignore2);
            if (PbLRetourPCX == 0) {
                int16_t r = 0;
                bool incident = true;
                GestionErreurPCXTools(NoPipe, NoStream, identite, QStringLiteral("TOOLStreamGetInfo"), true,
                                      r, incident);
                return false;
            }
            if (reste < FadeOutDuration + 96) {
                auto n = static_cast<int32_t>(std::nearbyint(reste * 0.8));
                if (reste - n < 48)
                    n = reste - 48;
                if (n < 0)
                    n = 0;
                vl::core::TraceLog(-1, NoPipe, NoStream,
                                   QStringLiteral("FadeDuration too long: %1 ms |Remain duration: %2 ms "
                                                  "|FadeOutDuration change to %3 ms")
                                       .arg(FadeOutDuration)
                                       .arg(reste)
                                       .arg(n));
                fondu = n;
            }
        }
        PbLRetourPCX = pcxTools().TOOLStreamStop(pipe.Handle, 0, pipe.Streams[j], fondu);
        if (PbLRetourPCX == 0) {
            int16_t r = 0;
            bool incident = true;
            GestionErreurPCXTools(NoPipe, NoStream, identite, QStringLiteral("TOOLStreamStop"), true, r,
                                  incident);
            resultat = false;
        }
        pipe.Loaded[j] = false;
        pipe.Playing[j] = false;
        pipe.Paused[j] = false;
        if (!vl::core::PbBFermetureEnCours)
            pipe.CheckStatusAfterStopSound[j] = true;
        pipe.SoundLoaded[j] = false;
        return resultat;
    } catch (const std::exception& e) {
        vl::core::trapError(e, QStringLiteral("Lib_PCXTools:PCXToolsOutStopSound"));
        return false;
    }
}

} // namespace vl::sound
