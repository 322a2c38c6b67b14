#pragma once
#include "platform/error/VbError.h"
#include "sound/pcx/PCX_VL.h"

#include <QString>
#include <array>
#include <cstdint>

// What the installed PCX boards offer, asked once per run right after the program has
// registered with the tools library, kept in per-channel tables and written to the trace
// as a readable report; and the words for the library's board, bus, format, effect and
// kind codes.
namespace vl::sound {

struct PCXBoardInfo {
    int16_t BoardType = 0; // named by LibCarte; 91, 93 and 95 are the boards clocked over IP
    int16_t BusType = 0;   // named by LibBus
    int16_t InputFirst = 0;
    int16_t InputNb = 0;
    int16_t OutputFirst = 0;
    int16_t OutputNb = 0;
};

struct PCXLevelFeatures {
    float MaxLevel = 0.0f;
    float OffsetGain = 0.0f;
    float VariableGain = 0.0f;
    float VariableGainStep = 0.0f;
};

struct PCXClockCapabilities {
    bool IP = false;
    bool Internal = false;
    bool Digital = false;
    bool DigitalSynchro = false;
    bool WordClock = false;
};

struct PCXBoardFeatures {
    int32_t CardPlayFormat = 0; // format masks, named by LibPlayRecordFormat
    int32_t HostPlayFormat = 0;
    int32_t CardRecFormat = 0;
    int32_t HostRecFormat = 0;
    int32_t PlayEffect = 0;   // LibPlayEffect
    int32_t RecordEffect = 0; // LibRecordEffect
    int32_t DSPFeature = 0;   // LibDSP
};

struct PCXExternalClock {
    bool Present = false;
    int32_t Frequency = 0; // Hz
};

// A table with one entry per mono channel 1 to 10. Only the first channel of each pipe
// (1, 3, 5, 7, 9) is filled; a channel outside 1 to 10 is error 9, never another entry.
template <typename T> struct ParCanalMono {
    std::array<T, kNbCanauxMono> Entrees{};
    T& operator()(int16_t Canal) { return Entrees.at(index(Canal)); }
    const T& operator()(int16_t Canal) const { return Entrees.at(index(Canal)); }

private:
    static size_t index(int16_t Canal)
    {
        if (Canal < 1 || Canal > kNbCanauxMono)
            vl::raiseVbError(9);
        return static_cast<size_t>(Canal - 1);
    }
};

// The values of a new run: no channel, every table at zero.
struct PCXMaterielState {
    int16_t PbINbMonoIn = 0;
    int16_t PbINbMonoOut = 0;
    ParCanalMono<int16_t> PbIMonitorIn;
    ParCanalMono<PCXLevelFeatures> PbLevelIn;
    ParCanalMono<PCXLevelFeatures> PbLevelOut;
    ParCanalMono<int32_t> PbLInputInfo;
    ParCanalMono<int32_t> PbLOutputInfo;
    ParCanalMono<PCXBoardInfo> PbBoardIn;
    ParCanalMono<PCXBoardInfo> PbBoardOut;
    ParCanalMono<PCXClockCapabilities> PbClockIn;
    ParCanalMono<PCXClockCapabilities> PbClockOut;
    ParCanalMono<PCXBoardFeatures> PbFeatureIn;
    ParCanalMono<PCXBoardFeatures> PbFeatureOut;
    ParCanalMono<PCXExternalClock> PbExtClockIn;
    ParCanalMono<PCXExternalClock> PbExtClockOut;
    ParCanalMono<PCXExternalClock> PbDigitInClck;
};
extern PCXMaterielState pcxMaterielState;

inline int16_t& PbINbMonoIn = pcxMaterielState.PbINbMonoIn;
inline int16_t& PbINbMonoOut = pcxMaterielState.PbINbMonoOut;
inline auto& PbIMonitorIn = pcxMaterielState.PbIMonitorIn;
inline auto& PbLevelIn = pcxMaterielState.PbLevelIn;
inline auto& PbLevelOut = pcxMaterielState.PbLevelOut;
inline auto& PbLInputInfo = pcxMaterielState.PbLInputInfo;
inline auto& PbLOutputInfo = pcxMaterielState.PbLOutputInfo;
inline auto& PbBoardIn = pcxMaterielState.PbBoardIn;
inline auto& PbBoardOut = pcxMaterielState.PbBoardOut;
inline auto& PbClockIn = pcxMaterielState.PbClockIn;
inline auto& PbClockOut = pcxMaterielState.PbClockOut;
inline auto& PbFeatureIn = pcxMaterielState.PbFeatureIn;
inline auto& PbFeatureOut = pcxMaterielState.PbFeatureOut;
inline auto& PbExtClockIn = pcxMaterielState.PbExtClockIn;
inline auto& PbExtClockOut = pcxMaterielState.PbExtClockOut;
inline auto& PbDigitInClck = pcxMaterielState.PbDigitInClck;

// Asks the library, pipe by pipe, what the boards offer and writes it to the trace. Run by
// InitTools once the versions are known (the board features need tools 5.9 or later).
void PCXHardwareConfig();

// Board model and bus names; "# <code>" and "Unknow" for codes not known.
QString LibCarte(int16_t Code);
QString LibBus(int16_t Code);
// The words of the bits set in a mask, highest first, each " <word>/", trimmed at both
// ends; bits the table does not name give nothing, a zero or negative mask an empty text.
QString LibPlayRecordFormat(int32_t Masque);
QString LibPlayEffect(int32_t Masque);
QString LibRecordEffect(int32_t Masque);
QString LibDSP(int32_t Masque);
QString LibInputInfo(int32_t Masque);
QString LibOutputInfo(int32_t Masque);

// A single-precision value as the report writes it: at most seven significant digits,
// no trailing zeros (5.9, 18, -0.5).
QString TexteSimple(float Valeur);

} // namespace vl::sound
