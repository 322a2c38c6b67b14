#pragma once
#include "platform/audio/WavFile.h"
#include "platform/paths/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <vector>

namespace vl::test {

// A short silent 48 kHz stereo WAV at a path of the system ("C:\Sons\A.wav"), for a
// player that must find a real sound to load. Answers whether it was written.
inline bool writeSilentSound(const QString& logical, int ms = 200)
{
    const QString host = vl::paths::toHost(logical);
    QDir().mkpath(QFileInfo(host).path());
    const std::vector<int16_t> silence(static_cast<size_t>(ms) * 48 * 2, 0);
    return vl::audio::writeWav(host, silence.data(), static_cast<int64_t>(ms) * 48, 2, 48000);
}

} // namespace vl::test
