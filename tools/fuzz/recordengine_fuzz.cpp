// Random operations with random buffers on the record engine's call, for a fixed time,
// built with AddressSanitizer and UndefinedBehaviorSanitizer: every buffer is exactly as
// long as the length the call is given, so any read or write beyond it stops the run.
// At the end every file the engine wrote must pass SQLite's integrity check, and the walks
// by every key of a file must see the same number of records.
//
//   vl_recordengine_fuzz [seconds] [seed]
#include "platform/recordengine/RecordEngine.h"

#include <sqlite3.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

using namespace vl::recordengine;

namespace {

struct FileInfo {
    std::string path;
    int recordLength;
    int keys;
    bool ours;
};

std::vector<uint8_t> definition(int recordLength, int pageSize,
                                const std::vector<std::array<int, 3>>& segments)
{
    std::vector<uint8_t> s(kCreateDefinitionSize, 0);
    auto put16 = [&s](std::size_t at, int v) {
        s[at] = static_cast<uint8_t>(v & 0xff);
        s[at + 1] = static_cast<uint8_t>((v >> 8) & 0xff);
    };
    int keys = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        put16(16 + 16 * i, segments[i][0]);
        put16(16 + 16 * i + 2, segments[i][1]);
        put16(16 + 16 * i + 4, segments[i][2]);
        keys += (segments[i][2] & keyflag::Segmented) ? 0 : 1;
    }
    put16(0, recordLength);
    put16(2, pageSize);
    put16(4, keys);
    return s;
}

const std::set<int> kKnownStatuses = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 18, 21, 22,
                                      24, 25, 26, 27, 28, 29, 30, 37, 39, 46, 59, 80, 85, 86};

int16_t create(RecordEngine& engine, const std::string& path, std::vector<uint8_t> s)
{
    std::array<uint8_t, kPositionBlockSize> block{};
    std::vector<char> key(path.begin(), path.end());
    int32_t length = static_cast<int32_t>(s.size());
    return engine.call(op::Create, block.data(), s.data(), &length, key.data(),
                       static_cast<int16_t>(key.size()), 0);
}

bool integrityOk(const std::string& path)
{
    sqlite3* db = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            ok = std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "ok") == 0;
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return ok;
}

long walk(RecordEngine& engine, const FileInfo& f, int key)
{
    std::array<uint8_t, kPositionBlockSize> block{};
    std::vector<char> path(f.path.begin(), f.path.end());
    path.push_back('\0');
    int32_t length = 0;
    if (engine.call(op::Open, block.data(), nullptr, &length, path.data(), static_cast<int16_t>(path.size()),
                    0) != status::Ok)
        return -1;
    std::vector<uint8_t> data(static_cast<std::size_t>(f.recordLength));
    std::array<uint8_t, 255> keyBuffer{};
    long count = 0;
    length = f.recordLength;
    int16_t st = engine.call(op::GetGreaterOrEqual, block.data(), data.data(), &length, keyBuffer.data(), 255,
                             static_cast<int16_t>(key));
    while (st == status::Ok) {
        ++count;
        st = engine.call(op::GetNext, block.data(), data.data(), &length, keyBuffer.data(), 255,
                         static_cast<int16_t>(key));
    }
    return st == status::EndOfFile ? count : -1;
}

} // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10))
                                   : static_cast<unsigned>(std::random_device{}());
    std::printf("seed %u, %.1f s\n", seed, seconds);
    std::mt19937 rng(seed);
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };

    char folderTemplate[] = "/tmp/vl_fuzz_XXXXXX";
    if (::mkdtemp(folderTemplate) == nullptr)
        return 2;
    const std::string folder = folderTemplate;

    RecordEngine engine;
    engine.setBusyTimeoutMs(10);
    std::vector<FileInfo> files = {
        {folder + "/ZEREA22.bt6", 900, 6, true},  {folder + "/ZERE021.bt6", 980, 2, true},
        {folder + "/ZERE007.bt6", 100, 4, true},  {folder + "/garbage.bt6", 100, 1, false},
        {folder + "/missing.bt6", 100, 1, false},
    };
    if (create(engine, files[0].path,
               definition(900, 2048,
                          {{1, 8, 2}, {9, 5, 3}, {19, 5, 3}, {64, 5, 3}, {69, 5, 3}, {24, 20, 1027}})) != 0 ||
        create(engine, files[1].path, definition(980, 1024, {{1, 10, 2}, {1, 5, 1043}, {11, 10, 1027}})) !=
            0 ||
        create(engine, files[2].path,
               definition(100, 512, {{1, 21, 2}, {9, 13, 3}, {26, 10, 19}, {9, 13, 3}, {36, 21, 3}})) != 0) {
        std::fprintf(stderr, "create failed\n");
        return 1;
    }
    if (FILE* g = std::fopen(files[3].path.c_str(), "wb")) {
        for (int i = 0; i < 8192; ++i)
            std::fputc(pick(256), g);
        std::fclose(g);
    }

    std::array<std::array<uint8_t, kPositionBlockSize>, 6> blocks{};
    std::array<int, 6> blockFile{};
    const int16_t operations[] = {0, 2, 2,  2,  3,  3,  4,  5,  5,  6, 6, 6,    7,  7,
                                  9, 9, 10, 11, 14, 19, 20, 21, 25, 1, 8, 1019, -1, 12345};
    const char alphabet[] = {'0', '1', '2', 'a', 'A', 'b', 'B', ' ', '\0', '\xff'};
    long calls = 0;
    long ok = 0;
    int created = 0;
    const auto stopAt = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < stopAt) {
        for (int burst = 0; burst < 64; ++burst) {
            ++calls;
            int16_t operation = operations[pick(static_cast<int>(sizeof operations / sizeof operations[0]))];
            if (operation == op::Stop && pick(20) != 0)
                operation = op::GetNext;
            const int slot = pick(static_cast<int>(blocks.size()));
            const int fileIndex = blockFile[static_cast<std::size_t>(slot)];
            const int recordLength = files[static_cast<std::size_t>(fileIndex)].recordLength;
            int16_t st = 0;
            if (operation == op::Open) {
                const int target = pick(static_cast<int>(files.size()));
                std::string p = files[static_cast<std::size_t>(target)].path;
                std::vector<char> key(p.begin(), p.end());
                if (pick(4) != 0)
                    key.push_back('\0');
                int32_t length = 0;
                st = engine.call(op::Open, blocks[static_cast<std::size_t>(slot)].data(), nullptr, &length,
                                 key.data(), static_cast<int16_t>(key.size()), 0);
                if (st == status::Ok)
                    blockFile[static_cast<std::size_t>(slot)] = target;
            } else if (operation == op::Create) {
                std::vector<uint8_t> s =
                    definition(100 + pick(900), 1024, {{1, 1 + pick(20), 2}, {30, 5, 19}, {40, 5, 1027}});
                const int flips = pick(6);
                for (int i = 0; i < flips; ++i)
                    s[static_cast<std::size_t>(pick(kCreateDefinitionSize))] =
                        static_cast<uint8_t>(pick(256));
                s.resize(static_cast<std::size_t>(pick(kCreateDefinitionSize + 1)));
                const std::string p = folder + "/new" + std::to_string(created++ % 20) + ".bt6";
                std::vector<char> key(p.begin(), p.end());
                int32_t length = static_cast<int32_t>(s.size());
                std::array<uint8_t, kPositionBlockSize> block{};
                st = engine.call(op::Create, block.data(), s.empty() ? nullptr : s.data(), &length,
                                 key.empty() ? nullptr : key.data(), static_cast<int16_t>(key.size()), 0);
            } else {
                // Buffers exactly as long as their announced lengths, sometimes shorter than
                // the record or the key.
                const int dataSize = pick(8) == 0 ? pick(recordLength + 1) : recordLength + pick(3);
                const int keySize = pick(8) == 0 ? pick(40) : 255;
                std::vector<uint8_t> data(static_cast<std::size_t>(dataSize));
                std::vector<uint8_t> key(static_cast<std::size_t>(keySize));
                for (auto& b : data)
                    b = static_cast<uint8_t>(alphabet[pick(static_cast<int>(sizeof alphabet))]);
                for (auto& b : key)
                    b = static_cast<uint8_t>(alphabet[pick(static_cast<int>(sizeof alphabet))]);
                int32_t length = dataSize;
                uint8_t* block = blocks[static_cast<std::size_t>(slot)].data();
                std::array<uint8_t, kPositionBlockSize> noise{};
                if (pick(30) == 0) {
                    for (auto& b : noise)
                        b = static_cast<uint8_t>(pick(256));
                    block = noise.data();
                } else if (pick(60) == 0) {
                    block = nullptr;
                }
                const int keyNumber = pick(10) == 0 ? pick(12) - 2 : pick(3);
                st = engine.call(operation, block, data.empty() ? nullptr : data.data(), &length,
                                 key.empty() ? nullptr : key.data(), static_cast<int16_t>(keySize),
                                 static_cast<int16_t>(keyNumber));
                if (st == status::Ok && length > dataSize) {
                    std::fprintf(stderr, "data length %d beyond the buffer of %d\n", length, dataSize);
                    return 1;
                }
            }
            if (st == status::Ok)
                ++ok;
            if (kKnownStatuses.count(st) == 0) {
                std::fprintf(stderr, "unexpected status %d for operation %d\n", st, operation);
                return 1;
            }
        }
    }
    engine.call(op::Stop, nullptr, nullptr, nullptr, nullptr, 0, 0);
    int failures = 0;
    for (const FileInfo& f : files) {
        if (!f.ours)
            continue;
        if (!integrityOk(f.path)) {
            std::fprintf(stderr, "integrity check failed: %s\n", f.path.c_str());
            ++failures;
        }
        const long count = walk(engine, f, 0);
        for (int k = 1; k < f.keys; ++k) {
            if (walk(engine, f, k) != count) {
                std::fprintf(stderr, "%s: key %d sees another number of records than key 0\n", f.path.c_str(),
                             k);
                ++failures;
            }
        }
        std::printf("%s: %ld records\n", f.path.c_str(), count);
    }
    engine.call(op::Stop, nullptr, nullptr, nullptr, nullptr, 0, 0);
    std::printf("%ld calls, %ld answered 0\n", calls, ok);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return failures == 0 ? 0 : 1;
}
