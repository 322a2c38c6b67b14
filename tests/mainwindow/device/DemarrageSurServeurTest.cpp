// The program's start-up on the default site with a real sound server: a private PulseAudio
// whose only output plays into nothing. The sound system is met once per process, with the
// environment of that process, so the start-up runs in a second run of this executable
// that finds the private server alone; this one starts the server and reads the verdict.
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioFixtures.h"
#include "platform/paths/Paths.h"
#include "sound/directx/Lib_DirectX.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

using namespace vl::sound;
namespace ta = vl::test::audio;

constexpr char kDeuxiemeRun[] = "VL_DEVICE_STARTUP_RUN";
// How the server describes its null output.
const QString kSortieNulle = QStringLiteral("Null Output");

class DemarrageSurServeur : public vl::test::MainWindowRun {
protected:
    DemarrageSurServeur() { vl::audio::engine().setSinkFactory(vl::audio::deviceSinks()); }
    ~DemarrageSurServeur() override { vl::audio::engine().setSinkFactory({}); }

    // The program's settings file, where the start-up will look for it.
    static QString fichierSettings()
    {
        vl::core::PbSDossierSettings =
            vl::mainwindow::kDossierProgramme + QStringLiteral("Settings\\VL3_Library\\");
        const QString f =
            vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"), QStringLiteral("VL3_Library"));
        QDir().mkpath(QFileInfo(vl::paths::toHost(f)).path());
        return f;
    }

    // The streams the server plays, by the name of the output each goes to.
    static QStringList fluxParSortie()
    {
        const ta::ToolRun sinks =
            ta::run(QStringLiteral("pactl"),
                    {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")});
        QMap<QString, QString> noms;
        for (const QByteArray& l : sinks.out.split('\n'))
            if (const QList<QByteArray> c = l.split('\t'); c.size() > 1)
                noms.insert(QString::fromUtf8(c[0]), QString::fromUtf8(c[1]));
        const ta::ToolRun inputs =
            ta::run(QStringLiteral("pactl"),
                    {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
        QStringList flux;
        for (const QByteArray& l : inputs.out.split('\n'))
            if (const QList<QByteArray> c = l.split('\t'); c.size() > 1)
                flux << noms.value(QString::fromUtf8(c[1]), QStringLiteral("?"));
        return flux;
    }
};

// The second run: the whole start-up, with the null output chosen for the DirectX outputs.
TEST_F(DemarrageSurServeur, StartUpOnTheServer)
{
    if (!qEnvironmentVariableIsSet(kDeuxiemeRun))
        GTEST_SKIP() << "run by SetsFourDirectXOutputsUpOnTheNullOutput";
    ASSERT_NO_FATAL_FAILURE(makeSite());
    const QStringList noms = vl::audio::deviceSinks().deviceNames();
    const int nulle = static_cast<int>(noms.indexOf(kSortieNulle));
    ASSERT_GT(nulle, 0) << noms.join(u'|').toStdString() << ": the default, then the null output";
    const QString ini = fichierSettings();
    ASSERT_FALSE(ini.isEmpty());
    for (int o = 0; o < 4; ++o)
        ASSERT_TRUE(vl::core::EcritureIni(ini, QStringLiteral("DirectX_Player_0%1").arg(o),
                                          QStringLiteral("Device"), QString::number(nulle)));
    vl::ini::clearCache();

    vl::mainwindow::Frm_Main_Evenements::instance().Form_Initialize();
    vl::mainwindow::Frm_Main_Evenements::instance().Load();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();

    for (int o = 0; o < 4; ++o) {
        SCOPED_TRACE(o);
        const auto s = static_cast<size_t>(o);
        EXPECT_EQ(PbLNaturePipeOut[s], kNatureDirectX);
        EXPECT_TRUE(PbDirectXOut[s].Init);
        EXPECT_EQ(PbDirectXOut[s].Device, nulle);
    }
    // The current output's set-up lists the server's outputs and names the one chosen.
    EXPECT_EQ(PbDirectXOut[0].NbDevices, noms.size());
    // The start-up's lines: those already written to the day's log, then those kept.
    vl::core::TraceLogForce(QStringLiteral("Test"));
    QStringList trace;
    const QDir logs(vl::paths::toHost(vl::core::PbTBase[0].DossierLogHisto));
    for (const QString& nom : logs.entryList(QDir::Files)) {
        QFile f(logs.filePath(nom));
        if (f.open(QIODevice::ReadOnly))
            trace += QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    }
    trace += traceLines();
    auto dans = [&](const QString& t) {
        return std::any_of(trace.begin(), trace.end(), [&](const QString& l) { return l.contains(t); });
    };
    for (int d = 0; d < noms.size(); ++d)
        EXPECT_TRUE(dans(QStringLiteral("Device #%1: %2").arg(d, 2, 10, QLatin1Char('0')).arg(noms[d])));
    EXPECT_TRUE(dans(QStringLiteral("Nb Devices: %1 Selected Device: %2").arg(noms.size()).arg(nulle)));
    EXPECT_TRUE(dans(QStringLiteral("Device: ") + kSortieNulle));
    // What the server itself says: each output plays a stream into the null output.
    // The server lists a stream once its output thread has opened it: on a busy machine
    // that can come after the start-up returns.
    QStringList flux = fluxParSortie();
    QElapsedTimer attente;
    attente.start();
    while (flux.count(QStringLiteral("vl_null")) < 4 && attente.elapsed() < 5000) {
        QCoreApplication::processEvents();
        QThread::msleep(50);
        flux = fluxParSortie();
    }
    EXPECT_EQ(flux.count(QStringLiteral("vl_null")), 4) << flux.join(u' ').toStdString();
    EXPECT_EQ(flux.size(), 4);
}

TEST_F(DemarrageSurServeur, SetsFourDirectXOutputsUpOnTheNullOutput)
{
    if (qEnvironmentVariableIsSet(kDeuxiemeRun))
        GTEST_SKIP() << "the second run";
    if (!ta::PrivateSoundServer::available())
        GTEST_SKIP() << "PulseAudio is not installed";
    ta::PrivateSoundServer serveur;
    const QString err = serveur.start();
    ASSERT_TRUE(err.isEmpty()) << err.toStdString();
    QProcessEnvironment env = serveur.env();
    env.insert(QString::fromLatin1(kDeuxiemeRun), QStringLiteral("1"));
    // Each test's run root has a runtime folder of its own: the server is named outright.
    env.insert(QStringLiteral("PULSE_SERVER"),
               QStringLiteral("unix:") + serveur.runtimePath(QStringLiteral("pulse/native")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const ta::ToolRun r =
        ta::run(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=DemarrageSurServeur.StartUpOnTheServer")}, 120000, env);
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("[  PASSED  ] 1 test")) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains("SKIPPED")) << r.out.toStdString();
}

} // namespace
