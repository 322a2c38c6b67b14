#pragma once
#include <QString>
#include <cstdint>

// The sound-card tools library of the PCX boards, bound at run time. Each function answers
// 0 when it failed; the library then keeps the code of the error until it is asked for it.
namespace vl::sound {

class PcxToolsLibrary {
public:
    virtual ~PcxToolsLibrary() = default;
    virtual int16_t TOOLPipeStop(int32_t MasquePipeOut, int32_t MasquePipeIn) = 0;
    virtual int16_t TOOLReleasePipe(int32_t MasquePipeOut, int32_t MasquePipeIn) = 0;
    virtual int16_t TOOLUnregister() = 0;
    virtual int16_t TOOLStreamStop(int32_t HandlePipe, int32_t MasqueStream, int32_t FadeMs) = 0;
    // The milliseconds that remain to be played on a stream.
    virtual int16_t TOOLStreamGetInfo(int32_t HandlePipe, int32_t MasqueStream, int32_t& ResteMs) = 0;
    // The state of a stream of an output (Sens 0) or input (Sens 1) pipe into Statut.
    virtual int16_t TOOLStreamGetStatus(int32_t HandlePipe, int16_t Sens, int32_t MasqueStream,
                                        int16_t& Statut);
    virtual int16_t TOOLGetLastError(int16_t A, int16_t B) = 0;
    // The text of an error code, at most Longueur characters.
    virtual QString TOOLGetErrorString(int16_t Code, int16_t Longueur) = 0;
    // Frees the module that the program loaded.
    virtual bool FreeLibrary(int32_t Handle) = 0;
};

// The library of this machine. Without a PCX board its file is not installed: every call
// raises error 53 (file not found: "PcxTl_QZ.dll"), as a function bound to a missing library
// does, and nothing can be freed.
PcxToolsLibrary& pcxTools();
// Puts Bibliotheque in place of the machine's library until it is called with nullptr.
void setPcxTools(PcxToolsLibrary* Bibliotheque);

} // namespace vl::sound
