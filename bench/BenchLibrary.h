#pragma once
#include "BenchSupport.h"

#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Site.h"
#include "core/forms/Frm_Main.h"
#include "platform/clock/Clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include <chrono>
#include <cstdio>

// What the benchmarks on a station library share: the library the project's tools make, its
// opening as the program opens it, and a clock that notes how long the window went without
// handling its events.
namespace vl::bench {

// Makes, in `dossier`, a one-station library of `songs` songs, `artists` artists and `entries`
// list entries with vl_create_base and vl_make_library, unless a "ready" file says it is
// made already. With `markReady`, the library is marked made at once; otherwise the caller
// marks it when it has added what it needs. A failure is told on stderr.
inline bool makeLibrary(const QString& dossier, long songs, long artists, long entries, bool markReady)
{
    const auto echec = [] {
        std::fprintf(stderr, "the library could not be made (tools vl_create_base, vl_make_library)\n");
        return false;
    };
    if (QFileInfo::exists(dossier + QStringLiteral("/ready")))
        return true;
    QDir(dossier).removeRecursively();
    QDir().mkpath(dossier);
    const QString outils = QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/");
    std::fprintf(stderr, "making the library of %ld songs in %s...\n", songs, qPrintable(dossier));
    if (QProcess::execute(outils + QStringLiteral("vl_create_base"), {dossier, QStringLiteral("1")}) != 0)
        return echec();
    if (QProcess::execute(outils + QStringLiteral("vl_make_library"),
                          {dossier, QStringLiteral("bench"), QString::number(songs), QString::number(artists),
                           QString::number(entries)}) != 0)
        return echec();
    if (!markReady)
        return true;
    QFile f(dossier + QStringLiteral("/ready"));
    return f.open(QIODevice::WriteOnly) || echec();
}

// The host folder of the library's data: the one a measure alone is given with "--base=",
// else "<name>/Data" beside the program.
inline QString libraryData(int argc, char** argv, const char* name)
{
    const std::string base = option(argc, argv, "--base=");
    if (!base.empty())
        return QString::fromStdString(base);
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name) +
           QStringLiteral("/Data");
}

// Opens the library whose data lie in the host folder `data` as base 0 with one station, and
// selects that station in the main window.
inline void openLibrary(const QString& data)
{
    using namespace vl::core;
    const QString racine = QFileInfo(data).absolutePath();
    qputenv("VELMORA_ROOT", QFile::encodeName(racine));
    PbTBase[0].DossierData = QStringLiteral("C:\\") + QFileInfo(data).fileName() + QLatin1Char('\\');
    PbTBase[0].NbStation = 1;
    PbINoBase = 0;
    QDir().mkpath(racine + QStringLiteral("/C"));
    // The base lies under the run root's drive C.
    const QString lien = racine + QStringLiteral("/C/") + QFileInfo(data).fileName();
    if (!QFileInfo::exists(lien))
        QFile::link(data, lien);
    PervasiveOuvertureFichiers(0, 1, 1);
    auto& f = vl::mainwindow::Frm_Main::instance();
    f.ComboRecherche(2).AddItem(QStringLiteral("Station 1"));
    f.ComboRecherche(2).setListIndex(0);
}

// The program's clock, noting the longest time between two turns of the message loop while
// `actif`; with `traceWaits`, every wait longer than 35 ms is printed on stderr.
class LoopWatchClock : public vl::clock::SystemClock {
public:
    void yieldOnce() override
    {
        noter();
        SystemClock::yieldOnce();
    }
    void noter()
    {
        const auto t = std::chrono::steady_clock::now();
        const double ecart = std::chrono::duration<double>(t - dernier).count();
        if (actif && ecart > plusLong) {
            plusLong = ecart;
            finPlusLong = t;
        }
        if (actif && traceWaits && ecart > 0.035)
            std::fprintf(stderr, "wait of %.0f ms\n", ecart * 1000);
        dernier = t;
    }
    bool actif = false;
    bool traceWaits = false;
    double plusLong = 0;
    std::chrono::steady_clock::time_point dernier;
    std::chrono::steady_clock::time_point finPlusLong;
};

inline LoopWatchClock& horloge()
{
    static LoopWatchClock c;
    return c;
}

} // namespace vl::bench
