#pragma once
#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>
#include <fstream>
#include <map>
#include <malloc.h>
#include <string>
#include <vector>

// What every benchmark program measures the same way: memory read from the kernel or the
// allocator, one side measured alone in a fresh copy of the program, and the ratio printed
// on the RATIO lines.
namespace vl::bench {

// A field of /proc/self/status given in kB ("VmRSS:", "VmHWM:"), in bytes; 0 if absent.
inline double procStatusBytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key(field);
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(key.size())) * 1024.0;
    return 0;
}

// The peak resident size of this process so far, bytes.
inline double peakResident()
{
    return procStatusBytes("VmHWM:");
}

// The bytes the allocator has handed out and not taken back.
inline double heapInUse()
{
    const struct mallinfo2 mi = mallinfo2();
    return static_cast<double>(mi.uordblks + mi.hblkhd);
}

// Runs this program again with "--measure=<side>", so that one side is measured with no
// trace of the other, and returns the numbers it printed on its standard output (empty if
// it failed).
inline std::vector<double> measureInChildAll(const QString& side)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure=") + side});
    std::vector<double> out;
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return out;
    const QStringList words =
        QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& w : words)
        out.push_back(w.trimmed().toDouble());
    return out;
}

// The first number the side printed, or 0.
inline double measureInChild(const QString& side)
{
    const std::vector<double> v = measureInChildAll(side);
    return v.empty() ? 0 : v.front();
}

// ours ÷ peer, 0 when the peer gave nothing to compare with.
inline double ratio(double ours, double peer)
{
    return peer > 0 ? ours / peer : 0;
}

// Seconds of each measured step, summed over its runs, and the number of runs.
struct Timing {
    double total = 0;
    int runs = 0;
    double mean() const { return runs ? total / runs : 0; }
};

inline std::map<std::string, Timing>& seconds()
{
    static std::map<std::string, Timing> s;
    return s;
}

// One run of a step, from `since` to now.
inline void note(const char* step, std::chrono::steady_clock::time_point since)
{
    Timing& t = seconds()[step];
    t.total += std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
    ++t.runs;
}

} // namespace vl::bench
