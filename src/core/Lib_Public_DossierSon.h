#pragma once
#include <QString>
#include <cstdint>

// Which folder a sound lives in: its nature (sound type), its series digit and the
// base's sound folder table.
namespace vl::core {

// The sound type of a three-character nature prefix (0 for music and anything unknown).
int16_t SerieDeRepertoire(const QString& Prefixe);
// The series digit to use for a sound: kept when the table has a folder for it, else
// chosen from the sound's number.
QString CheckDrive(int16_t NoBase, int16_t Type, const QString& Digit, const QString& SoundId);
// The folder of a base, sound type and series, made on its first use in the run.
QString DetermineDossierSon(int16_t NoBase, int16_t Type, int16_t Serie);

// Forgets the folders already checked (a new run, for tests).
void resetDossiersSon();

} // namespace vl::core
