#pragma once
#include "core/Globals.h"
#include "core/Lib_Site.h"
#include "mainwindow/Frm_Main.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp1252.h"
#include "settings/FrmSetup.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

namespace vl::test {

// Collects the trace lines written while it lives, as the loaded settings window does,
// and the main window's first incident list. No box may come up meanwhile. Make it
// after the test's run root: an incident line writes the day's file at once, into a
// log folder of its own under that root.
class TraceCapture {
public:
    TraceCapture() : before_(vl::core::PbBFrmSetupCharge), scoped_(user_)
    {
        static int serie = 0;
        user_.onFailure = [](const QString& prompt) { ADD_FAILURE() << prompt.toStdString(); };
        vl::core::PbBFrmSetupCharge = true;
        dossierLog_ = vl::core::PbTBase[0].DossierLogHisto;
        vl::core::PbTBase[0].DossierLogHisto = QStringLiteral("C:\\Velmora\\LogHisto%1\\").arg(++serie);
        vl::settings::FrmSetup::instance().ListeLog.clear();
        vl::mainwindow::Frm_Main::instance().ListeIncidents(0).clear();
    }
    ~TraceCapture()
    {
        vl::settings::FrmSetup::instance().ListeLog.clear();
        vl::core::PbBFrmSetupCharge = before_;
        vl::core::PbTBase[0].DossierLogHisto = dossierLog_;
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    // Every line of the run so far: those already in the day's file, then those waiting.
    QStringList lines() const
    {
        QStringList all;
        const auto dossier = vl::paths::tryToHost(vl::core::PbTBase[0].DossierLogHisto);
        if (dossier) {
            for (const QString& nom :
                 QDir(*dossier).entryList({QStringLiteral("*.Log")}, QDir::Files, QDir::Name)) {
                QFile f(QDir(*dossier).filePath(nom));
                if (f.open(QIODevice::ReadOnly))
                    all +=
                        vl::text::fromCp1252(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            }
        }
        return all + vl::settings::FrmSetup::instance().ListeLog;
    }
    QStringList& incidents() const { return vl::mainwindow::Frm_Main::instance().ListeIncidents(0); }
    // The lines whose text (after the stamp) is exactly `text`.
    int count(const QString& text) const
    {
        int n = 0;
        for (const QString& l : lines())
            if (l.endsWith(text))
                ++n;
        return n;
    }
    bool has(const QString& text) const { return count(text) > 0; }
    bool hasIncident(const QString& text) const
    {
        for (const QString& l : incidents())
            if (l.contains(text))
                return true;
        return false;
    }
    vl::interaction::ScriptedInteraction& user() { return user_; }

private:
    bool before_;
    QString dossierLog_;
    vl::interaction::ScriptedInteraction user_;
    vl::interaction::ScopedInteraction scoped_;
};

} // namespace vl::test
