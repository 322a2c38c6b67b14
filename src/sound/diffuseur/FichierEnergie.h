#pragma once
#include <QString>
#include <cstdint>
#include <vector>

// The energy file beside every sound (".gpx"): records of 4096 bytes, each with the duration
// the file was built for, the number of values of the whole sound and of the record (10
// digits each), then up to 4000 values, one byte per 24 ms of sound. No view ever decodes
// audio: they all draw from these bytes.
namespace vl::sound {

inline constexpr int kOctetsRecordEnergie = 4096;
inline constexpr int kValeursParRecordEnergie = 4000;
inline constexpr int kMsParValeurEnergieFichier = 24;

// The energy file of a sound: its folder and name with ".gpx" in place of its extension.
QString NomFichierEnergie(const QString& FichierSon);

// The index of the value that covers a time in ms (the first value covers 0 to 23 ms).
int32_t IndiceEnergie(int32_t TempsMs);

// Writes Valeurs[1..NbValeurs] from the first record on, without emptying the file first:
// records of an earlier, longer build stay behind and readers ignore them. No value writes
// no record (the file is still created). Throws the system's error on a file failure.
void EcrireFichierEnergie(const QString& Fichier, int32_t Duree, int32_t NbValeurs,
                          const std::vector<uint8_t>& Valeurs);

// The duration record 1 was built for; a missing or empty file reads as 0.
int32_t DureeFichierEnergie(const QString& Fichier);

// Reads the values of the file into Valeurs (indexes 0 to NbValeurs, index 0 unused and 0;
// a value stored as 0 comes back as 1). Throws the system's error on a file failure.
void LireFichierEnergie(const QString& Fichier, int32_t& NbValeurs, std::vector<uint8_t>& Valeurs);

} // namespace vl::sound
