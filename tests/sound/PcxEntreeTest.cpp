#include "PcxTestSupport.h"

#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Systeme_Settings.h"
#include "platform/paths/Paths.h"
#include "settings/FrmSetup.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/pcx/PCX_VL_Entree.h"
#include "sound/pcx/PCX_VL_Materiel.h"
#include "sound/pcx/PCX_VL_Sorties.h"
#include "sound/pcxstatus/Lib_PCXStatus.h"
#include "sound/preecoute/Lib_PreEcoute.h"

#include <QDir>
#include <QFileInfo>

using namespace vl::sound;
using vl::pcx::FakeBoard;

namespace {

QStringList textes(const QStringList& Lignes)
{
    QStringList t;
    for (const QString& l : Lignes)
        t << l.section(u':', 5);
    return t;
}

vl::settings::FrmSetup& setup()
{
    return vl::settings::FrmSetup::instance();
}

class PcxEntree : public vl::test::PcxCarte {
protected:
    QString ini()
    {
        vl::core::PbSDossierProgramme = QStringLiteral("C:\\Velmora\\");
        const QString f = vl::settings::FichierSettingsPoste();
        QDir().mkpath(QFileInfo(vl::paths::toHost(f)).absolutePath());
        return f;
    }
};

class PcxTroisEntrees : public PcxEntree {
protected:
    void avantChargement() override
    {
        outils.boards = {FakeBoard{}, FakeBoard{}, FakeBoard{}};
        outils.boards[2].type = 5;
    }
};

TEST_F(PcxTroisEntrees, TheInputListsOneBoardPerStereoPipeAndTakesTheStoredOneWithinTheList)
{
    vl::ui::ComboBox& liste = (*setup().ComboPeripheriqueIn)(0);
    const struct {
        const char* stocke; // nullptr: no key
        int16_t index;      // the input number asked, always worked on as 0
        int choisi;
    } cas[] = {{"7", 0, 2}, {"-1", 0, 0}, {nullptr, 3, 0}, {"1.4", 0, 1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.stocke ? c.stocke : "absent");
        vl::core::EcritureIni(ini(), QStringLiteral("PCXTools_Recorder_00"), QStringLiteral("Device"),
                              c.stocke ? QString::fromLatin1(c.stocke) : QString());
        PbLNatureIn = kNatureDirectX;
        setup().GestionCartesPCXIn(false);
        InitPCXToolsIn(c.index);
        ASSERT_EQ(liste.ListCount(), 3);
        EXPECT_EQ(liste.List(2), LibCarte(5));
        EXPECT_EQ(liste.ListIndex(), c.choisi);
        EXPECT_EQ(PbIDeviceIn, c.choisi);
        EXPECT_EQ(PbLNatureIn, kNaturePCX);
        EXPECT_TRUE(setup().CheckNumeriqueIn->Enabled());
        EXPECT_TRUE((*setup().CommandReInitPipeIn)(0).Enabled());
    }
}

class PcxSansEntree : public PcxEntree {
protected:
    void avantChargement() override { outils.boards[0].inputs = 0; }
};

TEST_F(PcxSansEntree, WithoutInputChannelsTheBoardControlsAreGreyedAndNothingElseChanges)
{
    vl::ui::ComboBox& liste = (*setup().ComboPeripheriqueIn)(0);
    liste.AddItem(QStringLiteral("Micro"));
    setup().CheckNumeriqueIn->setEnabled(true);
    PbLNatureIn = kNatureDirectX;
    InitPCXToolsIn(0);
    EXPECT_EQ(liste.ListCount(), 1) << "the list is left as it was";
    EXPECT_FALSE(setup().CheckNumeriqueIn->Enabled());
    EXPECT_EQ(PbLNatureIn, kNatureDirectX);
}

struct CasFormats {
    const char* nom;
    std::vector<int> coches;
    int32_t format, hote;
};

class PcxFormatsEntree : public PcxEntree, public ::testing::WithParamInterface<CasFormats> {};

TEST_P(PcxFormatsEntree, TheInputPipeAsksItsFormatsWithLayerThreeAsAHostFormat)
{
    const CasFormats& c = GetParam();
    for (int i : c.coches)
        (*setup().ListeFormatsIn)(0).setSelected(i, true);
    PbLNatureIn = kNatureAucune;
    int16_t canal = 0;
    AllocatePipeIn(0, canal);
    EXPECT_EQ(
        outils.journal,
        QStringList{QStringLiteral("TOOLAllocatePipeEx(2,0,4,1,%1,0,0,0,%2)").arg(c.format).arg(c.hote)});
    const PCXPipeIn& p = PbPipeIn[0];
    EXPECT_TRUE(p.Allocated);
    EXPECT_EQ(canal, 1);
    EXPECT_EQ(PbLNatureIn, kNaturePCX);
    EXPECT_EQ(p.Streams[0], 1);
    EXPECT_EQ(p.Streams[10], 1024);
    EXPECT_EQ(p.Streams[23], 8388608);
    const QStringList t = textes(ecrites());
    EXPECT_EQ(t.mid(1, 1), QStringList{QStringLiteral("PCXTools Allocate Pipe In")});
    EXPECT_TRUE(t.contains(QStringLiteral("PipeHandle : %1").arg(p.Handle)));
    EXPECT_TRUE(t.contains(QStringLiteral("Host Format: ") + LibPlayRecordFormat(c.hote)));
}

INSTANTIATE_TEST_SUITE_P(Cas, PcxFormatsEntree,
                         ::testing::Values(CasFormats{"Nothing", {}, 64, 0},
                                           CasFormats{"LayerThree", {2}, 64, 2048},
                                           CasFormats{"All", {0, 1, 2, 3, 4, 5}, 992, 2048}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(PcxEntree, ARefusedInputPipeTracesWhatWasAskedAndIsNotRetried)
{
    outils.failOn(QStringLiteral("TOOLAllocatePipeEx"), 1, -23804);
    PbLNatureIn = kNatureAucune;
    int16_t canal = 3;
    AllocatePipeIn(0, canal);
    EXPECT_EQ(outils.calls(QStringLiteral("TOOLAllocatePipeEx")), 1);
    EXPECT_FALSE(PbPipeIn[0].Allocated);
    EXPECT_EQ(PbPipeIn[0].Handle, 0);
    EXPECT_EQ(PbLNatureIn, kNaturePCX) << "the input is a PCX one all the same";
    const QStringList t = textes(ecrites());
    EXPECT_TRUE(t.contains(QStringLiteral("Err: Pipe IN: NoCanal: 3 MaxStream: 4 Format: 64 MaxBitRate: 0 "
                                          "HostFormat: 0")))
        << t.join('\n').toStdString();
    EXPECT_TRUE(trace.hasIncident(QStringLiteral("TOOLAllocatePipeEx |In")));
    // Without a pipe the levels ask nothing and write nothing.
    const qsizetype avant = lignes().size();
    PbNiveauxIn[0] = {0, 0, 0, 0};
    PCXToolsPipeSetLevelIn(0, 1);
    EXPECT_EQ(outils.calls(QStringLiteral("TOOLPipeSetLevel")), 0);
    EXPECT_EQ(lignes().size(), avant);
}

struct CasNiveauEntree {
    const char* nom;
    int16_t typeCarte;
    int16_t mode;
    float demande;
    float envoye;
    float garde;
    float plancher; // VariableGain of the input channel
    float relu;     // kept in the input record
};

class PcxNiveauEntree : public PcxEntree, public ::testing::WithParamInterface<CasNiveauEntree> {
protected:
    void avantChargement() override
    {
        outils.boards[0].type = GetParam().typeCarte;
        outils.boards[0].inputLevels.variableGain = GetParam().plancher;
    }
};

TEST_P(PcxNiveauEntree, InputLevelsAreClampedCorrectedAndReadBack)
{
    const CasNiveauEntree& c = GetParam();
    int16_t canal = 0;
    AllocatePipeIn(0, canal);
    const int32_t h = PbPipeIn[0].Handle;
    outils.journal.clear();
    PbNiveauxIn[0] = {c.demande, c.demande, c.demande, c.demande};
    PCXToolsPipeSetLevelIn(0, 2); // not a mode
    PCXToolsPipeSetLevelIn(0, c.mode);
    const QString e = QString::number(double(c.envoye));
    EXPECT_EQ(outils.journal,
              (QStringList{QStringLiteral("TOOLPipeSetLevel(%1,1,%2,%3,%3)").arg(h).arg(c.mode).arg(e),
                           QStringLiteral("TOOLPipeGetLevel(%1,1,%2)").arg(h).arg(c.mode)}));
    const StructureNiveauxIn& n = PbNiveauxIn[0];
    const PCXPipeIn& p = PbPipeIn[0];
    if (c.mode == 1) {
        EXPECT_EQ(n.DigitalLeft, c.garde);
        EXPECT_EQ(n.DigitalRight, c.garde);
        EXPECT_EQ(p.DigitalLevelL, c.relu);
        EXPECT_EQ(p.DigitalLevelR, c.relu);
    } else {
        EXPECT_EQ(n.AnalogLeft, c.garde);
        EXPECT_EQ(p.AnalogLevelL, c.relu);
        EXPECT_EQ(p.AnalogLevelR, c.relu);
    }
    const QString g = QString::number(double(c.garde));
    EXPECT_TRUE(textes(ecrites()).contains((c.mode == 1 ? QStringLiteral("Digital Level |In| set to ")
                                                        : QStringLiteral("Analog  Level |In| set to ")) +
                                           g + QStringLiteral(" / ") + g))
        << textes(ecrites()).join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cas, PcxNiveauEntree,
                         ::testing::Values(CasNiveauEntree{"DigitalAbove18", 26, 1, 25, 18, 18, -100, 18},
                                           CasNiveauEntree{"DigitalFloorReadAsIs", 26, 1, -300, -220, -220,
                                                           -100, -220},
                                           CasNiveauEntree{"AnalogAbove0", 26, 0, 3, 0, 0, -100, 0},
                                           CasNiveauEntree{"AnalogReadBackRaisedToTheGainFloor", 26, 0, -300,
                                                           -220, -220, -60, -60},
                                           CasNiveauEntree{"BoardType4", 4, 0, -10, -12, -10, -100, -12}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(PcxEntree, ARefusedAnalogLevelIsReportedWithItsCodeAndNotReadBack)
{
    int16_t canal = 0;
    AllocatePipeIn(0, canal);
    outils.journal.clear();
    outils.failOn(QStringLiteral("TOOLPipeSetLevel"), 1, -23538);
    PbNiveauxIn[0] = {0, 0, 5, 5};
    PCXToolsPipeSetLevelIn(0, 0);
    EXPECT_EQ(outils.journal,
              (QStringList{QStringLiteral("TOOLPipeSetLevel(%1,1,0,0,0)").arg(PbPipeIn[0].Handle),
                           QStringLiteral("TOOLGetLastError(0,-1)")}));
    EXPECT_EQ(PbNiveauxIn[0].AnalogLeft, 0.0f) << "kept as clamped";
    EXPECT_TRUE(textes(ecrites()).contains(
        QStringLiteral("Err: DSP / Driver errors: Level managed by Digigram Hardware Settings")))
        << textes(ecrites()).join('\n').toStdString();
}

class PcxVu : public PcxEntree {
protected:
    void avantChargement() override
    {
        // Five boards of one stereo pair each: output pipe 4 is on channel 9.
        outils.boards = {FakeBoard{}, FakeBoard{}, FakeBoard{}, FakeBoard{}, FakeBoard{}};
        outils.boards[0].inputLevels.offsetGain = 4.0f;
        outils.boards[0].inputLevels.maxLevel = 22.0f;
        outils.boards[4].outputLevels.offsetGain = 3.0f;
    }
};

TEST_F(PcxVu, VuMetersGiveLevelsCorrectedForTheBoardAndThePipesLevels)
{
    int16_t canal = 0;
    AllocatePipeIn(0, canal);
    for (int16_t sortie = 0; sortie < 5; ++sortie) {
        int16_t c = static_cast<int16_t>(2 * sortie + 1);
        AllocatePipeOut(sortie, c);
    }
    outils.setVu(true, 1, {-20, -30, 1, 2});
    outils.setVu(false, 9, {-12, -14, 0, 0});
    PbNiveauxOut[4] = {0, 0, -5, -6};

    float vu[4] = {};
    float gauche = 99;
    float droite = 99;
    CheckPipeLevel(1, 0, vu[0], vu[1], vu[2], vu[3], gauche, droite, true);
    EXPECT_EQ((std::array<float, 4>{vu[0], vu[1], vu[2], vu[3]}), (std::array<float, 4>{-20, -30, 1, 2}));
    EXPECT_EQ(gauche, -20.0f) << "raw: the VU values as read";
    EXPECT_EQ(droite, -30.0f);
    CheckPipeLevel(1, 0, vu[0], vu[1], vu[2], vu[3], gauche, droite, false);
    EXPECT_EQ(gauche, -20.0f - 4.0f + 22.0f);
    EXPECT_EQ(droite, -30.0f - 4.0f + 22.0f);
    PbPipeIn[0].AnalogLevelL = -3;
    PbPipeIn[0].DigitalLevelR = 2;
    CheckPipeLevel(1, 0, vu[0], vu[1], vu[2], vu[3], gauche, droite, false);
    EXPECT_EQ(gauche, -20.0f - 4.0f + 3.0f + 22.0f);
    EXPECT_EQ(droite, -30.0f - 4.0f - 2.0f + 22.0f);

    // The last output pipe uses channel 9, as every pipe p uses 2p + 1; Raw means nothing there.
    for (bool brut : {false, true}) {
        CheckPipeLevel(0, 4, vu[0], vu[1], vu[2], vu[3], gauche, droite, brut);
        EXPECT_EQ(gauche, -12.0f + 3.0f - 5.0f);
        EXPECT_EQ(droite, -14.0f + 3.0f - 6.0f);
    }
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();

    // A refused reading leaves the levels as they were; a pipe out of range touches nothing.
    outils.failOn(QStringLiteral("TOOLPipeGetVuMeter"), 0, -29439);
    CheckPipeLevel(1, 0, vu[0], vu[1], vu[2], vu[3], gauche, droite, false);
    EXPECT_EQ(gauche, -12.0f + 3.0f - 5.0f);
    EXPECT_TRUE(textes(ecrites()).contains(
        QStringLiteral("Err: PCXTools Error |TOOLPipeGetVuMeter |In |Sub: Lib_PCX_VL:CheckPipeLevel")));
    const int appels = outils.calls(QStringLiteral("TOOLPipeGetVuMeter"));
    CheckPipeLevel(1, 1, vu[0], vu[1], vu[2], vu[3], gauche, droite, false);
    CheckPipeLevel(0, 5, vu[0], vu[1], vu[2], vu[3], gauche, droite, false);
    EXPECT_EQ(outils.calls(QStringLiteral("TOOLPipeGetVuMeter")), appels);
    EXPECT_EQ(vl::core::reportedErrors().size(), 2);
}

TEST_F(PcxEntree, ThePipeAndItsRecordStreamStartAndStopAndTheMonitoringMutes)
{
    int16_t canal = 0;
    AllocatePipeIn(0, canal);
    int16_t c0 = 0;
    AllocatePipeOut(0, c0);
    const int32_t h = PbPipeIn[0].Handle;
    const int32_t sortie = PbPipeOut[0].Handle;
    outils.journal.clear();
    depart = lignes().size();
    EXPECT_TRUE(PipeMonitoringMute(0, false));
    EXPECT_TRUE(PipeMonitoringMute(0, true));
    EXPECT_TRUE(outils.monitoringMuted(sortie));
    EXPECT_TRUE(PCXToolsInPipeStart(0));
    EXPECT_TRUE(PCXToolsInStopPipe(0));
    EXPECT_EQ(outils.journal, (QStringList{QStringLiteral("TOOLPipeSetMonitoringMute(%1,0)").arg(sortie),
                                           QStringLiteral("TOOLPipeSetMonitoringMute(%1,-1)").arg(sortie),
                                           QStringLiteral("TOOLPipeStart(0,%1)").arg(h),
                                           QStringLiteral("TOOLPipeStop(0,%1)").arg(h)}));
    EXPECT_EQ(textes(ecrites()),
              (QStringList{QStringLiteral("Start Pipe |IN"), QStringLiteral("Pipe |IN stopped")}));

    outils.failOn(QStringLiteral("TOOLPipeSetMonitoringMute"), 0, -29439);
    outils.failOn(QStringLiteral("TOOLStreamStart"), 0, -29438);
    EXPECT_FALSE(PipeMonitoringMute(0, true));
    EXPECT_FALSE(PCXToolsInStreamStart(0, 0));
    const QStringList t = textes(ecrites());
    EXPECT_TRUE(t.contains(QStringLiteral(
        "Err: PCXTools Error |TOOLPipeSetMonitoringMute |Sub: Lib_PCX_VL:PipeMonitoringMute")));
    EXPECT_TRUE(t.contains(
        QStringLiteral("Err: PCXTools Error |TOOLStreamStart |IN |Sub: Lib_PCX_VL:PCXToolsInStreamStart")));
}

TEST_F(PcxEntree, TheSettingsPageAppliesTheInputLevelsAndReInitialisesThePipe)
{
    vl::core::EcritureIni(ini(), QStringLiteral("In"), QStringLiteral("Formats"), QStringLiteral("001010"));
    auto& s = setup();
    (*s.ComboForcerCarteIn)(0).AddItem(QStringLiteral("Toutes"));
    (*s.ComboForcerCarteIn)(0).AddItem(QStringLiteral("PCX822"));
    (*s.ComboForcerCarteIn)(0).setListIndex(1);
    PbNiveauxIn[0] = {-4, -4, -6, -6};
    (*s.CommandReInitPipeIn)(0).setValue(true);
    const int32_t h = PbPipeIn[0].Handle;
    ASSERT_NE(h, 0);
    EXPECT_EQ(outils.journal.filter(QStringLiteral("TOOL")),
              (QStringList{QStringLiteral("TOOLAllocatePipeEx(2,1,4,1,256,0,0,0,2048)"),
                           QStringLiteral("TOOLPipeSetLevel(%1,1,1,-4,-4)").arg(h),
                           QStringLiteral("TOOLPipeGetLevel(%1,1,1)").arg(h),
                           QStringLiteral("TOOLPipeSetLevel(%1,1,0,-6,-6)").arg(h),
                           QStringLiteral("TOOLPipeGetLevel(%1,1,0)").arg(h)}));

    // "Re-Init" again: the old pipe is given back before the new one is asked.
    outils.journal.clear();
    (*s.CommandReInitPipeIn)(0).setValue(true);
    EXPECT_EQ(outils.journal.value(0), QStringLiteral("TOOLReleasePipe(0,%1)").arg(h));
    EXPECT_EQ(outils.journal.value(1), QStringLiteral("TOOLAllocatePipeEx(2,1,4,1,256,0,0,0,2048)"));
    EXPECT_TRUE(PbPipeIn[0].Allocated) << "the board's channel was free again";
    const int32_t h2 = PbPipeIn[0].Handle;

    // The sliders apply while the input is a PCX one; the analog level never goes above 0.
    PbLNatureIn = kNaturePCX;
    (*s.SliderAnalogLevelIn)(0).setValue(0);
    (*s.SliderAnalogLevelIn)(0).Scroll();
    EXPECT_EQ(outils.levels(h2)[2], 0.0f);
    (*s.SliderDigitalLevelIn)(0).setValue(12);
    (*s.SliderDigitalLevelIn)(0).Scroll();
    EXPECT_EQ(outils.levels(h2)[0], 12.0f);
    EXPECT_EQ(PbNiveauxIn[0].DigitalRight, 12.0f);
    PbLNatureIn = kNatureDirectX;
    (*s.SliderDigitalLevelIn)(0).setValue(-2);
    (*s.SliderDigitalLevelIn)(0).Scroll();
    EXPECT_EQ(outils.levels(h2)[0], 12.0f) << "a DirectX input leaves the board alone";
    EXPECT_EQ(PbNiveauxIn[0].DigitalLeft, -2.0f);

    // The "Actif" box wants the digital input and asks for it to be applied again.
    PbPipeIn[0].DigitalApplied = true;
    s.CheckNumeriqueIn->setValue(vl::ui::vbChecked);
    EXPECT_TRUE(PbPipeIn[0].DigitalEnabled);
    EXPECT_FALSE(PbPipeIn[0].DigitalApplied);
    s.ComboDigitalInputSource->setListIndex(3);
    EXPECT_EQ(PbPipeIn[0].DigitalSource, 3);
}

} // namespace
