#include "PcxTestSupport.h"

#include "core/Lib_Public_Settings.h"
#include "platform/paths/Paths.h"

#include "core/Lib_Systeme_Settings.h"
#include "settings/FrmSetup.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/pcx/PCX_VL_Materiel.h"
#include "sound/pcx/PCX_VL_Sorties.h"
#include "sound/preecoute/Lib_PreEcoute.h"
#include <QDir>
#include <QFileInfo>

using namespace vl::sound;

namespace {

// The text of each trace line, without its numbers.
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

class PcxSorties : public vl::test::PcxCarte {};

TEST(PcxTables, ClockListAndBoardCorrections)
{
    const std::pair<int16_t, int32_t> clocks[] = {{-1, 0},     {0, 0},       {1, 5},    {2, 6},
                                                  {3, 7},      {4, 4},       {5, 8000}, {11, 44100},
                                                  {12, 48000}, {17, 192000}, {18, 10},  {19, 0}};
    for (const auto& [index, valeur] : clocks)
        EXPECT_EQ(DigitalClock(index), valeur) << index;
    const std::pair<int16_t, float> corrections[] = {{1, 2.0f}, {4, 2.0f}, {5, 17.0f}, {0, 0.0f}, {26, 0.0f}};
    for (const auto& [type, c] : corrections)
        EXPECT_EQ(Correction(type), c) << type;
}

struct CasAllocation {
    const char* nom;
    std::vector<int> formats; // lines ticked in the output's format list
    int16_t streamsCarte;     // streams the board gives in one pipe
    int16_t refusAutre;       // a refusal with another code at the first call, 0: none
    int appels;
    int16_t nbMaxStream;
    int32_t format;
    bool alloue;
};

class PcxAllocation : public PcxSorties, public ::testing::WithParamInterface<CasAllocation> {};

TEST_P(PcxAllocation, ThePipeAsksItsFormatsAndFewerStreamsUntilTheBoardGivesThem)
{
    const CasAllocation& c = GetParam();
    outils.boards[0].maxStreams = c.streamsCarte;
    if (c.refusAutre)
        outils.failOn(QStringLiteral("TOOLAllocatePipeEx"), 1, c.refusAutre);
    for (int f : c.formats)
        (*setup().ListeFormatsOut)(0).setSelected(f, true);
    PbINoSortie = 0;
    int16_t canal = 0;
    AllocatePipeOut(0, canal);

    const PCXPipeOut& pipe = PbPipeOut[0];
    const QStringList allocations = appels(QStringLiteral("TOOLAllocatePipeEx"));
    ASSERT_EQ(allocations.size(), c.appels) << outils.journal.join('\n').toStdString();
    for (int i = 0; i < c.appels; ++i)
        EXPECT_EQ(allocations[i],
                  QStringLiteral("TOOLAllocatePipeEx(2,0,%1,0,%2,0,0,0,0)").arg(8 - i).arg(c.format));
    EXPECT_EQ(pipe.Allocated, c.alloue);
    EXPECT_EQ(pipe.NbMaxStream, c.nbMaxStream);
    EXPECT_EQ(pipe.Format, c.format);
    for (int i = 0; i < kNbStreams; ++i)
        EXPECT_EQ(pipe.Streams[static_cast<size_t>(i)], c.alloue && i < c.nbMaxStream ? 1 << i : 0) << i;
    const QStringList t = textes(ecrites());
    if (c.alloue) {
        EXPECT_NE(pipe.Handle, 0);
        EXPECT_EQ(canal, 1) << "the library's choice of channel comes back";
        EXPECT_TRUE(t.contains(QStringLiteral("NbMaxStream: %1").arg(c.nbMaxStream)))
            << t.join('\n').toStdString();
        EXPECT_FALSE(t.join('\n').contains(QStringLiteral("PCXTools Error")));
    } else {
        EXPECT_EQ(pipe.Handle, 0);
        EXPECT_TRUE(t.join('\n').contains(QStringLiteral("Err: PCXTools Error |TOOLAllocatePipeEx |Out")))
            << t.join('\n').toStdString();
        EXPECT_TRUE(
            t.contains(QStringLiteral("Err: Pipe OUT: NoCanal: 0 MaxStream: %1 Format: %2 MaxBitRate: 0 "
                                      "HostFormat: 0")
                           .arg(c.nbMaxStream)
                           .arg(c.format)))
            << t.join('\n').toStdString();
        EXPECT_FALSE(trace.incidents().isEmpty()) << "the current output's failure is an incident";
    }
    EXPECT_EQ(t.last(), QString(31, u'='));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PcxAllocation,
    ::testing::Values(CasAllocation{"NothingTickedAsksLayerTwo", {}, 8, 0, 1, 8, 64, true},
                      CasAllocation{"LayerThreeAndSixteenBits", {2, 4}, 8, 0, 1, 8, 2304, true},
                      CasAllocation{"BoardOfFiveStreams", {}, 5, 0, 4, 5, 64, true},
                      CasAllocation{"NoStreamAtAll", {}, 0, 0, 8, 0, 64, false},
                      CasAllocation{"OtherRefusalIsNotRetried", {}, 8, -23804, 1, 8, 64, false}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasClock {
    const char* nom;
    std::set<int32_t> clocksCarte;
    bool toujoursRefuse;
    int32_t demande;
    QStringList appels;    // the clocks passed to TOOLPipeSetClockEx
    QStringList attendues; // trace texts, in order
    int32_t clock;         // the output's Clock afterwards
};

class PcxClockSortie : public PcxSorties, public ::testing::WithParamInterface<CasClock> {};

TEST_P(PcxClockSortie, AClockTheBoardLacksFallsBackToNoClockAndTheSameClockIsNotAskedTwice)
{
    const CasClock& c = GetParam();
    outils.boards[0].clocks = c.clocksCarte;
    if (c.toujoursRefuse)
        outils.failOn(QStringLiteral("TOOLPipeSetClockEx"), 0, -23285);
    int16_t canal = 0;
    AllocatePipeOut(0, canal);
    const int32_t handle = PbPipeOut[0].Handle;
    outils.journal.clear();
    depart = lignes().size();

    PipeOutSetClock(0, c.demande, 2, 1);
    QStringList attendus;
    for (const QString& clock : c.appels)
        attendus << QStringLiteral("TOOLPipeSetClockEx(%1,0,%2,2,1)").arg(handle).arg(clock);
    EXPECT_EQ(appels(QStringLiteral("TOOLPipeSetClockEx")), attendus);
    EXPECT_EQ(appels(QStringLiteral("TOOLPipeGetClock")),
              QStringList{QStringLiteral("TOOLPipeGetClock(1,0)")});
    QStringList t = textes(ecrites());
    t.removeIf([](const QString& l) { return l.startsWith(QLatin1String("Err: ")) && !l.contains("Clock"); });
    for (const QString& a : c.attendues)
        EXPECT_TRUE(t.contains(a)) << a.toStdString() << "\n" << t.join('\n').toStdString();
    EXPECT_EQ(PbPipeOut[0].Clock, c.clock);

    // The clock in force asked again: no call, no line.
    const qsizetype journal = outils.journal.size();
    const qsizetype lignesAvant = lignes().size();
    PipeOutSetClock(0, PbPipeOut[0].Clock, 2, 1);
    EXPECT_EQ(outils.journal.size(), journal);
    EXPECT_EQ(lignes().size(), lignesAvant);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PcxClockSortie,
    ::testing::Values(
        CasClock{"WordClockRefused",
                 {9},
                 false,
                 6,
                 {"6", "4"},
                 {"TOOLPipeSetClockEx |Out| fail to set to CLOCK_WORD_CLOCK. Change to CLOCK_NO",
                  "TOOLPipeSetClockEx |Out| set to CLOCK_NO. NoBoard: 2 NoUERInput: 1",
                  "TOOLPipeGetClock: ClockType: Analog / Clock not present / Freqency: Unknow"},
                 1},
        CasClock{"SampleRate",
                 {9},
                 false,
                 44100,
                 {"44100"},
                 {"TOOLPipeSetClockEx |Out| set to 44100 Hz. NoBoard: 2 NoUERInput: 1",
                  "TOOLPipeGetClock: ClockType: Analog / Clock not present / Freqency: 44100"},
                 44100},
        CasClock{"UnknownRateRefused",
                 {},
                 false,
                 12345,
                 {"12345", "4"},
                 {"TOOLPipeSetClockEx |Out| fail to set to 12345. Change to CLOCK_NO"},
                 1},
        CasClock{"NoClockRefusedIsReportedOnce",
                 {9},
                 true,
                 4,
                 {"4"},
                 {"Err: PCXTools Error |TOOLPipeSetClockEx |Out |Sub: Lib_PCX_VL:PipeOutSetClock"},
                 1}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasNiveau {
    const char* nom;
    int16_t typeCarte;
    int16_t mode;
    float demande;
    float envoye;
    float garde;
    const char* trace;
};

class PcxNiveauSortie : public PcxSorties, public ::testing::WithParamInterface<CasNiveau> {
protected:
    void avantChargement() override { outils.boards[0].type = GetParam().typeCarte; }
};

TEST_P(PcxNiveauSortie, LevelsAreClampedCorrectedForTheBoardAndStoredBack)
{
    const CasNiveau& c = GetParam();
    PbNiveauxOut[0] = {c.demande, c.demande, c.demande, c.demande};
    // No pipe yet: nothing is asked.
    PCXToolsPipeSetLevelOut(0, c.mode);
    EXPECT_TRUE(appels(QStringLiteral("TOOLPipeSetLevel")).isEmpty());
    int16_t canal = 0;
    AllocatePipeOut(0, canal);
    PCXToolsPipeSetLevelOut(0, 7); // not a mode
    PCXToolsPipeSetLevelOut(0, c.mode);
    const QString envoye = QString::number(double(c.envoye));
    EXPECT_EQ(appels(QStringLiteral("TOOLPipeSetLevel")),
              QStringList{QStringLiteral("TOOLPipeSetLevel(%1,0,%2,%3,%3)")
                              .arg(PbPipeOut[0].Handle)
                              .arg(c.mode)
                              .arg(envoye)});
    const StructureNiveauxOut& n = PbNiveauxOut[0];
    EXPECT_EQ(c.mode == 1 ? n.DigitalLeft : n.AnalogLeft, c.garde);
    EXPECT_EQ(c.mode == 1 ? n.DigitalRight : n.AnalogRight, c.garde);
    EXPECT_EQ(c.mode == 1 ? n.AnalogLeft : n.DigitalLeft, c.demande) << "the other level is left alone";
    EXPECT_TRUE(textes(ecrites()).contains(QString::fromUtf8(c.trace)))
        << textes(ecrites()).join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PcxNiveauSortie,
    ::testing::Values(CasNiveau{"DigitalAbove18", 26, 1, 25, 18, 18, "Digital Level |Out| set to 18 / 18"},
                      CasNiveau{"AnalogAbove0", 26, 0, 3, 0, 0, "Analog  Level |Out| set to 0 / 0"},
                      CasNiveau{"AnalogFloor", 26, 0, -300, -220, -220,
                                "Analog  Level |Out| set to -220 / -220"},
                      CasNiveau{"BoardType5", 5, 1, 0, -17, 0, "Digital Level |Out| set to 0 / 0"},
                      CasNiveau{"BoardType1", 1, 0, -10, -12, -10, "Analog  Level |Out| set to -10 / -10"}),
    [](const auto& info) { return std::string(info.param.nom); });

class PcxTroisCartes : public PcxSorties {
protected:
    void avantChargement() override
    {
        outils.boards = {vl::pcx::FakeBoard{}, vl::pcx::FakeBoard{}, vl::pcx::FakeBoard{}};
        outils.boards[1].type = 5;
    }
};

TEST_F(PcxTroisCartes, TheOutputListsItsBoardsAndTakesTheStoredOneWithinTheList)
{
    vl::core::PbSDossierProgramme = QStringLiteral("C:\\Velmora\\");
    const QString ini = vl::settings::FichierSettingsPoste();
    QDir().mkpath(QFileInfo(vl::paths::toHost(ini)).absolutePath());
    vl::ui::ComboBox& liste = (*setup().ComboPeripheriqueOut)(0);
    PbINoSortie = 0;
    for (const auto& [stocke, choisi] : {std::pair{"7", 2}, std::pair{"-1", 0}, std::pair{"1", 1}}) {
        SCOPED_TRACE(stocke);
        vl::core::EcritureIni(ini, QStringLiteral("PCXTools_Player_00"), QStringLiteral("Device"),
                              QString::fromLatin1(stocke));
        PbLNaturePipeOut[0] = kNatureDirectX;
        InitPCXToolsOut(0, QStringLiteral("PCXTools_Player_"));
        ASSERT_EQ(liste.ListCount(), 3);
        EXPECT_EQ(liste.List(1), LibCarte(5));
        EXPECT_EQ(liste.ListIndex(), choisi);
        EXPECT_EQ(PbIDeviceOut[0], choisi);
        EXPECT_EQ(PbLNaturePipeOut[0], kNaturePCX);
        EXPECT_TRUE((*setup().CheckSortieNumerique)(0).Enabled());
    }
}

class PcxSansSortie : public PcxSorties {
protected:
    void avantChargement() override { outils.boards[0].outputs = 0; }
};

TEST_F(PcxSansSortie, AnOutputWithoutBoardSaysSoAndKeepsItsKind)
{
    PbINoSortie = 0;
    PbLNaturePipeOut[0] = kNatureDirectX;
    (*setup().CheckSortieNumerique)(0).setEnabled(false);
    trace.user().expectMsgBox(QStringLiteral("Aucune carte PCX trouvée |Out."), vl::interaction::vbOK);
    InitPCXToolsOut(0, QStringLiteral("PCXTools_Player_"));
    EXPECT_TRUE(trace.user().allAnswered());
    EXPECT_EQ(PbLNaturePipeOut[0], kNatureDirectX);
    EXPECT_EQ((*setup().ComboPeripheriqueOut)(0).ListCount(), 0);
    EXPECT_TRUE((*setup().CheckSortieNumerique)(0).Enabled())
        << "the board controls are enabled all the same";
}

TEST_F(PcxSorties, TheSettingsPageSetsTheOutputPipeUpWithItsDigitalOutput)
{
    PbINoSortie = 0;
    outils.boards[0].clocks = {9, 6};
    vl::settings::FrmSetup& s = setup();
    (*s.CheckSortieNumerique)(0).setValue(vl::ui::vbChecked);
    (*s.ComboSortieNumeriqueClock)(0).setListIndex(2);  // Word Clock
    (*s.ComboSortieNumeriqueFormat)(0).setListIndex(1); // SP/DIF
    PbNiveauxOut[0] = {-3, -3, -5, -5};
    PbLNaturePipeOut[0] = kNaturePCX;
    (*s.CommandReInitPipeOut)(0).setValue(true);
    QStringList noms;
    for (const QString& l : outils.journal)
        noms << l.section(u'(', 0, 0);
    noms.removeAll(QStringLiteral("TOOLGetLastError"));
    EXPECT_EQ(noms, (QStringList{"TOOLAllocatePipeEx", "TOOLPipeSetClockEx", "TOOLPipeGetClock",
                                 "TOOLPipeSetLevel", "TOOLPipeDefineDigitalOutput"}));
    const int32_t h = PbPipeOut[0].Handle;
    EXPECT_TRUE(outils.journal.contains(QStringLiteral("TOOLPipeSetClockEx(%1,0,6,-1,-1)").arg(h)));
    EXPECT_TRUE(outils.journal.contains(QStringLiteral("TOOLPipeDefineDigitalOutput(%1,2)").arg(h)));
    EXPECT_EQ(outils.levels(h)[0], -3.0f) << "the digital level only, the output being digital";
    EXPECT_EQ(outils.clock(h), 6);

    // The digital slider applies the digital level at once.
    (*s.SliderDigitalLevelOut)(0).setValue(-8);
    (*s.SliderDigitalLevelOut)(0).Scroll();
    EXPECT_EQ(outils.levels(h)[0], -8.0f);
    EXPECT_EQ(PbNiveauxOut[0].DigitalRight, -8.0f);
}

} // namespace
