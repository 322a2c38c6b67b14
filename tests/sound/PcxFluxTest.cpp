#include "PcxTestSupport.h"

#include "settings/FrmSetup.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/pcx/Lib_PCXTools.h"
#include "sound/pcx/PCX_VL_Sorties.h"
#include "sound/pcxstatus/Lib_PCXStatus.h"
#include "sound/preecoute/Lib_PreEcoute.h"
#include "sound/transport/Lib_Transport.h"

#include <QDir>

using namespace vl::sound;

namespace {

const QString kSon = QStringLiteral("C:\\Sons\\A0000001.s48");

QStringList textes(const QStringList& Lignes)
{
    QStringList t;
    for (const QString& l : Lignes)
        t << l.section(u':', 5);
    return t;
}

// Output 0 is a PCX output with its pipe; the sound lasts 10 s at 44.1 kHz.
class PcxFlux : public vl::test::PcxCarte {
protected:
    void SetUp() override
    {
        PcxCarte::SetUp();
        PbINoSortie = 0;
        PbLNaturePipeOut[0] = kNaturePCX;
        int16_t canal = 0;
        AllocatePipeOut(0, canal);
        h = PbPipeOut[0].Handle;
        PbInfoPlayer[0] = {QStringLiteral("Titre du son"), 10000, 44100};
        outils.setFileInfo(vl::text::toCp1252(kSon), 44100, 10000);
        outils.journal.clear();
        depart = lignes().size();
    }
    bool charger(int32_t Debut, int32_t& Fin, int32_t& FonduFin, int32_t R1d = 0, int32_t R1f = 0,
                 int32_t R2d = 0, int32_t R2f = 0, float Niveau = -3.0f, const QString& Fichier = kSon)
    {
        int16_t declenche = -1;
        int16_t inutilise = 0;
        return PCXToolsOutLoadSound(0, 0, QStringLiteral("A0000001"), Fichier, Debut, 300, Niveau, declenche,
                                    Fin, FonduFin, R1d, R1f, R2d, R2f, inutilise,
                                    QStringLiteral("Test:Lecture"));
    }
    int32_t h = 0;
};

struct CasPlage {
    const char* nom;
    int32_t r1d, r1f, r2d, r2f;
    QString lecture; // the TOOLPlayFile arguments after the file: start .. fades
    int32_t fin, fonduFin;
};

class PcxPlages : public PcxFlux, public ::testing::WithParamInterface<CasPlage> {};

TEST_P(PcxPlages, ARangeDecidesWhatPlaysAndTheOutputTakesTheSoundsRate)
{
    const CasPlage& c = GetParam();
    int32_t fin = 8000;
    int32_t fonduFin = 400;
    ASSERT_TRUE(charger(100, fin, fonduFin, c.r1d, c.r1f, c.r2d, c.r2f));
    EXPECT_EQ(outils.journal.value(0),
              QStringLiteral("TOOLPlayFile(%1,1,\"%2\",1,0,0,0,10,%3,-3,1)").arg(h).arg(kSon, c.lecture));
    EXPECT_EQ(fin, c.fin);
    EXPECT_EQ(fonduFin, c.fonduFin);
    EXPECT_EQ(outils.journal.mid(1), (QStringList{QStringLiteral("TOOLStreamSetDigitalLevel(%1,1,-3)").arg(h),
                                                  QStringLiteral("TOOLPipeSetClockEx(%1,0,44100,0,0)").arg(h),
                                                  QStringLiteral("TOOLPipeGetClock(1,0)")}));
    const PCXPipeOut& p = PbPipeOut[0];
    EXPECT_TRUE(p.Loaded[0]);
    EXPECT_TRUE(p.SoundLoaded[0]);
    EXPECT_EQ(p.FileName[0], kSon) << "a conversion of the playing file finds it";
    const QStringList t = textes(ecrites());
    EXPECT_EQ(
        t.mid(0, 4),
        (QStringList{QStringLiteral("TOOLPlayFile parameters: PipeHwnd: %1 |StreamHwnd: 1 |StartPos: %2 "
                                    "|EndPos: %3 |Lvl: -3 dB")
                         .arg(h)
                         .arg(c.lecture.section(u',', 0, 0))
                         .arg(c.fin),
                     QStringLiteral("A0000001 |Sound loaded: ") + kSon + QStringLiteral(" |Titre du son"),
                     QStringLiteral("A0000001 |Sound duration: 10000 ms"),
                     QStringLiteral("A0000001 |Digital level set to -3 dB")}));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PcxPlages,
    ::testing::Values(CasPlage{"FirstRange", 5000, 9000, 0, 0, "5000,5000,9000,-1,0,0", 9000, 0},
                      CasPlage{"SecondRange", 0, 0, 5000, 9000, "5000,0,9512,0,96,512", 9512, 512},
                      CasPlage{"BothRanges", 5000, 9000, 7000, 8000, "5000,5000,9000,-1,0,0", 9000, 0},
                      CasPlage{"NoRange", 0, 0, 0, 0, "100,0,8000,0,300,400", 8000, 400}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasNiveau {
    const char* nom;
    int16_t typeCarte;
    float niveau;
    const char* appel; // TOOLStreamSetDigitalLevel's level, nullptr: not called
    const char* trace;
};

class PcxNiveauFlux : public PcxFlux, public ::testing::WithParamInterface<CasNiveau> {
protected:
    void avantChargement() override { outils.boards[0].type = GetParam().typeCarte; }
};

TEST_P(PcxNiveauFlux, TheStreamLevelIsAtMost18AndLeftAloneOnLcmBoards)
{
    const CasNiveau& c = GetParam();
    int32_t fin = 0;
    int32_t fonduFin = 0;
    EXPECT_TRUE(charger(0, fin, fonduFin, 0, 0, 0, 0, c.niveau));
    const QStringList niveaux = appels(QStringLiteral("TOOLStreamSetDigitalLevel"));
    EXPECT_EQ(niveaux,
              c.appel ? QStringList{QStringLiteral("TOOLStreamSetDigitalLevel(%1,1,%2)").arg(h).arg(c.appel)}
                      : QStringList{});
    EXPECT_TRUE(textes(ecrites()).contains(QString::fromLatin1(c.trace)))
        << textes(ecrites()).join('\n').toStdString();
    EXPECT_TRUE(PbPipeOut[0].Loaded[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PcxNiveauFlux,
    ::testing::Values(
        CasNiveau{"Above18", 26, 20, "18", "Err: Digital Level out of range |Change from 20 to 18 dB"},
        CasNiveau{"Below", 26, -30, "-30", "A0000001 |Digital level set to -30 dB"},
        CasNiveau{"LcmBoard", 33, 20, nullptr, "A0000001 |Digital Level not changed |Due to LCM card"}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasRefus {
    const char* nom;
    const char* fichier; // under the run root, nullptr: none
    qsizetype taille;    // bytes written into it
    int16_t refus;       // a scripted refusal of the call, 0: the library's own answer
    const char* message; // nullptr: none shown
};

class PcxRefus : public PcxFlux, public ::testing::WithParamInterface<CasRefus> {};

TEST_P(PcxRefus, AFileTheBoardRefusesIsReportedAndToldWhenItIsMissingNotASoundOrTooSmall)
{
    const CasRefus& c = GetParam();
    const QString logique =
        QStringLiteral("C:\\Sons\\") + QString::fromLatin1(c.fichier ? c.fichier : "absent.s48");
    if (c.fichier) {
        QDir().mkpath(root.hostPath(QStringLiteral("C/Sons")));
        root.writeFile(QStringLiteral("C/Sons/") + QString::fromLatin1(c.fichier), QByteArray(c.taille, 'x'));
    }
    if (c.refus)
        outils.failOn(QStringLiteral("TOOLPlayFile"), 1, c.refus);
    if (c.message)
        trace.user().expectMsgBox(QString::fromUtf8(c.message) + QStringLiteral("\r\n\r\n") + logique,
                                  vl::interaction::vbOK);
    int32_t fin = 0;
    int32_t fonduFin = 0;
    EXPECT_FALSE(charger(0, fin, fonduFin, 0, 0, 0, 0, -3.0f, logique));
    EXPECT_TRUE(trace.user().allAnswered());
    EXPECT_FALSE(PbPipeOut[0].Loaded[0]);
    EXPECT_TRUE(PbPipeOut[0].FileName[0].isEmpty());
    const QStringList t = textes(ecrites());
    EXPECT_TRUE(t.contains(QStringLiteral("Err: PCXTools Error |TOOLPlayFile |Sub: Test:Lecture>Lib_PCXTools:"
                                          "PCXToolsOutLoadSound")))
        << t.join('\n').toStdString();
    EXPECT_TRUE(trace.hasIncident(QStringLiteral("Err: File: ") + logique));
    EXPECT_EQ(appels(QStringLiteral("TOOLPipeSetClockEx")).size(), 1) << "the clock is set all the same";
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PcxRefus,
    ::testing::Values(CasRefus{"Missing", nullptr, 0, 0, "Fichier son non trouvé:"},
                      CasRefus{"NotASound", "texte.wav", 2000, 0, "Fichier son non valide:"},
                      CasRefus{"EmptyNotASound", "vide.wav", 0, 0, "Fichier son non trouvé:"},
                      CasRefus{"TooSmall", "court.s48", 100, 0, "Fichier son trop petit:"},
                      CasRefus{"OtherCode", "bon.s48", 76800, -29431, nullptr}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(PcxFlux, AnOutputWithoutPipeOrStreamLoadsAndStopsNothing)
{
    PbPipeOut[1] = {};
    PbPipeOut[2].Allocated = true;
    int32_t fin = 0;
    int32_t fonduFin = 0;
    int16_t d = 0;
    int16_t u = 0;
    const int32_t zero = 0;
    EXPECT_FALSE(
        PCXToolsOutLoadSound(1, 0, "X", kSon, 0, 0, 0, d, fin, fonduFin, zero, zero, zero, zero, u, "T"));
    EXPECT_FALSE(
        PCXToolsOutLoadSound(2, 0, "X", kSon, 0, 0, 0, d, fin, fonduFin, zero, zero, zero, zero, u, "T"));
    EXPECT_FALSE(PCXToolsOutStopSound(1, 0, 0, "T"));
    EXPECT_FALSE(PCXToolsOutStopSound(2, 0, 0, "T"));
    EXPECT_TRUE(outils.journal.isEmpty()) << outils.journal.join('\n').toStdString();
    EXPECT_EQ(textes(ecrites()),
              (QStringList{QStringLiteral("Err: PCXToolsOutLoadSound but Pipe Unavalaible"),
                           QStringLiteral("Err: PCXToolsOutLoadSound but Stream_Handle null"),
                           QStringLiteral("Err: PCXToolsOutStopSound but Pipe Unavalaible"),
                           QStringLiteral("Err: PCXToolsOutStopSound but Stream_Handle null")}));
    EXPECT_TRUE(trace.incidents().isEmpty());
}

TEST_F(PcxFlux, PlayPauseResumeAndStatusFollowTheStream)
{
    int32_t fin = 0;
    int32_t fonduFin = 0;
    ASSERT_TRUE(charger(0, fin, fonduFin));
    const PCXPipeOut& p = PbPipeOut[0];
    EXPECT_EQ(StreamGetStatus(0, 0, 0, "T"), vl::pcx::status::Loaded);
    ASSERT_TRUE(PCXToolsOutPlaySound(0, 0));
    EXPECT_TRUE(p.Playing[0]);
    horloge.advance(1500);
    EXPECT_EQ(StreamGetStatus(0, 0, 0, "T"), vl::pcx::status::Running);
    int32_t passe = 0;
    int32_t reste = 0;
    TOOLStreamGetInfo(0, 0, 0, passe, reste);
    EXPECT_EQ(passe, 1500);
    EXPECT_EQ(reste, 8500);

    ASSERT_TRUE(PCXToolsOutPause(0, 0, true));
    EXPECT_TRUE(p.Paused[0]) << "marked while paused";
    horloge.advance(700);
    EXPECT_EQ(StreamGetStatus(0, 0, 0, "T"), vl::pcx::status::Paused);
    ASSERT_TRUE(PCXToolsOutPause(0, 0, false));
    EXPECT_FALSE(p.Paused[0]) << "cleared when it plays again";
    horloge.advance(500);
    TOOLStreamGetInfo(0, 0, 0, passe, reste);
    EXPECT_EQ(passe, 2000);

    // Refusals leave the flags as they were.
    outils.failOn(QStringLiteral("TOOLStreamPause"), 3, -29438);
    outils.failOn(QStringLiteral("TOOLStreamStart"), 2, -29438);
    EXPECT_FALSE(PCXToolsOutPause(0, 0, true));
    EXPECT_FALSE(p.Paused[0]);
    EXPECT_TRUE(textes(ecrites()).contains(
        QStringLiteral("Err: PCXTools Error |TOOLStreamPause |On |Sub: Lib_PCXTools:PCXToolsOutPause")));
    EXPECT_FALSE(PCXToolsOutPlaySound(0, 0));
    EXPECT_TRUE(p.Playing[0]);

    // An underrun is told in the trace; a refused reading is -1.
    outils.forceStatus(h, 1, vl::pcx::status::Underrun);
    EXPECT_EQ(StreamGetStatus(0, 0, 0, QStringLiteral("Frm:Timer")), 4);
    EXPECT_TRUE(textes(ecrites()).contains(QStringLiteral("Err: STREAM_UNDERRUN |Sub: Frm:Timer")));
    outils.forceStatus(h, 1, -1);
    outils.failOn(QStringLiteral("TOOLStreamGetStatus"), 5, -29438);
    EXPECT_EQ(StreamGetStatus(0, 0, 0, "T"), -1);
    EXPECT_TRUE(textes(ecrites()).contains(
        QStringLiteral("Err: PCXTools Error |TOOLStreamGetStatus |Out |Sub: Lib_PCX_VL:StreamGetStatus")));
    vl::core::PbBFermetureEnCours = true;
    const qsizetype avant = outils.journal.size();
    EXPECT_EQ(StreamGetStatus(0, 0, 0, "T"), 0) << "nothing is asked while the program closes";
    EXPECT_EQ(outils.journal.size(), avant);
    vl::core::PbBFermetureEnCours = false;
}

struct CasFondu {
    int32_t reste;
    int32_t fondu;
    int32_t utilise;
};

class PcxArret : public PcxFlux, public ::testing::WithParamInterface<CasFondu> {};

TEST_P(PcxArret, AFadeLongerThanWhatRemainsIsShortened)
{
    const CasFondu& c = GetParam();
    int32_t fin = 0;
    int32_t fonduFin = 0;
    ASSERT_TRUE(charger(0, fin, fonduFin));
    ASSERT_TRUE(PCXToolsOutPlaySound(0, 0));
    horloge.advance(static_cast<uint64_t>(10000 - c.reste));
    outils.journal.clear();
    depart = lignes().size();
    EXPECT_TRUE(PCXToolsOutStopSound(0, 0, c.fondu, "T"));
    QStringList attendu;
    if (c.fondu > 0)
        attendu << QStringLiteral("TOOLStreamGetInfo(%1,0,1)").arg(h);
    attendu << QStringLiteral("TOOLStreamStop(%1,0,1,%2)").arg(h).arg(c.utilise);
    EXPECT_EQ(outils.journal, attendu);
    const QStringList t = textes(ecrites());
    if (c.utilise != c.fondu)
        EXPECT_EQ(t, QStringList{QStringLiteral("FadeDuration too long: %1 ms |Remain duration: %2 ms "
                                                "|FadeOutDuration change to %3 ms")
                                     .arg(c.fondu)
                                     .arg(c.reste)
                                     .arg(c.utilise)});
    else
        EXPECT_TRUE(t.isEmpty()) << t.join('\n').toStdString();
    const PCXPipeOut& p = PbPipeOut[0];
    EXPECT_FALSE(p.Loaded[0] || p.Playing[0] || p.Paused[0] || p.SoundLoaded[0]);
    EXPECT_TRUE(p.CheckStatusAfterStopSound[0]);
    // The fade plays out on the board, then the stream has ended.
    horloge.advance(static_cast<uint64_t>(c.utilise));
    EXPECT_EQ(StreamGetStatus(0, 0, 0, "T"), vl::pcx::status::Ended);

    // The next play of that stream clears the mark once.
    ASSERT_TRUE(charger(0, fin, fonduFin));
    depart = lignes().size();
    ASSERT_TRUE(PCXToolsOutPlaySound(0, 0));
    ASSERT_TRUE(PCXToolsOutPlaySound(0, 0));
    EXPECT_EQ(textes(ecrites()), QStringList{QStringLiteral("CheckStatusAfterStopSound set to False")});
}

INSTANTIATE_TEST_SUITE_P(Cas, PcxArret,
                         ::testing::Values(CasFondu{5000, 0, 0}, CasFondu{2000, 3000, 1600},
                                           CasFondu{50, 3000, 2}, CasFondu{40, 3000, 0},
                                           CasFondu{3096, 3000, 3000}, CasFondu{3095, 3000, 2476}));

TEST_F(PcxFlux, ARefusedStopStillMarksTheStreamStoppedAndARefusedReadingDoesNotStop)
{
    int32_t fin = 0;
    int32_t fonduFin = 0;
    ASSERT_TRUE(charger(0, fin, fonduFin));
    ASSERT_TRUE(PCXToolsOutPlaySound(0, 0));
    outils.failOn(QStringLiteral("TOOLStreamGetInfo"), 1, -29438);
    EXPECT_FALSE(PCXToolsOutStopSound(0, 0, 150, "Editeur:Stop"));
    EXPECT_TRUE(PbPipeOut[0].Playing[0]) << "not stopped without the remaining time";
    EXPECT_EQ(appels(QStringLiteral("TOOLStreamStop")).size(), 0);
    outils.failOn(QStringLiteral("TOOLStreamStop"), 1, -29438);
    EXPECT_FALSE(PCXToolsOutStopSound(0, 0, 0, "Editeur:Stop"));
    EXPECT_FALSE(PbPipeOut[0].Playing[0]);
    EXPECT_TRUE(PbPipeOut[0].CheckStatusAfterStopSound[0]);
    const QStringList t = textes(ecrites());
    EXPECT_TRUE(t.contains(QStringLiteral(
        "Err: PCXTools Error |TOOLStreamGetInfo |Sub: Editeur:Stop>Lib_PCXTools:PCXToolsOutStopSound")));
    EXPECT_TRUE(t.contains(QStringLiteral(
        "Err: PCXTools Error |TOOLStreamStop |Sub: Editeur:Stop>Lib_PCXTools:PCXToolsOutStopSound")));
}

} // namespace

namespace {

TEST_F(PcxFlux, PreListeningPlaysPausesResumesAndStopsOnAPcxOutput)
{
    PbINoPlayer = 0;
    ASSERT_TRUE(PreEcouteSon(0, kSon));
    horloge.advance(1000);
    EXPECT_EQ(StreamGetStatus(0, 0, 0, "T"), vl::pcx::status::Running);
    ASSERT_TRUE(PreEcouteSon(1, kSon));
    EXPECT_EQ(StreamGetStatus(0, 0, 0, "T"), vl::pcx::status::Paused);
    ASSERT_TRUE(PreEcouteSon(1, kSon));
    EXPECT_EQ(StreamGetStatus(0, 0, 0, "T"), vl::pcx::status::Running);
    ASSERT_TRUE(PreEcouteSon(2, kSon));
    EXPECT_EQ(StreamGetStatus(0, 0, 0, "T"), vl::pcx::status::Ended);
    EXPECT_EQ(appels(QStringLiteral("TOOLStreamPause")),
              (QStringList{QStringLiteral("TOOLStreamPause(%1,0,1,-1)").arg(h),
                           QStringLiteral("TOOLStreamPause(%1,0,1,0)").arg(h)}));
    EXPECT_EQ(appels(QStringLiteral("TOOLStreamStop")),
              QStringList{QStringLiteral("TOOLStreamStop(%1,0,1,0)").arg(h)});
    EXPECT_TRUE(textes(ecrites()).contains(QStringLiteral(" |Sound loaded: ") + kSon +
                                           QStringLiteral(" |Titre du son")));
    EXPECT_FALSE(PbPipeOut[0].SoundLoaded[0]);
}

} // namespace
