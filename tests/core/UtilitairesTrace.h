#pragma once
#include "core/Globals.h"
#include "mainwindow/Frm_Main.h"
#include "settings/FrmSetup.h"

#include <QStringList>

namespace vl::test {

// Collects the trace lines written while it lives, as the loaded settings window does,
// and the main window's first incident list.
class TraceCapture {
public:
    TraceCapture() : before_(vl::core::PbBFrmSetupCharge)
    {
        vl::core::PbBFrmSetupCharge = true;
        vl::settings::FrmSetup::instance().ListeLog.clear();
        vl::mainwindow::Frm_Main::instance().ListeIncidents(0).clear();
    }
    ~TraceCapture()
    {
        vl::settings::FrmSetup::instance().ListeLog.clear();
        vl::core::PbBFrmSetupCharge = before_;
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    QStringList lines() const { return vl::settings::FrmSetup::instance().ListeLog; }
    QStringList incidents() const { return vl::mainwindow::Frm_Main::instance().ListeIncidents(0); }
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

private:
    bool before_;
};

}  // namespace vl::test
