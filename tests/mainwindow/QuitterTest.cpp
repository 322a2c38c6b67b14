#include "MainWindowTestSupport.h"

#include "advertising/FrmPubNomenclature.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Settings.h"
#include "settings/FrmSetup.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/pointeurs/Lib_Pointeurs.h"
#include "sound/preecoute/Lib_PreEcoute.h"

#include <QDir>
#include <QFileInfo>

using namespace vl::mainwindow;
using vl::interaction::vbCancel;
using vl::interaction::vbNo;
using vl::interaction::vbOK;
using vl::interaction::vbYes;
using vl::test::MainWindowRun;

namespace {

using vl::test::Prompt;

struct QuitCase {
    const char* name;
    std::function<void(Frm_Main_Evenements&, Frm_MainBis_Evenements&)> setup;
    std::vector<Prompt> prompts;
    bool closes;
};

void twoNotices(Frm_Main_Evenements&, Frm_MainBis_Evenements& bis)
{
    bis.ListeUDP.AddItem(QStringLiteral("20260105093000SONG0002"));
    bis.ListeUDP.AddItem(QStringLiteral("20260105091500SONG0001"));
}

const QuitCase kCases[] = {
    {"NothingChangedYes",
     [](Frm_Main_Evenements&, Frm_MainBis_Evenements&) {},
     {{"Voulez-vous quitter le programme ?", vbYes}},
     true},
    {"NothingChangedNo",
     [](Frm_Main_Evenements&, Frm_MainBis_Evenements&) {},
     {{"Voulez-vous quitter le programme ?", vbNo}},
     false},
    {"QueuedNoticeRefuses",
     [](Frm_Main_Evenements&, Frm_MainBis_Evenements& bis) { bis.ListeUDP.AddItem(QStringLiteral("20260105093000SONG0001")); },
     {{"il reste 1 traitement(s) pour le(s)quel(s) il faut envoyer l'information au Player ou au "
       "Diffuseur\r\n\r\n"
       "Patientez quelques secondes encore.",
       vbOK}},
     false},
    {"VpnRefusesAtOnce",
     [](Frm_Main_Evenements& f, Frm_MainBis_Evenements& bis) {
         PbBPosteVPN = true;
         twoNotices(f, bis);
     },
     {{"il reste 2 traitement(s)", vbOK}},
     false},
    {"RecordingRefuses",
     [](Frm_Main_Evenements& f, Frm_MainBis_Evenements&) { f.SftButtonMagneto(10).setValue(true); },
     {{"Vous ne pouvez-pas quitter l'application tant que vous êtes en enregistrement.", vbOK}},
     false},
    {"ConversionRefuses",
     [](Frm_Main_Evenements& f, Frm_MainBis_Evenements&) {
         PbBConversionEnCours = true;
         f.bModifMusique[0] = true; // no list of changes while converting
     },
     {{"Impossible de quitter maintenant, conversion en cours.", vbOK}},
     false},
    {"ChangedRecordsYesClosesWithoutSecondQuestion",
     [](Frm_Main_Evenements& f, Frm_MainBis_Evenements&) {
         f.bModifMusique[0] = true;
         f.bModifPublicite[0] = true;
     },
     {{"Données modifiées et non enregistrées:\r\n\r\nMorceau\r\nCampagne\r\n\r\n"
       "Voulez-vous quitter le programme quand même ?",
       vbYes}},
     true},
    {"ChangedRecordsNo",
     [](Frm_Main_Evenements& f, Frm_MainBis_Evenements&) { f.bModifMusique[0] = true; },
     {{"Voulez-vous quitter le programme quand même ?", vbNo}},
     false},
    {"ChangedRecordsCancel",
     [](Frm_Main_Evenements& f, Frm_MainBis_Evenements&) { f.bModifPublicite[6] = true; },
     {{"\r\nCanevas\r\n", vbCancel}},
     false},
    {"MusicTabsAreListedByTheirTitles",
     [](Frm_Main_Evenements& f, Frm_MainBis_Evenements&) {
         f.bModifMusique[4] = true;
         f.bModifMusique[29] = true;
     },
     {{":\r\n\r\nSemaine: Horloge\r\nSujet\r\n\r\nVoulez", vbNo}},
     false},
    {"PodcastArticleFollowsTheShows",
     [](Frm_Main_Evenements& f, Frm_MainBis_Evenements&) {
         f.bModifMusique[22] = true;
         f.bModifMusique[21] = true;
         f.bModifArticlePodcast = true;
         f.bModifPublicite[7] = true; // fill rates are never listed
     },
     {{":\r\n\r\nPodcast: Emission\r\nPodcast: Article\r\nBanque\r\n\r\nVoulez", vbYes}},
     true},
};

void PrintTo(const QuitCase& c, std::ostream* os)
{
    *os << c.name;
}

class Quitter : public MainWindowRun, public ::testing::WithParamInterface<QuitCase> {
protected:
    vl::clock::FakeClock clock_{5'000'000, QDateTime(QDate(2026, 1, 5), QTime(9, 0))};
    vl::clock::ScopedClock scopedClock_{clock_};
};

TEST_P(Quitter, DecisionTable)
{
    const QuitCase& c = GetParam();
    Frm_Main_Evenements& main = Frm_Main_Evenements::instance();
    Frm_MainBis_Evenements& bis = Frm_MainBis_Evenements::instance();
    c.setup(main, bis);
    expectPrompts(c.prompts);

    main.Quitter();

    EXPECT_EQ(PbBFermetureLancee, c.closes);
    EXPECT_FALSE(termination_.asked()); // the window was never loaded in this test
}

INSTANTIATE_TEST_SUITE_P(Cases, Quitter, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<QuitCase>& i) {
                             return std::string(i.param.name);
                         });

class QuitterAvis : public Quitter {};

TEST_F(QuitterAvis, OnlyTheFirstNoticeIsMadeDueAndTheTimerSpeedsUp)
{
    Frm_MainBis_Evenements& bis = Frm_MainBis_Evenements::instance();
    twoNotices(Frm_Main_Evenements::instance(), bis);
    user_.expectMsgBox(QStringLiteral("il reste 2 traitement(s)"), vbOK);
    const uint64_t before = clock_.tickMs();

    Frm_Main_Evenements::instance().Quitter();

    EXPECT_TRUE(PbBEnvoiUDPImmediat);
    EXPECT_FALSE(PbBFermetureLancee);
    EXPECT_EQ(bis.TimerUDP.Interval(), 100);
    EXPECT_GT(clock_.tickMs() - before, 150u);
    ASSERT_EQ(bis.ListeUDP.ListCount(), 2);
    // The earliest notice was due at 09:15; it is queued again one second before now.
    EXPECT_EQ(bis.ListeUDP.List(0), QStringLiteral("20260105085959SONG0001"));
    EXPECT_EQ(bis.ListeUDP.List(1), QStringLiteral("20260105093000SONG0002"));
}

TEST_F(QuitterAvis, NoticeSentDuringTheWaitLetsTheQuitGoOn)
{
    Frm_MainBis_Evenements& bis = Frm_MainBis_Evenements::instance();
    bis.ListeUDP.AddItem(QStringLiteral("20260105093000SONG0001"));
    // The UDP timer's tick during the wait takes the line that has become due.
    clock_.setIdleStep(50);
    clock_.onYield = [&] {
        if (bis.TimerUDP.Interval() == 100 && bis.ListeUDP.ListCount() > 0)
            bis.ListeUDP.RemoveItem(0);
    };
    user_.expectMsgBox(QStringLiteral("Voulez-vous quitter le programme ?"), vbNo);

    Frm_Main_Evenements::instance().Quitter();

    EXPECT_EQ(bis.ListeUDP.ListCount(), 0);
    EXPECT_FALSE(PbBEnvoiUDPImmediat);
    EXPECT_FALSE(PbBFermetureLancee);
}

// ---- The whole shutdown after a start-up on the default site ---------------------------

class Fermeture : public MainWindowRun {};

QString settingsFile()
{
    return vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"), QStringLiteral("VL3_Library"));
}
QString positionsFile()
{
    return vl::core::NomFichierSettings(QStringLiteral("_Positions"), QStringLiteral(".Ini"),
                                        QStringLiteral("VL3_Library"));
}

// Reads a settings file with Python's configparser, the way another tool of the site
// would: answers "section/key=value" lines.
QStringList readWithConfigParser(const QString& logical)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import configparser,sys\n"
                            "c=configparser.RawConfigParser(strict=False)\nc.optionxform=str\n"
                            "c.read(sys.argv[1],encoding='cp1252')\n"
                            "[print(s+'/'+k+'='+v) for s in c.sections() for k,v in c.items(s)]"),
             vl::paths::toHost(logical)});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST_F(Fermeture, QuitWritesTheSettingsClosesInOrderAndEndsTheProcess)
{
    ASSERT_NO_FATAL_FAILURE(startUp());
    Frm_Main_Evenements& main = Frm_Main_Evenements::instance();
    main.setWindowState(vl::ui::vbNormal);
    main.Move(300, 450, 15000, 9000);
    PbICoeffLargeur = 1;
    PbBExpandedMorceau[0] = true;
    PbBExpandedMorceau[899] = true;
    PbTDuplicationMorceau = {true, false, true, false};
    PbTDuplicationArtiste = {false, true};
    user_.expectMsgBox(QStringLiteral("Voulez-vous quitter le programme ?"), vbYes);

    main.Quitter();

    EXPECT_TRUE(termination_.asked());
    EXPECT_FALSE(main.IsLoaded());
    EXPECT_FALSE(vl::core::PbBFrmMainCharge);
    EXPECT_TRUE(PbBQuitter);
    EXPECT_FALSE(vl::core::PbBBaseOuverte[0]);
    EXPECT_FALSE(vl::core::PbBFichierOuvert[0][1][1]);
    EXPECT_EQ(vl::ui::Forms::Count(), 0);

    QStringList steps;
    for (const QString& s : main.etapesAnnoncees())
        if (s.startsWith(QLatin1String("Library: Fermeture en cours: ")))
            steps << s.mid(29);
    // The pre-listen window opened at start-up on the DirectX output: it is stopped too.
    const QStringList avantLesFenetres = {
        "Start",          "Delete temporary files", "Stop Players",       "Sound changed", "RAZ Undo",
        "Settings",       "Stop PreEcoute",         "Close Sound Ressource", "Close Nomenclature",
        "Close Setup",    "Close Database"};
    const qsizetype n = avantLesFenetres.size();
    ASSERT_GE(steps.size(), n + 2);
    EXPECT_EQ(steps.mid(0, n), avantLesFenetres);
    EXPECT_EQ(steps.last(), QStringLiteral("Close All"));
    EXPECT_TRUE(steps.contains(QStringLiteral("Form: Frm_MainBis")));
    EXPECT_FALSE(steps.contains(QStringLiteral("Form: FrmPubNomenclature"))) << "closed in its own step";
    for (const QString& s : steps.mid(n, steps.size() - n - 1))
        EXPECT_TRUE(s.startsWith(QLatin1String("Form: "))) << s.toStdString();

    const QStringList settings = readWithConfigParser(settingsFile());
    const QString expanded = QStringLiteral("1") + QString(253, QLatin1Char('0'));
    for (const QString& line :
         {QStringLiteral("Stations/Last=0"), QStringLiteral("PG/CoeffLargeur=1"),
          QStringLiteral("PG/Expanded_Morceau=") + expanded,
          QStringLiteral("PG/Expanded_Morceau_2=") + QString(254, QLatin1Char('0')),
          QStringLiteral("PG/Expanded_Morceau_4=") + QString(137, QLatin1Char('0')) + QLatin1Char('1'),
          QStringLiteral("DuplicationMorceau/Image=1"), QStringLiteral("DuplicationMorceau/BN=0"),
          QStringLiteral("DuplicationMorceau/Son=1"), QStringLiteral("DuplicationMorceau/Podcast=0"),
          QStringLiteral("DuplicationArtiste/Image=0"), QStringLiteral("DuplicationArtiste/BN=1")})
        EXPECT_TRUE(settings.contains(line)) << line.toStdString();
    EXPECT_TRUE(settings.filter(QStringLiteral("Expanded_Morceau_5")).isEmpty());
    const QStringList positions = readWithConfigParser(positionsFile());
    for (const QString& line :
         {QStringLiteral("FrmPos/Frm_Main_Left=300"), QStringLiteral("FrmPos/Frm_Main_Top=450"),
          QStringLiteral("FrmPos/Frm_Main_Width=15000"), QStringLiteral("FrmPos/Frm_Main_Height=9000"),
          QStringLiteral("FrmPos/Frm_Main_WindowState=0")})
        EXPECT_TRUE(positions.contains(line)) << line.toStdString();

    // The day's trace file holds the run, the closing entry included.
    const QString logs = vl::paths::toHost(vl::core::PbTBase[0].DossierLogHisto);
    QByteArray all;
    for (const QFileInfo& fi : QDir(logs).entryInfoList({QStringLiteral("*.Log")}, QDir::Files)) {
        QFile f(fi.absoluteFilePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        all += f.readAll();
    }
    EXPECT_TRUE(all.contains("----- Init: Duration: "));
    EXPECT_TRUE(all.contains("Application closed by human action (Menu action)"));
}

TEST_F(Fermeture, TheEditorsClipboardSoundGoesAndItsSongIsForgotten)
{
    ASSERT_NO_FATAL_FAILURE(startUp());
    // A sound left on the editor's clipboard, the song last announced by the editor and
    // a song open in it.
    const QString presse = vl::paths::toHost(vl::sound::PbSFichierChuteCut);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(presse).absolutePath()));
    {
        QFile f(presse);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("MPEG");
    }
    vl::sound::DernierSonEditeur = {QStringLiteral("SONG0001"), QStringLiteral("CAT01"),
                                    QStringLiteral("C:\\Velmora\\Sons\\SONG0001.s48")};
    vl::sound::SonEnEdition.Code = QStringLiteral("SONG0002");
    user_.expectMsgBox(QStringLiteral("Voulez-vous quitter le programme ?"), vbYes);

    Frm_Main_Evenements::instance().Quitter();
    vl::sound::SonEnEdition = {};

    ASSERT_TRUE(termination_.asked());
    EXPECT_FALSE(QFile::exists(presse));
    EXPECT_TRUE(vl::sound::DernierSonEditeur.Code.isEmpty());
    EXPECT_TRUE(vl::sound::DernierSonEditeur.FichierSon.isEmpty());
    EXPECT_FALSE(PbBSonEnLecture);
    EXPECT_FALSE(vl::advertising::FrmPubNomenclature::instance().IsLoaded());
}

TEST_F(Fermeture, AnEmptyClipboardSoundIsLeft)
{
    ASSERT_NO_FATAL_FAILURE(startUp());
    const QString presse = vl::paths::toHost(vl::sound::PbSFichierChuteCut);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(presse).absolutePath()));
    {
        QFile f(presse);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    user_.expectMsgBox(QStringLiteral("Voulez-vous quitter le programme ?"), vbYes);
    Frm_Main_Evenements::instance().Quitter();
    ASSERT_TRUE(termination_.asked());
    EXPECT_TRUE(QFile::exists(presse));
}

TEST_F(Fermeture, OpenPreListenWindowOnADirectXOutputIsStoppedBeforeTheSoundDevices)
{
    ASSERT_NO_FATAL_FAILURE(startUp());
    using namespace vl::sound;
    const auto sortie = static_cast<size_t>(PbINoSortie);
    ASSERT_LT(sortie, PbLNaturePipeOut.size());
    const int32_t nature = PbLNaturePipeOut[sortie];
    PbLNaturePipeOut[sortie] = kNatureDirectX;
    PbBFrmPlayerOuvert = true;
    user_.expectMsgBox(QStringLiteral("Voulez-vous quitter le programme ?"), vbYes);
    Frm_Main_Evenements::instance().Quitter();
    PbBFrmPlayerOuvert = false;
    PbLNaturePipeOut[sortie] = nature;

    ASSERT_TRUE(termination_.asked());
    const QStringList annonces = Frm_Main_Evenements::instance().etapesAnnoncees();
    const QString p = QStringLiteral("Library: Fermeture en cours: ");
    const qsizetype settings = annonces.indexOf(p + QStringLiteral("Settings"));
    const qsizetype stop = annonces.indexOf(p + QStringLiteral("Stop PreEcoute"));
    const qsizetype son = annonces.indexOf(p + QStringLiteral("Close Sound Ressource"));
    EXPECT_GE(settings, 0);
    EXPECT_EQ(stop, settings + 1);
    EXPECT_EQ(son, stop + 1);
    EXPECT_EQ(PlayerEtat[static_cast<size_t>(PbINoPlayer)], kPlayerArret);
}

TEST_F(Fermeture, MaximisedWindowKeepsItsNormalPlaceAndClosingBoxAsksFirst)
{
    ASSERT_NO_FATAL_FAILURE(startUp());
    Frm_Main_Evenements& main = Frm_Main_Evenements::instance();
    ASSERT_EQ(main.WindowState(), vl::ui::vbMaximized);
    // The closing box asks; No keeps the window.
    user_.expectMsgBox(QStringLiteral("Voulez-vous quitter le programme ?"), vbNo);
    main.close();
    EXPECT_TRUE(main.IsLoaded());
    EXPECT_FALSE(termination_.asked());

    user_.expectMsgBox(QStringLiteral("Voulez-vous quitter le programme ?"), vbYes);
    main.close();
    EXPECT_FALSE(main.IsLoaded());
    EXPECT_TRUE(termination_.asked());
    const QStringList positions = readWithConfigParser(positionsFile());
    EXPECT_TRUE(positions.contains(QStringLiteral("FrmPos/Frm_Main_WindowState=2")));
    EXPECT_TRUE(positions.filter(QStringLiteral("Frm_Main_Width")).isEmpty());
    EXPECT_TRUE(positions.filter(QStringLiteral("Frm_Main_Left")).isEmpty());
}

TEST_F(Fermeture, AfterAnImportTheSettingsFileIsLeftAsImported)
{
    ASSERT_NO_FATAL_FAILURE(startUp());
    Frm_Main_Evenements& main = Frm_Main_Evenements::instance();
    // The base's exchange folder holds a workstation settings file exported earlier.
    vl::core::EcritureIni(vl::settings::FichierConfigBase(0, QStringLiteral("VL3_Library\\VL3_Library.Ini")),
                          QStringLiteral("LibelleStation"), QStringLiteral("0"), QStringLiteral("Importee"));
    user_.expectMsgBox(
        QStringLiteral("Voulez-vous importer en local le paramétrage exporté sur le serveur ?"), vbYes);
    user_.expectMsgBox(
        QStringLiteral("Import terminé\r\n\r\nVeuillez quitter et relancer le programme pour ce soit "
                       "pris en compte."),
        vbOK);
    vl::settings::FrmSetup::instance().MnuFileImportExport_Click(1);
    ASSERT_TRUE(vl::settings::FrmSetup::instance().ImportEffectue());
    const QByteArray avant = [] {
        QFile f(vl::paths::toHost(settingsFile()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    PbICoeffLargeur = 7;
    user_.expectMsgBox(QStringLiteral("Voulez-vous quitter le programme ?"), vbYes);
    main.Quitter();
    ASSERT_TRUE(termination_.asked());

    QFile f(vl::paths::toHost(settingsFile()));
    const QByteArray apres = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    EXPECT_EQ(apres, avant);
    EXPECT_FALSE(readWithConfigParser(settingsFile()).contains(QStringLiteral("PG/CoeffLargeur=7")));
    // The window's place is not part of an import: it is kept as every time.
    EXPECT_FALSE(
        readWithConfigParser(positionsFile()).filter(QStringLiteral("Frm_Main_WindowState")).isEmpty());
}

TEST_F(Fermeture, SessionEndUnloadsWithoutAnyQuestion)
{
    ASSERT_NO_FATAL_FAILURE(startUp());
    Frm_Main_Evenements& main = Frm_Main_Evenements::instance();
    main.bModifMusique[1] = true;
    EXPECT_TRUE(main.Unload(vl::ui::vbAppWindows));
    EXPECT_TRUE(termination_.asked());
    EXPECT_FALSE(vl::core::PbBBaseOuverte[0]);
}

} // namespace
