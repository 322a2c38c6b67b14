#pragma once
#include "core/UtilitairesTest.h"

#include "platform/clock/Clock.h"
#include "platform/pcx/FakePcxTools.h"
#include "sound/pcx/PcxTl_QZ.h"

#include <QRegularExpression>

namespace vl::test {

// A run with the scripted tools library in place of the machine's, on a still clock so
// that the trace's gaps are steady, with the trace collected.
class PcxRun : public ::testing::Test {
protected:
    PcxRun() { vl::sound::setPcxTools(&outils); }
    ~PcxRun() override { vl::sound::setPcxTools(nullptr); }

    // The trace lines written so far (those already in the day's file, then those still
    // waiting), without their time stamps and without the file's header block.
    QStringList lignes() const
    {
        static const QRegularExpression stamp(QStringLiteral("^[*0-9][0-9]:[0-9]{2}:[0-9]{2}:[0-9]{3} "));
        QStringList t;
        for (const QString& l : trace.lines())
            if (stamp.match(l).hasMatch())
                t << l.mid(13);
        return t;
    }

    TempRoot root;
    vl::clock::FakeClock horloge;
    vl::clock::ScopedClock horlogeEnPlace{horloge};
    TraceCapture trace;
    vl::pcx::FakePcxTools outils;
};

} // namespace vl::test
