#pragma once
#include "core/Globals.h"
#include "core/Lib_Public_DossierSon.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Frm_MainBis.h"
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "platform/clock/Clock.h"
#include "platform/profile/Profile.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/paths/Paths.h"
#include "platform/process/Termination.h"
#include "platform/reset/ResetRegistry.h"
#include "settings/FrmSetup.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << "{";
    for (const QString& s : l)
        *os << "\n  \"" << s.toStdString() << '"';
    *os << " }";
}

namespace vl::test {

// The scripted user, who also keeps the last file request it was shown.
class RecordingUser : public vl::interaction::ScriptedInteraction {
public:
    QString openFileName(const vl::interaction::FileDialogRequest& request) override
    {
        lastRequest = request;
        return ScriptedInteraction::openFileName(request);
    }
    QString folder(const QString& title, const QString& initialFolder) override
    {
        lastFolderStart = initialFolder;
        return ScriptedInteraction::folder(title, initialFolder);
    }
    vl::interaction::FileDialogRequest lastRequest;
    QString lastFolderStart;
};

// A fresh run for one test: its own run root, a fake clock at a known moment and a
// scripted user that fails the test on any prompt it was not told about. Every value of
// the program starts from its start-up state, as for every test.
class RunTest : public ::testing::Test {
protected:
    RunTest()
        : clock_(5'000'000, QDateTime(QDate(2026, 12, 16), QTime(9, 5, 3, 7))), scopedClock_(clock_),
          scopedUser_(user_)
    {
        user_.onFailure = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
        vl::core::PbSDossierProgramme = QStringLiteral("C:\\Velmora\\");
    }

    // A second run of the program inside the test: every value and window back to its
    // start-up state, the test's clock, user and run root staying.
    static void resetAll() { vl::reset::resetAll(vl::reset::Stage::Values); }

    // The settings window has loaded and the base's log folder is known.
    void traceActive(const QString& logFolder = QStringLiteral("C:\\Logs\\Histo_VL3_Library\\"))
    {
        vl::core::PbBFrmSetupCharge = true;
        vl::core::PbTBase[0].DossierLogHisto = logFolder;
    }

    // The settings window is still loading: lines wait in the background form's list
    // and nothing is written to disk.
    void traceEnChargement() { vl::core::PbBFrmSetupEnChargement = true; }

    QString host(const QString& logical) const { return vl::paths::toHost(logical); }
    QByteArray readLogical(const QString& logical) const
    {
        QFile f(host(logical));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeLogical(const QString& logical, const QByteArray& bytes) const
    {
        const QString h = host(logical);
        QDir().mkpath(QFileInfo(h).absolutePath());
        QFile f(h);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    TempRoot root_;
    vl::process::RecordingTermination termination_;
    vl::process::ScopedTermination scopedTermination_{termination_};
    vl::clock::FakeClock clock_;
    vl::clock::ScopedClock scopedClock_;
    RecordingUser user_;
    vl::interaction::ScopedInteraction scopedUser_;
};

} // namespace vl::test
