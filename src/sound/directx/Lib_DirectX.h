#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

// The recording input of the sound card as the settings and the background services
// see it: its capture devices and the recording formats they offer.
namespace vl::sound {

// The values of a new run, as start-up finds them.
struct LibDirectXState {
    // The recording formats of the input are known.
    bool PbBFormatsEntreeOK = false;
    // What the last listing found: one line per capture device, and the formats offered.
    QStringList PbSPeripheriquesEntree;
    QStringList PbSFormatsEntree;
};
extern LibDirectXState libDirectXState;

inline bool& PbBFormatsEntreeOK = libDirectXState.PbBFormatsEntreeOK;
inline QStringList& PbSPeripheriquesEntree = libDirectXState.PbSPeripheriquesEntree;
inline QStringList& PbSFormatsEntree = libDirectXState.PbSFormatsEntree;

// Lists the capture devices of the host's sound cards and their recording formats.
// PbBFormatsEntreeOK becomes True when at least one device was listed, False when none
// could be. Only input 0 exists.
void DirectXUpdateInputFormats(int16_t NoEntree);

// Where the devices are read from: the kernel's sound device table by default.
QString& sourcePeripheriquesEntree();

// The duration in ms of a sound file (a logical path), 0 when it cannot be measured. The
// same file asked again within 1000 ms is answered from the last measure. Until the
// players measure sounds, the file is read: a wave file by its format and data chunks,
// an MPEG audio file by the bit rate of its first frame and its size. Valeur and Option
// are passed through for the players' own measure and not used here.
int32_t VerificationDureeSon(const QString& FichierSon, int32_t& Valeur, int16_t Option);

void resetLibDirectX();

} // namespace vl::sound
