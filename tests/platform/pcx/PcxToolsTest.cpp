#include "platform/pcx/PcxTools.h"
#include "platform/pcx/FakePcxTools.h"

#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "support/TempRoot.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace vl::pcx {
namespace {

using vl::test::TempRoot;

// Frames of a house sound, each filled with one byte.
QByteArray frames(const QByteArray& fills)
{
    QByteArray b;
    for (char c : fills)
        b += QByteArray(768, c);
    return b;
}

TEST(PcxTools, WithoutABoardTheLibraryCannotBeLoadedAndItsCallsRaiseFileNotFound)
{
    PcxTools& tools = current();
    EXPECT_EQ(tools.LoadLibraryA("C:\\Windows\\System32\\PCXTL_QZ.DLL"), 0);
    EXPECT_FALSE(tools.FreeLibrary(0x1000));
    int16_t a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    int32_t handle = 0;
    QByteArray text(512, '\0'), second(512, '\0');
    std::array<int32_t, 8> other{};
    const std::function<void()> calls[] = {
        [&] { tools.TOOLRegister(1, "VL3_LIBRARY", 0, 0); },
        [&] { tools.TOOLGetVersions(a, b, c, d, e, f); },
        [&] { tools.TOOLHowManyInputs(a); },
        [&] { tools.TOOLAllocatePipeEx(2, a, 8, 0, 64, 0, 0, 0, 0, handle); },
        [&] { tools.TOOLStreamGetStatus(0x10, 0, 1, a); },
        [&] { tools.TOOLGetLastError(0, -1); },
        [&] { tools.TOOLGetErrorString(-30203, 512, text, second); },
        [&] { tools.TOOLFileInfo("C:\\Sons\\A.s48", 10, other, handle, handle); },
        [&] { tools.TOOLUnregister(); },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "a call answered without a library";
        } catch (const VbError& err) {
            EXPECT_EQ(err.number(), vberr::FileNotFound);
            EXPECT_TRUE(err.description().contains(QStringLiteral("PcxTl_QZ.dll")));
        }
    }
    // A library put in place answers until it is taken away again.
    FakePcxTools fake;
    install(&fake);
    EXPECT_EQ(&current(), &fake);
    EXPECT_NE(current().LoadLibraryA("C:\\Windows\\System32\\PCXTL_QZ.DLL"), 0);
    install(nullptr);
    EXPECT_EQ(current().LoadLibraryA("C:\\Windows\\System32\\PCXTL_QZ.DLL"), 0);
}

TEST(FakePcxTools, EveryCallIsJournalledAndScriptedFailuresHitTheirOccurrence)
{
    FakePcxTools fake;
    fake.boards[0].maxStreams = 5;
    fake.setErrorText(-29438, "Invalid Handle Stream");
    fake.failOn(QStringLiteral("TOOLRegister"), 1, -23807);
    fake.failOn(QStringLiteral("TOOLPipeSetLevel"), 2, -23285);

    EXPECT_EQ(fake.TOOLRegister(7, "VL3_LIBRARY", 0, 0), 0);
    EXPECT_EQ(fake.TOOLGetLastError(1, 1), -23807);
    EXPECT_EQ(fake.TOOLRegister(7, "VL3_LIBRARY", 0, 0), 1);
    EXPECT_TRUE(fake.registered());
    // Too many streams are refused with a code the caller retries on with fewer.
    int16_t channel = 0;
    int32_t handle = 0;
    std::vector<int16_t> codes;
    for (int16_t streams = 8; streams >= 1; --streams) {
        if (fake.TOOLAllocatePipeEx(2, channel, streams, 0, 64, 0, 0, 0, 0, handle) != 0)
            break;
        codes.push_back(fake.TOOLGetLastError(0, -1));
    }
    EXPECT_EQ(codes, (std::vector<int16_t>{-15605, -15605, -15605}));
    EXPECT_EQ(channel, 1);
    EXPECT_EQ(fake.pipes(), std::vector<int32_t>{handle});
    // Failing at the second call only; the pending code is given once.
    EXPECT_EQ(fake.TOOLPipeSetLevel(handle, 0, 1, -3.5f, -3.5f), 1);
    EXPECT_EQ(fake.TOOLPipeSetLevel(handle, 0, 0, -1.0f, -2.0f), 0);
    EXPECT_EQ(fake.TOOLPipeSetLevel(handle, 0, 0, -1.0f, -2.0f), 1);
    EXPECT_EQ(fake.TOOLGetLastError(0, -1), -23285);
    EXPECT_EQ(fake.TOOLGetLastError(0, -1), 0);
    EXPECT_EQ(fake.levels(handle), (std::array<float, 4>{-3.5f, -3.5f, -1.0f, -2.0f}));
    // A failure the fake finds itself, with the text of its code ending at a NUL.
    int16_t state = 0;
    EXPECT_EQ(fake.TOOLStreamGetStatus(handle, 0, 64, state), 0);
    const int16_t code = fake.TOOLGetLastError(0, -1);
    EXPECT_EQ(code, -29438);
    QByteArray text(512, 'x'), second(512, 'x');
    EXPECT_EQ(fake.TOOLGetErrorString(code, 512, text, second), 1);
    EXPECT_EQ(text.left(text.indexOf('\0')), QByteArray("Invalid Handle Stream"));
    // From an occurrence on, every call fails.
    fake.failOn(QStringLiteral("TOOLPipeSetMonitoringMute"), 0, -28668);
    EXPECT_EQ(fake.TOOLPipeSetMonitoringMute(handle, -1), 0);
    EXPECT_EQ(fake.TOOLPipeSetMonitoringMute(handle, -1), 0);
    EXPECT_FALSE(fake.monitoringMuted(handle));

    EXPECT_EQ(fake.journal, (QStringList{
                                QStringLiteral("TOOLRegister(7,\"VL3_LIBRARY\",0,0)"),
                                QStringLiteral("TOOLGetLastError(1,1)"),
                                QStringLiteral("TOOLRegister(7,\"VL3_LIBRARY\",0,0)"),
                                QStringLiteral("TOOLAllocatePipeEx(2,0,8,0,64,0,0,0,0)"),
                                QStringLiteral("TOOLGetLastError(0,-1)"),
                                QStringLiteral("TOOLAllocatePipeEx(2,0,7,0,64,0,0,0,0)"),
                                QStringLiteral("TOOLGetLastError(0,-1)"),
                                QStringLiteral("TOOLAllocatePipeEx(2,0,6,0,64,0,0,0,0)"),
                                QStringLiteral("TOOLGetLastError(0,-1)"),
                                QStringLiteral("TOOLAllocatePipeEx(2,0,5,0,64,0,0,0,0)"),
                                QStringLiteral("TOOLPipeSetLevel(4097,0,1,-3.5,-3.5)"),
                                QStringLiteral("TOOLPipeSetLevel(4097,0,0,-1,-2)"),
                                QStringLiteral("TOOLPipeSetLevel(4097,0,0,-1,-2)"),
                                QStringLiteral("TOOLGetLastError(0,-1)"),
                                QStringLiteral("TOOLGetLastError(0,-1)"),
                                QStringLiteral("TOOLStreamGetStatus(4097,0,64)"),
                                QStringLiteral("TOOLGetLastError(0,-1)"),
                                QStringLiteral("TOOLGetErrorString(-29438,512)"),
                                QStringLiteral("TOOLPipeSetMonitoringMute(4097,-1)"),
                                QStringLiteral("TOOLPipeSetMonitoringMute(4097,-1)"),
                            }));
    EXPECT_EQ(fake.calls(QStringLiteral("TOOLAllocatePipeEx")), 4);
}

TEST(FakePcxTools, StreamsPlayPauseFadeAndEndOnTheVirtualClock)
{
    TempRoot root;
    root.writeFile(QStringLiteral("C/Sons/A.s48"), frames(QByteArray(100, 'a'))); // 2400 ms
    root.writeFile(QStringLiteral("C/Sons/short.s48"), QByteArray(100, 'a'));
    root.writeFile(QStringLiteral("C/Sons/B.wav"), QByteArray(1000, 'b'));
    vl::clock::FakeClock clock;
    vl::clock::ScopedClock scoped(clock);
    FakePcxTools fake;
    fake.setFileInfo("C:\\Sons\\B.wav", 44100, 5000);

    int16_t channel = 1;
    int32_t pipe = 0;
    ASSERT_NE(fake.TOOLAllocatePipeEx(2, channel, 4, 0, 64, 0, 0, 0, 0, pipe), 0);
    EXPECT_EQ(fake.TOOLAllocatePipeEx(2, channel, 4, 0, 64, 0, 0, 0, 0, pipe), 0); // channel taken
    EXPECT_EQ(fake.TOOLGetLastError(0, -1), fakecode::NoChannel);
    const auto statusOf = [&](int32_t mask) {
        int16_t s = -1;
        EXPECT_NE(fake.TOOLStreamGetStatus(pipe, 0, mask, s), 0);
        return s;
    };
    const auto remaining = [&](int32_t mask) {
        int32_t value = 0, left = -1, other = 0;
        QByteArray text;
        EXPECT_NE(fake.TOOLStreamGetInfo(pipe, 0, mask, value, left, text, other), 0);
        return left;
    };
    EXPECT_EQ(statusOf(1), status::Idle);
    ASSERT_NE(fake.TOOLPlayFile(pipe, 1, "C:\\Sons\\A.s48", 1, 0, 0, 0, 10, 400, 0, 2000, 0, 0, 0, -3.0f, 1),
              0);
    EXPECT_EQ(statusOf(1), status::Loaded);
    ASSERT_NE(fake.TOOLStreamStart(pipe, 0, 1), 0);
    clock.advance(1000);
    EXPECT_EQ(statusOf(1), status::Running);
    EXPECT_EQ(fake.position(pipe, 1), 1400);
    EXPECT_EQ(remaining(1), 600);
    ASSERT_NE(fake.TOOLStreamPause(pipe, 0, 1, -1), 0);
    clock.advance(500);
    EXPECT_EQ(statusOf(1), status::Paused);
    EXPECT_EQ(fake.position(pipe, 1), 1400);
    ASSERT_NE(fake.TOOLStreamPause(pipe, 0, 1, 0), 0);
    clock.advance(300);
    EXPECT_EQ(fake.position(pipe, 1), 1700);
    // A fade keeps the sound going for its length, then it ends.
    ASSERT_NE(fake.TOOLStreamStop(pipe, 0, 1, 200), 0);
    clock.advance(150);
    EXPECT_EQ(statusOf(1), status::Running);
    clock.advance(100);
    EXPECT_EQ(statusOf(1), status::Ended);
    EXPECT_EQ(fake.position(pipe, 1), 1900);

    // Without an end position the whole file plays; an underrun is scripted.
    ASSERT_NE(fake.TOOLPlayFile(pipe, 2, "C:\\Sons\\B.wav", 1, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0.0f, 1), 0);
    ASSERT_NE(fake.TOOLStreamStart(pipe, 0, 2), 0);
    clock.advance(4999);
    EXPECT_EQ(remaining(2), 1);
    fake.forceStatus(pipe, 2, status::Underrun);
    EXPECT_EQ(statusOf(2), status::Underrun);
    fake.forceStatus(pipe, 2, -1);
    clock.advance(1);
    EXPECT_EQ(statusOf(2), status::Ended);
    EXPECT_EQ(remaining(2), 0);

    // What the library reads of files: the house format by its size, others as scripted.
    const struct {
        QByteArray file;
        int16_t play; // the error of a load, 0 when it loads
        int32_t rate, duration;
    } files[] = {
        {"C:\\Sons\\A.s48", 0, 48000, 2400},
        {"C:\\Sons\\B.wav", 0, 44100, 5000},
        {"C:\\Sons\\short.s48", fakecode::TooSmall, 48000, 3},
        {"C:\\Sons\\missing.s48", fakecode::NotASound, 0, 0},
        {"C:\\Sons\\B.WAV", fakecode::NotASound, 0, 0},
    };
    for (const auto& f : files) {
        std::array<int32_t, 8> other{};
        int32_t rate = 0, duration = 0;
        EXPECT_EQ(fake.TOOLFileInfo(f.file, 10, other, rate, duration) != 0, f.rate != 0) << f.file.data();
        EXPECT_EQ(rate, f.rate) << f.file.data();
        EXPECT_EQ(duration, f.duration) << f.file.data();
        fake.TOOLGetLastError(0, -1);
        EXPECT_EQ(fake.TOOLPlayFile(pipe, 4, f.file, 1, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0.0f, 1) != 0,
                  f.play == 0)
            << f.file.data();
        EXPECT_EQ(fake.TOOLGetLastError(0, -1), f.play) << f.file.data();
    }
}

TEST(FakePcxTools, BoardsAnswerTheHardwareQueriesClocksLevelsAndVuMeters)
{
    FakePcxTools fake;
    FakeBoard ip;
    ip.type = 93;
    ip.inputs = 4;
    ip.outputs = 2;
    ip.clocks = {10};
    ip.externalClockPresent = true;
    ip.externalClockFrequency = 48000;
    fake.boards[0].outputs = 4;
    fake.boards.push_back(ip);

    int16_t count = 0;
    ASSERT_NE(fake.TOOLHowManyInputs(count), 0);
    EXPECT_EQ(count, 6);
    ASSERT_NE(fake.TOOLHowManyOutputs(count), 0);
    EXPECT_EQ(count, 6);
    int16_t type = 0, bus = 0, inFirst = 0, inCount = 0, outFirst = 0, outCount = 0;
    QByteArray text(255, '\0');
    int32_t x1 = 0, x2 = 0, x3 = 0;
    ASSERT_NE(fake.TOOLGetBoardInfosEx(3, 1, 255, type, bus, inFirst, inCount, outFirst, outCount, text, x1,
                                       x2, x3),
              0);
    EXPECT_EQ((std::array<int16_t, 6>{type, bus, inFirst, inCount, outFirst, outCount}),
              (std::array<int16_t, 6>{93, 2, 3, 4, 5, 2}));
    EXPECT_EQ(fake.TOOLGetBoardInfosEx(7, 1, 255, type, bus, inFirst, inCount, outFirst, outCount, text, x1,
                                       x2, x3),
              0);
    EXPECT_EQ(fake.TOOLGetLastError(0, -1), fakecode::NoChannel);
    int32_t supported = -1;
    ASSERT_NE(fake.TOOLGetInputInfoClockCapabilities(3, 10, supported), 0);
    EXPECT_EQ(supported, 1);
    ASSERT_NE(fake.TOOLGetInputInfoClockCapabilities(1, 10, supported), 0);
    EXPECT_EQ(supported, 0);
    float maxLevel = 0, offset = 0, gain = 0, step = 0;
    ASSERT_NE(fake.TOOLGetLevelFeatures(1, 1, 0, maxLevel, offset, gain, step), 0);
    EXPECT_EQ((std::array<float, 4>{maxLevel, offset, gain, step}),
              (std::array<float, 4>{18, 0, -100, 0.5f}));

    // The clock of a pipe: what its board takes, or no clock; read back as the board runs.
    int16_t outChannel = 1, inChannel = 3;
    int32_t out = 0, in = 0;
    ASSERT_NE(fake.TOOLAllocatePipeEx(2, outChannel, 4, 0, 64, 0, 0, 0, 0, out), 0);
    ASSERT_NE(fake.TOOLAllocatePipeEx(2, inChannel, 4, 1, 64, 0, 0, 0, 2048, in), 0);
    const struct {
        int32_t pipe;
        int32_t clock;
        bool taken;
        int16_t type;
        int32_t present, frequency;
    } clocks[] = {
        {out, 6, false, 2, 0, 1}, // word clock refused: nothing clocked yet
        {out, 4, true, 0, 0, 1},  // no clock: frequency unknown
        {out, 44100, true, 0, 0, 44100}, {in, 10, true, 8, 1, 48000}, // audio over IP, present
        {in, 32000, false, 8, 1, 48000},
    };
    for (const auto& c : clocks) {
        const int16_t ok = c.pipe == out ? fake.TOOLPipeSetClockEx(out, 0, c.clock, 0, 0)
                                         : fake.TOOLPipeSetClockEx(0, in, c.clock, 0, 0);
        EXPECT_EQ(ok != 0, c.taken) << c.clock;
        EXPECT_EQ(fake.TOOLGetLastError(0, -1), c.taken ? 0 : fakecode::BadClock) << c.clock;
        int16_t clockType = -1;
        int32_t present = -1, frequency = -1;
        ASSERT_NE(fake.TOOLPipeGetClock(1, 0, clockType, present, frequency), 0);
        EXPECT_EQ(clockType, c.type) << c.clock;
        EXPECT_EQ(present, c.present) << c.clock;
        EXPECT_EQ(frequency, c.frequency) << c.clock;
    }

    // VU values by side and first channel; levels kept as set.
    fake.setVu(true, 3, {-12.5f, -14.0f, 1, 2});
    fake.setVu(false, 1, {-6.0f, -7.0f, 0, 0});
    float l = 0, r = 0, v3 = 0, v4 = 0;
    ASSERT_NE(fake.TOOLPipeGetVuMeter(in, 1, l, r, v3, v4), 0);
    EXPECT_EQ((std::array<float, 4>{l, r, v3, v4}), (std::array<float, 4>{-12.5f, -14.0f, 1, 2}));
    ASSERT_NE(fake.TOOLPipeGetVuMeter(out, 0, l, r, v3, v4), 0);
    EXPECT_EQ((std::array<float, 2>{l, r}), (std::array<float, 2>{-6.0f, -7.0f}));
    ASSERT_NE(fake.TOOLPipeSetLevel(in, 1, 0, -20.0f, -21.0f), 0);
    ASSERT_NE(fake.TOOLPipeGetLevel(in, 1, 0, l, r), 0);
    EXPECT_EQ((std::array<float, 2>{l, r}), (std::array<float, 2>{-20.0f, -21.0f}));
    EXPECT_EQ(fake.TOOLPipeGetVuMeter(0x7777, 0, l, r, v3, v4), 0);
    EXPECT_EQ(fake.TOOLGetLastError(0, -1), fakecode::InvalidPipe);
    ASSERT_NE(fake.TOOLReleasePipe(out, 0), 0);
    EXPECT_EQ(fake.TOOLPipeSetMonitoringMute(out, -1), 0);
}

TEST(FakePcxTools, RecordingsWriteTheFixtureByTheirModeWhenTheyStop)
{
    TempRoot root;
    root.writeFile(QStringLiteral("fixtures/take.s48"), frames("TT"));
    QDir().mkpath(root.hostPath(QStringLiteral("C/Sons")));
    vl::clock::FakeClock clock;
    vl::clock::ScopedClock scoped(clock);
    FakePcxTools fake;
    fake.setRecordSource(root.hostPath(QStringLiteral("fixtures/take.s48")));
    int16_t channel = 1;
    int32_t in = 0;
    ASSERT_NE(fake.TOOLAllocatePipeEx(2, channel, 4, 1, 64, 0, 0, 0, 0, in), 0);
    ASSERT_NE(fake.TOOLStreamSetRecordFormatEx(in, 1, 0, 1, 0, 2, 256, 1, 0, 48000, 0x6000, 0), 0);
    const auto statusOf = [&] {
        int16_t s = -1;
        EXPECT_NE(fake.TOOLStreamGetStatus(in, 1, 1, s), 0);
        return s;
    };

    const struct {
        const char* what;
        QByteArray old; // frames of the file before, none: no file
        int16_t mode;
        int32_t start, end;
        QByteArray after;
    } cases[] = {
        {"new file", {}, 0, 0, 0, "TT"},
        {"erased", "abc", 1, 0, 0, "TT"},
        {"appended", "abc", 2, 0, 0, "abcTT"},
        {"between two points", "abcd", 3, 24, 72, "aTTd"},
        {"from a point, the rest dropped", "abcd", 4, 48, 0, "abTT"},
    };
    for (const auto& c : cases) {
        QFile::remove(root.hostPath(QStringLiteral("C/Sons/rec.s48")));
        if (!c.old.isEmpty())
            root.writeFile(QStringLiteral("C/Sons/rec.s48"), frames(c.old));
        ASSERT_NE(fake.TOOLRecordFile(in, 1, "C:\\Sons\\rec.s48", c.mode, 0, c.start, c.end), 0) << c.what;
        EXPECT_EQ(statusOf(), status::Loaded) << c.what;
        ASSERT_NE(fake.TOOLPipeStart(0, in), 0);
        ASSERT_NE(fake.TOOLStreamStart(0, in, 1), 0);
        clock.advance(48);
        EXPECT_EQ(statusOf(), status::Running) << c.what;
        ASSERT_NE(fake.TOOLPipeStop(0, in), 0);
        EXPECT_EQ(statusOf(), status::Ended) << c.what;
        EXPECT_EQ(root.readFile(QStringLiteral("C/Sons/rec.s48")), frames(c.after)) << c.what;
    }
    // The safe mode does not write onto an existing file.
    EXPECT_EQ(fake.TOOLRecordFile(in, 1, "C:\\Sons\\rec.s48", 0, 0, 0, 0), 0);
    EXPECT_EQ(fake.TOOLGetLastError(0, -1), fakecode::FileExists);

    // On its start level: it waits, and writes nothing when stopped before it began.
    ASSERT_NE(fake.TOOLRecordFileOnThreshold(in, 2, "C:\\Sons\\level.s48", 1, 1, 0, 0, 400, -40.0f, 300, 1100,
                                             -50.0f, 1000),
              0);
    ASSERT_NE(fake.TOOLStreamStart(0, in, 2), 0);
    int16_t s = -1;
    ASSERT_NE(fake.TOOLStreamGetStatus(in, 1, 2, s), 0);
    EXPECT_EQ(s, status::Waiting);
    ASSERT_NE(fake.TOOLStreamStop(0, in, 2, 0), 0);
    EXPECT_FALSE(QFile::exists(root.hostPath(QStringLiteral("C/Sons/level.s48"))));
    ASSERT_NE(fake.TOOLRecordFileOnThreshold(in, 2, "C:\\Sons\\level.s48", 1, 1, 0, 0, 400, -40.0f, 300, 1100,
                                             -50.0f, 1000),
              0);
    ASSERT_NE(fake.TOOLStreamStart(0, in, 2), 0);
    fake.reachStartLevel(in, 2);
    ASSERT_NE(fake.TOOLStreamGetStatus(in, 1, 2, s), 0);
    EXPECT_EQ(s, status::Running);
    ASSERT_NE(fake.TOOLReleasePipe(0, in), 0);
    EXPECT_EQ(root.readFile(QStringLiteral("C/Sons/level.s48")), frames("TT"));
    EXPECT_EQ(
        fake.journal.filter(QStringLiteral("TOOLRecordFileOnThreshold")).first(),
        QStringLiteral("TOOLRecordFileOnThreshold(4097,2,\"C:\\Sons\\level.s48\",1,1,0,0,400,-40,300,1100,"
                       "-50,1000)"));
}

} // namespace
} // namespace vl::pcx
