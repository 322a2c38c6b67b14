#include "platform/pcx/PcxTools.h"

#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"

namespace vl::pcx {

namespace {

// Which library the program talks to: the absent one unless another was put in place.
struct PcxState {
    PcxTools* installed = nullptr;
};
PcxState state;
const vl::reset::Registration kReset("pcx", vl::reset::Stage::Services, [] { vl::reset::renew(state); });

// A function of a library that is not installed cannot be bound.
[[noreturn]] void absent()
{
    vl::raiseVbError(vberr::FileNotFound, QStringLiteral("File not found: PcxTl_QZ.dll"));
}

} // namespace

// The module of a library that is not installed can be neither loaded nor freed.
int32_t PcxTools::LoadLibraryA(const QByteArray&)
{
    return 0;
}

bool PcxTools::FreeLibrary(int32_t)
{
    return false;
}

int16_t PcxTools::TOOLRegister(int32_t, const QByteArray&, int32_t, int32_t)
{
    absent();
}

int16_t PcxTools::TOOLUnregister()
{
    absent();
}

int16_t PcxTools::TOOLGetVersions(int16_t&, int16_t&, int16_t&, int16_t&, int16_t&, int16_t&)
{
    absent();
}

int16_t PcxTools::TOOLGetLastError(int16_t, int16_t)
{
    absent();
}

int16_t PcxTools::TOOLGetErrorString(int16_t, int16_t, QByteArray&, QByteArray&)
{
    absent();
}

int16_t PcxTools::TOOLHowManyInputs(int16_t&)
{
    absent();
}

int16_t PcxTools::TOOLHowManyOutputs(int16_t&)
{
    absent();
}

int16_t PcxTools::TOOLGetMonitor(int16_t, int16_t&, int16_t&)
{
    absent();
}

int32_t PcxTools::TOOLGetLevelFeatures(int16_t, int16_t, int16_t, float&, float&, float&, float&)
{
    absent();
}

int32_t PcxTools::TOOLGetInputInfosEx(int16_t, int32_t&)
{
    absent();
}

int32_t PcxTools::TOOLGetOutputInfosEx(int16_t, int32_t&)
{
    absent();
}

int32_t PcxTools::TOOLGetBoardInfosEx(int16_t, int16_t, int16_t, int16_t&, int16_t&, int16_t&, int16_t&,
                                      int16_t&, int16_t&, QByteArray&, int32_t&, int32_t&, int32_t&)
{
    absent();
}

int32_t PcxTools::TOOLGetInputInfoClockCapabilities(int16_t, int32_t, int32_t&)
{
    absent();
}

int32_t PcxTools::TOOLGetOutputInfoClockCapabilities(int16_t, int32_t, int32_t&)
{
    absent();
}

int32_t PcxTools::TOOLGetBoardFeaturesInfo(int16_t, int16_t, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&,
                                           int32_t&, int32_t&, int32_t&, int32_t&)
{
    absent();
}

int32_t PcxTools::TOOLGetBoardExternalClock(int16_t, int16_t, int32_t, int32_t&, int32_t&)
{
    absent();
}

int32_t PcxTools::TOOLGetDigitalInputExternalClock(int16_t, int32_t&, int32_t&)
{
    absent();
}

int16_t PcxTools::TOOLAllocatePipeEx(int16_t, int16_t&, int16_t, int16_t, int32_t, int32_t, int32_t, int32_t,
                                     int32_t, int32_t&)
{
    absent();
}

int16_t PcxTools::TOOLReleasePipe(int32_t, int32_t)
{
    absent();
}

int16_t PcxTools::TOOLPipeStart(int32_t, int32_t)
{
    absent();
}

int16_t PcxTools::TOOLPipeStop(int32_t, int32_t)
{
    absent();
}

int16_t PcxTools::TOOLPipeSetClockEx(int32_t, int32_t, int32_t, int32_t, int16_t)
{
    absent();
}

int16_t PcxTools::TOOLPipeGetClock(int32_t, int32_t, int16_t&, int32_t&, int32_t&)
{
    absent();
}

int16_t PcxTools::TOOLPipeDefineDigitalOutput(int32_t, int16_t)
{
    absent();
}

int16_t PcxTools::TOOLPipeDefineDigitalInput(int32_t, int16_t)
{
    absent();
}

int16_t PcxTools::TOOLPipeSetLevel(int32_t, int16_t, int16_t, float, float)
{
    absent();
}

int16_t PcxTools::TOOLPipeGetLevel(int32_t, int16_t, int16_t, float&, float&)
{
    absent();
}

int16_t PcxTools::TOOLPipeSetMonitoringMute(int32_t, int16_t)
{
    absent();
}

int16_t PcxTools::TOOLPipeGetVuMeter(int32_t, int16_t, float&, float&, float&, float&)
{
    absent();
}

int16_t PcxTools::TOOLPlayFile(int32_t, int32_t, const QByteArray&, int16_t, int16_t, int16_t, int16_t,
                               int16_t, int32_t, int32_t, int32_t, int16_t, int32_t, int32_t, float, int16_t)
{
    absent();
}

int16_t PcxTools::TOOLStreamSetDigitalLevel(int32_t, int32_t, float)
{
    absent();
}

int16_t PcxTools::TOOLStreamStart(int32_t, int32_t, int32_t)
{
    absent();
}

int16_t PcxTools::TOOLStreamPause(int32_t, int32_t, int32_t, int32_t)
{
    absent();
}

int16_t PcxTools::TOOLStreamStop(int32_t, int32_t, int32_t, int32_t)
{
    absent();
}

int16_t PcxTools::TOOLStreamGetInfo(int32_t, int32_t, int32_t, int32_t&, int32_t&, QByteArray&, int32_t&)
{
    absent();
}

int16_t PcxTools::TOOLStreamGetStatus(int32_t, int16_t, int32_t, int16_t&)
{
    absent();
}

int16_t PcxTools::TOOLStreamSetRecordFormatEx(int32_t, int32_t, int16_t, int16_t, int16_t, int16_t, int16_t,
                                              int16_t, int16_t, int32_t, int32_t, int32_t)
{
    absent();
}

int16_t PcxTools::TOOLRecordFile(int32_t, int32_t, const QByteArray&, int16_t, int16_t, int32_t, int32_t)
{
    absent();
}

int16_t PcxTools::TOOLRecordFileOnThreshold(int32_t, int32_t, const QByteArray&, int16_t, int16_t, int32_t,
                                            int32_t, int32_t, float, int32_t, int32_t, float, int32_t)
{
    absent();
}

int16_t PcxTools::TOOLFileInfo(const QByteArray&, int16_t, std::array<int32_t, 8>&, int32_t&, int32_t&)
{
    absent();
}

PcxTools& current()
{
    static PcxTools absentLibrary;
    return state.installed != nullptr ? *state.installed : absentLibrary;
}

void install(PcxTools* library)
{
    state.installed = library;
}

} // namespace vl::pcx
