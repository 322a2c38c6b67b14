#pragma once
#include "core/UtilitairesTest.h"

#include "platform/clock/Clock.h"
#include "platform/pcx/FakePcxTools.h"
#include "sound/pcx/PCX_VL.h"
#include "sound/pcx/PCX_VL_Chargement.h"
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

// A workstation whose boards the scripted library stands for: the library file in the
// system folder, loaded and registered by the program, the boards' tables filled. The
// journal and the trace start after that. `avantChargement` scripts the boards first.
class PcxCarte : public PcxRun {
protected:
    virtual void avantChargement() {}
    void SetUp() override
    {
        avantChargement();
        root.writeFile(QStringLiteral("C/Windows/System32/PCXTL_QZ.DLL"), "MZ");
        vl::sound::InitTools();
        ASSERT_TRUE(vl::sound::PbBPCXToolsActif);
        outils.journal.clear();
        depart = lignes().size();
    }
    // The trace lines written since the set-up.
    QStringList ecrites() const { return lignes().mid(depart); }
    // The journal's calls of one name.
    QStringList appels(const QString& Nom) const
    {
        return outils.journal.filter(QRegularExpression(QStringLiteral("^") + Nom + QStringLiteral("\\(")));
    }
    qsizetype depart = 0;
};

} // namespace vl::test
