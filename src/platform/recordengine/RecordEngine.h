#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The record engine: the one call that the database layer makes to read and write the
// database files (operation, position block, data buffer, data length, key buffer, key
// buffer length, key number -> status), kept over one SQLite file per database file.
namespace vl::recordengine {

inline constexpr int kPositionBlockSize = 128;
inline constexpr int kCreateDefinitionSize = 160; // file definition + nine key definitions
inline constexpr int kMaxSegments = 8;
inline constexpr int kMaxKeyLength = 255;

namespace op {
inline constexpr int16_t Open = 0;
inline constexpr int16_t Insert = 2;
inline constexpr int16_t Update = 3;
inline constexpr int16_t Delete = 4;
inline constexpr int16_t GetEqual = 5;
inline constexpr int16_t GetNext = 6;
inline constexpr int16_t GetPrevious = 7;
inline constexpr int16_t GetGreaterOrEqual = 9;
inline constexpr int16_t GetLess = 10;
inline constexpr int16_t GetLessOrEqual = 11;
inline constexpr int16_t Create = 14;
inline constexpr int16_t BeginTransaction = 19;
inline constexpr int16_t EndTransaction = 20;
inline constexpr int16_t AbortTransaction = 21;
inline constexpr int16_t Stop = 25;
inline constexpr int16_t BeginTransactionBiased = 1019;
} // namespace op

namespace status {
inline constexpr int16_t Ok = 0;
inline constexpr int16_t InvalidOperation = 1;
inline constexpr int16_t IoError = 2;
inline constexpr int16_t FileNotOpen = 3;
inline constexpr int16_t KeyNotFound = 4;
inline constexpr int16_t DuplicateKey = 5;
inline constexpr int16_t InvalidKeyNumber = 6;
inline constexpr int16_t DifferentKeyNumber = 7;
inline constexpr int16_t InvalidPositioning = 8;
inline constexpr int16_t EndOfFile = 9;
inline constexpr int16_t KeyNotModifiable = 10;
inline constexpr int16_t FileNotFound = 12;
inline constexpr int16_t DiskFull = 18;
inline constexpr int16_t KeyBufferTooShort = 21;
inline constexpr int16_t DataBufferTooShort = 22;
inline constexpr int16_t PageSizeError = 24;
inline constexpr int16_t CreateIoError = 25;
inline constexpr int16_t InvalidNumberOfKeys = 26;
inline constexpr int16_t InvalidKeyPosition = 27;
inline constexpr int16_t InvalidRecordLength = 28;
inline constexpr int16_t InvalidKeyLength = 29;
inline constexpr int16_t NotOurFile = 30;
inline constexpr int16_t TransactionActive = 37;
inline constexpr int16_t NoTransaction = 39;
inline constexpr int16_t AccessDenied = 46;
inline constexpr int16_t FileAlreadyExists = 59;
inline constexpr int16_t Conflict = 80;
inline constexpr int16_t FileTableFull = 86;
inline constexpr int16_t Busy = 85;
} // namespace status

// Key flags of a segment in the create definition.
namespace keyflag {
inline constexpr int Duplicates = 1;
inline constexpr int Modifiable = 2;
inline constexpr int Binary = 4;
inline constexpr int Segmented = 16;
inline constexpr int Extended = 256;
inline constexpr int CaseInsensitive = 1024;
} // namespace keyflag

// One engine per process holds every open handle. Calls are serialised by the engine;
// the database layer makes them from the user-interface thread only.
//
// Begin (19, 1019), end (20) and abort (21) make the process's writes between them one
// unit over all the files they touch: another process sees all of them or none, an abort
// or a crash before the end leaves none (see CommitJournal.h). A file written in a
// transaction stays locked for other writers until its end.
class RecordEngine {
public:
    RecordEngine();
    ~RecordEngine();
    RecordEngine(const RecordEngine&) = delete;
    RecordEngine& operator=(const RecordEngine&) = delete;

    // positionBlock: 128 bytes, written by open and read by every later call on the handle.
    // dataLength: in, the size of the data buffer (the record length for writes); out, the
    // length returned. keyBuffer: keyLength bytes; open and create read a path from it.
    int16_t call(int16_t operation, void* positionBlock, void* dataBuffer, int32_t* dataLength,
                 void* keyBuffer, int16_t keyLength, int16_t keyNumber);

    // Between these, reads of a local file share one read transaction, renewed every 20 ms
    // (the life of records read ahead), instead of opening one each: a list that reads
    // several files per row pays for it once a period. Any call but a read ends them, so a
    // write and the reads after it go as without a batch. Batches nest.
    void beginReadBatch();
    void endReadBatch();

    // How long a call waits for another process's write lock before answering busy (85).
    void setBusyTimeoutMs(int ms);
    // Called at the steps of the end of a transaction over several files: 1 after each file
    // but the last is stored, 2 once the last is (the transaction is then stored whole).
    // Lets a test end the process at those moments.
    void setCommitStepHook(std::function<void(int)> hook);
    bool transactionOpen() const;
    int openHandleCount() const;

    static RecordEngine& process();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// The engine call in the published form, on the engine of this process.
int16_t BTRCALL(int16_t operation, void* positionBlock, void* dataBuffer, int32_t* dataLength,
                void* keyBuffer, int16_t keyLength, int16_t keyNumber);

// True for the file systems of network shares (NFS, SMB/CIFS, ...), where SQLite's
// write-ahead log cannot be shared between machines and the rollback journal is used.
bool isNetworkFileSystemType(long fileSystemMagic);
bool isOnNetworkFileSystem(const std::string& folder);

} // namespace vl::recordengine
