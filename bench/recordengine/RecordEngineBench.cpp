// The record engine against plain SQLite on the same machine, in the same run: the same
// table and indexes, the same pragmas, prepared statements, one transaction per write.
// 100 000 records of the song record's shape (900 bytes, 6 keys, 5 with duplicates, 1
// case-insensitive): inserts, random get-equal, scans by key 0 and by a duplicate key
// (greater-or-equal then next), positioned updates (read by key 0, then update).
#include "platform/recordengine/KeyLayout.h"
#include "platform/recordengine/RecordEngine.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <malloc.h>
#include <map>
#include <new>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using namespace vl::recordengine;

// Heap in use by this program outside SQLite (SQLite keeps its own count), so that a phase
// can report the most memory it needed above what was in use when it began.
namespace {
std::atomic<long long> g_heap{0};
std::atomic<long long> g_heapPeak{0};

void noteHeap(long long delta)
{
    const long long now = g_heap.fetch_add(delta) + delta;
    long long peak = g_heapPeak.load();
    while (now > peak && !g_heapPeak.compare_exchange_weak(peak, now)) {
    }
}
} // namespace

void* operator new(std::size_t n)
{
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr)
        throw std::bad_alloc();
    noteHeap(static_cast<long long>(malloc_usable_size(p)));
    return p;
}

void operator delete(void* p) noexcept
{
    if (p != nullptr)
        noteHeap(-static_cast<long long>(malloc_usable_size(p)));
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}

namespace {

// The most memory a phase needed above what was in use when it began.
class PeakMemory {
public:
    PeakMemory() : heapBase_(g_heap.load()), sqliteBase_(sqlite3_memory_used())
    {
        g_heapPeak.store(heapBase_);
        sqlite3_memory_highwater(1);
    }
    double bytes() const
    {
        return static_cast<double>(g_heapPeak.load() - heapBase_) +
               static_cast<double>(sqlite3_memory_highwater(0) - sqliteBase_);
    }

private:
    long long heapBase_;
    long long sqliteBase_;
};

constexpr int kRecords = 100000;
constexpr int kLookups = 50000;
constexpr int kUpdates = 20000;
constexpr int kLength = 900;

struct SegmentDef {
    int position, length, flags;
};
constexpr SegmentDef kSongKeys[] = {{1, 8, 2}, {9, 5, 3}, {19, 5, 3}, {64, 5, 3}, {69, 5, 3}, {24, 20, 1027}};

struct Run {
    std::string folder;
    std::vector<std::vector<uint8_t>> records;
    std::vector<int> lookupOrder;
    std::map<std::string, double> ours; // seconds per phase
    std::map<std::string, double> peer;
    std::map<std::string, double> oursMemory; // bytes
    std::map<std::string, double> peerMemory;
    std::map<std::string, long> counted;
    KeyLayout layout;
    RecordEngine engine;
    std::array<uint8_t, kPositionBlockSize> block{};
    sqlite3* db = nullptr;
};

Run& run()
{
    static Run r;
    return r;
}

std::vector<uint8_t> songDefinition()
{
    std::vector<uint8_t> s(kCreateDefinitionSize, 0);
    auto put16 = [&s](std::size_t at, int v) {
        s[at] = static_cast<uint8_t>(v & 0xff);
        s[at + 1] = static_cast<uint8_t>((v >> 8) & 0xff);
    };
    put16(0, kLength);
    put16(2, 2048);
    put16(4, 6);
    put16(10, 8);
    for (std::size_t i = 0; i < std::size(kSongKeys); ++i) {
        put16(16 + 16 * i, kSongKeys[i].position);
        put16(16 + 16 * i + 2, kSongKeys[i].length);
        put16(16 + 16 * i + 4, kSongKeys[i].flags);
    }
    return s;
}

void prepareData()
{
    Run& r = run();
    if (!r.records.empty())
        return;
    char folder[] = "/tmp/vl_bench_engine_XXXXXX";
    if (::mkdtemp(folder) == nullptr)
        std::abort();
    r.folder = folder;
    std::mt19937 rng(42);
    std::vector<int> codes(kRecords);
    for (int i = 0; i < kRecords; ++i)
        codes[static_cast<std::size_t>(i)] = i * 3 + 1;
    std::shuffle(codes.begin(), codes.end(), rng);
    const char* words[] = {"Love", "night", "DANCE", "heart", "Summer", "rain", "FIRE", "dream"};
    for (int code : codes) {
        std::vector<uint8_t> rec(kLength, ' ');
        char text[64];
        std::snprintf(text, sizeof text, "%08d", code);
        std::memcpy(rec.data(), text, 8);
        for (int k = 1; k <= 4; ++k) {
            std::snprintf(text, sizeof text, "C%04u", static_cast<unsigned>(rng() % 60));
            std::memcpy(rec.data() + kSongKeys[k].position - 1, text, 5);
        }
        std::snprintf(text, sizeof text, "%s %s %u", words[rng() % 8], words[rng() % 8],
                      static_cast<unsigned>(rng() % 500));
        std::memcpy(rec.data() + 23, text, std::strlen(text));
        for (int i = 100; i < kLength; ++i)
            rec[static_cast<std::size_t>(i)] = static_cast<uint8_t>('A' + rng() % 26);
        r.records.push_back(std::move(rec));
    }
    r.lookupOrder.resize(kLookups);
    for (int& i : r.lookupOrder)
        i = static_cast<int>(rng() % kRecords);
    const std::vector<uint8_t> definition = songDefinition();
    KeyLayout::fromCreateDefinition(definition.data(), definition.size(), r.layout);
}

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// ---- ours -------------------------------------------------------------------------------

int16_t ourCall(int16_t operation, uint8_t* data, uint8_t* key, int keyNumber)
{
    int32_t length = kLength;
    return run().engine.call(operation, run().block.data(), data, &length, key, 255,
                             static_cast<int16_t>(keyNumber));
}

void OursInsert(benchmark::State& state)
{
    prepareData();
    Run& r = run();
    for (auto _ : state) {
        const PeakMemory memory;
        const std::string path = r.folder + "/ZEREA22.bt6";
        std::vector<uint8_t> definition = songDefinition();
        std::array<uint8_t, kPositionBlockSize> createBlock{};
        int32_t definitionLength = kCreateDefinitionSize;
        std::vector<char> name(path.begin(), path.end());
        name.push_back('\0');
        if (r.engine.call(op::Create, createBlock.data(), definition.data(), &definitionLength, name.data(),
                          static_cast<int16_t>(name.size()), 0) != status::Ok ||
            r.engine.call(op::Open, r.block.data(), nullptr, &definitionLength, name.data(),
                          static_cast<int16_t>(name.size()), 0) != status::Ok) {
            state.SkipWithError("create failed");
            return;
        }
        std::array<uint8_t, 255> key{};
        const auto start = std::chrono::steady_clock::now();
        for (auto& rec : r.records)
            if (ourCall(op::Insert, rec.data(), key.data(), 0) != status::Ok) {
                state.SkipWithError("insert failed");
                return;
            }
        r.ours["insert"] = seconds(start);
        r.oursMemory["insert"] = memory.bytes();
    }
    state.counters["records/s"] = benchmark::Counter(kRecords / r.ours["insert"]);
}

void OursGetEqual(benchmark::State& state)
{
    Run& r = run();
    std::vector<uint8_t> data(kLength);
    std::array<uint8_t, 255> key{};
    for (auto _ : state) {
        const PeakMemory memory;
        const auto start = std::chrono::steady_clock::now();
        for (int i : r.lookupOrder) {
            std::memcpy(key.data(), r.records[static_cast<std::size_t>(i)].data(), 8);
            if (ourCall(op::GetEqual, data.data(), key.data(), 0) != status::Ok) {
                state.SkipWithError("get equal failed");
                return;
            }
        }
        r.ours["get_equal"] = seconds(start);
        r.oursMemory["get_equal"] = memory.bytes();
    }
    state.counters["reads/s"] = benchmark::Counter(kLookups / r.ours["get_equal"]);
}

void oursScan(benchmark::State& state, int keyNumber, const char* name)
{
    Run& r = run();
    std::vector<uint8_t> data(kLength);
    std::array<uint8_t, 255> key{};
    for (auto _ : state) {
        key.fill(0);
        long count = 0;
        const PeakMemory memory;
        const auto start = std::chrono::steady_clock::now();
        int16_t st = ourCall(op::GetGreaterOrEqual, data.data(), key.data(), keyNumber);
        while (st == status::Ok) {
            ++count;
            st = ourCall(op::GetNext, data.data(), key.data(), keyNumber);
        }
        r.ours[name] = seconds(start);
        r.oursMemory[name] = memory.bytes();
        r.counted[name] = count;
        if (count != kRecords)
            state.SkipWithError("scan saw another number of records");
    }
    state.counters["records/s"] = benchmark::Counter(kRecords / r.ours[name]);
}

void OursScanKey0(benchmark::State& state)
{
    oursScan(state, 0, "scan_key0");
}

void OursScanDupKey(benchmark::State& state)
{
    oursScan(state, 1, "scan_dupkey");
}

void OursUpdate(benchmark::State& state)
{
    Run& r = run();
    std::vector<uint8_t> data(kLength);
    std::array<uint8_t, 255> key{};
    for (auto _ : state) {
        const PeakMemory memory;
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < kUpdates; ++n) {
            const int i = r.lookupOrder[static_cast<std::size_t>(n)];
            std::memcpy(key.data(), r.records[static_cast<std::size_t>(i)].data(), 8);
            if (ourCall(op::GetEqual, data.data(), key.data(), 0) != status::Ok) {
                state.SkipWithError("read before update failed");
                return;
            }
            data[500] = static_cast<uint8_t>('a' + n % 26);
            if (ourCall(op::Update, data.data(), key.data(), 0) != status::Ok) {
                state.SkipWithError("update failed");
                return;
            }
        }
        r.ours["update"] = seconds(start);
        r.oursMemory["update"] = memory.bytes();
    }
    state.counters["updates/s"] = benchmark::Counter(kUpdates / r.ours["update"]);
    r.engine.call(op::Stop, nullptr, nullptr, nullptr, nullptr, 0, 0);
}

// ---- plain SQLite -----------------------------------------------------------------------

void check(int rc, benchmark::State& state)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        state.SkipWithError(sqlite3_errstr(rc));
}

sqlite3_stmt* prepare(const char* sql)
{
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v3(run().db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    return s;
}

void PeerInsert(benchmark::State& state)
{
    prepareData();
    Run& r = run();
    for (auto _ : state) {
        const PeakMemory memory;
        const std::string path = r.folder + "/plain.db";
        check(sqlite3_open(path.c_str(), &r.db), state);
        check(
            sqlite3_exec(r.db,
                         "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                         "CREATE TABLE rec(id INTEGER PRIMARY KEY, ver INTEGER NOT NULL, data BLOB NOT NULL,"
                         " k0 BLOB NOT NULL, s0 INTEGER, k1 BLOB NOT NULL, s1 INTEGER, k2 BLOB NOT NULL,"
                         " s2 INTEGER, k3 BLOB NOT NULL, s3 INTEGER, k4 BLOB NOT NULL, s4 INTEGER,"
                         " k5 BLOB NOT NULL, s5 INTEGER);"
                         "CREATE UNIQUE INDEX i0 ON rec(k0); CREATE INDEX i1 ON rec(k1, s1);"
                         "CREATE INDEX i2 ON rec(k2, s2); CREATE INDEX i3 ON rec(k3, s3);"
                         "CREATE INDEX i4 ON rec(k4, s4); CREATE INDEX i5 ON rec(k5, s5);",
                         nullptr, nullptr, nullptr),
            state);
        sqlite3_stmt* s = prepare("INSERT INTO rec(ver, data, k0, s0, k1, s1, k2, s2, k3, s3, k4, s4, k5, s5)"
                                  " VALUES(1, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)");
        std::array<std::array<uint8_t, 20>, 6> keys{};
        long seq = 0;
        const auto start = std::chrono::steady_clock::now();
        for (const auto& rec : r.records) {
            ++seq;
            sqlite3_bind_blob(s, 1, rec.data(), kLength, SQLITE_STATIC);
            for (int k = 0; k < 6; ++k) {
                r.layout.storedKey(k, rec.data(), keys[static_cast<std::size_t>(k)].data());
                sqlite3_bind_blob(s, 2 + 2 * k, keys[static_cast<std::size_t>(k)].data(), kSongKeys[k].length,
                                  SQLITE_STATIC);
                if (k == 0)
                    sqlite3_bind_null(s, 3);
                else
                    sqlite3_bind_int64(s, 3 + 2 * k, seq);
            }
            check(sqlite3_step(s), state);
            sqlite3_reset(s);
        }
        r.peer["insert"] = seconds(start);
        r.peerMemory["insert"] = memory.bytes();
        sqlite3_finalize(s);
    }
}

void PeerGetEqual(benchmark::State& state)
{
    Run& r = run();
    sqlite3_stmt* s = prepare("SELECT id, ver, data FROM rec WHERE k0 = ?1");
    std::vector<uint8_t> data(kLength);
    for (auto _ : state) {
        const PeakMemory memory;
        const auto start = std::chrono::steady_clock::now();
        for (int i : r.lookupOrder) {
            sqlite3_bind_blob(s, 1, r.records[static_cast<std::size_t>(i)].data(), 8, SQLITE_STATIC);
            if (sqlite3_step(s) != SQLITE_ROW)
                state.SkipWithError("peer get equal failed");
            std::memcpy(data.data(), sqlite3_column_blob(s, 2), kLength);
            sqlite3_reset(s);
        }
        r.peer["get_equal"] = seconds(start);
        r.peerMemory["get_equal"] = memory.bytes();
    }
    sqlite3_finalize(s);
}

void peerScan(benchmark::State& state, const char* sql, const char* name)
{
    Run& r = run();
    sqlite3_stmt* s = prepare(sql);
    std::vector<uint8_t> data(kLength);
    const std::array<uint8_t, 8> zeros{};
    for (auto _ : state) {
        long count = 0;
        const PeakMemory memory;
        const auto start = std::chrono::steady_clock::now();
        sqlite3_bind_blob(s, 1, zeros.data(), 5, SQLITE_STATIC);
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::memcpy(data.data(), sqlite3_column_blob(s, 2), kLength);
            ++count;
        }
        sqlite3_reset(s);
        r.peer[name] = seconds(start);
        r.peerMemory[name] = memory.bytes();
        if (count != kRecords)
            state.SkipWithError("peer scan saw another number of records");
    }
    sqlite3_finalize(s);
}

void PeerScanKey0(benchmark::State& state)
{
    peerScan(state, "SELECT id, ver, data FROM rec WHERE k0 >= ?1 ORDER BY k0", "scan_key0");
}

void PeerScanDupKey(benchmark::State& state)
{
    peerScan(state, "SELECT id, ver, data, s1 FROM rec WHERE k1 >= ?1 ORDER BY k1, s1", "scan_dupkey");
}

void PeerUpdate(benchmark::State& state)
{
    Run& r = run();
    sqlite3_stmt* read = prepare("SELECT id, ver, data FROM rec WHERE k0 = ?1");
    sqlite3_stmt* write = prepare("UPDATE rec SET ver = ver + 1, data = ?1 WHERE id = ?2 AND ver = ?3");
    std::vector<uint8_t> data(kLength);
    for (auto _ : state) {
        const PeakMemory memory;
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < kUpdates; ++n) {
            const int i = r.lookupOrder[static_cast<std::size_t>(n)];
            sqlite3_bind_blob(read, 1, r.records[static_cast<std::size_t>(i)].data(), 8, SQLITE_STATIC);
            if (sqlite3_step(read) != SQLITE_ROW)
                state.SkipWithError("peer read failed");
            const sqlite3_int64 id = sqlite3_column_int64(read, 0);
            const sqlite3_int64 ver = sqlite3_column_int64(read, 1);
            std::memcpy(data.data(), sqlite3_column_blob(read, 2), kLength);
            sqlite3_reset(read);
            data[500] = static_cast<uint8_t>('a' + n % 26);
            sqlite3_bind_blob(write, 1, data.data(), kLength, SQLITE_STATIC);
            sqlite3_bind_int64(write, 2, id);
            sqlite3_bind_int64(write, 3, ver);
            check(sqlite3_step(write), state);
            sqlite3_reset(write);
        }
        r.peer["update"] = seconds(start);
        r.peerMemory["update"] = memory.bytes();
    }
    sqlite3_finalize(read);
    sqlite3_finalize(write);
    sqlite3_close(r.db);
    r.db = nullptr;
}

} // namespace

BENCHMARK(OursInsert)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PeerInsert)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OursGetEqual)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PeerGetEqual)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OursScanKey0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PeerScanKey0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OursScanDupKey)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PeerScanDupKey)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OursUpdate)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PeerUpdate)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Run& r = run();
    const struct {
        const char* name;
        long operations;
        const char* unit;
    } phases[] = {{"insert", kRecords, "inserts/s"},
                  {"get_equal", kLookups, "reads/s"},
                  {"scan_key0", kRecords, "records/s"},
                  {"scan_dupkey", kRecords, "records/s"},
                  {"update", kUpdates, "updates/s"}};
    for (const auto& p : phases) {
        if (r.ours.count(p.name) == 0 || r.peer.count(p.name) == 0)
            continue;
        const double peerMemory = r.peerMemory[p.name];
        char mem[32] = "-";
        if (peerMemory > 0)
            std::snprintf(mem, sizeof mem, "%.2f", r.oursMemory[p.name] / peerMemory);
        std::printf("RATIO %s time=%.2f mem=%s ours=%.0f %s\n", p.name, r.ours[p.name] / r.peer[p.name], mem,
                    static_cast<double>(p.operations) / r.ours[p.name], p.unit);
    }
    std::error_code ignored;
    if (!r.folder.empty())
        std::filesystem::remove_all(r.folder, ignored);
    return 0;
}
