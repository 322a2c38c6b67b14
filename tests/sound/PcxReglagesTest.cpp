#include "settings/SettingsTestSupport.h"

#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "platform/pcx/FakePcxTools.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/liberation/Lib_Public_Son_Liberation.h"
#include "sound/pcx/PCX_VL.h"
#include "sound/pcx/PcxTl_QZ.h"

using namespace vl::sound;

namespace {

struct CasReglages {
    const char* nom;
    const char* nature; // "Pipe_00_Nature" of section "General_Out", nullptr: not written
    bool cartes;        // the scripted boards and their library; otherwise this machine's
    bool actif;
};

// The settings window's load sets the PCX layer up when the current output is a PCX one,
// and the release at unload gives the library back.
class PcxReglages : public vl::test::SettingsTest, public ::testing::WithParamInterface<CasReglages> {
protected:
    ~PcxReglages() override { setPcxTools(nullptr); }
    vl::pcx::FakePcxTools outils;
};

TEST_P(PcxReglages, TheSettingsLoadSetsTheLayerUpOnlyForAPCXOutputAndTheUnloadReleasesIt)
{
    const CasReglages& c = GetParam();
    if (c.nature)
        ecrireIni(posteIni(),
                  {QStringLiteral("[General_Out]"), QStringLiteral("Pipe_00_Nature=%1").arg(c.nature)});
    if (c.cartes) {
        writeLogical(QStringLiteral("C:\\Windows\\System32\\PCXTL_QZ.DLL"), "MZ");
        setPcxTools(&outils);
    }
    // An output set to PCX on a workstation without a board says so as its kind is applied.
    const bool sansCarte = c.nature && QLatin1String(c.nature) == QLatin1String("2") && !c.cartes;
    if (sansCarte)
        user_.expectMsgBox(QStringLiteral("Aucune carte PCX trouvée |Out."), vl::interaction::vbOK);
    setup().Load();
    EXPECT_TRUE(user_.allAnswered());
    EXPECT_EQ(PbBPCXToolsActif, c.actif);
    const QStringList pcx = traces().filter(QStringLiteral("PCX"));
    if (c.actif) {
        EXPECT_TRUE(outils.registered());
        // Titles, versions, board names, then the output's pipe.
        EXPECT_EQ(pcx.size(), 7) << pcx.join('\n').toStdString();
        EXPECT_TRUE(pcx.last().endsWith(QLatin1String("PCXTools Allocate Pipe Out")));
        EXPECT_TRUE(PbPipeOut[0].Allocated);
        EXPECT_EQ(traces().filter(QStringLiteral("Mono Output : 2")).size(), 1);
    } else {
        // A workstation without boards, or whose output is not a PCX one, hears nothing of them.
        EXPECT_TRUE(pcx.isEmpty()) << pcx.join('\n').toStdString();
        EXPECT_TRUE(outils.journal.isEmpty()) << outils.journal.join('\n').toStdString();
    }

    const int32_t module = vl::core::PbLHandlePCXTools;
    const qsizetype avant = outils.journal.size();
    CloseSoundRessource();
    EXPECT_FALSE(PbBPCXToolsActif);
    if (c.actif) {
        // The output's eight streams and its pipe are stopped and released first.
        QStringList liberation;
        const int32_t pipe = outils.pipes().at(0);
        for (int i = 0; i < 8; ++i)
            liberation << QStringLiteral("TOOLStreamStop(%1,0,%2,0)").arg(pipe).arg(1 << i);
        liberation << QStringLiteral("TOOLPipeStop(%1,0)").arg(pipe)
                   << QStringLiteral("TOOLReleasePipe(%1,0)").arg(pipe) << QStringLiteral("TOOLUnregister()")
                   << QStringLiteral("FreeLibrary(%1)").arg(module);
        EXPECT_EQ(outils.journal.mid(avant), liberation);
        EXPECT_FALSE(outils.registered());
    } else {
        EXPECT_EQ(PbLRetourPCX, 1);
        EXPECT_EQ(outils.journal.size(), avant);
    }
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sorties, PcxReglages,
                         ::testing::Values(CasReglages{"PcxOutputWithBoards", "2", true, true},
                                           CasReglages{"DirectXOutputWithBoards", "1", true, false},
                                           CasReglages{"DefaultOutputWithBoards", nullptr, true, false},
                                           CasReglages{"PcxOutputWithoutBoards", "2", false, false}),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace
