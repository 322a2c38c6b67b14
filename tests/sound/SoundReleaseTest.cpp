#include "core/UtilitairesTest.h"

#include "core/Lib_Public_Erreur.h"
#include "sound/liberation/Lib_Public_Son_Liberation.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/pcx/Lib_PCXTools.h"
#include "sound/pcx/PCX_VL.h"
#include "sound/pcx/PcxTl_QZ.h"
#include "support/Sounds.h"

#include <map>

using namespace vl::sound;

namespace {

// A tools library whose calls are written down in order; a call answers what the test set
// for its name (1, success, unless told), and a failed call leaves LastError pending.
class OutilsPCXEcrits final : public PcxToolsLibrary {
public:
    QStringList journal;
    std::map<QString, int16_t> reponses;
    int32_t resteMs = 10000;
    int16_t derniereErreur = 0;
    QByteArray texteErreur = QByteArray("Pipe not stopped  ") + '\0' + "zz";

    int16_t TOOLPipeStop(int32_t o, int32_t i) override
    {
        return noter(QStringLiteral("TOOLPipeStop"), {o, i});
    }
    int16_t TOOLReleasePipe(int32_t o, int32_t i) override
    {
        return noter(QStringLiteral("TOOLReleasePipe"), {o, i});
    }
    int16_t TOOLUnregister() override { return noter(QStringLiteral("TOOLUnregister"), {}); }
    int16_t TOOLStreamStop(int32_t h, int32_t, int32_t s, int32_t f) override
    {
        return noter(QStringLiteral("TOOLStreamStop"), {h, s, f});
    }
    int16_t TOOLStreamGetInfo(int32_t h, int32_t, int32_t s, int32_t&, int32_t& reste, QByteArray&,
                              int32_t&) override
    {
        reste = resteMs;
        return noter(QStringLiteral("TOOLStreamGetInfo"), {h, s});
    }
    int16_t TOOLGetLastError(int16_t, int16_t) override { return std::exchange(derniereErreur, int16_t{0}); }
    int16_t TOOLGetErrorString(int16_t, int16_t, QByteArray& texte, QByteArray&) override
    {
        texte.replace(0, texteErreur.size(), texteErreur);
        return 1;
    }
    bool FreeLibrary(int32_t h) override
    {
        noter(QStringLiteral("FreeLibrary"), {h});
        return true;
    }

private:
    int16_t noter(const QString& nom, std::initializer_list<int32_t> args)
    {
        QStringList a;
        for (int32_t v : args)
            a << QString::number(v);
        journal << nom + QLatin1Char('(') + a.join(QLatin1Char(',')) + QLatin1Char(')');
        const auto it = reponses.find(nom);
        const int16_t r = it == reponses.end() ? int16_t{1} : it->second;
        if (r == 0)
            derniereErreur = -24571;
        return r;
    }
};

class LiberationSon : public ::testing::Test {
protected:
    ~LiberationSon() override { setPcxTools(nullptr); }
    void utiliserOutils() { setPcxTools(&outils); }
    // Output Sortie as a DirectX output on Device, with a sound on each of its four players.
    static void sortieDirectX(int16_t Sortie, int16_t Device)
    {
        PbLNaturePipeOut[static_cast<size_t>(Sortie)] = kNatureDirectX;
        PbDirectXOut[static_cast<size_t>(Sortie)] = {true, 2, Device};
        Amp3dj& c = Amp3dj1(Sortie);
        ASSERT_GT(c.InitDJSystem(4, HandleFenetrePrincipale(), {Device, Device, Device, Device}), 0);
        for (int16_t j = 0; j < 4; ++j) {
            const QString son = QStringLiteral("C:\\Sons\\%1.wav").arg(j);
            ASSERT_TRUE(vl::test::writeSilentSound(son));
            ASSERT_EQ(c.LoadSound(j, son), 0);
            ASSERT_EQ(c.PlaySound(j), 0);
            PbPipeOut[static_cast<size_t>(Sortie)].CheckStatusAfterStopSound[static_cast<size_t>(j)] = true;
        }
    }
    // Output Sortie as an allocated PCX pipe whose first NbStreams streams have a handle.
    static void sortiePCX(int16_t Sortie, int32_t Handle, int NbStreams)
    {
        PbLNaturePipeOut[static_cast<size_t>(Sortie)] = kNaturePCX;
        auto& p = PbPipeOut[static_cast<size_t>(Sortie)];
        p.Handle = Handle;
        p.Allocated = true;
        for (int j = 0; j < NbStreams; ++j)
            p.Streams[static_cast<size_t>(j)] = 1 << j;
        p.CheckStatusAfterStopSound.fill(true);
    }

    vl::test::TempRoot root;
    vl::test::TraceCapture trace;
    OutilsPCXEcrits outils;
};

} // namespace

TEST_F(LiberationSon, NothingSetUpOnlyMarksTheToolsResult)
{
    // The machine's own library: no board, and nothing of it may be called.
    vl::sound::CloseSoundRessource();
    EXPECT_EQ(PbLRetourPCX, 1);
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
    EXPECT_EQ(trace.count(QStringLiteral("Unload: Stop Sound")), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Amp3dj1(i).NbRedemarrages(), 0);
}

TEST_F(LiberationSon, DirectXAndPCXOutputsEditorInputAndDriverReleasedInOrder)
{
    utiliserOutils();
    sortieDirectX(0, 3);
    sortiePCX(1, 0x40, 3);
    PbINoSortieEditeur = 0;
    PbLNatureIn = kNaturePCX;
    PbPipeIn[0] = {0x200, 4, 0, 0, 0, 1, true};
    PbBPCXToolsActif = true;
    PbLHandlePCXTools = 777;

    vl::sound::CloseSoundRessource();

    // Streams 0 to 2 stop; stream 3 has no handle and ends the loop.
    const QStringList attendu = {
        "TOOLStreamStop(64,1,0)", "TOOLStreamStop(64,2,0)", "TOOLStreamStop(64,4,0)",
        "TOOLPipeStop(64,0)",     "TOOLReleasePipe(64,0)",  "TOOLPipeStop(0,512)",
        "TOOLReleasePipe(0,512)", "TOOLUnregister()",       "FreeLibrary(777)"};
    EXPECT_EQ(outils.journal, attendu);
    EXPECT_TRUE(trace.has(QStringLiteral("Err: PCXToolsOutStopSound but Stream_Handle null")));
    EXPECT_EQ(trace.count(QStringLiteral("Unload: Stop Sound")), 2);
    // Output 0's players stopped under both identities, then its control restarted twice.
    EXPECT_EQ(trace.count(QStringLiteral("StopSound |Sub: Lib_Public:CloseSoundRessource:A>Lib_DirectX:"
                                         "DirectXOutStopSound")),
              4);
    EXPECT_EQ(trace.count(QStringLiteral("Close Sound |Sub: Lib_DirectX:DirectXOutStopSound")), 4);
    const Amp3dj& c = Amp3dj1(0);
    EXPECT_EQ(c.NbRedemarrages(), 2);
    EXPECT_EQ(c.NbPlayers(), 4);
    EXPECT_EQ(c.HWnd(), HandleFenetrePrincipale());
    EXPECT_EQ(c.Devices(), (std::array<int16_t, 4>{3, 3, 3, 3}));
    EXPECT_FALSE(c.SystemeDemarre());
    for (int16_t j = 0; j < 4; ++j)
        EXPECT_FALSE(c.SonCharge(j)) << j;
    for (size_t j = 0; j < 4; ++j) {
        EXPECT_FALSE(PbPipeOut[0].CheckStatusAfterStopSound[j]) << j;
        EXPECT_FALSE(PbPipeOut[0].ClosePending[j]) << j;
    }
    // Output 1: the streams tried are cleared, the others keep their flag.
    for (size_t j = 0; j < 4; ++j)
        EXPECT_FALSE(PbPipeOut[1].CheckStatusAfterStopSound[j]) << j;
    EXPECT_TRUE(PbPipeOut[1].CheckStatusAfterStopSound[4]);
    EXPECT_FALSE(PbBPCXToolsActif);
    EXPECT_EQ(PbLRetourPCX, 1);
    // The handles stay: the program is ending.
    EXPECT_TRUE(PbPipeOut[1].Allocated);
    EXPECT_EQ(PbLHandlePCXTools, 777);
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

TEST_F(LiberationSon, EditorOutputOfAnyKindIsStoppedWithItsOwnIdentity)
{
    sortieDirectX(2, 1);
    PbLNaturePipeOut[2] = kNatureAucune; // the editor's output, set up but of no output kind
    PbINoSortieEditeur = 2;
    vl::sound::CloseSoundRessource();
    EXPECT_EQ(trace.count(QStringLiteral("Unload: Stop Sound")), 0);
    EXPECT_EQ(trace.count(QStringLiteral("StopSound |Sub: Lib_Public:CloseSoundRessource:B>Lib_DirectX:"
                                         "DirectXOutStopSound")),
              4);
    EXPECT_EQ(Amp3dj1(2).NbRedemarrages(), 1);
    EXPECT_EQ(Amp3dj1(2).Devices(), (std::array<int16_t, 4>{1, 1, 1, 1}));
}

TEST_F(LiberationSon, FailedToolsCallsAreReportedAndTheReleaseGoesOn)
{
    const struct {
        bool fermeture;
        bool heading;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& k : cases) {
        resetSortiesSon();
        resetPCX_VL();
        outils.journal.clear();
        outils.reponses = {{QStringLiteral("TOOLPipeStop"), 0}, {QStringLiteral("TOOLUnregister"), 0}};
        utiliserOutils();
        sortiePCX(0, 0x10, 1);
        sortieDirectX(1, 2);
        PbBPCXToolsActif = true;
        PbLHandlePCXTools = 55;
        vl::core::PbBFermetureEnCours = k.fermeture;
        const int avant = trace.count(QStringLiteral(
            "Err: PCXTools Error |TOOLPipeStop |Out |Sub: Lib_Public:CloseSoundRessource"));

        vl::sound::CloseSoundRessource();

        EXPECT_EQ(outils.journal,
                  (QStringList{"TOOLStreamStop(16,1,0)", "TOOLPipeStop(16,0)", "TOOLReleasePipe(16,0)",
                               "TOOLUnregister()", "FreeLibrary(55)"}));
        const int apres = trace.count(QStringLiteral(
            "Err: PCXTools Error |TOOLPipeStop |Out |Sub: Lib_Public:CloseSoundRessource"));
        EXPECT_EQ(apres - avant, k.heading ? 1 : 0) << k.fermeture;
        if (k.heading) {
            EXPECT_TRUE(trace.has(QStringLiteral("Err: -24571 |Pipe not stopped |Sub: "
                                                 "Lib_Public:CloseSoundRessource")));
            EXPECT_TRUE(trace.has(QStringLiteral("Drivers: 00.00 PCXTools: 00.00")));
            EXPECT_TRUE(trace.hasIncident(QStringLiteral("TOOLPipeStop |Out")));
        }
        // The driver keeps the registration it refused to end.
        EXPECT_TRUE(PbBPCXToolsActif);
        EXPECT_EQ(PbLRetourPCX, 0);
        EXPECT_EQ(Amp3dj1(1).NbRedemarrages(), 1);
    }
}

TEST_F(LiberationSon, MissingLibraryOrControlIsReportedAndTheOtherOutputsAreReleased)
{
    // No board on this machine: the pipe calls fail with the library's file missing. Output 4
    // has no player control.
    sortiePCX(0, 0x10, 1);
    PbLNaturePipeOut[4] = kNatureDirectX;
    PbDirectXOut[4].Init = true;
    sortieDirectX(3, 0);
    vl::sound::CloseSoundRessource();

    const QString erreurs = vl::core::reportedErrors().join('\n');
    EXPECT_TRUE(erreurs.contains(QStringLiteral("53"))) << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains(QStringLiteral("340"))) << erreurs.toStdString();
    EXPECT_EQ(Amp3dj1(3).NbRedemarrages(), 1);
    EXPECT_EQ(PbLRetourPCX, 1);
}

TEST_F(LiberationSon, StreamStopShortensAFadeLongerThanWhatRemains)
{
    utiliserOutils();
    sortiePCX(0, 0x10, 2);
    const struct {
        int32_t reste, fondu, attendu;
    } cases[] = {
        {1000, 100, 100}, // enough left: the fade stays
        {195, 100, 147},  // 156 would leave 39 ms
        {150, 100, 102},  // 120 would leave 30 ms: at most 48 ms before the end
        {30, 100, 0},     // never below 0
        {500, 450, 400},
        {0, 0, 0},        // no fade: the remaining time is not asked
    };
    for (const auto& k : cases) {
        outils.journal.clear();
        outils.resteMs = k.reste;
        EXPECT_TRUE(PCXToolsOutStopSound(0, 1, k.fondu, QStringLiteral("T:T")));
        EXPECT_EQ(outils.journal.last(), QStringLiteral("TOOLStreamStop(16,2,%1)").arg(k.attendu))
            << k.reste;
        EXPECT_EQ(outils.journal.size(), k.fondu >= 1 ? 2 : 1);
        EXPECT_TRUE(PbPipeOut[0].CheckStatusAfterStopSound[1]);
    }
    EXPECT_TRUE(trace.has(QStringLiteral(
        "FadeDuration too long: 100 ms |Remain duration: 150 ms |FadeOutDuration change to 102 ms")));

    // A pipe that is not allocated, or a refused remaining time, stops nothing.
    outils.journal.clear();
    PbPipeOut[0].Allocated = false;
    EXPECT_FALSE(PCXToolsOutStopSound(0, 0, 0, QStringLiteral("T:T")));
    EXPECT_TRUE(trace.has(QStringLiteral("Err: PCXToolsOutStopSound but Pipe Unavalaible")));
    PbPipeOut[0].Allocated = true;
    outils.reponses[QStringLiteral("TOOLStreamGetInfo")] = 0;
    EXPECT_FALSE(PCXToolsOutStopSound(0, 0, 200, QStringLiteral("T:T")));
    EXPECT_EQ(outils.journal, QStringList{"TOOLStreamGetInfo(16,1)"});
    EXPECT_TRUE(trace.has(QStringLiteral(
        "Err: PCXTools Error |TOOLStreamGetInfo |Sub: T:T>Lib_PCXTools:PCXToolsOutStopSound")));
}

TEST_F(LiberationSon, ToolsErrorReporterCodes)
{
    utiliserOutils();
    const struct {
        int16_t code;
        bool detail;
        int16_t resultat;
        bool incident;
        bool ligneCode;
    } cases[] = {
        {-24571, true, 0, true, true},   // an ordinary code, reported in full as an incident
        {-30694, true, -1, true, true},  // the call in fact succeeded
        {-30195, true, 0, false, true},  // not an incident
        {-23804, false, 0, true, false}, // heading only without the detail
        {-23804, true, 0, true, true},
        {-27380, true, 0, true, false},
    };
    for (const auto& k : cases) {
        vl::settings::FrmSetup::instance().ListeLog.clear();
        outils.derniereErreur = k.code;
        int16_t resultat = 0;
        bool incident = true;
        GestionErreurPCXTools(2, 5, QStringLiteral("M:P"), QStringLiteral("TOOLPipeStart |Out"), k.detail,
                              resultat, incident);
        EXPECT_EQ(PbLErreurPCX, k.code);
        EXPECT_EQ(resultat, k.resultat) << k.code;
        EXPECT_EQ(incident, k.incident) << k.code;
        EXPECT_TRUE(trace.has(QStringLiteral("Err: PCXTools Error |TOOLPipeStart |Out |Sub: M:P")))
            << k.code;
        EXPECT_EQ(trace.has(QStringLiteral("Err: %1 |Pipe not stopped |Sub: M:P").arg(k.code)), k.ligneCode)
            << k.code;
    }
    // Nothing pending: nothing written.
    vl::settings::FrmSetup::instance().ListeLog.clear();
    int16_t resultat = 0;
    bool incident = true;
    GestionErreurPCXTools(0, 0, QStringLiteral("M:P"), QStringLiteral("X"), true, resultat, incident);
    EXPECT_EQ(PbLErreurPCX, 0);
    EXPECT_FALSE(trace.has(QStringLiteral("Err: PCXTools Error |X |Sub: M:P")));
}

TEST_F(LiberationSon, DirectXStopClosesAtOnceOnlyWithoutFade)
{
    sortieDirectX(0, 1);
    const struct {
        int16_t player;
        int32_t fondu;
        bool resultat, ferme, attente;
    } cases[] = {
        {0, 0, true, true, false},    // stopped and closed at once
        {1, 200, true, false, true},  // left to fade out, waiting to be closed
        {7, 0, false, false, false},  // not a player of the control: refused without a word
    };
    for (const auto& k : cases) {
        const bool avant = Amp3dj1(0).SonCharge(k.player);
        EXPECT_EQ(DirectXOutStopSound(0, k.player, k.fondu, QStringLiteral("T:T")), k.resultat) << k.player;
        EXPECT_FALSE(Amp3dj1(0).EnLecture(k.player)) << k.player;
        EXPECT_EQ(Amp3dj1(0).SonCharge(k.player), avant && !k.ferme) << k.player;
        EXPECT_EQ(PbPipeOut[0].ClosePending[static_cast<size_t>(k.player)], k.attente) << k.player;
    }
    EXPECT_EQ(trace.count(QStringLiteral("StopSound |Sub: T:T>Lib_DirectX:DirectXOutStopSound")), 2);
    // The faded player is closed by the next close; a second close has nothing left to do.
    EXPECT_TRUE(DirectXOutCloseSound(0, 1, QStringLiteral("T:T")));
    EXPECT_FALSE(Amp3dj1(0).SonCharge(1));
    EXPECT_TRUE(DirectXOutCloseSound(0, 1, QStringLiteral("T:T")));
    EXPECT_EQ(trace.count(QStringLiteral("Close Sound |Sub: T:T")), 1);
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty());

    // The control's dispatch interface knows only the two calls of its sound system.
    EXPECT_THROW(Amp3dj1(0).Invoke(131), vl::VbError);
    EXPECT_THROW(Amp3dj1(0).Invoke(Amp3dj::kDispResetDJSystem), vl::VbError);
    EXPECT_THROW(Amp3dj1(4), vl::VbError);
}
