#include "PcxTestSupport.h"

#include "core/Lib_Public_Erreur.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "platform/paths/Paths.h"
#include "settings/FrmSetup.h"
#include "sound/directx/Lib_DirectX.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/pcx/PCX_VL_Enregistrement.h"
#include "sound/pcx/PCX_VL_Entree.h"
#include "sound/pcx/PCX_VL_Sorties.h"
#include "sound/pcxstatus/Lib_PCXStatus.h"
#include "sound/transport/Lib_Transport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

using namespace vl::sound;

namespace {

const QString kFichier = QStringLiteral("C:\\Sons\\A0000001.s48");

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

// What ffprobe reads of a file of MPEG audio: codec, rate, channels, bit rate, duration.
QMap<QString, QString> sonde(const QString& Hote)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("mp3"),
             QStringLiteral("-show_entries"),
             QStringLiteral("stream=codec_name,sample_rate,channels,bit_rate:format=duration"),
             QStringLiteral("-of"), QStringLiteral("default=nw=1"), Hote});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QMap<QString, QString> m;
    for (const QString& l : QString::fromLocal8Bit(p.readAllStandardOutput()).split(u'\n'))
        if (const int egal = l.indexOf(u'='); egal > 0)
            m[l.left(egal)] = l.mid(egal + 1).trimmed();
    return m;
}

// The input pipe and output pipe 0 (which carries the monitoring) are allocated; the
// recorder is set for a plain MPEG Layer II take at 256 kbit/s.
class PcxEnregistrement : public vl::test::PcxCarte {
protected:
    void SetUp() override
    {
        PcxCarte::SetUp();
        int16_t canal = 0;
        AllocatePipeIn(0, canal);
        canal = 0;
        AllocatePipeOut(0, canal);
        h = PbPipeIn[0].Handle;
        sortie = PbPipeOut[0].Handle;
        auto& s = setup();
        s.ComboRecorderStartConditionOnStart->setListIndex(0);
        s.ComboRecordFormatCompression->setListIndex(0);
        s.ComboRecordFormatLayer->setListIndex(0);
        s.ComboRecordFormatBitRate->setText(QStringLiteral("256"));
        s.ComboRecordFormatFrequence->setText(QStringLiteral("48000"));
        QDir().mkpath(root.hostPath(QStringLiteral("C/Sons")));
        hote = vl::paths::toHost(kFichier);
        outils.journal.clear();
        depart = lignes().size();
    }
    void option(int Ecrasement)
    {
        for (int i = 0; i < 5; ++i)
            (*setup().OptionRecorderOverWrite)(i).setValue(i == Ecrasement);
    }
    bool enregistrer(bool& Annule)
    {
        Annule = false;
        return PCXToolsInRecordFile(0, 0, kFichier, Annule);
    }
    // The pictures of the editor, drawn before the recording.
    void dessiner()
    {
        QPixmap image(4, 4);
        image.fill(Qt::red);
        vl::mainwindow::ControlesPages::instance().PictureMP2(0).setPicture(image);
    }
    bool dessinEfface() const
    {
        return vl::mainwindow::ControlesPages::instance().PictureMP2(0).Picture().isNull();
    }
    int32_t h = 0;
    int32_t sortie = 0;
    QString hote;
};

struct CasMode {
    const char* nom;
    int option;        // the recorder's overwrite choice, -1: none ticked
    bool existe;       // the file is there already
    int reponse;       // the answer to "Un son existe déjà.", 0: not asked
    const char* debut; // position boxes: start, end, start of a cut
    const char* fin;
    const char* coupe;
    bool resultat;
    int16_t mode; // -1: no record call
    int32_t positionDebut, positionFin;
    bool efface;  // the editor's pictures and steps go
    bool modifie; // PbBSonModifie afterwards
    int32_t decalage;
    const char* derniere; // the last trace line
};

class PcxModes : public PcxEnregistrement, public ::testing::WithParamInterface<CasMode> {};

TEST_P(PcxModes, TheRecordModeComesFromTheSettingsOrFromTheUserWhenTheSoundExists)
{
    const CasMode& c = GetParam();
    auto& s = setup();
    option(c.option);
    s.TexteRecorderStartPos->setText(QString::fromLatin1(c.debut));
    s.TexteRecorderEndPos->setText(QString::fromLatin1(c.fin));
    s.TexteRecorderStartPosCut->setText(QString::fromLatin1(c.coupe));
    if (c.existe)
        root.writeFile(QStringLiteral("C/Sons/A0000001.s48"), QByteArray(7680, 'x'));
    PbLDureeSonEditeur = 61000;
    PbLDecalageEnregistrement = 0;
    PbBSonModifie = false;
    dessiner();
    QStringList vus;
    if (c.reponse)
        trace.user().expectModal(QStringLiteral("TaskDialog"), [&](QWidget* w) {
            for (auto* l : w->findChildren<QLabel*>())
                vus << l->text();
            for (auto* b : w->findChildren<QPushButton*>())
                vus << b->objectName() + u'=' + b->text();
            vus << w->windowTitle();
            return c.reponse;
        });
    const QString titre = vl::mainwindow::Frm_Main::instance().Caption();
    bool annule = false;
    EXPECT_EQ(enregistrer(annule), c.resultat);
    EXPECT_TRUE(trace.user().allAnswered());
    if (c.reponse) {
        EXPECT_EQ(vus, (QStringList{QStringLiteral("Que voulez-vous faire ?"),
                                    QStringLiteral("Un son existe déjà."),
                                    QStringLiteral("101=Remplacer le son existant"),
                                    QStringLiteral("102=Ajouter l'enregistrement à la fin du son existant"),
                                    QStringLiteral("8=Annuler"), titre}));
    }
    EXPECT_EQ(annule, c.reponse == 8);
    const QStringList appels = outils.journal.filter(QStringLiteral("TOOLRecordFile("));
    if (c.mode < 0)
        EXPECT_TRUE(appels.isEmpty());
    else
        EXPECT_EQ(appels, QStringList{QStringLiteral("TOOLRecordFile(%1,1,\"%2\",%3,0,%4,%5)")
                                          .arg(h)
                                          .arg(kFichier)
                                          .arg(c.mode)
                                          .arg(c.positionDebut)
                                          .arg(c.positionFin)});
    EXPECT_EQ(dessinEfface(), c.efface);
    EXPECT_EQ(PbBSonModifie, c.modifie);
    EXPECT_EQ(PbLDecalageEnregistrement, c.decalage);
    const QStringList t = textes(ecrites());
    if (c.derniere) {
        EXPECT_EQ(t.value(t.size() - 1), QString::fromLatin1(c.derniere)) << t.join('\n').toStdString();
    }
    if (c.resultat) {
        EXPECT_TRUE(PbPipeIn[0].Monitoring) << "the input is heard on output 0";
        EXPECT_FALSE(outils.monitoringMuted(sortie));
        EXPECT_EQ(t.mid(t.size() - 3, 2),
                  (QStringList{QStringLiteral("OverWriteMode: ") + NomModeRecord(c.mode),
                               QStringLiteral("StartCondition: ASAP")}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PcxModes,
    ::testing::Values(
        CasMode{"SafeNewFile", 0, false, 0, "", "", "", true, 0, 0, 0, false, false, 0,
                "StartPosition: 0 EndPosition: RECORD_UNTIL_STOP"},
        CasMode{"SafeCancelled", 0, true, 8, "", "", "", false, -1, 0, 0, false, false, 0, nullptr},
        CasMode{"SafeReplaced", 0, true, 101, "", "", "", true, 1, 0, 0, true, true, 0,
                "StartPosition: 0 EndPosition: RECORD_UNTIL_STOP"},
        CasMode{"SafeAppended", 0, true, 102, "", "", "", true, 2, 0, 0, false, true, 61000,
                "StartPosition: 0 EndPosition: RECORD_UNTIL_STOP"},
        CasMode{"SafeClosedOtherwise", 0, true, 3, "", "", "", false, 0, 0, 0, false, false, 0, nullptr},
        CasMode{"Erase", 1, true, 0, "", "", "", true, 1, 0, 0, true, false, 0, nullptr},
        CasMode{"Append", 2, true, 0, "", "", "", true, 2, 0, 0, false, false, 0, nullptr},
        CasMode{"ReplaceBetween", 3, true, 0, "1000", "5000", "", true, 3, 1000, 5000, false, false, 0,
                "StartPosition: 1000 EndPosition: 5000"},
        CasMode{"ReplaceCut", 4, true, 0, "1000", "5000", "2500", true, 4, 2500, 0, false, false, 0,
                "StartPosition: 2500 EndPosition: RECORD_UNTIL_STOP"},
        CasMode{"NoneTicked", -1, true, 0, "", "", "", false, 0, 0, 0, false, false, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(PcxEnregistrement, AFileInUseIsToldAndLeftAsItIs)
{
    option(2);
    root.writeFile(QStringLiteral("C/Sons/A0000001.s48"), QByteArray(768, 'y'));
    outils.failOn(QStringLiteral("TOOLRecordFile"), 1, -29937);
    trace.user().expectMsgBox(QStringLiteral("Fichier en cours d'utilisation. Record impossible."),
                              vl::interaction::vbOK);
    bool annule = false;
    EXPECT_FALSE(enregistrer(annule));
    EXPECT_TRUE(trace.user().allAnswered());
    EXPECT_EQ(PbLErreurPCX, -29937);
    EXPECT_FALSE(textes(ecrites()).join('\n').contains(QStringLiteral("PCXTools Error")))
        << "told, not reported";
    QFile f(hote);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(768, 'y'));
}

TEST_F(PcxEnregistrement, NothingIsArmedWhenTheToolsAreNotUsable)
{
    option(1);
    PbBPCXToolsActif = false;
    dessiner();
    bool annule = false;
    EXPECT_FALSE(enregistrer(annule));
    EXPECT_TRUE(outils.journal.isEmpty());
    EXPECT_TRUE(ecrites().isEmpty());
    EXPECT_FALSE(dessinEfface());
}

struct CasFormat {
    const char* nom;
    int compression, couche;
    const char* frequence;
    const char* attendu; // the arguments after the stream mask
};

class PcxFormat : public PcxEnregistrement, public ::testing::WithParamInterface<CasFormat> {};

TEST_P(PcxFormat, TheRecordFormatFollowsTheRecorderSettings)
{
    const CasFormat& c = GetParam();
    auto& s = setup();
    s.ComboRecordFormatCompression->setListIndex(c.compression);
    s.ComboRecordFormatLayer->setListIndex(c.couche);
    s.ComboRecordFormatFrequence->setText(QString::fromLatin1(c.frequence));
    EXPECT_TRUE(PCXToolsInSetRecordFormat(0, 0));
    EXPECT_EQ(outils.journal,
              QStringList{QStringLiteral("TOOLStreamSetRecordFormatEx(%1,1,%2)").arg(h).arg(c.attendu)});
    EXPECT_EQ(textes(ecrites()), QStringList{QStringLiteral("Set Record Format |IN Ok")});
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PcxFormat,
    ::testing::Values(CasFormat{"LayerTwoIsAlways48k", 0, 0, "44100", "0,1,0,2,256,1,0,48000,24576,0"},
                      CasFormat{"LayerThree", 0, 1, "44100", "0,1,0,3,256,0,0,44100,24576,0"},
                      CasFormat{"OtherLayer", 0, -1, "44100", "0,1,0,0,256,0,0,0,24576,0"},
                      CasFormat{"Linear", 1, 0, "32000 Hz", "0,16,1,1,0,1,0,32000,24576,0"}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasActivation {
    const char* nom;
    bool voulue;    // DigitalEnabled
    bool appliquee; // DigitalApplied before
    bool numerique; // Digital asked
    int horloge;    // list index of the input clock list
    std::set<int32_t> clocksCarte;
    int source;
    QStringList appels; // the board's calls
    QStringList traces;
    bool appliqueeApres;
};

class PcxActivation : public PcxEnregistrement, public ::testing::WithParamInterface<CasActivation> {};

TEST_P(PcxActivation, TheInputsClockAndSourceAreSetOnceAndOnlyOnAChangeOfState)
{
    const CasActivation& c = GetParam();
    outils.boards[0].clocks = c.clocksCarte;
    auto& s = setup();
    s.ComboEntreeeNumeriqueClock->setListIndex(c.horloge);
    s.ComboDigitalInputSource->setListIndex(c.source);
    PbPipeIn[0].DigitalEnabled = c.voulue;
    PbPipeIn[0].DigitalApplied = c.appliquee;
    DigitalRecordActivation(0, c.numerique, 2, 1);
    QStringList attendus;
    for (const QString& a : c.appels)
        attendus << a.arg(h);
    EXPECT_EQ(outils.journal.filter(QStringLiteral("TOOLPipe")), attendus);
    EXPECT_EQ(textes(ecrites()).filter(QStringLiteral("TOOLPipe")), c.traces);
    EXPECT_EQ(PbPipeIn[0].DigitalApplied, c.appliqueeApres);

    // A second start in the run asks the board nothing more, once the first got past its checks.
    const qsizetype avant = outils.journal.size();
    PbPipeIn[0].DigitalEnabled = true;
    PbPipeIn[0].DigitalApplied = false;
    DigitalRecordActivation(0, true, 2, 1);
    if (c.appels.isEmpty())
        EXPECT_GT(outils.journal.size(), avant) << "a call that did nothing does not count";
    else
        EXPECT_EQ(outils.journal.size(), avant);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PcxActivation,
    ::testing::Values(
        CasActivation{"NotWanted", false, false, true, 0, {9}, 0, {}, {}, false},
        CasActivation{"NoChange", true, true, true, 0, {9}, 0, {}, {}, true},
        CasActivation{"WordClockRefused",
                      true,
                      false,
                      true,
                      2,
                      {9},
                      3,
                      {"TOOLPipeSetClockEx(0,%1,6,2,1)", "TOOLPipeSetClockEx(0,%1,4,2,1)",
                       "TOOLPipeDefineDigitalInput(%1,65)"},
                      {"TOOLPipeSetClockEx |IN fail to set to CLOCK_WORD_CLOCK. Change to CLOCK_NO",
                       "TOOLPipeSetClockEx |IN set to CLOCK_NO. NoBoard: 2 NoUERInput: 1",
                       "TOOLPipeDefineDigitalInput Ok: DATA_FROM_SYNC_CONNECTOR"},
                      true},
        CasActivation{"SampleRate",
                      true,
                      false,
                      true,
                      11,
                      {9},
                      4,
                      {"TOOLPipeSetClockEx(0,%1,44100,2,1)", "TOOLPipeDefineDigitalInput(%1,66)"},
                      {"TOOLPipeSetClockEx |IN set to 44100 Hz. NoBoard: 2 NoUERInput: 1",
                       "TOOLPipeDefineDigitalInput Ok: DATA_FROM_AUDIO_OVER_IP"},
                      true},
        CasActivation{"BackToAnalog",
                      true,
                      true,
                      false,
                      2,
                      {9, 6},
                      0,
                      {"TOOLPipeSetClockEx(0,%1,4,2,1)"},
                      {"TOOLPipeSetClockEx |IN set to CLOCK_NO. NoBoard: 2 NoUERInput: 1"},
                      true}),
    [](const auto& info) { return std::string(info.param.nom); });

class PcxPrise : public PcxEnregistrement {
protected:
    void SetUp() override
    {
        PcxEnregistrement::SetUp();
        ASSERT_TRUE(dossier.isValid());
        prise = dossier.filePath(QStringLiteral("prise.mp2"));
        QProcess p;
        p.start(QStringLiteral("ffmpeg"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                 QStringLiteral("lavfi"), QStringLiteral("-i"),
                 QStringLiteral("sine=frequency=440:sample_rate=48000:duration=2"), QStringLiteral("-ac"),
                 QStringLiteral("2"), QStringLiteral("-c:a"), QStringLiteral("libtwolame"),
                 QStringLiteral("-b:a"), QStringLiteral("256k"), QStringLiteral("-f"), QStringLiteral("mp2"),
                 prise});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        outils.setRecordSource(prise);
    }
    // The editor's start of a take: format, record file, then the end of the record pause.
    void prendre(int Ecrasement, int32_t Duree)
    {
        option(Ecrasement);
        DigitalRecordActivation(0, true, 0, 0);
        ASSERT_TRUE(PCXToolsInSetRecordFormat(0, 0));
        bool annule = false;
        ASSERT_TRUE(enregistrer(annule));
        ASSERT_TRUE(PCXToolsInPipeStart(0));
        ASSERT_TRUE(PCXToolsInStreamStart(0, 0));
        EXPECT_EQ(StreamGetStatus(0, 0, 1, QStringLiteral("Test")), vl::pcx::status::Running);
        horloge.advance(static_cast<uint64_t>(Duree));
        int32_t passe = 0;
        int32_t reste = 0;
        TOOLStreamGetInfo(0, 1, 0, passe, reste);
        EXPECT_EQ(passe, Duree);
        ASSERT_TRUE(PCXToolsInStopPipe(0));
    }
    QTemporaryDir dossier;
    QString prise;
};

TEST_F(PcxPrise, ARecordedTakeIsAFileTheDecoderReadsAndAnAppendedTakeDoublesIt)
{
    prendre(1, 2000);
    ASSERT_TRUE(QFile::exists(hote));
    QMap<QString, QString> lu = sonde(hote);
    EXPECT_EQ(lu.value(QStringLiteral("codec_name")), QStringLiteral("mp2"));
    EXPECT_EQ(lu.value(QStringLiteral("sample_rate")), QStringLiteral("48000"));
    EXPECT_EQ(lu.value(QStringLiteral("channels")), QStringLiteral("2"));
    EXPECT_EQ(lu.value(QStringLiteral("bit_rate")), QStringLiteral("256000"));
    const double seconde = lu.value(QStringLiteral("duration")).toDouble();
    EXPECT_NEAR(seconde, 2.0, 0.05);
    // The program measures the new sound through the board's library as the decoder does.
    int32_t frequence = 0;
    const int32_t ms = VerificationDureeSon(kFichier, frequence, false);
    EXPECT_EQ(frequence, 48000);
    EXPECT_NEAR(ms, seconde * 1000, 24) << "within one frame";

    // A second take appended to the first.
    horloge.advance(2000); // past the measure's memory of the file
    prendre(2, 2000);
    lu = sonde(hote);
    EXPECT_NEAR(lu.value(QStringLiteral("duration")).toDouble(), 2 * seconde, 0.05);
    EXPECT_EQ(lu.value(QStringLiteral("codec_name")), QStringLiteral("mp2"));

    // The journal holds the calls of a take in their order.
    QStringList noms;
    for (const QString& l : outils.journal)
        noms << l.section(u'(', 0, 0);
    noms.removeAll(QStringLiteral("TOOLFileInfo"));
    const QStringList prise{"TOOLStreamSetRecordFormatEx",
                            "TOOLRecordFile",
                            "TOOLPipeSetMonitoringMute",
                            "TOOLPipeStart",
                            "TOOLStreamStart",
                            "TOOLStreamGetStatus",
                            "TOOLStreamGetInfo",
                            "TOOLPipeStop"};
    EXPECT_EQ(noms, prise + prise);
}

TEST_F(PcxPrise, ATakeOnTheInputLevelWaitsForItsThresholdAndWritesNothingWhenItNeverComes)
{
    auto& s = setup();
    option(1);
    s.ComboRecorderStartConditionOnStart->setListIndex(1);
    s.ComboRecorderStartConditionSeuilStart->setText(QStringLiteral("-30"));
    s.ComboRecorderStartConditionSeuilEnd->setText(QStringLiteral("-45.5"));
    s.TexteRecorderStartConditionStartDuration->setText(QStringLiteral("300"));
    s.TexteRecorderStartConditionEndDuration->setText(QString());
    (*s.OptionRecorderStartCondition)(1).setValue(true);
    bool annule = false;
    ASSERT_TRUE(enregistrer(annule));
    EXPECT_EQ(
        outils.journal.mid(0, 3),
        (QStringList{QStringLiteral("TOOLRecordFileOnThreshold(%1,1,\"%2\",1,1,0,0,400,-30,300,100,-45.5,0)")
                         .arg(h)
                         .arg(kFichier),
                     QStringLiteral("TOOLPipeStart(0,%1)").arg(h),
                     QStringLiteral("TOOLStreamStart(0,%1,1)").arg(h)}));
    const QStringList t = textes(ecrites());
    EXPECT_TRUE(t.contains(QStringLiteral("Record file On Threshold active for: ") + kFichier));
    EXPECT_TRUE(t.contains(QStringLiteral("StartCondition: ONSTART")));
    horloge.advance(5000);
    EXPECT_EQ(StreamGetStatus(0, 0, 1, QStringLiteral("Test")), vl::pcx::status::Waiting);
    ASSERT_TRUE(PCXToolsInStopPipe(0));
    EXPECT_FALSE(QFile::exists(hote)) << "the level never came: nothing was recorded";

    // The same take whose level comes.
    ASSERT_TRUE(enregistrer(annule));
    outils.reachStartLevel(h, 1);
    EXPECT_EQ(StreamGetStatus(0, 0, 1, QStringLiteral("Test")), vl::pcx::status::Running);
    horloge.advance(2000);
    ASSERT_TRUE(PCXToolsInStopPipe(0));
    EXPECT_EQ(sonde(hote).value(QStringLiteral("codec_name")), QStringLiteral("mp2"));
}

} // namespace
