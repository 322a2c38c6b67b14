#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// WAV files as the system reads and writes them: the RIFF chunks are walked, the format and
// the PCM samples (8 or 16 bits) taken, and new files are always written with the plain
// 44-byte header. Samples are copied byte for byte, never converted. The same walk feeds the
// energy of a WAV sound, one byte per 24 ms, written to its ".gpx" file.
namespace vl::sound {

struct RecordWaveEntete {
    QByteArray Id;        // "RIFF"
    uint32_t Taille = 0;  // read, not checked
    QByteArray TypeForme; // "WAVE"
};

struct RecordWaveBloc {
    QByteArray Id;
    uint32_t Taille = 0; // unsigned: a size of 2^31 or more is a size, never a step backwards
};

struct RecordWaveFormat {
    uint16_t CodeFormat = 0; // read, not checked
    int16_t Canaux = 0;
    int32_t Frequence = 0;
    int32_t OctetsParSeconde = 0;
    int16_t AlignementBloc = 0;
    int16_t BitsParEchantillon = 0;
};

// What the last operation of the module read; each operation overwrites it. The sample
// tables hold the file's bytes: channel varying fastest, then frame.
struct LibWaveState {
    RecordWaveEntete WaveEntete;
    RecordWaveBloc WaveBloc;
    RecordWaveFormat WaveFormat;
    std::vector<uint8_t> TabEchantillons08;
    std::vector<int16_t> TabEchantillons16;
};
extern LibWaveState libWaveState;

inline RecordWaveEntete& WaveEntete = libWaveState.WaveEntete;
inline RecordWaveBloc& WaveBloc = libWaveState.WaveBloc;
inline RecordWaveFormat& WaveFormat = libWaveState.WaveFormat;
inline std::vector<uint8_t>& TabEchantillons08 = libWaveState.TabEchantillons08;
inline std::vector<int16_t>& TabEchantillons16 = libWaveState.TabEchantillons16;

// The number that bytes First to Last form, least significant first. Last below 1 becomes
// the array's upper bound (and is stored back); 0 when First > Last or First < 0. Without
// NonSigne the most significant byte is signed; a single byte is always unsigned.
double Bytes2NumEx(const std::vector<uint8_t>& Octets, int32_t& Premier, int32_t& Dernier, bool& NonSigne);

// The sample rate a WAV file's format chunk gives; 0 for a missing file or one that is not
// a WAV file. Reads the header only and shows nothing.
int32_t WaveFileFrequence(const QString& Fichier);

// The frames of 24 ms at a sample rate (1058 for a rate the table does not know).
int16_t GetWaveSamplesToS48Samples(int32_t Frequence);

// Writes Cible: Source without the ranges (ms) of Debuts/Longueurs, up to the first range of
// length 0. Only a valid result is written: a refused source or a sample width other than 8
// or 16 bits leaves Cible as it was, and the answer is false.
bool WaveFileCut(const QString& Source, const QString& Cible, const std::vector<int32_t>& Debuts,
                 const std::vector<int32_t>& Longueurs);

// Writes Resultat: Cible with PartLongueur ms of Partie, from PartDebut ms, inserted at
// Position ms (1 at least). False, and nothing written, when a file is refused; false with a
// header alone when the two sample widths differ.
bool WaveFileInsert(const QString& Cible, const QString& Partie, const QString& Resultat, int32_t Position,
                    int32_t PartDebut, int32_t PartLongueur);

// Writes Cible from the ranges of Source, up to the first range of length 0. False, and
// nothing written, for a refused source or a sample width other than 8 or 16 bits.
bool WaveFileCreate(const QString& Source, const QString& Cible, const std::vector<int32_t>& Debuts,
                    const std::vector<int32_t>& Longueurs);

// Builds the energy file of a WAV sound, storing Duree (ms) in it. A missing or empty sound,
// a refused file or a width other than 8 or 16 bits writes nothing.
void WaveFileCreateGPX(const QString& FichierSon, int32_t Duree);

// The energy of the samples of a table, one value per 24 ms block, measured on channel 1,
// then written by CreateGPX.
void GetWave16Value(const std::vector<int16_t>& Echantillons, uint8_t Bits, int32_t Frequence,
                    const QString& FichierSon, int32_t Duree);
void GetWave08Value(const std::vector<uint8_t>& Echantillons, uint8_t Bits, int32_t Frequence,
                    const QString& FichierSon, int32_t Duree);

// Writes the energy file of a sound from its values 1 to NbValeurs (index 0 unused).
void CreateGPX(const QString& FichierSon, int32_t Duree, int32_t NbValeurs,
               const std::vector<uint8_t>& Valeurs);

} // namespace vl::sound
