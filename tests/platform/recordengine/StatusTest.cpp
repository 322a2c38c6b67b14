#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QThread>
#include <functional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vl::recordengine;
using namespace vl::recordengine::test;

namespace {

constexpr int kLength = 100;

// The shape of a small catalogue file: a unique key, a duplicate key, a key that is not
// modifiable and a case-insensitive unique key.
QByteArray smallDefinition()
{
    return createDefinition(kLength, 512, {{1, 8, 2}, {9, 5, 3}, {14, 4, 1}, {18, 10, 1026}});
}

QByteArray rec(const char* code, const char* group = "GRP01", const char* fixed = "FIX0",
               const char* name = nullptr)
{
    return record(kLength,
                  {{1, code}, {9, group}, {14, fixed}, {18, name ? QByteArray(name) : QByteArray(code)}});
}

class Status : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("ZERE037.bt6"));
        ASSERT_EQ(createFile(engine, path, smallDefinition()), status::Ok);
        ASSERT_EQ(a.open(path), status::Ok);
        ASSERT_EQ(b.open(path), status::Ok);
        for (const char* code : {"CODE0001", "CODE0002", "CODE0003"})
            ASSERT_EQ(a.insert(rec(code)), status::Ok);
    }

    QByteArray fetch(EngineFile& f, const char* code)
    {
        QByteArray out;
        EXPECT_EQ(f.read(op::GetEqual, code, 0, out), status::Ok);
        return out;
    }

    QTemporaryDir dir;
    QString path;
    RecordEngine engine;
    EngineFile a{engine, kLength};
    EngineFile b{engine, kLength};
};

} // namespace

TEST_F(Status, DuplicateOnUniqueKeyLeavesEverythingUnchanged)
{
    EXPECT_EQ(a.insert(rec("CODE0001", "OTHER")), status::DuplicateKey);
    // Key 3 is unique without regard to case.
    EXPECT_EQ(a.insert(rec("CODE0009", "GRP01", "FIX0", "code0002")), status::DuplicateKey);
    QByteArray r = fetch(a, "CODE0003");
    QByteArray changed = rec("CODE0002", "NEWGR"); // key 0 of another record
    QByteArray key = a.lastKey;
    EXPECT_EQ(a.call(op::Update, changed, key, 0), status::DuplicateKey);
    EXPECT_EQ(fetch(b, "CODE0003"), r);
    EXPECT_EQ(fetch(b, "CODE0002"), rec("CODE0002"));
    // The failed update leaves the handle on its record: a good update still goes through.
    changed = rec("CODE0003", "NEWGR");
    EXPECT_EQ(a.call(op::Update, changed, key, 0), status::Ok);
}

TEST_F(Status, KeyNumbersAndBufferLengths)
{
    struct Case {
        const char* name;
        int16_t operation;
        int keyNumber;
        int16_t keyLength;
        int32_t dataLength;
        int16_t status;
    };
    const Case cases[] = {
        {"key number beyond the file's keys", op::GetEqual, 4, 255, kLength, status::InvalidKeyNumber},
        {"negative key number", op::GetGreaterOrEqual, -1, 255, kLength, status::InvalidKeyNumber},
        {"insert with a missing key", op::Insert, 7, 255, kLength, status::InvalidKeyNumber},
        {"key buffer shorter than the key", op::GetEqual, 0, 7, kLength, status::KeyBufferTooShort},
        {"key buffer of zero bytes", op::GetEqual, 3, 0, kLength, status::KeyBufferTooShort},
        {"data buffer shorter than the record", op::GetEqual, 0, 8, kLength - 1, status::DataBufferTooShort},
        {"insert of a short record", op::Insert, 0, 255, 10, status::DataBufferTooShort},
        {"exact buffers", op::GetEqual, 0, 8, kLength, status::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Buffers exactly as long as announced, so that a read or write beyond them shows
        // under the sanitizers.
        std::vector<uint8_t> data(static_cast<std::size_t>(c.dataLength), 0x5A);
        std::vector<uint8_t> key(static_cast<std::size_t>(c.keyLength));
        const char* code = c.operation == op::GetEqual ? "CODE0002" : "CODE0004";
        if (!key.empty())
            std::memcpy(key.data(), code, std::min<std::size_t>(key.size(), 8));
        const std::vector<uint8_t> dataBefore = data;
        const std::vector<uint8_t> keyBefore = key;
        int32_t length = c.dataLength;
        EXPECT_EQ(engine.call(c.operation, a.block.data(), data.data(), &length, key.data(), c.keyLength,
                              static_cast<int16_t>(c.keyNumber)),
                  c.status);
        if (c.status != status::Ok) {
            EXPECT_EQ(data, dataBefore);
            EXPECT_EQ(key, keyBefore);
            EXPECT_EQ(length, c.dataLength);
        } else {
            EXPECT_EQ(0, std::memcmp(data.data(), rec("CODE0002").constData(), kLength));
        }
    }
}

TEST_F(Status, PositioningRules)
{
    QByteArray r;
    QByteArray key;
    // No read yet on b: nothing to continue from, nothing to update or delete.
    EXPECT_EQ(b.read(op::GetNext, QByteArray(), 0, r), status::InvalidPositioning);
    EXPECT_EQ(b.read(op::GetPrevious, QByteArray(), 0, r), status::InvalidPositioning);
    r = rec("CODE0001");
    EXPECT_EQ(b.call(op::Update, r, key, 0), status::InvalidPositioning);
    EXPECT_EQ(b.call(op::Delete, r, key, 0), status::InvalidPositioning);

    // Next, previous and update by another key number than the read that positioned.
    fetch(b, "CODE0002");
    EXPECT_EQ(b.read(op::GetNext, QByteArray(), 1, r), status::DifferentKeyNumber);
    EXPECT_EQ(b.read(op::GetPrevious, QByteArray(), 3, r), status::DifferentKeyNumber);
    r = rec("CODE0002", "GRP02");
    key = b.lastKey;
    EXPECT_EQ(b.call(op::Update, r, key, 1), status::DifferentKeyNumber);
    EXPECT_EQ(b.read(op::GetNext, QByteArray(), 0, r), status::Ok);
    EXPECT_EQ(r.left(8), "CODE0003");
    EXPECT_EQ(b.read(op::GetNext, QByteArray(), 0, r), status::EndOfFile);

    // After a delete, next and previous go on from the deleted record's place; the
    // deleted record can be neither updated nor deleted again.
    fetch(b, "CODE0002");
    r = rec("CODE0002");
    EXPECT_EQ(b.call(op::Delete, r, key, 0), status::Ok);
    EXPECT_EQ(b.call(op::Update, r, key, 0), status::InvalidPositioning);
    EXPECT_EQ(b.call(op::Delete, r, key, 0), status::InvalidPositioning);
    EXPECT_EQ(b.read(op::GetNext, QByteArray(), 0, r), status::Ok);
    EXPECT_EQ(r.left(8), "CODE0003");
    fetch(b, "CODE0003");
    EXPECT_EQ(b.call(op::Delete, r, key, 0), status::Ok);
    EXPECT_EQ(b.read(op::GetPrevious, QByteArray(), 0, r), status::Ok);
    EXPECT_EQ(r.left(8), "CODE0001");

    // A failed positioning read leaves nothing to update.
    EXPECT_EQ(b.read(op::GetEqual, "NOSUCH00", 0, r), status::KeyNotFound);
    r = rec("CODE0001", "GRP09");
    EXPECT_EQ(b.call(op::Update, r, key, 0), status::InvalidPositioning);
}

TEST_F(Status, KeyWithoutModifiableFlagCannotChange)
{
    QByteArray r = fetch(a, "CODE0001");
    QByteArray key = a.lastKey;
    r = rec("CODE0001", "GRP01", "FIX9");
    EXPECT_EQ(a.call(op::Update, r, key, 0), status::KeyNotModifiable);
    r = rec("CODE0001", "GRP07", "FIX0");
    EXPECT_EQ(a.call(op::Update, r, key, 0), status::Ok);
}

// Two handles (two stations on one shared file): the second write of a record that the
// first has changed or deleted since the second read it answers 80 and writes nothing.
TEST_F(Status, ConflictBetweenHandles)
{
    QByteArray ra = fetch(a, "CODE0001");
    QByteArray rb = fetch(b, "CODE0001");
    QByteArray ka = a.lastKey;
    QByteArray kb = b.lastKey;
    ra = rec("CODE0001", "FROMA");
    rb = rec("CODE0001", "FROMB");
    EXPECT_EQ(a.call(op::Update, ra, ka, 0), status::Ok);
    EXPECT_EQ(b.call(op::Update, rb, kb, 0), status::Conflict);
    EXPECT_EQ(b.call(op::Delete, rb, kb, 0), status::Conflict);
    EXPECT_EQ(fetch(b, "CODE0001"), rec("CODE0001", "FROMA"));
    // Read again, the write goes through.
    rb = rec("CODE0001", "FROMB");
    EXPECT_EQ(b.call(op::Update, rb, kb, 0), status::Ok);

    fetch(a, "CODE0002");
    fetch(b, "CODE0002");
    QByteArray r;
    EXPECT_EQ(a.call(op::Delete, r, ka, 0), status::Ok);
    r = rec("CODE0002", "LATE1");
    EXPECT_EQ(b.call(op::Update, r, kb, 0), status::Conflict);
    QByteArray none;
    EXPECT_EQ(b.read(op::GetEqual, "CODE0002", 0, none), status::KeyNotFound);
}

// A handle keeps its place on the record it read, the last one written (the place a new
// record would take if places were given again); meanwhile the other handle makes that
// record another one. The stale handle's update and delete answer 80 and change nothing.
TEST_F(Status, StaleWriteAfterTheRecordWasReplacedAnswers80)
{
    struct Case {
        const char* name;
        std::function<void(EngineFile&)> meanwhile;
        const char* survivor; // key 0 of the record the other handle left, or null
        QByteArray stored;
    };
    auto replace = [&](EngineFile& f) {
        QByteArray r = fetch(f, "CODE0009");
        QByteArray k = f.lastKey;
        ASSERT_EQ(f.call(op::Delete, r, k, 0), status::Ok);
        ASSERT_EQ(f.insert(rec("CODE0009", "NEWER")), status::Ok);
    };
    auto remove = [&](EngineFile& f) {
        QByteArray r = fetch(f, "CODE0009");
        QByteArray k = f.lastKey;
        ASSERT_EQ(f.call(op::Delete, r, k, 0), status::Ok);
    };
    auto move = [&](EngineFile& f) {
        QByteArray r = fetch(f, "CODE0009");
        QByteArray k = f.lastKey;
        r = rec("CODE0008", "GRP01", "FIX0", "CODE0009");
        ASSERT_EQ(f.call(op::Update, r, k, 0), status::Ok);
    };
    auto moveBack = [&](EngineFile& f) {
        move(f);
        QByteArray r = fetch(f, "CODE0008");
        QByteArray k = f.lastKey;
        r = rec("CODE0009");
        ASSERT_EQ(f.call(op::Update, r, k, 0), status::Ok);
    };
    const Case cases[] = {
        {"deleted, and the same key inserted again", replace, "CODE0009", rec("CODE0009", "NEWER")},
        {"deleted", remove, nullptr, {}},
        {"key moved", move, "CODE0008", rec("CODE0008", "GRP01", "FIX0", "CODE0009")},
        {"key moved and back", moveBack, "CODE0009", rec("CODE0009")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(a.insert(rec("CODE0009")), status::Ok);
        for (const int16_t operation : {op::Update, op::Delete}) {
            QByteArray r = fetch(a, "CODE0009");
            QByteArray key = a.lastKey;
            c.meanwhile(b);
            r = rec("CODE0009", "STALE");
            EXPECT_EQ(a.call(operation, r, key, 0), status::Conflict) << operation;
            QByteArray now;
            if (c.survivor != nullptr) {
                EXPECT_EQ(b.read(op::GetEqual, c.survivor, 0, now), status::Ok);
                EXPECT_EQ(now, c.stored);
            }
            EXPECT_EQ(b.read(op::GetEqual, "CODE0009", 1, now), status::KeyNotFound); // no "STALE"
            // Back to one record CODE0009 for the next round.
            for (const char* code : {"CODE0008", "CODE0009"})
                if (b.read(op::GetEqual, code, 0, now) == status::Ok) {
                    QByteArray k = b.lastKey;
                    ASSERT_EQ(b.call(op::Delete, now, k, 0), status::Ok);
                }
            ASSERT_EQ(a.insert(rec("CODE0009")), status::Ok);
        }
        QByteArray r = fetch(a, "CODE0009");
        QByteArray k = a.lastKey;
        ASSERT_EQ(a.call(op::Delete, r, k, 0), status::Ok);
    }
}

TEST_F(Status, StaleHandlesAndUnknownOperations)
{
    QByteArray r;
    EngineFile blank{engine, kLength};
    blank.block.fill(' '); // what the database layer keeps for a closed file
    EXPECT_EQ(blank.read(op::GetEqual, "CODE0001", 0, r), status::FileNotOpen);
    EXPECT_EQ(engine.call(op::GetEqual, nullptr, r.data(), nullptr, nullptr, 0, 0), status::FileNotOpen);
    int32_t len = kLength;
    QByteArray data(kLength, ' ');
    QByteArray key(255, '\0');
    EXPECT_EQ(engine.call(1, a.block.data(), data.data(), &len, key.data(), 255, 0),
              status::InvalidOperation);
    EXPECT_EQ(engine.call(8, a.block.data(), data.data(), &len, key.data(), 255, 0),
              status::InvalidOperation);

    // Stop releases every handle of the process; a later call on them is refused and a
    // new open works.
    EXPECT_EQ(engine.openHandleCount(), 2);
    EXPECT_EQ(engine.call(op::Stop, nullptr, nullptr, nullptr, nullptr, 0, 0), status::Ok);
    EXPECT_EQ(engine.openHandleCount(), 0);
    EXPECT_EQ(a.read(op::GetEqual, "CODE0001", 0, r), status::FileNotOpen);
    EXPECT_EQ(b.insert(rec("CODE0005")), status::FileNotOpen);
    ASSERT_EQ(a.open(path), status::Ok);
    EXPECT_EQ(a.read(op::GetEqual, "CODE0001", 0, r), status::Ok);
    // A handle of another engine is not a handle of this one.
    RecordEngine other;
    EngineFile foreign{other, kLength};
    foreign.block = a.block;
    EXPECT_EQ(foreign.read(op::GetEqual, "CODE0001", 0, r), status::FileNotOpen);
}

TEST_F(Status, TransactionsAreTracked)
{
    struct Step {
        int16_t operation;
        int16_t status;
        bool open;
    };
    const Step steps[] = {
        {op::EndTransaction, status::NoTransaction, false},
        {op::AbortTransaction, status::NoTransaction, false},
        {op::BeginTransaction, status::Ok, true},
        {op::BeginTransactionBiased, status::TransactionActive, true},
        {op::EndTransaction, status::Ok, false},
        {op::BeginTransactionBiased, status::Ok, true},
        {op::AbortTransaction, status::Ok, false},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(engine.call(s.operation, nullptr, nullptr, nullptr, nullptr, 0, 0), s.status)
            << s.operation;
        EXPECT_EQ(engine.transactionOpen(), s.open) << s.operation;
    }
}

// Writes between begin and abort, in two files: this process sees them until the abort,
// another never; after the abort nothing of them is left, and a handle that stood on a
// record the transaction changed no longer designates it (80) until it reads again.
TEST_F(Status, AbortUndoesEveryWriteOfTheTransaction)
{
    const QString other = dir.filePath(QStringLiteral("ZERE038.bt6"));
    ASSERT_EQ(createFile(engine, other, smallDefinition()), status::Ok);
    EngineFile c{engine, kLength};
    ASSERT_EQ(c.open(other), status::Ok);
    RecordEngine elsewhere;
    EngineFile seen{elsewhere, kLength};
    ASSERT_EQ(seen.open(path), status::Ok);
    auto begin = [&](int16_t operation) {
        return engine.call(operation, nullptr, nullptr, nullptr, nullptr, 0, 0);
    };

    ASSERT_EQ(begin(op::BeginTransaction), status::Ok);
    ASSERT_EQ(a.insert(rec("CODE0004")), status::Ok);
    QByteArray r = fetch(b, "CODE0001");
    QByteArray changedKey = b.lastKey;
    r = rec("CODE0001", "GRP09");
    ASSERT_EQ(b.call(op::Update, r, changedKey, 0), status::Ok);
    QByteArray gone = fetch(a, "CODE0002");
    QByteArray k = a.lastKey;
    ASSERT_EQ(a.call(op::Delete, gone, k, 0), status::Ok);
    ASSERT_EQ(c.insert(rec("CODE0001")), status::Ok);
    // This process reads its own writes; another reads what was there before.
    EXPECT_EQ(fetch(a, "CODE0001"), rec("CODE0001", "GRP09"));
    QByteArray before;
    EXPECT_EQ(seen.read(op::GetEqual, "CODE0004", 0, before), status::KeyNotFound);
    EXPECT_EQ(seen.read(op::GetEqual, "CODE0001", 0, before), status::Ok);
    EXPECT_EQ(before, rec("CODE0001"));
    EXPECT_EQ(seen.read(op::GetEqual, "CODE0002", 0, before), status::Ok);

    ASSERT_EQ(begin(op::AbortTransaction), status::Ok);
    EXPECT_FALSE(engine.transactionOpen());
    QByteArray none;
    EXPECT_EQ(seen.read(op::GetEqual, "CODE0004", 0, none), status::KeyNotFound);
    EXPECT_EQ(fetch(seen, "CODE0001"), rec("CODE0001"));
    EXPECT_EQ(fetch(seen, "CODE0002"), rec("CODE0002"));
    EXPECT_EQ(c.read(op::GetEqual, "CODE0001", 0, none), status::KeyNotFound);
    r = rec("CODE0001", "GRP08");
    EXPECT_EQ(b.call(op::Update, r, changedKey, 0), status::Conflict);
    // a last stood on CODE0001 as the transaction had changed it.
    r = rec("CODE0001");
    k = a.lastKey;
    EXPECT_EQ(a.call(op::Delete, r, k, 0), status::Conflict);
    EXPECT_EQ(fetch(seen, "CODE0001"), rec("CODE0001"));
    fetch(b, "CODE0001");
    r = rec("CODE0001", "GRP08");
    EXPECT_EQ(b.call(op::Update, r, changedKey, 0), status::Ok);

    // Ended, the same kind of writes stay, and the handles stand where they were.
    ASSERT_EQ(begin(op::BeginTransaction), status::Ok);
    ASSERT_EQ(a.insert(rec("CODE0004")), status::Ok);
    ASSERT_EQ(c.insert(rec("CODE0001")), status::Ok);
    ASSERT_EQ(begin(op::EndTransaction), status::Ok);
    EXPECT_EQ(fetch(seen, "CODE0004"), rec("CODE0004"));
    r = rec("CODE0004", "GRP04");
    QByteArray key = a.lastKey;
    EXPECT_EQ(a.call(op::Update, r, key, 0), status::Ok);
    EXPECT_EQ(fetch(seen, "CODE0004"), r);
    EXPECT_EQ(begin(op::AbortTransaction), status::NoTransaction);
    engine.call(op::Stop, nullptr, nullptr, nullptr, nullptr, 0, 0);
    for (const QString& f : {path, other})
        EXPECT_EQ(sqliteAnswer(f, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

TEST_F(Status, OpenRefusesWhatIsNotOneOfOurFiles)
{
    struct Case {
        const char* name;
        QByteArray content;
        int16_t status;
    };
    QByteArray btrieveLike(4096, '\0');
    btrieveLike.replace(0, 4, "FC\0\0"); // a page header of the old engine's files
    QByteArray garbage;
    for (int i = 0; i < 5000; ++i)
        garbage.append(static_cast<char>((i * 7919) & 0xff));
    const Case cases[] = {
        {"empty file", QByteArray(), status::NotOurFile},
        {"old engine's file", btrieveLike, status::NotOurFile},
        {"garbage", garbage, status::NotOurFile},
        {"sqlite header then garbage", QByteArray("SQLite format 3", 16) + garbage, status::NotOurFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString p = dir.filePath(QStringLiteral("ZERE050.bt6"));
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.content);
        f.close();
        EngineFile h{engine, kLength};
        EXPECT_EQ(h.open(p), c.status);
    }
    // A real SQLite database of another program.
    const QString other = dir.filePath(QStringLiteral("other.db"));
    ASSERT_EQ(sqliteAnswer(other, QStringLiteral("CREATE TABLE t(x); INSERT INTO t VALUES(1);")), QString());
    EngineFile h{engine, kLength};
    EXPECT_EQ(h.open(other), status::NotOurFile);
    // Missing files and folders.
    EXPECT_EQ(h.open(dir.filePath(QStringLiteral("ZERE051.bt6"))), status::FileNotFound);
    EXPECT_EQ(h.open(dir.filePath(QStringLiteral("nowhere/ZERE051.bt6"))), status::FileNotFound);
    EXPECT_EQ(h.open(dir.path()), status::FileNotFound);
    EXPECT_EQ(h.open(QString()), status::FileNotFound);
}

// One of our files damaged behind the engine's back by the sqlite3 tool: a record of the
// wrong length and a meta table that no longer describes the file.
TEST_F(Status, DamagedFileAnswers30)
{
    engine.call(op::Stop, nullptr, nullptr, nullptr, nullptr, 0, 0);
    ASSERT_EQ(sqliteAnswer(
                  path, QStringLiteral("UPDATE rec SET data = x'00' WHERE k0 = CAST('CODE0002' AS BLOB);")),
              QString());
    ASSERT_EQ(a.open(path), status::Ok);
    QByteArray r;
    EXPECT_EQ(a.read(op::GetEqual, "CODE0001", 0, r), status::Ok);
    EXPECT_EQ(a.read(op::GetNext, QByteArray(), 0, r), status::NotOurFile);
    engine.call(op::Stop, nullptr, nullptr, nullptr, nullptr, 0, 0);
    ASSERT_EQ(sqliteAnswer(path, QStringLiteral("UPDATE meta SET v = '1/300/2' WHERE k = 'keys';")),
              QString());
    EXPECT_EQ(a.open(path), status::NotOurFile);
    ASSERT_EQ(sqliteAnswer(path, QStringLiteral("DROP TABLE meta;")), QString());
    EXPECT_EQ(a.open(path), status::NotOurFile);
}

// A key column that no longer matches its record (the file damaged behind the engine's
// back): a walk by that key stops at the damaged record with 30 instead of going round
// in circles, and reads by key never hand the record over.
TEST_F(Status, KeyColumnDisagreeingWithItsRecordEndsAWalkWith30)
{
    engine.call(op::Stop, nullptr, nullptr, nullptr, nullptr, 0, 0);
    // CODE0001's key 0 now sorts after CODE0003, and CODE0002's key 1 after the group of
    // the others: a walk that took the key from the record would come back to the records
    // before it.
    ASSERT_EQ(sqliteAnswer(path, QStringLiteral("UPDATE rec SET k0 = CAST('CODE0009' AS BLOB) "
                                                "WHERE k0 = CAST('CODE0001' AS BLOB);"
                                                "UPDATE rec SET k1 = CAST('GRP09' AS BLOB) "
                                                "WHERE k0 = CAST('CODE0002' AS BLOB);")),
              QString());
    ASSERT_EQ(a.open(path), status::Ok);
    struct Walk {
        int key;
        int16_t first;
        const char* from;
    };
    const Walk walks[] = {
        {0, op::GetGreaterOrEqual, "CODE0000"},
        {0, op::GetLessOrEqual, "CODE9999"},
        {1, op::GetGreaterOrEqual, "GRP00"},
        {1, op::GetLessOrEqual, "GRP99"},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(std::to_string(w.key) + " from " + w.from);
        const int16_t onward = w.first == op::GetGreaterOrEqual ? op::GetNext : op::GetPrevious;
        QByteArray r;
        int16_t st = a.read(w.first, w.from, w.key, r);
        int served = 0;
        while (st == status::Ok && served < 20) {
            ++served;
            st = a.read(onward, QByteArray(), w.key, r);
        }
        EXPECT_EQ(st, status::NotOurFile);
        EXPECT_LE(served, 2);
    }
    QByteArray r;
    EXPECT_EQ(a.read(op::GetEqual, "CODE0009", 0, r), status::NotOurFile);
    EXPECT_EQ(a.read(op::GetEqual, "CODE0001", 0, r), status::KeyNotFound);
    // By another key the record is whole: it reads.
    EXPECT_EQ(a.read(op::GetEqual, "code0001  ", 3, r), status::Ok);
    EXPECT_EQ(r, rec("CODE0001"));
}

// Without the row that numbers new records, nothing can be added: the insert answers 30
// and the record is not there (nor is a record whose key moves within a group).
TEST_F(Status, MissingSequenceRowRefusesWritesThatNeedIt)
{
    engine.call(op::Stop, nullptr, nullptr, nullptr, nullptr, 0, 0);
    ASSERT_EQ(sqliteAnswer(path, QStringLiteral("DELETE FROM meta WHERE k = 'seq';")), QString());
    ASSERT_EQ(a.open(path), status::Ok);
    ASSERT_EQ(b.open(path), status::Ok);
    EXPECT_EQ(a.insert(rec("CODE0004")), status::NotOurFile);
    QByteArray r;
    EXPECT_EQ(a.read(op::GetEqual, "CODE0004", 0, r), status::KeyNotFound);
    r = fetch(a, "CODE0001");
    QByteArray key = a.lastKey;
    r = rec("CODE0001", "GRP09");
    EXPECT_EQ(a.call(op::Update, r, key, 0), status::NotOurFile);
    EXPECT_EQ(fetch(b, "CODE0001"), rec("CODE0001"));
    // A change that keeps every key needs no number: it is stored.
    r = rec("CODE0001", "GRP01", "FIX0", "CODE0001");
    r[60] = 'X';
    EXPECT_EQ(a.call(op::Update, r, key, 0), status::Ok);
    EXPECT_EQ(fetch(b, "CODE0001"), r);
    engine.call(op::Stop, nullptr, nullptr, nullptr, nullptr, 0, 0);
    EXPECT_EQ(sqliteAnswer(path, QStringLiteral("SELECT count(*) FROM rec")), QStringLiteral("3"));
}

// Another process holds the write lock for longer than the busy timeout.
TEST_F(Status, BusyBeyondTheTimeoutAnswers85)
{
    engine.setBusyTimeoutMs(50);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.toLocal8Bit().constData(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(a.insert(rec("CODE0007")), status::Busy);
    QByteArray r = fetch(a, "CODE0001"); // readers go on meanwhile
    QByteArray key = a.lastKey;
    r = rec("CODE0001", "BUSY1");
    EXPECT_EQ(a.call(op::Update, r, key, 0), status::Busy);
    EXPECT_EQ(a.call(op::Delete, r, key, 0), status::Busy);
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(a.call(op::Update, r, key, 0), status::Ok);
    EXPECT_EQ(a.insert(rec("CODE0007")), status::Ok);
}

TEST(RecordEngineCreate, CreateDefinitionsAndExistingFiles)
{
    QTemporaryDir dir;
    RecordEngine engine;
    struct Case {
        const char* name;
        QByteArray definition;
        int16_t status;
    };
    QByteArray tooManyKeys = createDefinition(100, 512, {{1, 8, 2}});
    tooManyKeys[4] = 9;
    const Case cases[] = {
        {"song file",
         createDefinition(900, 2048,
                          {{1, 8, 2}, {9, 5, 3}, {19, 5, 3}, {64, 5, 3}, {69, 5, 3}, {24, 20, 1027}}),
         status::Ok},
        {"page size", createDefinition(100, 1000, {{1, 8, 2}}), status::PageSizeError},
        {"record longer than a page", createDefinition(600, 512, {{1, 8, 2}}), status::InvalidRecordLength},
        {"no key", createDefinition(100, 512, {}), status::InvalidNumberOfKeys},
        {"nine keys", tooManyKeys, status::InvalidNumberOfKeys},
        {"segment outside the record", createDefinition(100, 512, {{95, 8, 2}}), status::InvalidKeyPosition},
        {"position zero", createDefinition(100, 512, {{0, 8, 2}}), status::InvalidKeyPosition},
        {"binary key", createDefinition(100, 512, {{1, 4, 6}}), status::InvalidKeyPosition},
        {"empty segment", createDefinition(100, 512, {{1, 0, 2}}), status::InvalidKeyLength},
        {"segments that disagree on duplicates", createDefinition(100, 512, {{1, 4, 19}, {5, 4, 2}}),
         status::InvalidKeyPosition},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString p = dir.filePath(QStringLiteral("ZERE%1.bt6").arg(&c - cases));
        EXPECT_EQ(createFile(engine, p, c.definition), c.status);
        EXPECT_EQ(QFile::exists(p), c.status == status::Ok);
    }
    // A data length shorter than the key definitions it announces.
    const QString p = dir.filePath(QStringLiteral("ZERE020.bt6"));
    QByteArray definition =
        createDefinition(300, 1024, {{1, 5, 2}, {6, 10, 3}, {16, 20, 1027}, {46, 1, 19}, {16, 20, 3}});
    std::array<uint8_t, kPositionBlockSize> block{};
    QByteArray name = p.toLocal8Bit();
    int32_t shortLength = 16 + 16 * 4;
    EXPECT_EQ(engine.call(op::Create, block.data(), definition.data(), &shortLength, name.data(),
                          static_cast<int16_t>(name.size()), 0),
              status::DataBufferTooShort);
    // A file of 0 bytes counts as missing and is replaced; a file with content is kept.
    QFile empty(p);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_EQ(createFile(engine, p, definition), status::Ok);
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    EXPECT_EQ(createFile(engine, p, definition), status::FileAlreadyExists);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    // No folder to create in.
    EXPECT_EQ(createFile(engine, dir.filePath(QStringLiteral("missing/ZERE022.bt6")), definition),
              status::FileNotFound);
    // Nothing of the temporary files stays behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tmp")).size(),
              0);
    // The file is one the sqlite3 tool reads, with the key definitions in its meta table.
    EXPECT_EQ(sqliteAnswer(p, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    EXPECT_EQ(sqliteAnswer(p, QStringLiteral("SELECT v FROM meta WHERE k = 'keys'")),
              QStringLiteral("1/5/2|6/10/3|16/20/1027|46/1/19;16/20/3"));
    EXPECT_EQ(sqliteAnswer(p, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
}

TEST(RecordEngineFileSystems, NetworkSharesUseTheRollbackJournal)
{
    struct Case {
        long magic;
        bool network;
    };
    const Case cases[] = {{0x6969, true},      {0x517B, true},     {0xFF534D42L, true}, {0xFE534D42L, true},
                          {0x65735546, true},  {0xEF53, false},    {0x01021994, false}, {0x9123683E, false},
                          {0x58465342, false}, {0x794c7630, false}};
    for (const Case& c : cases)
        EXPECT_EQ(isNetworkFileSystemType(c.magic), c.network) << std::hex << c.magic;
}

// A folder the user may not read: as root the check runs in the helper program with the
// rights of an ordinary user.
TEST(RecordEngineAccess, UnreadableFileAnswers46)
{
    QTemporaryDir dir;
    RecordEngine engine;
    const QString p = dir.filePath(QStringLiteral("ZERE046.bt6"));
    ASSERT_EQ(createFile(engine, p, createDefinition(512, 1024, {{1, 5, 2}})), status::Ok);
    ASSERT_EQ(::chmod(p.toLocal8Bit().constData(), 0), 0);
    if (::geteuid() != 0) {
        EngineFile h{engine, 512};
        EXPECT_EQ(h.open(p), status::AccessDenied);
        return;
    }
    QProcess driver;
    driver.start(driverPath(), {QStringLiteral("512"), QStringLiteral("--unprivileged")});
    ASSERT_TRUE(driver.waitForStarted());
    driver.write(QStringLiteral("open %1\nquit\n").arg(p).toLocal8Bit());
    ASSERT_TRUE(driver.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(driver.readAllStandardOutput()).trimmed(), QStringLiteral("46"));
}

// A run of next calls sees what is written meanwhile: at once when the write goes through
// this process's engine, within a few milliseconds when another process writes.
TEST_F(Status, NextSeesRecordsWrittenDuringAScan)
{
    QByteArray r;
    ASSERT_EQ(a.read(op::GetGreaterOrEqual, "CODE0000", 0, r), status::Ok);
    ASSERT_EQ(r.left(8), "CODE0001");
    ASSERT_EQ(a.read(op::GetNext, QByteArray(), 0, r), status::Ok);
    ASSERT_EQ(r.left(8), "CODE0002");
    ASSERT_EQ(b.insert(rec("CODE0004")), status::Ok);
    for (const char* expected : {"CODE0003", "CODE0004"}) {
        ASSERT_EQ(a.read(op::GetNext, QByteArray(), 0, r), status::Ok);
        EXPECT_EQ(r.left(8), expected);
    }

    RecordEngine otherProcess;
    EngineFile c{otherProcess, kLength};
    ASSERT_EQ(c.open(path), status::Ok);
    ASSERT_EQ(c.insert(rec("CODE0005")), status::Ok);
    ASSERT_EQ(c.insert(rec("CODE0006")), status::Ok);
    QByteArray doomed;
    ASSERT_EQ(c.read(op::GetEqual, "CODE0005", 0, doomed), status::Ok);
    QByteArray cKey = c.lastKey;
    ASSERT_EQ(c.call(op::Delete, doomed, cKey, 0), status::Ok);
    QThread::msleep(50);
    ASSERT_EQ(a.read(op::GetNext, QByteArray(), 0, r), status::Ok);
    EXPECT_EQ(r.left(8), "CODE0006");
    EXPECT_EQ(a.read(op::GetNext, QByteArray(), 0, r), status::EndOfFile);
}

// Reads of a batch share the file's read transaction: another process still writes
// meanwhile, and what it wrote shows once the shared transaction is renewed (20 ms) or the
// batch ends; a write of this process ends the sharing, so the next read sees it at once.
TEST_F(Status, BatchedReadsSeeOtherWritesAtTheRenewalAndTheirOwnAtOnce)
{
    RecordEngine otherProcess;
    EngineFile c{otherProcess, kLength};
    ASSERT_EQ(c.open(path), status::Ok);
    engine.beginReadBatch();
    engine.beginReadBatch(); // batches nest
    QByteArray r;
    ASSERT_EQ(a.read(op::GetEqual, "CODE0001", 0, r), status::Ok);
    ASSERT_EQ(c.insert(rec("CODE0005")), status::Ok);
    QThread::msleep(30);
    ASSERT_EQ(a.read(op::GetEqual, "CODE0005", 0, r), status::Ok);
    EXPECT_EQ(r.left(8), "CODE0005");
    ASSERT_EQ(b.insert(rec("CODE0006")), status::Ok);
    ASSERT_EQ(a.read(op::GetEqual, "CODE0006", 0, r), status::Ok);
    ASSERT_EQ(a.read(op::GetEqual, "CODE0001", 0, r), status::Ok);
    for (const char* expected : {"CODE0002", "CODE0003", "CODE0005", "CODE0006"}) {
        ASSERT_EQ(a.read(op::GetNext, QByteArray(), 0, r), status::Ok);
        EXPECT_EQ(r.left(8), expected);
    }
    engine.endReadBatch();
    ASSERT_EQ(a.read(op::GetEqual, "CODE0002", 0, r), status::Ok);
    ASSERT_EQ(c.insert(rec("CODE0007")), status::Ok);
    engine.endReadBatch();
    EXPECT_EQ(a.read(op::GetEqual, "CODE0007", 0, r), status::Ok);
    EXPECT_EQ(r.left(8), "CODE0007");
    EXPECT_EQ(sqliteAnswer(path, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

// A file kept in rollback-journal mode (as on a network share) by another program: the
// engine works on it as it is, with the same answers.
TEST_F(Status, RollbackJournalModeWorksAlike)
{
    engine.call(op::Stop, nullptr, nullptr, nullptr, nullptr, 0, 0);
    engine.setBusyTimeoutMs(50);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.toLocal8Bit().constData(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA journal_mode=DELETE; BEGIN; SELECT count(*) FROM rec;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(a.open(path), status::Ok); // the holder's read keeps the engine from changing the mode
    ASSERT_EQ(b.open(path), status::Ok);
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(sqliteAnswer(path, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete"));
    EXPECT_EQ(a.insert(rec("CODE0008")), status::Ok);
    EXPECT_EQ(a.insert(rec("CODE0008")), status::DuplicateKey);
    QByteArray ra = fetch(a, "CODE0008");
    QByteArray rb = fetch(b, "CODE0008");
    QByteArray ka = a.lastKey;
    QByteArray kb = b.lastKey;
    ra = rec("CODE0008", "GRPAA");
    rb = rec("CODE0008", "GRPBB");
    EXPECT_EQ(a.call(op::Update, ra, ka, 0), status::Ok);
    EXPECT_EQ(b.call(op::Update, rb, kb, 0), status::Conflict);
    QByteArray r;
    EXPECT_EQ(b.read(op::GetEqual, "GRPAA", 1, r), status::Ok);
    EXPECT_EQ(r.left(8), "CODE0008");
    engine.call(op::Stop, nullptr, nullptr, nullptr, nullptr, 0, 0);
    EXPECT_EQ(sqliteAnswer(path, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}
