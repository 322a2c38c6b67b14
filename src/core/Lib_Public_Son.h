#pragma once
#include <QString>
#include <array>

// The extension of a new sound and the level's scale on the energy view.
namespace vl::core {

// ".s48" or ".wav": from the sound type checked in the main window's sound-type menu,
// for the natures that follow it (music, jingles, liners, features, news, shows,
// announcements, columns, speech); ".s48" for every other sound.
QString DefaultExtension(const QString& SongId);
// The same with the four items' checked states given.
QString DefaultExtensionDepuis(const QString& SongId, const std::array<bool, 4>& TypeSonCoche);
// The vertical scale of the energy curve for a level in dB; 0.01 at about -30.3 dB and below.
float EnergieCoefCorrectionLevel(float Level);

} // namespace vl::core
