#include "PcxTestSupport.h"

#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/liberation/Lib_Public_Son_Liberation.h"
#include "sound/pcx/PCX_VL.h"
#include "sound/pcx/PCX_VL_Chargement.h"
#include "sound/pcx/PCX_VL_Materiel.h"
#include "support/Golden.h"

#include <set>

using namespace vl::sound;
using vl::pcx::FakeBoard;

namespace {

class PcxChargement : public vl::test::PcxRun {
protected:
    void bibliothequePresente() { root.writeFile(QStringLiteral("C/Windows/System32/PCXTL_QZ.DLL"), "MZ"); }
    static QString enregistrement()
    {
        return QStringLiteral("TOOLRegister(%1,\"VL3_LIBRARY\",0,0)")
            .arg(static_cast<int32_t>(HandleFenetrePrincipale()));
    }
    // The lines InitTools wrote, after those already there.
    QString ecrit(qsizetype avant) const { return lignes().mid(avant).join(u'\n') + u'\n'; }
};

struct CasChargement {
    const char* nom;
    bool fichier;
    bool chargementRefuse;      // LoadLibraryA fails
    int enregistrementsRefuses; // TOOLRegister fails this many times
    bool actif;
    int32_t retour;
    int appels;        // calls made into the library when it stays unusable
    const char* trace; // the one line that says why, or the heading of the error report
    int nbLignes;      // lines written when the layer stays unusable
    bool incident;
};

class PcxChargementCas : public PcxChargement, public ::testing::WithParamInterface<CasChargement> {};

TEST_P(PcxChargementCas, TheLibraryIsLoadedAndRegisteredOnceAndOnlyWhenItCanBe)
{
    const CasChargement& c = GetParam();
    const QString chemin = QStringLiteral("C:\\Windows\\System32\\PCXTL_QZ.DLL");
    outils.boards[0].inputs = 0;
    outils.boards[0].outputs = 0;
    if (c.fichier)
        bibliothequePresente();
    if (c.chargementRefuse)
        outils.failOn(QStringLiteral("LoadLibraryA"), 1, -1);
    for (int i = 1; i <= c.enregistrementsRefuses; ++i)
        outils.failOn(QStringLiteral("TOOLRegister"), i, -23807);

    InitTools();
    EXPECT_EQ(PbBPCXToolsActif, c.actif);
    EXPECT_EQ(PbLRetourPCX, c.retour);
    EXPECT_EQ(PbLHandlePCXTools != 0, c.fichier && !c.chargementRefuse);
    const QStringList attendu = QStringList{QStringLiteral("LoadLibraryA(\"%1\")").arg(chemin),
                                            enregistrement(),
                                            QStringLiteral("TOOLUnregister()"),
                                            enregistrement(),
                                            QStringLiteral("TOOLGetLastError(0,-1)"),
                                            QStringLiteral("TOOLGetErrorString(-23807,512)")};
    QStringList journal = attendu.mid(0, c.appels);
    if (c.actif) {
        // Registered at the first or second try, then the versions are asked.
        journal = attendu.mid(0, c.enregistrementsRefuses ? 4 : 2);
        journal << QStringLiteral("TOOLGetVersions()");
    }
    EXPECT_EQ(outils.journal.mid(0, journal.size()), journal);
    if (!c.actif) {
        EXPECT_EQ(outils.journal.size(), journal.size());
        EXPECT_EQ(lignes().size(), c.nbLignes) << lignes().join('\n').toStdString();
        if (c.trace) {
            EXPECT_TRUE(lignes().contains(QString::fromLatin1(c.trace))) << lignes().join('\n').toStdString();
        }
        EXPECT_EQ(trace.hasIncident(QStringLiteral("TOOLRegister")), c.incident);
    } else {
        EXPECT_TRUE(outils.registered());
        // The configuration is written once, between its framed titles and the closing line.
        EXPECT_EQ(lignes().count(QStringLiteral(": : : :    :PCXTools Hardware configuration")), 1);
        EXPECT_EQ(lignes().last(), QStringLiteral(": : : :    :==============================="));
    }
    // A second call in the same run does nothing, whatever the first one gave.
    const QStringList avant = outils.journal;
    const qsizetype lignesAvant = lignes().size();
    InitTools();
    EXPECT_EQ(outils.journal, avant);
    EXPECT_EQ(lignes().size(), lignesAvant);
    EXPECT_EQ(PbBPCXToolsActif, c.actif);
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PcxChargementCas,
    ::testing::Values(
        CasChargement{"NoLibrarySilent", false, false, 0, false, 0, 0, nullptr, 0, false},
        CasChargement{"NotLoadable", true, true, 0, false, 0, 1,
                      ": : : :    :Unable to LoadLibrary C:\\Windows\\System32\\PCXTL_QZ.DLL", 1, false},
        CasChargement{"RegistrationRefusedTwice", true, false, 2, false, -23807, 6,
                      ":0: : :    :Err: PCXTools Error |TOOLRegister |Sub: Lib_PCX_VL:InitTools", 7, true},
        CasChargement{"RegisteredAtTheSecondTry", true, false, 1, true, 1, 0, nullptr, 0, false},
        CasChargement{"Registered", true, false, 0, true, 1, 0, nullptr, 0, false}),
    [](const auto& info) { return std::string(info.param.nom); });

// What the boards of a configuration tell, as the trace shows it after registration.
struct Configuration {
    const char* nom;
    void (*script)(vl::pcx::FakePcxTools&);
};

class PcxConfigurations : public PcxChargement, public ::testing::WithParamInterface<Configuration> {};

TEST_P(PcxConfigurations, TheSoftwareAndHardwareConfigurationsOfTheBoardsGoToTheTrace)
{
    bibliothequePresente();
    GetParam().script(outils);
    InitTools();
    EXPECT_TRUE(PbBPCXToolsActif);
    EXPECT_TRUE(vl::test::matchesGolden(
        QStringLiteral("sound/pcx/init-%1.log").arg(QLatin1String(GetParam().nom)), ecrit(0)));
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

void aucunCanal(vl::pcx::FakePcxTools& o)
{
    // No channel at all, and versions the library cannot give: reported, and the board
    // features are not asked.
    o.boards[0].inputs = 0;
    o.boards[0].outputs = 0;
    o.failOn(QStringLiteral("TOOLGetVersions"), 1, -28668);
}

void troisCanaux(vl::pcx::FakePcxTools& o)
{
    // One PCX822 of three channels each way; tools 5.89 give no board features.
    o.boards[0].inputs = 3;
    o.boards[0].outputs = 3;
    o.boards[0].inputKinds = 1 | 4 | 256;
    o.boards[0].outputKinds = 1 | 2 | 16;
    o.boards[0].clocks = {9, 0};
    o.boards[0].externalClockPresent = true;
    o.boards[0].externalClockFrequency = 44100;
    o.versions = {3, 5, 1, 5, 89, 2};
}

FakeBoard carte(int16_t Type, int16_t Bus, std::set<int32_t> Horloges)
{
    FakeBoard b;
    b.type = Type;
    b.bus = Bus;
    b.inputs = 4;
    b.outputs = 4;
    b.clocks = std::move(Horloges);
    return b;
}

void douzeCanaux(vl::pcx::FakePcxTools& o)
{
    // Twelve channels each way on three boards: one clocked over IP, one of a type no table
    // knows, and a PCX924; tools 5.90 of an unknown release type; some queries fail.
    FakeBoard ip = carte(93, 4, {10});
    ip.inputKinds = 262144 | 1048576;
    ip.outputKinds = 262144;
    ip.externalClockPresent = true;
    ip.externalClockFrequency = 48000;
    ip.features = {64 | 2048, 64, 256, 256, 2 | 1, 4, 2048 | 1};
    FakeBoard inconnue = carte(7, 99, {9, 0, 5, 6});
    inconnue.inputLevels = {22.5f, -0.25f, -96.0f, 0.1f};
    o.boards = {ip, inconnue, carte(41, 6, {9, 0})};
    o.versions = {2, 10, 0, 5, 90, 3};
    o.failOn(QStringLiteral("TOOLGetLevelFeatures"), 2, -23804);
    o.failOn(QStringLiteral("TOOLGetOutputInfoClockCapabilities"), 3, -28668);
    o.failOn(QStringLiteral("TOOLGetBoardInfosEx"), 5, -28668);
    o.failOn(QStringLiteral("TOOLGetBoardExternalClock"), 6, -28671);
}

void sortiesRefusees(vl::pcx::FakePcxTools& o)
{
    // Twelve inputs on one board, read on ten channels; the count of outputs is refused, so
    // no output is asked about.
    o.boards[0].inputs = 12;
    o.boards[0].outputs = 2;
    o.versions = {2, 10, 0, 5, 89, 0};
    o.failOn(QStringLiteral("TOOLHowManyOutputs"), 1, -28671);
}

INSTANTIATE_TEST_SUITE_P(Cartes, PcxConfigurations,
                         ::testing::Values(Configuration{"none", aucunCanal},
                                           Configuration{"three", troisCanaux},
                                           Configuration{"twelve", douzeCanaux},
                                           Configuration{"outputsRefused", sortiesRefusees}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(PcxChargement, TheTablesKeepWhatTheBoardsToldForThePipeSetUp)
{
    bibliothequePresente();
    douzeCanaux(outils);
    InitTools();
    EXPECT_EQ(PbINbMonoIn, 10);
    EXPECT_EQ(PbINbMonoOut, 10);
    const struct {
        int16_t canal;
        int16_t entree, sortie; // board types
    } cartes[] = {{1, 93, 93}, {3, 93, 93}, {5, 7, 7}, {7, 7, 7}, {9, 0, 41}, {2, 0, 0}, {10, 0, 0}};
    for (const auto& c : cartes) {
        EXPECT_EQ(PbBoardIn(c.canal).BoardType, c.entree) << c.canal;
        EXPECT_EQ(PbBoardOut(c.canal).BoardType, c.sortie) << c.canal; // the fifth query (input 9) failed
    }
    EXPECT_TRUE(PbClockIn(1).IP);
    EXPECT_FALSE(PbClockIn(1).Internal);
    EXPECT_TRUE(PbClockIn(5).Digital && PbClockIn(5).WordClock);
    EXPECT_TRUE(PbExtClockIn(1).Present);
    EXPECT_EQ(PbExtClockIn(1).Frequency, 48000);
    EXPECT_FLOAT_EQ(PbLevelIn(5).MaxLevel, 22.5f);
    EXPECT_EQ(PbFeatureOut(1).CardPlayFormat, 64 | 2048);
    EXPECT_FLOAT_EQ(PbSngVersionTools, 5.9f);
    // Boards clocked over IP are asked about their IP clock only, and their external clock as such.
    EXPECT_EQ(outils.journal.filter(QStringLiteral("TOOLGetInputInfoClockCapabilities(1,")),
              QStringList{QStringLiteral("TOOLGetInputInfoClockCapabilities(1,10)")});
    EXPECT_EQ(outils.journal.filter(QStringLiteral("TOOLGetInputInfoClockCapabilities(5,")).size(), 4);
    EXPECT_TRUE(outils.journal.contains(QStringLiteral("TOOLGetBoardExternalClock(3,1,8)")));
    EXPECT_TRUE(outils.journal.contains(QStringLiteral("TOOLGetBoardExternalClock(5,1,1)")));
}

} // namespace
