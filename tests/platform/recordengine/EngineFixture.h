#pragma once
#include "platform/recordengine/RecordEngine.h"

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

namespace vl::recordengine::test {

struct Seg {
    int position; // 1-based
    int length;
    int flags;
};

// A create definition as the database layer sends it: 16 bytes of file definition,
// then one 16-byte key definition per segment, 160 bytes in all.
inline QByteArray createDefinition(int recordLength, int pageSize, std::initializer_list<Seg> segments)
{
    QByteArray definition(kCreateDefinitionSize, '\0');
    auto put16 = [&definition](int at, int v) {
        definition[at] = static_cast<char>(v & 0xff);
        definition[at + 1] = static_cast<char>((v >> 8) & 0xff);
    };
    int keys = 0;
    int i = 0;
    for (const Seg& s : segments) {
        put16(16 + 16 * i, s.position);
        put16(16 + 16 * i + 2, s.length);
        put16(16 + 16 * i + 4, s.flags);
        if ((s.flags & keyflag::Segmented) == 0)
            ++keys;
        ++i;
    }
    put16(0, recordLength);
    put16(2, pageSize);
    put16(4, keys);
    put16(10, 8);
    return definition;
}

inline int16_t createFile(RecordEngine& engine, const QString& path, QByteArray definition)
{
    std::array<uint8_t, kPositionBlockSize> block{};
    QByteArray name = path.toLocal8Bit();
    int32_t length = static_cast<int32_t>(definition.size());
    return engine.call(op::Create, block.data(), definition.data(), &length, name.data(),
                       static_cast<int16_t>(name.size()), 0);
}

// One handle on one file, with the buffers the database layer would pass.
class EngineFile {
public:
    EngineFile(RecordEngine& engine, int recordLength) : engine_(engine), recordLength_(recordLength) {}

    int16_t open(const QString& path)
    {
        QByteArray key(255, '\0');
        const QByteArray name = path.toLocal8Bit();
        std::memcpy(key.data(), name.constData(), static_cast<std::size_t>(name.size()));
        int32_t length = recordLength_;
        QByteArray data(recordLength_, '\0');
        return engine_.call(op::Open, block.data(), data.data(), &length, key.data(), 255, 0);
    }

    // One record call with a full-size data buffer and a 255-byte key buffer.
    int16_t call(int16_t operation, QByteArray& record, QByteArray& key, int keyNumber)
    {
        if (record.size() < recordLength_)
            record.resize(recordLength_);
        if (key.size() < 255)
            key.append(QByteArray(255 - key.size(), '\0'));
        lastLength = recordLength_;
        return engine_.call(operation, block.data(), record.data(), &lastLength, key.data(), 255,
                            static_cast<int16_t>(keyNumber));
    }

    int16_t insert(QByteArray record, int keyNumber = 0)
    {
        QByteArray key;
        return call(op::Insert, record, key, keyNumber);
    }

    // Reads by key and hands back the record (empty on failure).
    int16_t read(int16_t operation, const QByteArray& keyValue, int keyNumber, QByteArray& record)
    {
        QByteArray key = keyValue;
        QByteArray data(recordLength_, '\0');
        const int16_t st = call(operation, data, key, keyNumber);
        record = st == status::Ok ? data : QByteArray();
        lastKey = key;
        return st;
    }

    std::array<uint8_t, kPositionBlockSize> block{};
    int32_t lastLength = 0;
    QByteArray lastKey;

private:
    RecordEngine& engine_;
    int recordLength_;
};

// A record of `length` bytes filled with blanks and `fields` written at their 1-based
// positions.
inline QByteArray record(int length, std::initializer_list<std::pair<int, QByteArray>> fields)
{
    QByteArray r(length, ' ');
    for (const auto& [pos, bytes] : fields)
        r.replace(pos - 1, bytes.size(), bytes);
    return r;
}

// The real sqlite3 command line, which users and support staff have, on a file we wrote.
inline QString sqliteAnswer(const QString& path, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {path, sql});
    if (!p.waitForFinished(30000))
        return QStringLiteral("<timeout>");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed() +
           QString::fromUtf8(p.readAllStandardError()).trimmed();
}

inline QString driverPath()
{
    return QStringLiteral(VL_BINARY_DIR "/tools/vl_engine_driver");
}

} // namespace vl::recordengine::test
