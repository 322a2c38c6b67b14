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

// Another process reads a record, then this one makes it another record (deleted, replaced
// under the same key, or moved to another key): the other process's update and delete
// answer 80 and change nothing, though the record it read was the last one added.
TEST_F(TwoProcesses, StaleWriteOfAnotherProcessAnswers80)
{
    struct Case {
        const char* name;
        QString command;
        const char* survivor; // key 0 of the record this process left, or null
    };
    const Case cases[] = {
        {"replaced under the same key", QStringLiteral("replace 00000009"), "00000009"},
        {"deleted", QStringLiteral("remove 00000009"), nullptr},
        {"moved to another key", QStringLiteral("move 00000009 00000008"), "00000008"},
    };
    EngineFile local{engine, kLength};
    ASSERT_EQ(local.open(path), status::Ok);
    Driver other;
    ASSERT_TRUE(other.started());
    other.send(QStringLiteral("open ") + path);
    ASSERT_EQ(other.answer(), QStringLiteral("0"));
    for (const Case& c : cases) {
        for (const int16_t operation : {op::Update, op::Delete}) {
            SCOPED_TRACE(std::string(c.name) + (operation == op::Update ? " / update" : " / delete"));
            ASSERT_EQ(local.insert(patternRecord(9)), status::Ok);
            QByteArray r;
            ASSERT_EQ(local.read(op::GetEqual, "00000009", 0, r), status::Ok);
            QByteArray key = local.lastKey;
            other.send(c.command);
            ASSERT_EQ(other.answer(), QStringLiteral("0"));
            EngineFile reader{engine, kLength};
            ASSERT_EQ(reader.open(path), status::Ok);
            QByteArray stored;
            if (c.survivor != nullptr) {
                ASSERT_EQ(reader.read(op::GetEqual, c.survivor, 0, stored), status::Ok);
            }
            r.replace(40, 5, "STALE");
            EXPECT_EQ(local.call(operation, r, key, 0), status::Conflict);
            QByteArray now;
            if (c.survivor != nullptr) {
                EXPECT_EQ(reader.read(op::GetEqual, c.survivor, 0, now), status::Ok);
                EXPECT_EQ(now, stored);
                ASSERT_EQ(reader.call(op::Delete, now, reader.lastKey, 0), status::Ok);
            }
            EXPECT_EQ(reader.read(op::GetEqual, "00000009", 0, now), status::KeyNotFound);
        }
    }
}

namespace {

// Two files of the driver's shape, each with a counter record, open in a driver's slots 0
// and 1.
class TwoFiles : public TwoProcesses {
protected:
    void SetUp() override
    {
        TwoProcesses::SetUp();
        second = dir.filePath(QStringLiteral("ZERE023.bt6"));
        ASSERT_EQ(createFile(engine, second, driverDefinition()), status::Ok);
        ASSERT_EQ(a.open(path), status::Ok);
        ASSERT_EQ(b.open(second), status::Ok);
    }
    void openBoth(Driver& d)
    {
        d.send(QStringLiteral("openat 0 ") + path);
        ASSERT_EQ(d.answer(), QStringLiteral("0"));
        d.send(QStringLiteral("openat 1 ") + second);
        ASSERT_EQ(d.answer(), QStringLiteral("0"));
    }
    // Every handle closed, both files checked settled, and opened again for the next round.
    void settleAndReopen()
    {
        engine.call(op::Stop, nullptr, nullptr, nullptr, nullptr, 0, 0);
        expectSettled(path);
        expectSettled(second);
        ASSERT_EQ(a.open(path), status::Ok);
        ASSERT_EQ(b.open(second), status::Ok);
    }
    bool has(EngineFile& f, long number)
    {
        QByteArray r;
        const int16_t st = f.read(op::GetEqual, patternRecord(number).left(8), 0, r);
        EXPECT_TRUE(st == status::Ok || st == status::KeyNotFound) << st;
        return st == status::Ok;
    }
    std::vector<long> numbers(EngineFile& f)
    {
        std::vector<long> out;
        QByteArray r;
        int16_t st = f.read(op::GetGreaterOrEqual, QByteArray(8, '0'), 0, r);
        while (st == status::Ok) {
            EXPECT_EQ(r, patternRecord(r.left(8).toLong()));
            out.push_back(r.left(8).toLong());
            st = f.read(op::GetNext, QByteArray(), 0, r);
        }
        EXPECT_EQ(st, status::EndOfFile);
        return out;
    }
    // Nothing of a transaction is left behind in the file, and SQLite finds it sound.
    void expectSettled(const QString& file)
    {
        EXPECT_EQ(sqliteAnswer(file, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        EXPECT_EQ(sqliteAnswer(file, QStringLiteral("SELECT count(*) FROM meta WHERE k = 'hold'")),
                  QStringLiteral("0"));
        const QString undo = sqliteAnswer(file, QStringLiteral("SELECT count(*) FROM undo"));
        EXPECT_TRUE(undo == QStringLiteral("0") || undo.contains(QStringLiteral("no such table")))
            << undo.toStdString();
    }

    QString second;
    EngineFile a{engine, kLength};
    EngineFile b{engine, kLength};
};

} // namespace

// Between begin and end the other process's writes to two files are seen by nobody else;
// at the end both at once; after an abort, neither.
TEST_F(TwoFiles, TransactionIsSeenAtItsEndOrNeverAfterAnAbort)
{
    Driver other;
    ASSERT_TRUE(other.started());
    openBoth(other);
    for (const QString& end : {QStringLiteral("end"), QStringLiteral("abort")}) {
        SCOPED_TRACE(end.toStdString());
        const long n = end == QStringLiteral("end") ? 7 : 8;
        for (const QString& command : {QStringLiteral("begin"), QStringLiteral("put 0 %1").arg(n),
                                       QStringLiteral("put 1 %1").arg(n)}) {
            other.send(command);
            ASSERT_EQ(other.answer(), QStringLiteral("0")) << command.toStdString();
        }
        EXPECT_FALSE(has(a, n));
        EXPECT_FALSE(has(b, n));
        // The files written in the transaction wait for its end: another writer gets 85.
        engine.setBusyTimeoutMs(50);
        EXPECT_EQ(a.insert(patternRecord(100 + n)), status::Busy);
        engine.setBusyTimeoutMs(1000);
        other.send(end);
        ASSERT_EQ(other.answer(), QStringLiteral("0"));
        EXPECT_EQ(has(a, n), end == QStringLiteral("end"));
        EXPECT_EQ(has(b, n), end == QStringLiteral("end"));
        EXPECT_EQ(a.insert(patternRecord(100 + n)), status::Ok);
    }
    other.send(QStringLiteral("quit"));
    ASSERT_TRUE(other.process.waitForFinished(10000));
    engine.call(op::Stop, nullptr, nullptr, nullptr, nullptr, 0, 0);
    expectSettled(path);
    expectSettled(second);
}

// The other process ends its transactions over the two files while this one reads the
// first file's counter, then the second's: the second is never behind the first, as it
// would be if one file's part showed before the other's.
TEST_F(TwoFiles, AnotherProcessSeesATransactionWholeOrNotAtAll)
{
    for (EngineFile* f : {&a, &b})
        ASSERT_EQ(f->insert(record(kLength, {{1, "COUNTER1"}, {9, "GRP1"}, {21, "0000000000"}})), status::Ok);
    constexpr int kTimes = 400;
    Driver other;
    ASSERT_TRUE(other.started());
    openBoth(other);
    other.send(QStringLiteral("pairs COUNTER1 %1").arg(kTimes));
    auto counter = [](EngineFile& f) {
        QByteArray r;
        EXPECT_EQ(f.read(op::GetEqual, "COUNTER1", 0, r), status::Ok);
        return r.mid(20, 10).toInt();
    };
    int reads = 0;
    int changing = 0;
    int last = 0;
    while (!other.process.canReadLine() && last < kTimes) {
        const int first = counter(a);
        const int then = counter(b);
        ASSERT_LE(first, then) << "after " << reads << " reads";
        changing += first != last ? 1 : 0;
        last = first;
        ++reads;
        other.process.waitForReadyRead(0);
    }
    const QString done = other.answer(120000);
    EXPECT_TRUE(done.startsWith(QStringLiteral("0 "))) << done.toStdString();
    EXPECT_EQ(counter(a), kTimes);
    EXPECT_EQ(counter(b), kTimes);
    EXPECT_GT(changing, 10) << reads << " reads"; // the reads did overlap the transactions
}

// The writer dies with its transaction over two files open, or inside its end: before the
// end or before the second file is stored, the transaction is gone from both files; once
// the second file is stored, both keep it. The next process that reads either file
// settles it.
TEST_F(TwoFiles, CrashBeforeOrInsideTheEndLeavesTheTransactionWholeOrNotAtAll)
{
    struct Case {
        int step; // 0: killed after its writes, before the end
        bool kept;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.step);
        const long n = 20 + c.step;
        QProcess writer;
        writer.start(driverPath(),
                     {QString::number(kLength), QStringLiteral("--die-at-commit-step=%1").arg(c.step)});
        ASSERT_TRUE(writer.waitForStarted(10000));
        writer.write(QStringLiteral("openat 0 %1\nopenat 1 %2\n").arg(path, second).toLocal8Bit());
        if (c.step == 0) {
            writer.write(QStringLiteral("begin\nput 0 %1\nput 1 %1\n").arg(n).toLocal8Bit());
            QByteArray out;
            while (out.count('\n') < 5 && writer.waitForReadyRead(10000))
                out += writer.readAll();
            ASSERT_EQ(out, QByteArray("0\n0\n0\n0\n0\n"));
            ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        } else {
            writer.write(QStringLiteral("txns %1 1\n").arg(n).toLocal8Bit());
        }
        ASSERT_TRUE(writer.waitForFinished(30000));
        EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit);
        EXPECT_FALSE(QString::fromLocal8Bit(writer.readAllStandardOutput()).contains(QString::number(n)));
        // A write meets what the dead writer left as a read does.
        EXPECT_EQ(a.insert(patternRecord(100 + n)), status::Ok);
        EXPECT_EQ(has(a, n), c.kept);
        EXPECT_EQ(has(b, n), c.kept);
        ASSERT_NO_FATAL_FAILURE(settleAndReopen());
    }
}

// A writer of transactions over two files killed with SIGKILL at any moment: every
// transaction it saw end is in both files, and any other is in both or in neither.
TEST_F(TwoFiles, KilledWriterOfTransactionsLeavesWholeOnes)
{
    long first = 0;
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        Driver writer;
        ASSERT_TRUE(writer.started());
        openBoth(writer);
        writer.send(QStringLiteral("txns %1 1000000").arg(first));
        long confirmed = first - 1;
        for (int i = 0; i < 100 + run * 70; ++i) {
            const QString line = writer.answer();
            ASSERT_FALSE(line.isEmpty());
            ASSERT_FALSE(line.startsWith(QStringLiteral("done")));
            confirmed = line.toLong();
        }
        ::kill(static_cast<pid_t>(writer.process.processId()), SIGKILL);
        ASSERT_TRUE(writer.process.waitForFinished(10000));
        const std::vector<long> inA = numbers(a);
        const std::vector<long> inB = numbers(b);
        EXPECT_EQ(inA, inB);
        ASSERT_FALSE(inA.empty());
        for (std::size_t i = 0; i < inA.size(); ++i)
            ASSERT_EQ(inA[i], static_cast<long>(i)); // no gap
        EXPECT_GE(inA.back(), confirmed);
        first = inA.back() + 1;
        ASSERT_NO_FATAL_FAILURE(settleAndReopen());
    }
}

// A second handle opened on a file this process already holds, then another process that
// writes to the file and ends: what this process writes afterwards reaches the file that
// every process sees (opening the second handle leaves the process's locks on the file
// alone, so the other process does not take itself for the file's last user and remove
// the write-ahead log from under this one).
TEST_F(TwoProcesses, SecondHandleLeavesTheFileSharedWithOtherProcesses)
{
    EngineFile first{engine, kLength};
    ASSERT_EQ(first.open(path), status::Ok);
    ASSERT_EQ(first.insert(patternRecord(1)), status::Ok);
    EngineFile second{engine, kLength};
    ASSERT_EQ(second.open(path), status::Ok);
    {
        Driver other;
        ASSERT_TRUE(other.started());
        other.send(QStringLiteral("open ") + path);
        ASSERT_EQ(other.answer(), QStringLiteral("0"));
        other.send(QStringLiteral("inserts 2 1"));
        ASSERT_EQ(other.answer(), QStringLiteral("2"));
        ASSERT_EQ(other.answer(), QStringLiteral("done 0"));
        other.send(QStringLiteral("quit"));
        ASSERT_TRUE(other.process.waitForFinished(10000));
    }
    ASSERT_EQ(first.insert(patternRecord(3)), status::Ok);
    EXPECT_EQ(sqliteAnswer(path, QStringLiteral("SELECT count(*) FROM rec")), QStringLiteral("3"));
    QByteArray r;
    EXPECT_EQ(second.read(op::GetEqual, "00000003", 0, r), status::Ok);
}
