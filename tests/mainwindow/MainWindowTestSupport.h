#pragma once
#include "core/FrmMsg.h"
#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Instance.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/forms/FrmMenu.h"
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "mainwindow/Frm_Main_Evenements.h"
#include "mainwindow/Lib_Main.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/paths/Paths.h"
#include "platform/process/Termination.h"
#include "platform/profile/Profile.h"
#include "platform/reset/ResetRegistry.h"
#include "settings/FrmDetailDonnees.h"
#include "settings/FrmSetup.h"
#include "support/TempRoot.h"
#include "support/Templates.h"
#include <vector>

#include "support/QStringPrinter.h"
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>
#include <optional>

inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << "{";
    for (const QString& s : l)
        *os << "\n  \"" << s.toStdString() << '"';
    *os << " }";
}

namespace vl::test {

// A message box the user answers: a text it contains and the button pressed.
struct Prompt {
    const char* contains;
    int answer;
};

// A scripted user installed for one test: an unexpected prompt fails the test, and so
// does an answer left unused at the end.
class User : public vl::interaction::ScriptedInteraction {
public:
    User() : previous_(vl::interaction::install(this))
    {
        onFailure = [](const QString& problem) { ADD_FAILURE() << problem.toStdString(); };
    }
    ~User() override
    {
        vl::interaction::install(previous_);
        if (checkAtEnd_) {
            EXPECT_EQ(pending(), 0) << "scripted answers left unused";
        }
    }
    void dontCheckAtEnd() { checkAtEnd_ = false; }

private:
    vl::interaction::Interaction* previous_;
    bool checkAtEnd_ = true;
};

// Makes the default site under `root` with the script that the run command uses.
inline QString makeDefaultSite(const QString& root)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VL_BUILD_DIR"), QStringLiteral(VL_BINARY_DIR));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(VL_SOURCE_DIR "/scripts/make-default-site"), {root});
    p.waitForFinished(60000);
    return p.exitCode() == 0 ? QString()
                             : QString::fromLocal8Bit(p.readAll()) + QStringLiteral(" (exit ") +
                                   QString::number(p.exitCode()) + QLatin1Char(')');
}

// A run of the program in a fresh run root holding the default site: every value of the
// run back at its start, as for every test, a scripted user that fails on any unexpected
// prompt, and the end of the program recorded instead of done.
class MainWindowRun : public ::testing::Test {
protected:
    ~MainWindowRun() override
    {
        auto& main = vl::mainwindow::Frm_Main_Evenements::instance();
        if (main.IsLoaded()) {
            // A shutdown the test did not ask for: quick and silent.
            vl::clock::FakeClock rapide;
            vl::clock::ScopedClock c(rapide);
            user_.dontCheckAtEnd();
            vl::mainwindow::PbBFermetureLancee = true;
            main.Unload(vl::ui::vbFormCode);
        }
    }

    // The window object lives for the whole process and is created once, as in the
    // program; each test then runs its creation handler itself. The first load of the
    // process is a stopped start-up, so that no test depends on running first. Made
    // before the test's own run root, clock and user.
    struct FenetreCreeUneFois {
        FenetreCreeUneFois()
        {
            static bool created = false;
            if (created)
                return;
            created = true;
            {
                // Its own run root: what the stopped run writes stays out of the test's.
                TempRoot ailleurs;
                vl::clock::FakeClock rapide;
                vl::clock::ScopedClock c(rapide);
                vl::process::RecordingTermination fin;
                vl::process::ScopedTermination t(fin);
                vl::mainwindow::PbBQuitter = true;
                vl::mainwindow::Frm_Main_Evenements::instance().Load();
            }
            // What the stopped run left behind goes, and the test starts a new run.
            vl::reset::resetAll(vl::reset::Stage::Values);
        }
    };

    // The default site the run command makes, copied from the one the script made for
    // this build (SiteParDefaut runs the script itself).
    void makeSite()
    {
        const QString err = copyDefaultSite(root_.path());
        ASSERT_TRUE(err.isEmpty()) << err.toStdString();
        vl::paths::reloadMappings();
        vl::ini::clearCache();
    }

    // Creates and loads the main window: the whole start-up.
    void startUp()
    {
        ASSERT_NO_FATAL_FAILURE(makeSite());
        // The window object outlives a test: its creation runs again for each run.
        vl::mainwindow::Frm_Main_Evenements::instance().Form_Initialize();
        vl::mainwindow::Frm_Main_Evenements::instance().Load();
    }

    QStringList traceLines() const { return vl::settings::FrmSetup::instance().ListeLog; }

    void expectPrompts(const std::vector<Prompt>& prompts)
    {
        for (const Prompt& p : prompts)
            user_.expectMsgBox(QString::fromUtf8(p.contains), p.answer);
    }

    QString readIni(const QString& file, const QString& section, const QString& key)
    {
        vl::ini::clearCache();
        return vl::core::LectureIni(file, section, key, QStringLiteral("<none>"));
    }

    FenetreCreeUneFois fenetre_;
    TempRoot root_;
    vl::process::RecordingTermination termination_;
    vl::process::ScopedTermination scopedTermination_{termination_};
    User user_;
};

} // namespace vl::test
