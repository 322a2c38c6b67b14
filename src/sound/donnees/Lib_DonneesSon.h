#pragma once
#include <QString>
#include <cstdint>

// A song's sound data (file 26) and the loading of a sound into a DirectX player.
namespace vl::sound {

// Reads the sound-data record of a song and gives the full path of its sound file and its
// duration in ms. False when the song has no sound-data record.
bool ChargerDonneesSonMorceau(int16_t NoBase, int32_t NoStation, const QString& SongId, QString& FichierSon,
                              int32_t& DureeMs, bool Option, const QString& SubAppelant);

} // namespace vl::sound
