#include "sound/directx/Lib_DirectX.h"

#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/forms/Frm_Main.h"
#include "platform/audio/ControlCodes.h"
#include "platform/interaction/Interaction.h"

#include <array>
#include <utility>

namespace vl::sound {

namespace {

// One English text per code of the player, recorder and sound editor controls. The codes
// -90 to -97 and those below -154 have none.
constexpr std::array<std::pair<int32_t, const char*>, 146> kTextes{{
    {-1, "The call was made to an invalid player (probably the InitSoundSystem method was not called)"},
    {-2, "Not enough memory"},
    {-3, "The value of one of the parameters passed to the method was out of the available range of values"},
    {-4, "The requested operation is not available for this player"},
    {-5, "The sound card chosen as the output device is not a compatible sound card"},
    {-6, "Invalid sound file"},
    {-7, "The playlist is empty"},
    {-8, "The playlist item is not valid"},
    {-9, "The playlist could not be loaded"},
    {-10, "The playlist could not be saved"},
    {-11, "The fader is not enabled"},
    {-12, "The fader settings are not valid"},
    {-13, "The sound file could not be opened"},
    {-14, "The control has already been initialized"},
    {-15, "The sound file could not be read"},
    {-16, "The sound file is locked by another process"},
    {-17, "The sound format is not supported"},
    {-18, "The sound file is too large"},
    {-19, "The DirectX version is older than version 8"},
    {-20, "The last operation failed because no sound was loaded"},
    {-21, "The last operation failed because not available for the loaded file format"},
    {-22, "The sound card chosen as the output device doesn't have a valid driver"},
    {-23, "The sound file could not be loaded by the player"},
    {-24, "The sound could not be decoded"},
    {-25, "The Tempo change failed"},
    {-26, "The Playback rate change failed"},
    {-27, "The Pitch change failed"},
    {-28, "The CD drive is not valid"},
    {-29, "The CD drive is not ready"},
    {-30, "The CD track is not valid"},
    {-31, "The CD could not be read"},
    {-32, "The CD database could not be reached"},
    {-33, "A trigger with the given identification number already exists"},
    {-34, "The selected trigger doesn't exist"},
    {-35, "The CD database returned no match"},
    {-36, "The speaker configuration is not valid"},
    {-37, "The speaker could not be assigned"},
    {-38, "The equalizer is not enabled"},
    {-39, "The equalizer band is not valid"},
    {-40, "The equalizer settings could not be applied"},
    {-41, "The special effect is not available"},
    {-42, "The special effect settings are not valid"},
    {-43, "The special effect could not be applied"},
    {-44, "The special effect is already enabled"},
    {-45, "The special effect is not enabled"},
    {-46, "The reverb settings are not valid"},
    {-47, "The echo settings are not valid"},
    {-48, "The chorus settings are not valid"},
    {-49, "The component is still not initialized"},
    {-50, "The input device is not valid"},
    {-51, "The input channel is not valid"},
    {-52, "Invalid recorder"},
    {-53, "The input format is not valid"},
    {-54, "The recording could not be started"},
    {-55, "The recording could not be stopped"},
    {-56, "The recording could not be paused"},
    {-57, "The recording could not be resumed"},
    {-58, "The recording file could not be created"},
    {-59, "The recording file could not be written"},
    {-60, "The recording was interrupted"},
    {-61, "The start condition of the recording is not valid"},
    {-62, "The stop condition of the recording is not valid"},
    {-63, "The recording level could not be read"},
    {-64, "The recorder is busy"},
    {-65, "Sound waveform still not analyzed"},
    {-66, "The waveform analysis failed"},
    {-67, "The waveform range is not valid"},
    {-68, "The waveform could not be drawn"},
    {-69, "The ACM codec is not available"},
    {-70, "The ACM codec format is not valid"},
    {-71, "The ACM conversion failed"},
    {-72, "The sound exported in memory in Wav format is not available"},
    {-73, "The recorder didn't performed any previous recording session in memory"},
    {-74, "The sound in memory could not be exported"},
    {-75, "The export file could not be created"},
    {-76, "The export format is not supported"},
    {-77, "The export was cancelled"},
    {-78, "The FTP server could not be reached"},
    {-79, "The FTP login was refused"},
    {-80, "The FTP upload failed"},
    {-81, "The FTP upload was cancelled"},
    {-82, "Invalid export settings"},
    {-83, "Encoder application not available inside the system or, in alternative, parameters passed to the "
          "encoder were invalid."},
    {-84, "Encoder failed to start"},
    {-85, "The encoder stopped unexpectedly"},
    {-86, "The casting server could not be reached"},
    {-87, "The casting server refused the connection"},
    {-88, "The casting connection was lost"},
    {-89, "The casting settings are not valid"},
    {-98, "The feature is not available in this edition of the control"},
    {-99, "The licence of the control is not valid"},
    {-100, "An unknown error occurred"},
    {-101, "The file name is not valid"},
    {-102, "The file already exists"},
    {-103, "The file could not be deleted"},
    {-104, "The file could not be renamed"},
    {-105, "The folder is not valid"},
    {-106, "The disk is full"},
    {-107, "The file access was denied"},
    {-108, "The operation was cancelled"},
    {-109, "Invalid editor"},
    {-110, "The sound editor is busy"},
    {-111, "The sound editor doesn't contain any sound"},
    {-112, "The selection of the sound editor is not valid"},
    {-113, "The sound file was not found"},
    {-114, "Player is busy"},
    {-115, "The undo history is empty"},
    {-116, "The redo history is empty"},
    {-117, "The clipboard is empty"},
    {-118, "Incoherent recording session"},
    {-119, "The ASIO device is not valid"},
    {-120, "The ASIO driver could not be loaded"},
    {-121, "The ASIO channel is not valid"},
    {-122, "The ASIO device is busy"},
    {-123, "The VST effect could not be loaded"},
    {-124, "The VST effect is not valid"},
    {-125, "The VST effect settings are not valid"},
    {-126, "The VST effect editor could not be shown"},
    {-127, "The video mixer is not available"},
    {-128, "The video file could not be opened"},
    {-129, "The video window is not valid"},
    {-130, "The video format is not supported"},
    {-131, "The stream could not be opened"},
    {-132, "The stream was interrupted"},
    {-133, "The stream format is not supported"},
    {-134, "The buffer length is not valid"},
    {-135, "The output device is busy"},
    {-136, "The output device was removed"},
    {-137, "The input device is busy"},
    {-138, "The input device was removed"},
    {-139, "The mixer line is not valid"},
    {-140, "Cannot create DirectSound buffer"},
    {-141, "The DirectSound buffer was lost"},
    {-142, "The DirectSound device could not be opened"},
    {-143, "The sample rate is not valid"},
    {-144, "The number of channels is not valid"},
    {-145, "The number of bits per sample is not valid"},
    {-146, "The sound tags could not be read"},
    {-147, "The sound tags could not be written"},
    {-148, "Invalid BitRate"},
    {-149, "The MP3 encoder is not available"},
    {-150, "The WMA encoder is not available"},
    {-151, "The OGG encoder is not available"},
    {-152, "The AAC encoder is not available"},
    {-153, "The FLAC encoder is not available"},
    {-154, "The product edition does not allow this operation"},
}};

} // namespace

QString LibErreurDUVuriri(int32_t Code)
{
    for (const auto& [code, texte] : kTextes)
        if (code == Code)
            return QString::fromUtf8(texte);
    return QString::number(Code);
}

void AfficherErreurDUVuriri(const int32_t& Resultat, int16_t Indice, int16_t SousIndice,
                            const QString& Methode, const QString& SubAppelant, bool& Incident,
                            bool& Afficher)
{
    if (Resultat >= 0)
        return;
    const QString id = QStringLiteral("Lib_DirectX:AfficherErreurDUVuriri");
    const QString texte = LibErreurDUVuriri(Resultat);
    if (Resultat == vl::audio::code::NoSoundLoaded)
        Incident = false;
    if (Afficher)
        vl::core::guard(id, [&] {
            vl::interaction::current().msgBox(Methode + QStringLiteral(":\r\n\r\n") + texte,
                                              vl::interaction::vbCritical,
                                              vl::mainwindow::Frm_Main::instance().Caption());
        });
    vl::core::guard(id, [&] {
        vl::core::TraceLogEncadre(-1, Indice, SousIndice,
                                  QStringLiteral("Err: ") + texte + QStringLiteral(" |") + Methode +
                                      QStringLiteral(" |Sub: ") + SubAppelant,
                                  Incident ? QStringLiteral("+") : QStringLiteral("-"), Incident);
    });
}

void AfficherErreurDUVuriri(int32_t Resultat, int16_t Indice, int16_t SousIndice, const QString& Methode,
                            const QString& SubAppelant, bool Incident)
{
    bool afficher = false;
    AfficherErreurDUVuriri(Resultat, Indice, SousIndice, Methode, SubAppelant, Incident, afficher);
}

} // namespace vl::sound
