// A small program that drives the record engine from its standard input, one command a
// line, answering each on its standard output. The engine's tests start it to have a
// second process on the same files, or one they can kill in the middle of its work.
//
//   vl_engine_driver <record length> [--unprivileged] [--files-limit=<n>]
//                    [--die-at-commit-step=<n>]
//   open <path>            -> status (the file of slot 0)
//   openat <slot> <path>   -> status (slots 0 to 3)
//   inserts <first> <n>    -> one line "<number>" per record written, then "done <status>"
//   incr <code> <n>        -> adds 1 n times to the counter at bytes 21..30 of the record
//                             with key <code>, reading again after a conflict or busy answer:
//                             "<status> <conflicts> <busy>"
//   fill                   -> inserts until the engine refuses, the file size being limited:
//                             "<status>"
//   openall <folder> <n>   -> opens every file of the folder n times (a base's handles):
//                             "<handles opened> <first refusal's status or 0>"
//   begin | end | abort    -> the transaction operations: status
//   put <slot> <number>    -> inserts the record of <number> into the file of the slot: status
//   replace <code>         -> in slot 0, deletes the record with key <code> and inserts another
//                             one with the same key ("NEWER" at bytes 31..35): status
//   move <code> <new code> -> in slot 0, gives the record with key <code> another key: status
//   remove <code>          -> in slot 0, deletes the record with key <code>: status
//   txns <first> <n>       -> n transactions, each inserting the record of its number into
//                             slot 0 and slot 1: one line "<number>" per transaction whose end
//                             answered 0, then "done <status>"
//   pairs <code> <n>       -> n transactions, each adding 1 to the counter of <code> in slot 0
//                             then in slot 1 (a conflict or busy answer aborts and repeats it):
//                             "<status> <repeats>"
//   quit
//
// With --die-at-commit-step=<n> the process kills itself at that step of the end of a
// transaction over several files (see RecordEngine::setCommitStepHook).
#include "platform/recordengine/RecordEngine.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace vl::recordengine;

namespace {

int g_length = 0;
std::array<std::array<uint8_t, kPositionBlockSize>, 4> g_blocks{};

// The records that the crash test checks: an 8-digit code, then bytes that follow from it.
std::vector<uint8_t> patternRecord(long number)
{
    std::vector<uint8_t> r(static_cast<std::size_t>(g_length));
    char code[16];
    std::snprintf(code, sizeof code, "%08ld", number % 100000000);
    std::memcpy(r.data(), code, 8);
    for (std::size_t i = 8; i < r.size(); ++i)
        r[i] = static_cast<uint8_t>((static_cast<unsigned long>(number) * 31u + i * 7u) & 0xffu);
    return r;
}

int16_t callAt(std::size_t slot, int16_t operation, std::vector<uint8_t>& data, std::array<uint8_t, 255>& key,
               int keyNumber)
{
    int32_t length = static_cast<int32_t>(data.size());
    return BTRCALL(operation, g_blocks[slot % g_blocks.size()].data(), data.data(), &length, key.data(), 255,
                   static_cast<int16_t>(keyNumber));
}

int16_t call(int16_t operation, std::vector<uint8_t>& data, std::array<uint8_t, 255>& key, int keyNumber)
{
    return callAt(0, operation, data, key, keyNumber);
}

int16_t transactionCall(int16_t operation)
{
    return BTRCALL(operation, nullptr, nullptr, nullptr, nullptr, 0, 0);
}

std::array<uint8_t, 255> keyOf(const std::string& code)
{
    std::array<uint8_t, 255> key{};
    std::memcpy(key.data(), code.data(), std::min<std::size_t>(code.size(), 8));
    return key;
}

// Reads the record of <code> by key 0 in the slot, into data.
int16_t readCode(std::size_t slot, const std::string& code, std::vector<uint8_t>& data)
{
    data.assign(static_cast<std::size_t>(g_length), 0);
    std::array<uint8_t, 255> key = keyOf(code);
    return callAt(slot, op::GetEqual, data, key, 0);
}

// Adds 1 to the counter of the record just read into data, and writes it.
int16_t addOne(std::size_t slot, std::vector<uint8_t>& data)
{
    const long value = std::stol(std::string(reinterpret_cast<const char*>(data.data()) + 20, 10));
    char text[24];
    std::snprintf(text, sizeof text, "%010ld", value + 1);
    std::memcpy(data.data() + 20, text, 10);
    std::array<uint8_t, 255> key{};
    return callAt(slot, op::Update, data, key, 0);
}

int16_t incrementOnce(const std::string& code, long& conflicts, long& busy)
{
    for (;;) {
        std::vector<uint8_t> data(static_cast<std::size_t>(g_length));
        std::array<uint8_t, 255> key{};
        std::memcpy(key.data(), code.data(), std::min<std::size_t>(code.size(), 8));
        int16_t st = call(op::GetEqual, data, key, 0);
        if (st == status::Busy) {
            ++busy;
            continue;
        }
        if (st != status::Ok)
            return st;
        const long value = std::stol(std::string(reinterpret_cast<const char*>(data.data()) + 20, 10));
        char text[24];
        std::snprintf(text, sizeof text, "%010ld", value + 1);
        std::memcpy(data.data() + 20, text, 10);
        st = call(op::Update, data, key, 0);
        if (st == status::Conflict)
            ++conflicts;
        else if (st == status::Busy)
            ++busy;
        else
            return st;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    g_length = std::atoi(argv[1]);
    if (g_length <= 0)
        return 2;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--unprivileged") == 0 && ::geteuid() == 0) {
            // nobody/nogroup: a user with no rights on the test's files.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                return 3;
        } else if (std::strncmp(argv[i], "--die-at-commit-step=", 21) == 0) {
            const int step = std::atoi(argv[i] + 21);
            RecordEngine::process().setCommitStepHook([step](int at) {
                if (at == step)
                    ::kill(::getpid(), SIGKILL);
            });
        } else if (std::strncmp(argv[i], "--files-limit=", 14) == 0) {
            // The soft limit of a desktop session; the hard limit stays.
            rlimit limit{};
            ::getrlimit(RLIMIT_NOFILE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(std::atol(argv[i] + 14));
            ::setrlimit(RLIMIT_NOFILE, &limit);
        }
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        if (command == "quit")
            break;
        if (command == "open" || command == "openat") {
            std::size_t slot = 0;
            if (command == "openat")
                in >> slot;
            std::string path;
            std::getline(in >> std::ws, path);
            std::array<uint8_t, 255> key{};
            std::memcpy(key.data(), path.c_str(), std::min<std::size_t>(path.size(), 254));
            std::vector<uint8_t> data(static_cast<std::size_t>(g_length));
            std::cout << callAt(slot, op::Open, data, key, 0) << std::endl;
        } else if (command == "begin") {
            std::cout << transactionCall(op::BeginTransaction) << std::endl;
        } else if (command == "end") {
            std::cout << transactionCall(op::EndTransaction) << std::endl;
        } else if (command == "abort") {
            std::cout << transactionCall(op::AbortTransaction) << std::endl;
        } else if (command == "put") {
            std::size_t slot = 0;
            long number = 0;
            in >> slot >> number;
            std::vector<uint8_t> data = patternRecord(number);
            std::array<uint8_t, 255> key{};
            std::cout << callAt(slot, op::Insert, data, key, 0) << std::endl;
        } else if (command == "replace" || command == "move" || command == "remove") {
            std::string code;
            std::string newCode;
            in >> code >> newCode;
            std::vector<uint8_t> data;
            int16_t st = readCode(0, code, data);
            std::array<uint8_t, 255> key = keyOf(code);
            if (st == status::Ok && command != "move")
                st = call(op::Delete, data, key, 0);
            if (st == status::Ok && command == "replace") {
                std::memcpy(data.data() + 30, "NEWER", 5);
                st = call(op::Insert, data, key, 0);
            }
            if (st == status::Ok && command == "move") {
                std::memcpy(data.data(), newCode.data(), std::min<std::size_t>(newCode.size(), 8));
                st = call(op::Update, data, key, 0);
            }
            std::cout << st << std::endl;
        } else if (command == "txns") {
            long first = 0;
            long count = 0;
            in >> first >> count;
            int16_t st = status::Ok;
            for (long n = first; n < first + count && st == status::Ok; ++n) {
                st = transactionCall(op::BeginTransaction);
                for (std::size_t slot = 0; slot < 2 && st == status::Ok; ++slot) {
                    std::vector<uint8_t> data = patternRecord(n);
                    std::array<uint8_t, 255> key{};
                    st = callAt(slot, op::Insert, data, key, 0);
                }
                st = st == status::Ok ? transactionCall(op::EndTransaction) : st;
                if (st == status::Ok)
                    std::cout << n << std::endl;
            }
            std::cout << "done " << st << std::endl;
        } else if (command == "pairs") {
            std::string code;
            long times = 0;
            in >> code >> times;
            long repeats = 0;
            int16_t st = status::Ok;
            for (long i = 0; i < times && st == status::Ok;) {
                st = transactionCall(op::BeginTransaction);
                for (std::size_t slot = 0; slot < 2 && st == status::Ok; ++slot) {
                    std::vector<uint8_t> data;
                    st = readCode(slot, code, data);
                    if (st == status::Ok)
                        st = addOne(slot, data);
                }
                if (st == status::Ok)
                    st = transactionCall(op::EndTransaction);
                if (st == status::Ok) {
                    ++i;
                } else if (st == status::Conflict || st == status::Busy) {
                    transactionCall(op::AbortTransaction);
                    ++repeats;
                    st = status::Ok;
                }
            }
            std::cout << st << ' ' << repeats << std::endl;
        } else if (command == "inserts") {
            long first = 0;
            long count = 0;
            in >> first >> count;
            int16_t st = status::Ok;
            for (long n = first; n < first + count && st == status::Ok; ++n) {
                std::vector<uint8_t> data = patternRecord(n);
                std::array<uint8_t, 255> key{};
                st = call(op::Insert, data, key, 0);
                if (st == status::Ok)
                    std::cout << n << std::endl;
            }
            std::cout << "done " << st << std::endl;
        } else if (command == "incr") {
            std::string code;
            long times = 0;
            in >> code >> times;
            long conflicts = 0;
            long busy = 0;
            int16_t st = status::Ok;
            for (long i = 0; i < times && st == status::Ok; ++i)
                st = incrementOnce(code, conflicts, busy);
            std::cout << st << ' ' << conflicts << ' ' << busy << std::endl;
        } else if (command == "openall") {
            std::string folder;
            int times = 0;
            in >> folder >> times;
            long opened = 0;
            int16_t refusal = status::Ok;
            std::vector<std::array<uint8_t, kPositionBlockSize>> blocks;
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                std::string path = entry.path().string();
                for (int t = 0; t < times; ++t) {
                    std::array<uint8_t, kPositionBlockSize> block{};
                    std::vector<char> key(path.begin(), path.end());
                    key.push_back('\0');
                    int32_t length = 0;
                    const int16_t st = BTRCALL(op::Open, block.data(), nullptr, &length, key.data(),
                                               static_cast<int16_t>(key.size()), 0);
                    if (st == status::Ok)
                        ++opened;
                    else if (refusal == status::Ok)
                        refusal = st;
                }
            }
            std::cout << opened << ' ' << refusal << std::endl;
        } else if (command == "fill") {
            std::string path;
            in >> path;
            struct stat st {};
            ::stat(path.c_str(), &st);
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(st.st_size + 64 * 1024), RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            int16_t result = status::Ok;
            for (long n = 0; n < 100000 && result == status::Ok; ++n) {
                std::vector<uint8_t> data = patternRecord(n);
                std::array<uint8_t, 255> key{};
                result = call(op::Insert, data, key, 0);
            }
            std::cout << result << std::endl;
        } else {
            std::cout << "?" << std::endl;
        }
    }
    return 0;
}
