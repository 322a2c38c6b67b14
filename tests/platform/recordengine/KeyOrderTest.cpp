#include "EngineFixture.h"

#include "platform/recordengine/KeyLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace vl::recordengine;
using namespace vl::recordengine::test;

namespace {

constexpr int kLength = 40;

// Key 0 unique; key 1 duplicates; key 2 two case-insensitive segments with duplicates;
// key 3 a case-sensitive segment followed by a case-insensitive one; key 4 unique and
// case-insensitive.
QByteArray orderDefinition()
{
    return createDefinition(
        kLength, 512,
        {{1, 6, 2}, {7, 3, 3}, {10, 3, 1043}, {13, 2, 1027}, {15, 2, 19}, {17, 3, 1027}, {20, 4, 1026}});
}

// The alphabet mixes cases, blanks, zero, 0xFF and accented bytes, where signed
// comparison or a wrong fold would show.
const char kAlphabet[] = {'a', 'A', 'b', 'B', 'z', 'Z', ' ', '\0', '\xff', '\xe9', '\xc9', '0', '~', '`'};

struct ModelRecord {
    QByteArray data;
    std::vector<int64_t> seq;
};

class KeyOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("ZERE099.bt6"));
        ASSERT_EQ(createFile(engine, path, orderDefinition()), status::Ok);
        KeyLayout::fromCreateDefinition(reinterpret_cast<const uint8_t*>(orderDefinition().constData()),
                                        kCreateDefinitionSize, layout);
        ASSERT_EQ(file.open(path), status::Ok);
    }

    QByteArray randomField(int n)
    {
        QByteArray f(n, ' ');
        for (int i = 0; i < n; ++i)
            f[i] = kAlphabet[rng() % sizeof kAlphabet];
        return f;
    }

    QByteArray randomRecord(int id)
    {
        QByteArray r(kLength, ' ');
        r.replace(0, 6, QByteArray::number(id).rightJustified(6, '0'));
        // Few distinct values on the duplicate keys so that groups form.
        r.replace(6, 3, randomField(1).repeated(3));
        r.replace(9, 5, randomField(2) + "xyZ");
        r.replace(14, 5, randomField(1) + "Ab" + randomField(1) + "c");
        // Key 4 is unique and case-insensitive: three letters of the id in random case.
        for (int i = 0, v = id; i < 3; ++i, v /= 26)
            r[19 + i] = static_cast<char>((rng() % 2 ? 'a' : 'A') + v % 26);
        r[22] = kAlphabet[rng() % sizeof kAlphabet];
        for (int i = 23; i < kLength; ++i)
            r[i] = static_cast<char>(rng() & 0xff);
        return r;
    }

    QByteArray folded(const QByteArray& rec, int key) const
    {
        QByteArray out(layout.keys[static_cast<std::size_t>(key)].length, '\0');
        layout.storedKey(key, reinterpret_cast<const uint8_t*>(rec.constData()),
                         reinterpret_cast<uint8_t*>(out.data()));
        return out;
    }

    // What a walk by the key must give: memcmp of the folded segments, then the order in
    // which records entered their group.
    std::vector<QByteArray> expected(int key) const
    {
        std::vector<ModelRecord> sorted = model;
        std::sort(sorted.begin(), sorted.end(), [&](const ModelRecord& a, const ModelRecord& b) {
            const QByteArray fa = folded(a.data, key);
            const QByteArray fb = folded(b.data, key);
            const int c = std::memcmp(fa.constData(), fb.constData(), static_cast<std::size_t>(fa.size()));
            if (c != 0)
                return c < 0;
            return a.seq[static_cast<std::size_t>(key)] < b.seq[static_cast<std::size_t>(key)];
        });
        std::vector<QByteArray> out;
        for (const ModelRecord& m : sorted)
            out.push_back(m.data);
        return out;
    }

    std::vector<QByteArray> walkForward(int key)
    {
        std::vector<QByteArray> out;
        QByteArray rec;
        int16_t st = file.read(op::GetGreaterOrEqual, QByteArray(255, '\0'), key, rec);
        while (st == status::Ok) {
            out.push_back(rec);
            EXPECT_EQ(file.lastKey.left(layout.keys[static_cast<std::size_t>(key)].length), rawKey(rec, key));
            st = file.read(op::GetNext, QByteArray(), key, rec);
        }
        EXPECT_EQ(st, status::EndOfFile);
        return out;
    }

    std::vector<QByteArray> walkBackward(int key)
    {
        std::vector<QByteArray> out;
        QByteArray rec;
        int16_t st = file.read(op::GetLessOrEqual, QByteArray(255, '\xff'), key, rec);
        while (st == status::Ok) {
            out.push_back(rec);
            st = file.read(op::GetPrevious, QByteArray(), key, rec);
        }
        EXPECT_EQ(st, status::EndOfFile);
        std::reverse(out.begin(), out.end());
        return out;
    }

    QByteArray rawKey(const QByteArray& rec, int key) const
    {
        QByteArray out(layout.keys[static_cast<std::size_t>(key)].length, '\0');
        layout.rawKey(key, reinterpret_cast<const uint8_t*>(rec.constData()),
                      reinterpret_cast<uint8_t*>(out.data()));
        return out;
    }

    void checkAllKeys()
    {
        for (int key = 0; key < static_cast<int>(layout.keys.size()); ++key) {
            SCOPED_TRACE(key);
            const std::vector<QByteArray> want = expected(key);
            EXPECT_EQ(walkForward(key), want);
            EXPECT_EQ(walkBackward(key), want);
        }
    }

    QTemporaryDir dir;
    QString path;
    RecordEngine engine;
    EngineFile file{engine, kLength};
    KeyLayout layout;
    std::mt19937 rng{20261217};
    std::vector<ModelRecord> model;
    int64_t counter = 0;
};

} // namespace

TEST_F(KeyOrder, WalksFollowFoldedByteOrderAndInsertionOrderOfDuplicates)
{
    std::vector<int> ids(300);
    for (int i = 0; i < 300; ++i)
        ids[static_cast<std::size_t>(i)] = i * 7 + 3;
    std::shuffle(ids.begin(), ids.end(), rng);
    for (int id : ids) {
        QByteArray r = randomRecord(id);
        ASSERT_EQ(file.insert(r), status::Ok);
        ++counter;
        model.push_back({r, std::vector<int64_t>(layout.keys.size(), counter)});
    }
    checkAllKeys();
}

// Random inserts, updates (with key changes) and deletes against a model: a record whose
// duplicate key changes goes to the end of its new group, the others keep their place.
TEST_F(KeyOrder, UpdatesAndDeletesKeepTheModelOrder)
{
    int nextId = 0;
    for (int round = 0; round < 600; ++round) {
        const unsigned action = rng() % 10;
        if (model.empty() || action < 4) {
            QByteArray r = randomRecord(nextId++);
            ASSERT_EQ(file.insert(r), status::Ok);
            ++counter;
            model.push_back({r, std::vector<int64_t>(layout.keys.size(), counter)});
            continue;
        }
        const std::size_t victim = rng() % model.size();
        QByteArray current;
        ASSERT_EQ(file.read(op::GetEqual, model[victim].data.left(6), 0, current), status::Ok);
        ASSERT_EQ(current, model[victim].data);
        if (action < 8) {
            QByteArray changed = randomRecord(model[victim].data.left(6).toInt());
            if (rng() % 3 == 0)
                changed.replace(6, 14, current.mid(6, 14)); // key bytes unchanged
            const int16_t st = file.call(op::Update, changed, file.lastKey, 0);
            if (st == status::DuplicateKey) { // key 4 collided: nothing changed
                QByteArray again;
                ASSERT_EQ(file.read(op::GetEqual, current.left(6), 0, again), status::Ok);
                ASSERT_EQ(again, current);
                continue;
            }
            ASSERT_EQ(st, status::Ok);
            bool drawn = false;
            for (std::size_t k = 0; k < layout.keys.size(); ++k) {
                if (layout.keys[k].duplicates &&
                    folded(changed, static_cast<int>(k)) != folded(current, static_cast<int>(k))) {
                    if (!drawn)
                        ++counter;
                    drawn = true;
                    model[victim].seq[k] = counter;
                }
            }
            model[victim].data = changed;
        } else {
            QByteArray key;
            ASSERT_EQ(file.call(op::Delete, current, key, 0), status::Ok);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(victim));
        }
    }
    checkAllKeys();
    EXPECT_EQ(sqliteAnswer(path, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

namespace {

struct PointCase {
    const char* name;
    int16_t operation;
    int key;
    QByteArray value;
    int16_t status;
    QByteArray record; // key 0 of the record found
};

} // namespace

// Point and range reads on a unique key (0), a duplicate key (1) and a case-insensitive
// key (2): B, D, F on key 0; groups "b" (two records) and "d" on key 1; "Mm" on key 2.
TEST_F(KeyOrder, PointAndBoundaryReads)
{
    const QByteArray recs[] = {
        record(kLength, {{1, "B00000"}, {7, "bbb"}, {10, "mmmmm"}, {20, "k001"}}),
        record(kLength, {{1, "D00000"}, {7, "bbb"}, {10, "MMMMM"}, {20, "k002"}}),
        record(kLength, {{1, "F00000"}, {7, "ddd"}, {10, "zzzzz"}, {20, "k003"}}),
    };
    for (const QByteArray& r : recs)
        ASSERT_EQ(file.insert(r), status::Ok);
    // Two case-insensitively equal values on key 2 are duplicates: the first inserted
    // comes first.
    const PointCase cases[] = {
        {"eq hit", op::GetEqual, 0, "D00000", status::Ok, "D00000"},
        {"eq miss", op::GetEqual, 0, "C00000", status::KeyNotFound, ""},
        {"ge between", op::GetGreaterOrEqual, 0, "C00000", status::Ok, "D00000"},
        {"ge equal", op::GetGreaterOrEqual, 0, "D00000", status::Ok, "D00000"},
        {"ge beyond", op::GetGreaterOrEqual, 0, "G00000", status::EndOfFile, ""},
        {"lt equal", op::GetLess, 0, "D00000", status::Ok, "B00000"},
        {"lt first", op::GetLess, 0, "B00000", status::EndOfFile, ""},
        {"le equal", op::GetLessOrEqual, 0, "D00000", status::Ok, "D00000"},
        {"le between", op::GetLessOrEqual, 0, "C00000", status::Ok, "B00000"},
        {"le before", op::GetLessOrEqual, 0, "A00000", status::EndOfFile, ""},
        {"dup eq first of group", op::GetEqual, 1, "bbb", status::Ok, "B00000"},
        {"dup le last of group", op::GetLessOrEqual, 1, "bbb", status::Ok, "D00000"},
        {"dup lt last of previous group", op::GetLess, 1, "ddd", status::Ok, "D00000"},
        {"dup ge next group", op::GetGreaterOrEqual, 1, "ccc", status::Ok, "F00000"},
        {"nocase eq lower", op::GetEqual, 2, "mMmMm", status::Ok, "B00000"},
        {"nocase le", op::GetLessOrEqual, 2, "MMMMM", status::Ok, "D00000"},
        {"nocase ge upper", op::GetGreaterOrEqual, 2, "N\0\0\0\0", status::Ok, "F00000"},
        {"case-sensitive unique", op::GetEqual, 4, "k002", status::Ok, "D00000"},
        {"nocase unique", op::GetEqual, 4, "K002", status::Ok, "D00000"},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray rec;
        EXPECT_EQ(file.read(c.operation, c.value, c.key, rec), c.status);
        EXPECT_EQ(rec.left(6), c.record);
        if (c.status == status::Ok) {
            // The key buffer holds the record's own key, unfolded.
            EXPECT_EQ(file.lastKey.left(layout.keys[static_cast<std::size_t>(c.key)].length),
                      rawKey(rec, c.key));
            EXPECT_EQ(file.lastLength, kLength);
        } else {
            EXPECT_EQ(file.lastKey.left(c.value.size()), c.value); // failures leave the key alone
        }
    }
}

// The range scan of the database layer: greater-or-equal on a prefix padded with blanks,
// then next while the key stays at or below the prefix padded with 0xFF.
TEST_F(KeyOrder, PrefixRangeScan)
{
    int n = 0;
    for (const char* k : {"AB0001", "AB0002", "AC0001", "AA9999", "AB    ", "AB\xff\xff\xff\xff"}) {
        const QByteArray unique = QByteArray::number(++n).rightJustified(4, '0');
        ASSERT_EQ(file.insert(record(kLength, {{1, k}, {20, unique}})), status::Ok);
    }
    std::vector<QByteArray> found;
    QByteArray rec;
    int16_t st = file.read(op::GetGreaterOrEqual, "AB    ", 0, rec);
    while (st == status::Ok && std::memcmp(rec.constData(), "AB\xff\xff\xff\xff", 6) <= 0) {
        found.push_back(rec.left(6));
        st = file.read(op::GetNext, QByteArray(), 0, rec);
    }
    const std::vector<QByteArray> want = {"AB    ", "AB0001", "AB0002", "AB\xff\xff\xff\xff"};
    EXPECT_EQ(found, want);
}
