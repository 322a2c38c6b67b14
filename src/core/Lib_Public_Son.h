#pragma once
#include <QString>
#include <array>

// The extension of a new sound, the level's scale on the energy view, and the release of the
// sound devices when the program ends.
namespace vl::core {

// ".s48" or ".wav": from the sound type checked in the main window's sound-type menu,
// for the natures that follow it (music, jingles, liners, features, news, shows,
// announcements, columns, speech); ".s48" for every other sound.
QString DefaultExtension(const QString& SongId);
// The same with the four items' checked states given.
QString DefaultExtensionDepuis(const QString& SongId, const std::array<bool, 4>& TypeSonCoche);
// The vertical scale of the energy curve for a level in dB; 0.01 at about -30.3 dB and below.
float EnergieCoefCorrectionLevel(float Level);
// At the main window's unload: stops every player and stream of the five outputs and of the
// editor's output, restarts the DirectX player controls' sound system so that they let go of
// their devices, stops and releases the sound-card pipes, unregisters the program from the
// sound-card driver and frees its library. A failed step is reported and the release goes on.
void CloseSoundRessource();

} // namespace vl::core
