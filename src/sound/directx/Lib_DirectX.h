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

void resetLibDirectX();

} // namespace vl::sound
