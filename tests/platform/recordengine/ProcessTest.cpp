#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <csignal>

using namespace vl::recordengine;
using namespace vl::recordengine::test;

namespace {

constexpr int kLength = 120;

QByteArray driverDefinition()
{
    return createDefinition(kLength, 512, {{1, 8, 2}, {9, 4, 3}});
}

// A helper process on the engine, answering one line per command.
class Driver {
public:
    Driver()
    {
        process.setProgram(driverPath());
        process.setArguments({QString::number(kLength)});
        process.start();
    }
    ~Driver()
    {
        if (process.state() != QProcess::NotRunning) {
            process.write("quit\n");
            if (!process.waitForFinished(5000))
                process.kill();
            process.waitForFinished(5000);
        }
    }
    bool started() { return process.waitForStarted(10000); }
    void send(const QString& line)
    {
        process.write((line + QLatin1Char('\n')).toLocal8Bit());
        process.waitForBytesWritten(10000);
    }
    QString answer(int timeoutMs = 60000)
    {
        QElapsedTimer t;
        t.start();
        while (!process.canReadLine() && t.elapsed() < timeoutMs)
            process.waitForReadyRead(100);
        return QString::fromLocal8Bit(process.readLine()).trimmed();
    }

    QProcess process;
};

// The record the driver writes for a number: its code, then bytes that follow from it.
QByteArray patternRecord(long number)
{
    QByteArray r(kLength, '\0');
    const QByteArray code = QByteArray::number(static_cast<qlonglong>(number)).rightJustified(8, '0');
    r.replace(0, 8, code);
    for (int i = 8; i < kLength; ++i)
        r[i] = static_cast<char>((static_cast<unsigned long>(number) * 31u + static_cast<unsigned>(i) * 7u) &
                                 0xffu);
    return r;
}

// These tests check what survives a killed writer: writes wait for the disk, in this
// process and in the drivers it starts, as they do in the program.
class TwoProcesses : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousSync_ = qgetenv("VL_TEST_NO_SYNC");
        qputenv("VL_TEST_NO_SYNC", "0");
        ASSERT_TRUE(QFile::exists(driverPath())) << "build the target vl_engine_driver";
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("ZERE022.bt6"));
        ASSERT_EQ(createFile(engine, path, driverDefinition()), status::Ok);
    }

    void TearDown() override { qputenv("VL_TEST_NO_SYNC", previousSync_); }

    QByteArray previousSync_;
    QTemporaryDir dir;
    QString path;
    RecordEngine engine;
};

} // namespace

// A writer killed with SIGKILL in the middle of a run of inserts: the file opens again,
// every record it holds is whole, every insert the writer saw succeed is there, and the
// sqlite3 tool finds the file sound.
TEST_F(TwoProcesses, KilledWriterLeavesWholeRecordsOnly)
{
    long first = 0;
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        Driver writer;
        ASSERT_TRUE(writer.started());
        writer.send(QStringLiteral("open ") + path);
        ASSERT_EQ(writer.answer(), QStringLiteral("0"));
        writer.send(QStringLiteral("inserts %1 1000000").arg(first));
        long confirmed = first - 1;
        for (int i = 0; i < 300 + run * 200; ++i) {
            const QString line = writer.answer();
            ASSERT_FALSE(line.isEmpty());
            ASSERT_FALSE(line.startsWith(QStringLiteral("done")));
            confirmed = line.toLong();
        }
        ::kill(static_cast<pid_t>(writer.process.processId()), SIGKILL);
        ASSERT_TRUE(writer.process.waitForFinished(10000));

        EngineFile reader{engine, kLength};
        ASSERT_EQ(reader.open(path), status::Ok);
        QByteArray rec;
        long count = 0;
        long last = -1;
        int16_t st = reader.read(op::GetGreaterOrEqual, QByteArray(8, '0'), 0, rec);
        while (st == status::Ok) {
            const long number = rec.left(8).toLong();
            ASSERT_EQ(rec, patternRecord(number));
            ASSERT_EQ(number, last + 1); // no gap: every insert before the last is there
            last = number;
            ++count;
            st = reader.read(op::GetNext, QByteArray(), 0, rec);
        }
        EXPECT_EQ(st, status::EndOfFile);
        EXPECT_GE(last, confirmed);
        first = last + 1;
        engine.call(op::Stop, nullptr, nullptr, nullptr, nullptr, 0, 0);
        EXPECT_EQ(sqliteAnswer(path, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        EXPECT_EQ(sqliteAnswer(path, QStringLiteral("SELECT count(*) FROM rec")), QString::number(count));
    }
}

// Two processes read the same record; the first update wins, the second answers 80 and
// changes nothing until it has read the record again.
TEST_F(TwoProcesses, SecondWriterOfARecordGets80)
{
    EngineFile local{engine, kLength};
    ASSERT_EQ(local.open(path), status::Ok);
    QByteArray r = record(kLength, {{1, "SONG0001"}, {9, "GRP1"}, {21, "0000000000"}});
    ASSERT_EQ(local.insert(r), status::Ok);

    Driver other;
    ASSERT_TRUE(other.started());
    other.send(QStringLiteral("open ") + path);
    ASSERT_EQ(other.answer(), QStringLiteral("0"));

    ASSERT_EQ(local.read(op::GetEqual, "SONG0001", 0, r), status::Ok);
    QByteArray key = local.lastKey;
    // The other process changes the record after we read it.
    other.send(QStringLiteral("incr SONG0001 1"));
    ASSERT_EQ(other.answer(), QStringLiteral("0 0 0"));
    r.replace(30, 5, "LOCAL");
    EXPECT_EQ(local.call(op::Update, r, key, 0), status::Conflict);
    EXPECT_EQ(local.call(op::Delete, r, key, 0), status::Conflict);
    QByteArray now;
    ASSERT_EQ(local.read(op::GetEqual, "SONG0001", 0, now), status::Ok);
    EXPECT_EQ(now.mid(20, 10), "0000000001");
    EXPECT_EQ(now.mid(30, 5), "     ");
    now.replace(30, 5, "LOCAL");
    EXPECT_EQ(local.call(op::Update, now, local.lastKey, 0), status::Ok);
}

// Two processes each add 1 to the same counter many times, reading again after every 80
// (or 85): no increment is lost.
TEST_F(TwoProcesses, ConcurrentIncrementsLoseNothing)
{
    EngineFile local{engine, kLength};
    ASSERT_EQ(local.open(path), status::Ok);
    ASSERT_EQ(local.insert(record(kLength, {{1, "COUNTER1"}, {9, "GRP1"}, {21, "0000000000"}})), status::Ok);
    constexpr int kTimes = 3000;
    Driver one;
    Driver two;
    ASSERT_TRUE(one.started());
    ASSERT_TRUE(two.started());
    for (Driver* d : {&one, &two}) {
        d->send(QStringLiteral("open ") + path);
        ASSERT_EQ(d->answer(), QStringLiteral("0"));
    }
    one.send(QStringLiteral("incr COUNTER1 %1").arg(kTimes));
    two.send(QStringLiteral("incr COUNTER1 %1").arg(kTimes));
    const QStringList a = one.answer(120000).split(QLatin1Char(' '));
    const QStringList b = two.answer(120000).split(QLatin1Char(' '));
    ASSERT_EQ(a.size(), 3);
    ASSERT_EQ(b.size(), 3);
    EXPECT_EQ(a[0], QStringLiteral("0"));
    EXPECT_EQ(b[0], QStringLiteral("0"));
    QByteArray r;
    ASSERT_EQ(local.read(op::GetEqual, "COUNTER1", 0, r), status::Ok);
    EXPECT_EQ(r.mid(20, 10).toInt(), 2 * kTimes);
    // The two runs overlapped: the race this test is about did happen.
    EXPECT_GT(a[1].toInt() + b[1].toInt(), 0)
        << a.join(QLatin1Char(' ')).toStdString() << " / " << b.join(QLatin1Char(' ')).toStdString();
}

// A write that the system refuses for want of room answers 18 and leaves the file sound.
TEST_F(TwoProcesses, FullDiskAnswers18)
{
    Driver writer;
    ASSERT_TRUE(writer.started());
    writer.send(QStringLiteral("open ") + path);
    ASSERT_EQ(writer.answer(), QStringLiteral("0"));
    writer.send(QStringLiteral("fill ") + path);
    EXPECT_EQ(writer.answer(), QStringLiteral("18"));
    writer.send(QStringLiteral("quit"));
    ASSERT_TRUE(writer.process.waitForFinished(10000));
    EXPECT_EQ(sqliteAnswer(path, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    EngineFile reader{engine, kLength};
    ASSERT_EQ(reader.open(path), status::Ok);
    QByteArray rec;
    EXPECT_EQ(reader.read(op::GetEqual, "00000000", 0, rec), status::Ok);
    EXPECT_EQ(rec, patternRecord(0));
}
