#include "platform/pcx/FakePcxTools.h"

#include "platform/clock/Clock.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp1252.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace vl::pcx {

namespace {

constexpr int32_t kModule = 0x10000000;
constexpr int16_t kNoClock = 4;
constexpr int32_t kInternalClock = 9;
constexpr int16_t kZeroStreams = -27386;
// A house sound: 768-byte frames of 24 ms, 32 bytes a millisecond.
constexpr int32_t kFrameBytes = 768;
constexpr int32_t kFrameMs = 24;

QString n(int64_t v)
{
    return QString::number(v);
}

QString f(float v)
{
    return QString::number(double(v));
}

QString t(const QByteArray& text)
{
    return u'"' + vl::text::fromCp1252(text) + u'"';
}

uint64_t now()
{
    return vl::clock::current().tickMs();
}

bool external(int32_t clock)
{
    return clock == 0 || clock == 5 || clock == 6 || clock == 7 || clock == 10;
}

// The host file of a name the program gives the library.
QString hostOf(const QByteArray& file)
{
    const QString name = vl::text::fromCp1252(file);
    if (name.startsWith(u'/'))
        return name;
    return vl::paths::tryToHost(name).value_or(QString());
}

} // namespace

void FakePcxTools::failOn(const QString& call, int occurrence, int16_t code)
{
    failures_[call][std::max(0, occurrence)] = code;
}

void FakePcxTools::setErrorText(int16_t code, const QByteArray& text)
{
    errorTexts_[code] = text;
}

void FakePcxTools::setFileInfo(const QByteArray& file, int32_t sampleRate, int32_t durationMs)
{
    fileInfos_[file] = {sampleRate, durationMs};
}

void FakePcxTools::setVu(bool input, int16_t channel, FakeVu values)
{
    vu_[{input, channel}] = values;
}

void FakePcxTools::forceStatus(int32_t handle, int32_t mask, int16_t state)
{
    if (Stream* s = stream(handle, mask))
        s->forced = state;
}

void FakePcxTools::setRecordSource(const QString& hostFixture)
{
    recordSource_ = hostFixture;
}

void FakePcxTools::reachStartLevel(int32_t handle, int32_t mask)
{
    Stream* s = stream(handle, mask);
    if (s && s->state == status::Waiting) {
        s->state = status::Running;
        s->since = now();
        s->ran = true;
    }
}

int FakePcxTools::calls(const QString& call) const
{
    const auto it = counts_.find(call);
    return it == counts_.end() ? 0 : it->second;
}

std::vector<int32_t> FakePcxTools::pipes() const
{
    return order_;
}

std::array<float, 4> FakePcxTools::levels(int32_t handle) const
{
    const Pipe* p = pipe(handle);
    return p ? p->levels : std::array<float, 4>{};
}

bool FakePcxTools::monitoringMuted(int32_t handle) const
{
    const Pipe* p = pipe(handle);
    return p && p->muted;
}

int32_t FakePcxTools::clock(int32_t handle) const
{
    const Pipe* p = pipe(handle);
    return p ? p->clock : 0;
}

int32_t FakePcxTools::position(int32_t handle, int32_t mask) const
{
    const Pipe* p = pipe(handle);
    if (!p)
        return 0;
    const auto it = p->streams.find(mask);
    return it == p->streams.end() ? 0 : positionOf(it->second);
}

// --- Bookkeeping.

int16_t FakePcxTools::enter(const char* call, const QStringList& arguments)
{
    const QString name = QString::fromLatin1(call);
    journal << name + u'(' + arguments.join(u',') + u')';
    const int occurrence = ++counts_[name];
    const auto it = failures_.find(name);
    if (it == failures_.end())
        return 0;
    if (const auto at = it->second.find(occurrence); at != it->second.end())
        return at->second;
    // A failure at every call.
    if (const auto every = it->second.find(0); every != it->second.end())
        return every->second;
    return 0;
}

int16_t FakePcxTools::fail(int16_t code)
{
    pending_ = code;
    return 0;
}

const FakeBoard* FakePcxTools::board(bool input, int16_t channel, int16_t* first) const
{
    int16_t from = 1;
    for (const FakeBoard& b : boards) {
        const int16_t count = input ? b.inputs : b.outputs;
        if (channel >= from && channel < from + count) {
            if (first)
                *first = from;
            return &b;
        }
        from = int16_t(from + count);
    }
    return nullptr;
}

int16_t FakePcxTools::channelCount(bool input) const
{
    int count = 0;
    for (const FakeBoard& b : boards)
        count += input ? b.inputs : b.outputs;
    return int16_t(count);
}

FakePcxTools::Pipe* FakePcxTools::pipe(int32_t handle)
{
    const auto it = pipes_.find(handle);
    return it == pipes_.end() ? nullptr : &it->second;
}

const FakePcxTools::Pipe* FakePcxTools::pipe(int32_t handle) const
{
    const auto it = pipes_.find(handle);
    return it == pipes_.end() ? nullptr : &it->second;
}

FakePcxTools::Pipe* FakePcxTools::either(int32_t outputPipe, int32_t inputPipe)
{
    return pipe(outputPipe != 0 ? outputPipe : inputPipe);
}

// A stream of a pipe by its mask: a single bit among the pipe's streams.
FakePcxTools::Stream* FakePcxTools::stream(int32_t handle, int32_t mask)
{
    Pipe* p = pipe(handle);
    if (!p || mask <= 0 || std::popcount(uint32_t(mask)) != 1 ||
        std::countr_zero(uint32_t(mask)) >= p->maxStreams)
        return nullptr;
    return &p->streams[mask];
}

int32_t FakePcxTools::positionOf(const Stream& s) const
{
    if (s.state != status::Running || s.recording)
        return s.base;
    uint64_t until = now();
    if (s.fadeEnd != 0)
        until = std::min(until, s.fadeEnd);
    const int64_t at = int64_t(s.base) + int64_t(until >= s.since ? until - s.since : 0);
    return int32_t(std::min<int64_t>(at, s.end));
}

int16_t FakePcxTools::stateOf(const Stream& s) const
{
    if (s.forced >= 0)
        return s.forced;
    if (s.state == status::Running && !s.recording) {
        if (s.fadeEnd != 0 && now() >= s.fadeEnd)
            return status::Ended;
        if (positionOf(s) >= s.end)
            return status::Ended;
    }
    return s.state;
}

void FakePcxTools::stopStream(Pipe&, Stream& s)
{
    if (s.state == status::Idle)
        return;
    s.base = positionOf(s);
    if (s.recording && s.ran)
        writeRecording(s);
    s.ran = false;
    s.fadeEnd = 0;
    s.state = status::Ended;
}

// The recording takes the fixture's bytes; positions cut the old file on frame limits.
void FakePcxTools::writeRecording(const Stream& s) const
{
    if (recordSource_.isEmpty())
        return;
    QFile source(recordSource_);
    if (!source.open(QIODevice::ReadOnly))
        return;
    const QByteArray take = source.readAll();
    const QString host = hostOf(s.file);
    QByteArray old;
    if (QFile in(host); in.open(QIODevice::ReadOnly))
        old = in.readAll();
    const auto byteOf = [&](int32_t ms) {
        return std::min<qsizetype>(old.size(), qsizetype(ms / kFrameMs) * kFrameBytes);
    };
    QByteArray result;
    switch (s.mode) {
    case 2: // append
        result = old + take;
        break;
    case 3: // replace between two points
        result = old.left(byteOf(s.start)) + take + (s.end > 0 ? old.mid(byteOf(s.end)) : QByteArray());
        break;
    case 4: // from a point, the rest dropped
        result = old.left(byteOf(s.start)) + take;
        break;
    default: // a new file, or the old one erased
        result = take;
        break;
    }
    QFile out(host);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(result);
}

bool FakePcxTools::fileInfo(const QByteArray& file, int32_t& rate, int32_t& durationMs, bool& tooSmall) const
{
    tooSmall = false;
    if (const auto it = fileInfos_.find(file); it != fileInfos_.end()) {
        rate = it->second.first;
        durationMs = it->second.second;
        tooSmall = durationMs <= 0;
        return true;
    }
    const QFileInfo info(hostOf(file));
    const QString suffix = info.suffix().toLower();
    if (!info.isFile() ||
        (suffix != QLatin1String("s48") && suffix != QLatin1String("mp2") && suffix != QLatin1String("aud")))
        return false;
    rate = 48000;
    durationMs = int32_t(std::nearbyint(double(info.size()) / 32.0));
    tooSmall = info.size() < kFrameBytes;
    return true;
}

// --- The library's calls.

int32_t FakePcxTools::LoadLibraryA(const QByteArray& path)
{
    // A scripted failure stands for a file that is there but is no library of this machine.
    if (enter("LoadLibraryA", {t(path)}) != 0)
        return 0;
    return kModule;
}

bool FakePcxTools::FreeLibrary(int32_t module)
{
    enter("FreeLibrary", {n(module)});
    return module == kModule;
}

int16_t FakePcxTools::TOOLRegister(int32_t window, const QByteArray& application, int32_t reserved1,
                                   int32_t reserved2)
{
    if (const int16_t code = enter("TOOLRegister", {n(window), t(application), n(reserved1), n(reserved2)}))
        return fail(code);
    registered_ = true;
    return 1;
}

int16_t FakePcxTools::TOOLUnregister()
{
    if (const int16_t code = enter("TOOLUnregister", {}))
        return fail(code);
    registered_ = false;
    return 1;
}

int16_t FakePcxTools::TOOLGetVersions(int16_t& dMajor, int16_t& dMinor, int16_t& dRelease, int16_t& tMajor,
                                      int16_t& tMinor, int16_t& tRelease)
{
    if (const int16_t code = enter("TOOLGetVersions", {}))
        return fail(code);
    dMajor = versions.driverMajor;
    dMinor = versions.driverMinor;
    dRelease = versions.driverRelease;
    tMajor = versions.toolsMajor;
    tMinor = versions.toolsMinor;
    tRelease = versions.toolsRelease;
    return 1;
}

int16_t FakePcxTools::TOOLGetLastError(int16_t a, int16_t b)
{
    enter("TOOLGetLastError", {n(a), n(b)});
    return std::exchange(pending_, int16_t{0});
}

int16_t FakePcxTools::TOOLGetErrorString(int16_t code, int16_t length, QByteArray& text, QByteArray& detail)
{
    enter("TOOLGetErrorString", {n(code), n(length)});
    const auto it = errorTexts_.find(code);
    const QByteArray message = it != errorTexts_.end() ? it->second : "Error " + QByteArray::number(code);
    const qsizetype size = std::max<qsizetype>(length, 0);
    for (QByteArray* buffer : {&text, &detail})
        if (buffer->size() < size)
            buffer->resize(size, '\0');
    // The text and its closing NUL, as far as the buffer holds them.
    const qsizetype written = std::min(message.size(), size);
    text.replace(0, written, message.left(written));
    if (written < size)
        text[written] = '\0';
    if (size > 0)
        detail[0] = '\0';
    return 1;
}

int16_t FakePcxTools::TOOLHowManyInputs(int16_t& count)
{
    if (const int16_t code = enter("TOOLHowManyInputs", {}))
        return fail(code);
    count = channelCount(true);
    return 1;
}

int16_t FakePcxTools::TOOLHowManyOutputs(int16_t& count)
{
    if (const int16_t code = enter("TOOLHowManyOutputs", {}))
        return fail(code);
    count = channelCount(false);
    return 1;
}

int16_t FakePcxTools::TOOLGetMonitor(int16_t channel, int16_t& monitor, int16_t& second)
{
    if (const int16_t code = enter("TOOLGetMonitor", {n(channel)}))
        return fail(code);
    const FakeBoard* b = board(true, channel);
    if (!b)
        return fail(fakecode::NoChannel);
    monitor = b->monitor;
    second = 0;
    return 1;
}

int32_t FakePcxTools::TOOLGetLevelFeatures(int16_t channel, int16_t input, int16_t reserved, float& maxLevel,
                                           float& offsetGain, float& variableGain, float& variableGainStep)
{
    if (const int16_t code = enter("TOOLGetLevelFeatures", {n(channel), n(input), n(reserved)}))
        return fail(code);
    const FakeBoard* b = board(input != 0, channel);
    if (!b)
        return fail(fakecode::NoChannel);
    const FakeLevels& l = input != 0 ? b->inputLevels : b->outputLevels;
    maxLevel = l.maxLevel;
    offsetGain = l.offsetGain;
    variableGain = l.variableGain;
    variableGainStep = l.variableGainStep;
    return 1;
}

int32_t FakePcxTools::TOOLGetInputInfosEx(int16_t channel, int32_t& kinds)
{
    if (const int16_t code = enter("TOOLGetInputInfosEx", {n(channel)}))
        return fail(code);
    const FakeBoard* b = board(true, channel);
    if (!b)
        return fail(fakecode::NoChannel);
    kinds = b->inputKinds;
    return 1;
}

int32_t FakePcxTools::TOOLGetOutputInfosEx(int16_t channel, int32_t& kinds)
{
    if (const int16_t code = enter("TOOLGetOutputInfosEx", {n(channel)}))
        return fail(code);
    const FakeBoard* b = board(false, channel);
    if (!b)
        return fail(fakecode::NoChannel);
    kinds = b->outputKinds;
    return 1;
}

int32_t FakePcxTools::TOOLGetBoardInfosEx(int16_t channel, int16_t input, int16_t textLength,
                                          int16_t& boardType, int16_t& busType, int16_t& inputFirst,
                                          int16_t& inputCount, int16_t& outputFirst, int16_t& outputCount,
                                          QByteArray&, int32_t& extra1, int32_t& extra2, int32_t& extra3)
{
    if (const int16_t code = enter("TOOLGetBoardInfosEx", {n(channel), n(input), n(textLength)}))
        return fail(code);
    const FakeBoard* b = board(input != 0, channel);
    if (!b)
        return fail(fakecode::NoChannel);
    // The board's first channel on each side: the channels of the boards before it.
    int16_t in = 1, out = 1;
    for (const FakeBoard& other : boards) {
        if (&other == b)
            break;
        in = int16_t(in + other.inputs);
        out = int16_t(out + other.outputs);
    }
    boardType = b->type;
    busType = b->bus;
    inputFirst = in;
    inputCount = b->inputs;
    outputFirst = out;
    outputCount = b->outputs;
    extra1 = extra2 = extra3 = 0;
    return 1;
}

int32_t FakePcxTools::TOOLGetInputInfoClockCapabilities(int16_t channel, int32_t clockKind,
                                                        int32_t& supported)
{
    if (const int16_t code = enter("TOOLGetInputInfoClockCapabilities", {n(channel), n(clockKind)}))
        return fail(code);
    const FakeBoard* b = board(true, channel);
    if (!b)
        return fail(fakecode::NoChannel);
    supported = clockKind == kNoClock || b->clocks.count(clockKind) ? 1 : 0;
    return 1;
}

int32_t FakePcxTools::TOOLGetOutputInfoClockCapabilities(int16_t channel, int32_t clockKind,
                                                         int32_t& supported)
{
    if (const int16_t code = enter("TOOLGetOutputInfoClockCapabilities", {n(channel), n(clockKind)}))
        return fail(code);
    const FakeBoard* b = board(false, channel);
    if (!b)
        return fail(fakecode::NoChannel);
    supported = clockKind == kNoClock || b->clocks.count(clockKind) ? 1 : 0;
    return 1;
}

int32_t FakePcxTools::TOOLGetBoardFeaturesInfo(int16_t channel, int16_t input, int32_t& cardPlayFormat,
                                               int32_t& hostPlayFormat, int32_t& cardRecordFormat,
                                               int32_t& hostRecordFormat, int32_t& playEffect,
                                               int32_t& recordEffect, int32_t& dspFeature, int32_t& extra1,
                                               int32_t& extra2)
{
    if (const int16_t code = enter("TOOLGetBoardFeaturesInfo", {n(channel), n(input)}))
        return fail(code);
    const FakeBoard* b = board(input != 0, channel);
    if (!b)
        return fail(fakecode::NoChannel);
    cardPlayFormat = b->features[0];
    hostPlayFormat = b->features[1];
    cardRecordFormat = b->features[2];
    hostRecordFormat = b->features[3];
    playEffect = b->features[4];
    recordEffect = b->features[5];
    dspFeature = b->features[6];
    extra1 = extra2 = 0;
    return 1;
}

int32_t FakePcxTools::TOOLGetBoardExternalClock(int16_t channel, int16_t input, int32_t clockKind,
                                                int32_t& present, int32_t& frequency)
{
    if (const int16_t code = enter("TOOLGetBoardExternalClock", {n(channel), n(input), n(clockKind)}))
        return fail(code);
    const FakeBoard* b = board(input != 0, channel);
    if (!b)
        return fail(fakecode::NoChannel);
    present = b->externalClockPresent ? 1 : 0;
    frequency = b->externalClockFrequency;
    return 1;
}

int32_t FakePcxTools::TOOLGetDigitalInputExternalClock(int16_t channel, int32_t& present, int32_t& frequency)
{
    if (const int16_t code = enter("TOOLGetDigitalInputExternalClock", {n(channel)}))
        return fail(code);
    const FakeBoard* b = board(true, channel);
    if (!b)
        return fail(fakecode::NoChannel);
    present = b->externalClockPresent ? 1 : 0;
    frequency = b->externalClockFrequency;
    return 1;
}

int16_t FakePcxTools::TOOLAllocatePipeEx(int16_t mode, int16_t& channel, int16_t maxStreams, int16_t input,
                                         int32_t format, int32_t maxBitRate, int32_t reserved1,
                                         int32_t reserved2, int32_t hostFormat, int32_t& handle)
{
    if (const int16_t code =
            enter("TOOLAllocatePipeEx", {n(mode), n(channel), n(maxStreams), n(input), n(format),
                                         n(maxBitRate), n(reserved1), n(reserved2), n(hostFormat)}))
        return fail(code);
    const bool in = input != 0;
    const auto taken = [&](int16_t c) {
        return std::any_of(pipes_.begin(), pipes_.end(),
                           [&](const auto& p) { return p.second.input == in && p.second.channel == c; });
    };
    int16_t wanted = channel;
    if (wanted == 0) {
        // Any board: the first free stereo pair of this side.
        for (int16_t c = 1; c < channelCount(in); c = int16_t(c + 2))
            if (!taken(c)) {
                wanted = c;
                break;
            }
    }
    const FakeBoard* b = board(in, wanted);
    if (!b || taken(wanted))
        return fail(fakecode::NoChannel);
    if (maxStreams < 1)
        return fail(kZeroStreams);
    if (maxStreams > b->maxStreams)
        return fail(fakecode::TooManyStreams);
    Pipe p;
    p.handle = nextHandle_++;
    p.input = in;
    p.channel = wanted;
    p.maxStreams = maxStreams;
    pipes_[p.handle] = p;
    order_.push_back(p.handle);
    channel = wanted;
    handle = p.handle;
    return 1;
}

int16_t FakePcxTools::TOOLReleasePipe(int32_t outputPipe, int32_t inputPipe)
{
    if (const int16_t code = enter("TOOLReleasePipe", {n(outputPipe), n(inputPipe)}))
        return fail(code);
    Pipe* p = either(outputPipe, inputPipe);
    if (!p)
        return fail(fakecode::InvalidPipe);
    for (auto& [mask, s] : p->streams)
        stopStream(*p, s);
    pipes_.erase(p->handle);
    return 1;
}

int16_t FakePcxTools::TOOLPipeStart(int32_t outputPipe, int32_t inputPipe)
{
    if (const int16_t code = enter("TOOLPipeStart", {n(outputPipe), n(inputPipe)}))
        return fail(code);
    Pipe* p = either(outputPipe, inputPipe);
    if (!p)
        return fail(fakecode::InvalidPipe);
    p->started = true;
    return 1;
}

int16_t FakePcxTools::TOOLPipeStop(int32_t outputPipe, int32_t inputPipe)
{
    if (const int16_t code = enter("TOOLPipeStop", {n(outputPipe), n(inputPipe)}))
        return fail(code);
    Pipe* p = either(outputPipe, inputPipe);
    if (!p)
        return fail(fakecode::InvalidPipe);
    p->started = false;
    for (auto& [mask, s] : p->streams)
        stopStream(*p, s);
    return 1;
}

int16_t FakePcxTools::TOOLPipeSetClockEx(int32_t outputPipe, int32_t inputPipe, int32_t clock,
                                         int32_t boardNo, int16_t uerInput)
{
    if (const int16_t code =
            enter("TOOLPipeSetClockEx", {n(outputPipe), n(inputPipe), n(clock), n(boardNo), n(uerInput)}))
        return fail(code);
    Pipe* p = either(outputPipe, inputPipe);
    if (!p)
        return fail(fakecode::InvalidPipe);
    const FakeBoard* b = board(p->input, p->channel);
    const int32_t kind = external(clock) ? clock : kInternalClock;
    if (clock != kNoClock && (!b || !b->clocks.count(kind)))
        return fail(fakecode::BadClock);
    p->clock = clock;
    lastClocked_ = p->handle;
    return 1;
}

int16_t FakePcxTools::TOOLPipeGetClock(int32_t a, int32_t b, int16_t& clockType, int32_t& present,
                                       int32_t& frequency)
{
    if (const int16_t code = enter("TOOLPipeGetClock", {n(a), n(b)}))
        return fail(code);
    // What the pipe clocked last runs on.
    const Pipe* p = pipe(lastClocked_);
    const FakeBoard* brd = p ? board(p->input, p->channel) : nullptr;
    if (!p || !brd) {
        clockType = 2;
        present = 0;
        frequency = 1;
        return 1;
    }
    if (p->clock == 10)
        clockType = 8;
    else
        clockType = external(p->clock) ? 1 : 0;
    present = external(p->clock) && brd->externalClockPresent ? 1 : 0;
    if (external(p->clock))
        frequency = present ? brd->externalClockFrequency : 1;
    else
        frequency = p->clock == kNoClock ? 1 : p->clock;
    return 1;
}

int16_t FakePcxTools::TOOLPipeDefineDigitalOutput(int32_t handle, int16_t format)
{
    if (const int16_t code = enter("TOOLPipeDefineDigitalOutput", {n(handle), n(format)}))
        return fail(code);
    return pipe(handle) ? 1 : fail(fakecode::InvalidPipe);
}

int16_t FakePcxTools::TOOLPipeDefineDigitalInput(int32_t handle, int16_t source)
{
    if (const int16_t code = enter("TOOLPipeDefineDigitalInput", {n(handle), n(source)}))
        return fail(code);
    return pipe(handle) ? 1 : fail(fakecode::InvalidPipe);
}

int16_t FakePcxTools::TOOLPipeSetLevel(int32_t handle, int16_t input, int16_t digital, float left,
                                       float right)
{
    if (const int16_t code = enter("TOOLPipeSetLevel", {n(handle), n(input), n(digital), f(left), f(right)}))
        return fail(code);
    Pipe* p = pipe(handle);
    if (!p)
        return fail(fakecode::InvalidPipe);
    const size_t at = digital != 0 ? 0 : 2;
    p->levels[at] = left;
    p->levels[at + 1] = right;
    return 1;
}

int16_t FakePcxTools::TOOLPipeGetLevel(int32_t handle, int16_t input, int16_t digital, float& left,
                                       float& right)
{
    if (const int16_t code = enter("TOOLPipeGetLevel", {n(handle), n(input), n(digital)}))
        return fail(code);
    const Pipe* p = pipe(handle);
    if (!p)
        return fail(fakecode::InvalidPipe);
    const size_t at = digital != 0 ? 0 : 2;
    left = p->levels[at];
    right = p->levels[at + 1];
    return 1;
}

int16_t FakePcxTools::TOOLPipeSetMonitoringMute(int32_t handle, int16_t mute)
{
    if (const int16_t code = enter("TOOLPipeSetMonitoringMute", {n(handle), n(mute)}))
        return fail(code);
    Pipe* p = pipe(handle);
    if (!p)
        return fail(fakecode::InvalidPipe);
    p->muted = mute != 0;
    return 1;
}

int16_t FakePcxTools::TOOLPipeGetVuMeter(int32_t handle, int16_t input, float& left, float& right,
                                         float& third, float& fourth)
{
    if (const int16_t code = enter("TOOLPipeGetVuMeter", {n(handle), n(input)}))
        return fail(code);
    const Pipe* p = pipe(handle);
    if (!p)
        return fail(fakecode::InvalidPipe);
    const auto it = vu_.find({p->input, p->channel});
    const FakeVu v = it == vu_.end() ? FakeVu{} : it->second;
    left = v.left;
    right = v.right;
    third = v.third;
    fourth = v.fourth;
    return 1;
}

int16_t FakePcxTools::TOOLPlayFile(int32_t handle, int32_t mask, const QByteArray& file,
                                   int16_t startCondition, int16_t streamReference, int16_t lowOffset,
                                   int16_t highOffset, int16_t timeUnit, int32_t startPosition,
                                   int32_t loopPosition, int32_t endPosition, int16_t loop, int32_t fadeIn,
                                   int32_t fadeOut, float level, int16_t curve)
{
    if (const int16_t code = enter(
            "TOOLPlayFile", {n(handle), n(mask), t(file), n(startCondition), n(streamReference), n(lowOffset),
                             n(highOffset), n(timeUnit), n(startPosition), n(loopPosition), n(endPosition),
                             n(loop), n(fadeIn), n(fadeOut), f(level), n(curve)}))
        return fail(code);
    const Pipe* p = pipe(handle);
    if (!p || p->input)
        return fail(fakecode::InvalidPipe);
    Stream* s = stream(handle, mask);
    if (!s)
        return fail(fakecode::InvalidStream);
    int32_t rate = 0, duration = 0;
    bool tooSmall = false;
    if (!fileInfo(file, rate, duration, tooSmall))
        return fail(fakecode::NotASound);
    if (tooSmall)
        return fail(fakecode::TooSmall);
    *s = Stream{};
    s->state = status::Loaded;
    s->file = file;
    s->start = startPosition;
    s->base = startPosition;
    s->end = endPosition > 0 ? std::min(endPosition, duration) : duration;
    s->level = level;
    return 1;
}

int16_t FakePcxTools::TOOLStreamSetDigitalLevel(int32_t handle, int32_t mask, float level)
{
    if (const int16_t code = enter("TOOLStreamSetDigitalLevel", {n(handle), n(mask), f(level)}))
        return fail(code);
    Stream* s = stream(handle, mask);
    if (!s)
        return fail(fakecode::InvalidStream);
    s->level = level;
    return 1;
}

int16_t FakePcxTools::TOOLStreamStart(int32_t outputPipe, int32_t inputPipe, int32_t mask)
{
    if (const int16_t code = enter("TOOLStreamStart", {n(outputPipe), n(inputPipe), n(mask)}))
        return fail(code);
    const int32_t handle = outputPipe != 0 ? outputPipe : inputPipe;
    if (!pipe(handle))
        return fail(fakecode::InvalidPipe);
    Stream* s = stream(handle, mask);
    if (!s || s->state == status::Idle)
        return fail(fakecode::InvalidStream);
    if (s->state == status::Loaded || s->state == status::Paused) {
        s->state = s->recording && s->onThreshold && !s->ran ? status::Waiting : status::Running;
        s->since = now();
        s->ran = s->ran || s->state == status::Running;
    }
    return 1;
}

int16_t FakePcxTools::TOOLStreamPause(int32_t outputPipe, int32_t inputPipe, int32_t mask, int32_t pause)
{
    if (const int16_t code = enter("TOOLStreamPause", {n(outputPipe), n(inputPipe), n(mask), n(pause)}))
        return fail(code);
    Stream* s = stream(outputPipe != 0 ? outputPipe : inputPipe, mask);
    if (!s || s->state == status::Idle)
        return fail(fakecode::InvalidStream);
    if (pause != 0 && stateOf(*s) == status::Running) {
        s->base = positionOf(*s);
        s->state = status::Paused;
    } else if (pause == 0 && s->state == status::Paused) {
        s->state = status::Running;
        s->since = now();
    }
    return 1;
}

int16_t FakePcxTools::TOOLStreamStop(int32_t outputPipe, int32_t inputPipe, int32_t mask, int32_t fadeOut)
{
    if (const int16_t code = enter("TOOLStreamStop", {n(outputPipe), n(inputPipe), n(mask), n(fadeOut)}))
        return fail(code);
    Pipe* p = either(outputPipe, inputPipe);
    if (!p)
        return fail(fakecode::InvalidPipe);
    Stream* s = stream(p->handle, mask);
    if (!s)
        return fail(fakecode::InvalidStream);
    // A fade keeps the sound going for its length.
    if (fadeOut > 0 && !s->recording && stateOf(*s) == status::Running)
        s->fadeEnd = now() + uint64_t(fadeOut);
    else
        stopStream(*p, *s);
    return 1;
}

int16_t FakePcxTools::TOOLStreamGetInfo(int32_t outputPipe, int32_t inputPipe, int32_t mask, int32_t& value,
                                        int32_t& remaining, QByteArray&, int32_t& other)
{
    if (const int16_t code = enter("TOOLStreamGetInfo", {n(outputPipe), n(inputPipe), n(mask)}))
        return fail(code);
    Stream* s = stream(outputPipe != 0 ? outputPipe : inputPipe, mask);
    if (!s)
        return fail(fakecode::InvalidStream);
    other = 0;
    // The time played, or recorded since the recording last started.
    value = positionOf(*s);
    if (s->recording && s->state == status::Running)
        value = s->base + int32_t(now() - s->since);
    remaining = s->state == status::Idle || s->recording ? 0 : std::max(0, s->end - positionOf(*s));
    return 1;
}

int16_t FakePcxTools::TOOLStreamGetStatus(int32_t handle, int16_t input, int32_t mask, int16_t& state)
{
    if (const int16_t code = enter("TOOLStreamGetStatus", {n(handle), n(input), n(mask)}))
        return fail(code);
    const Stream* s = stream(handle, mask);
    if (!s)
        return fail(pipe(handle) ? fakecode::InvalidStream : fakecode::InvalidPipe);
    state = stateOf(*s);
    return 1;
}

int16_t FakePcxTools::TOOLStreamSetRecordFormatEx(int32_t handle, int32_t mask, int16_t stereoMode,
                                                  int16_t compression, int16_t fileType, int16_t layer,
                                                  int16_t bitRate, int16_t ancillaryData, int16_t paddingBit,
                                                  int32_t frequency, int32_t options, int32_t reserved)
{
    if (const int16_t code =
            enter("TOOLStreamSetRecordFormatEx",
                  {n(handle), n(mask), n(stereoMode), n(compression), n(fileType), n(layer), n(bitRate),
                   n(ancillaryData), n(paddingBit), n(frequency), n(options), n(reserved)}))
        return fail(code);
    const Pipe* p = pipe(handle);
    if (!p || !p->input)
        return fail(fakecode::InvalidPipe);
    return stream(handle, mask) ? 1 : fail(fakecode::InvalidStream);
}

int16_t FakePcxTools::TOOLRecordFile(int32_t handle, int32_t mask, const QByteArray& file, int16_t mode,
                                     int16_t startCondition, int32_t startPosition, int32_t endPosition)
{
    if (const int16_t code = enter("TOOLRecordFile", {n(handle), n(mask), t(file), n(mode), n(startCondition),
                                                      n(startPosition), n(endPosition)}))
        return fail(code);
    const Pipe* p = pipe(handle);
    if (!p || !p->input)
        return fail(fakecode::InvalidPipe);
    Stream* s = stream(handle, mask);
    if (!s)
        return fail(fakecode::InvalidStream);
    if (mode == 0 && QFileInfo::exists(hostOf(file)))
        return fail(fakecode::FileExists);
    *s = Stream{};
    s->state = status::Loaded;
    s->recording = true;
    s->file = file;
    s->mode = mode;
    s->start = startPosition;
    s->end = endPosition;
    return 1;
}

int16_t FakePcxTools::TOOLRecordFileOnThreshold(int32_t handle, int32_t mask, const QByteArray& file,
                                                int16_t mode, int16_t startCondition, int32_t startPosition,
                                                int32_t endPosition, int32_t startDelay, float startThreshold,
                                                int32_t startDuration, int32_t endDelay, float endThreshold,
                                                int32_t endDuration)
{
    // Journalled under its own name, then armed as a plain recording that waits.
    const int16_t code = enter("TOOLRecordFileOnThreshold",
                               {n(handle), n(mask), t(file), n(mode), n(startCondition), n(startPosition),
                                n(endPosition), n(startDelay), f(startThreshold), n(startDuration),
                                n(endDelay), f(endThreshold), n(endDuration)});
    if (code)
        return fail(code);
    const Pipe* p = pipe(handle);
    if (!p || !p->input)
        return fail(fakecode::InvalidPipe);
    Stream* s = stream(handle, mask);
    if (!s)
        return fail(fakecode::InvalidStream);
    if (mode == 0 && QFileInfo::exists(hostOf(file)))
        return fail(fakecode::FileExists);
    *s = Stream{};
    s->state = status::Loaded;
    s->recording = true;
    s->onThreshold = true;
    s->file = file;
    s->mode = mode;
    s->start = startPosition;
    s->end = endPosition;
    return 1;
}

int16_t FakePcxTools::TOOLFileInfo(const QByteArray& file, int16_t timeUnit, std::array<int32_t, 8>& other,
                                   int32_t& sampleRate, int32_t& duration)
{
    if (const int16_t code = enter("TOOLFileInfo", {t(file), n(timeUnit)}))
        return fail(code);
    int32_t rate = 0, length = 0;
    bool tooSmall = false;
    if (!fileInfo(file, rate, length, tooSmall))
        return fail(fakecode::NotASound);
    other.fill(0);
    sampleRate = rate;
    duration = length;
    return 1;
}

} // namespace vl::pcx
