#include "ConfigTestSupport.h"

#include "core/Lib_Public_Trace.h"
#include "platform/text/Cp1252.h"

#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace vl::core;

namespace {

class TraceLogTest : public vl::test::RunTest {
protected:
    QStringList& listeLog() { return vl::settings::FrmSetup::instance().ListeLog; }
    // Waits until another process holds the file's lock (true), at most 5 s.
    static bool attendreVerrou(const QString& hote)
    {
        for (int i = 0; i < 250; ++i) {
            const int fd = ::open(QFile::encodeName(hote).constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                return false;
            const bool libre = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            ::close(fd);
            if (!libre)
                return true;
            QThread::msleep(20);
        }
        return false;
    }
    QStringList& listeTemp() { return vl::core::ListeLogTemp(); }
    QStringList& incidents(int i) { return vl::mainwindow::Frm_Main::instance().ListeIncidents(i); }
    // The day file's lines, split on CR LF.
    QList<QByteArray> lignesFichier(const QString& logical)
    {
        QByteArray b = readLogical(logical);
        QList<QByteArray> l = b.split('\n');
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        for (auto& x : l) {
            EXPECT_TRUE(x.endsWith('\r')) << x.constData();
            x.chop(1);
        }
        return l;
    }
};

TEST(TracePrefix, FieldsByNumber)
{
    const QTime t(9, 5, 3, 7);
    struct Cas {
        int16_t base, indice, sous;
        const char* attendu;
    };
    const Cas cas[] = {
        {0, -1, -1, "09:05:03:007 :0: : :  37:"},  {3, -1, 12, "09:05:03:007 :3: :C:  37:"},
        {-1, -1, -1, "09:05:03:007 : : : :  37:"}, {12, 345, 9, "09:05:03:007 :12:345:9:  37:"},
        {2, 1, 10, "09:05:03:007 :2:1:A:  37:"},   {4, -2, -2, "09:05:03:007 :Debug:  37:"},
        {-1, -2, -2, "09:05:03:007 :Debug:  37:"}, {0, -2, 5, "09:05:03:007 :0: :5:  37:"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(PrefixeTraceLog(t, c.base, c.indice, c.sous, QStringLiteral("  37:")),
                  QString::fromLatin1(c.attendu))
            << c.base << "/" << c.indice << "/" << c.sous;
}

TEST(TracePrefix, TimeSinceStart)
{
    EXPECT_EQ(DureeDepuisDemarrage(((2 * 24 + 3) * 3600 + 17 * 60 + 5) * 1000ull),
              QStringLiteral("2 D 3 H 17 Min 5 Sec"));
    EXPECT_EQ(DureeDepuisDemarrage((3600 + 60) * 1000ull), QStringLiteral("1 H 1 Min 0 Sec"));
    EXPECT_EQ(DureeDepuisDemarrage(59'400), QStringLiteral("0 Min 59 Sec"));
    // Seconds are rounded (halves to even), minutes are whole.
    EXPECT_EQ(DureeDepuisDemarrage(59'600), QStringLiteral("0 Min 0 Sec"));
    EXPECT_EQ(DureeDepuisDemarrage(24 * 3600 * 1000ull), QStringLiteral("1 D 0 H 0 Min 0 Sec"));
}

TEST_F(TraceLogTest, GapFieldFollowsTheLastStampedLine)
{
    traceActive(QString()); // blank log folder: nothing written, lines stay in the list
    TraceLog(0, -1, -1, QStringLiteral("first"));
    clock_.advance(5);
    TraceLog(0, -1, -1, QStringLiteral("a"));
    clock_.advance(7); // 12 ms after the stamp
    TraceLog(0, -1, -1, QStringLiteral("b"));
    clock_.advance(18); // 30 ms after the stamp
    TraceLog(0, -1, -1, QStringLiteral("c"));
    clock_.advance(21);
    TraceLog(0, -1, -1, QStringLiteral("d"));
    clock_.advance(10'000);
    TraceLog(0, -1, -1, QStringLiteral("e"));
    clock_.advance(9'999);
    TraceLog(0, -1, -1, QStringLiteral("f"));
    ASSERT_EQ(listeLog().size(), 7);
    const QStringList gaps = [&] {
        QStringList g;
        for (const QString& l : listeLog())
            g << l.mid(20, 5) + l.mid(25);
        return g;
    }();
    EXPECT_EQ(gaps, (QStringList{"    :first", "    :a", "    :b", "  30:c", "  21:d", "xxxx:e", "9999:f"}));
    EXPECT_EQ(listeLog().at(0), QStringLiteral("*9:05:03:007 :0: : :    :first"));
}

TEST_F(TraceLogTest, LinesAreTakenOnlyWhileTheSettingsWindowLoadsOrIsLoaded)
{
    TraceLog(0, -1, -1, QStringLiteral("too early"));
    EXPECT_TRUE(listeTemp().isEmpty());
    EXPECT_TRUE(listeLog().isEmpty());

    PbBFrmSetupEnChargement = true;
    TraceLog(0, -1, -1, QStringLiteral("loading 1"));
    TraceLog(1, 2, 3, QStringLiteral("loading 2"));
    TraceLog(0, -1, -1, QStringLiteral("   ")); // blank: nowhere
    ASSERT_EQ(listeTemp().size(), 2);
    EXPECT_TRUE(listeTemp().at(0).startsWith(QLatin1Char('*')));
    EXPECT_TRUE(listeTemp().at(1).startsWith(QLatin1Char('0')));

    PbBFrmSetupEnChargement = false;
    traceActive(QString());
    TraceLog(0, -1, -1, QStringLiteral("loaded"));
    EXPECT_TRUE(listeTemp().isEmpty());
    ASSERT_EQ(listeLog().size(), 3);
    EXPECT_TRUE(listeLog().at(0).endsWith(QLatin1String("loading 1")));
    EXPECT_TRUE(listeLog().at(0).startsWith(QLatin1Char('*')));
    EXPECT_TRUE(listeLog().at(2).endsWith(QLatin1String("loaded")));
    EXPECT_FALSE(listeLog().at(2).startsWith(QLatin1Char('*')));

    PbBFermetureEnCours = true;
    TraceLog(0, -1, -1, QStringLiteral("closing"), true);
    EXPECT_EQ(listeLog().size(), 3);
    EXPECT_TRUE(incidents(0).isEmpty());
}

TEST_F(TraceLogTest, IncidentLinesGoToTheBaseListAndRaiseTheAlarm)
{
    traceEnChargement();
    vl::mainwindow::Frm_Main::instance().chargerListeIncidents(2);
    PbBFrmMainCharge = true;

    struct Cas {
        int16_t base;
        int liste;
    };
    for (const Cas c : {Cas{1, 1}, Cas{7, 0}, Cas{-1, 0}, Cas{2, 2}}) {
        vl::mainwindow::Frm_Main::instance().AcquitterIncident();
        const int avant = static_cast<int>(incidents(c.liste).size());
        TraceLog(c.base, -1, -1, QStringLiteral(" :: : Disk full "), true);
        EXPECT_EQ(incidents(c.liste).size(), avant + 1) << "base " << c.base;
        const QString ligne = incidents(c.liste).last();
        EXPECT_TRUE(ligne.startsWith(QLatin1String("16/12 "))) << ligne.toStdString();
        EXPECT_TRUE(ligne.endsWith(QLatin1String(":Disk full"))) << ligne.toStdString();
        EXPECT_TRUE(vl::mainwindow::Frm_Main::instance().Caption().startsWith(QLatin1String("Err: ")));
        // The incident box is unticked again by its own handler.
        EXPECT_EQ(vl::mainwindow::Frm_MainBis_Evenements::instance().CheckIncidents(c.liste), 0);
    }
    // The trace keeps the text unchanged; the first line of the list carries the mark,
    // and so does its incident copy.
    EXPECT_TRUE(listeTemp().at(0).endsWith(QLatin1String(" :: : Disk full ")));
    EXPECT_EQ(incidents(1).at(0).mid(6, 1), QStringLiteral("*"));

    // A list over 1000 lines is emptied before the next incident line.
    incidents(0).clear();
    for (int i = 0; i < 1001; ++i)
        incidents(0) << QStringLiteral("old");
    TraceLog(0, -1, -1, QStringLiteral("new"), true);
    ASSERT_EQ(incidents(0).size(), 1);
    EXPECT_TRUE(incidents(0).at(0).endsWith(QLatin1String("new")));

    // Before the main window has loaded, the other box is ticked instead.
    PbBFrmMainCharge = false;
    vl::mainwindow::Frm_Main::instance().AcquitterIncident();
    TraceLog(0, -1, -1, QStringLiteral("early incident"), true);
    EXPECT_EQ(vl::mainwindow::Frm_MainBis_Evenements::instance().CheckIncidentsFeuilleNonChargee, 1);
    EXPECT_FALSE(vl::mainwindow::Frm_Main::instance().alarmeEnCours());
}

TEST_F(TraceLogTest, FramedEntry)
{
    traceEnChargement();
    vl::mainwindow::Frm_Main::instance().chargerListeIncidents(2);
    TraceLogEncadre(2, -1, -1, QStringLiteral("Report"), QStringLiteral("=#"), true);
    TraceLogEncadre(2, -1, -1, QStringLiteral("No frame"), QStringLiteral(" "), false);
    ASSERT_EQ(listeTemp().size(), 4);
    EXPECT_TRUE(listeTemp().at(0).endsWith(QLatin1String(":======")));
    EXPECT_TRUE(listeTemp().at(1).endsWith(QLatin1String(":Report")));
    EXPECT_TRUE(listeTemp().at(2).endsWith(QLatin1String(":======")));
    EXPECT_TRUE(listeTemp().at(3).endsWith(QLatin1String(":No frame")));
    // Only the text itself is an incident.
    EXPECT_EQ(incidents(0).size(), 0);
    EXPECT_EQ(incidents(2).size(), 1);
}

TEST_F(TraceLogTest, DayFileHeaderBlockAndBatches)
{
    traceActive();
    for (int i = 0; i < 199; ++i) {
        clock_.advance(1);
        TraceLog(0, 1, -1, QStringLiteral("ligne %1 é").arg(i));
    }
    const QString fichier = QStringLiteral("C:\\Logs\\Histo_VL3_Library\\20261216.Log");
    EXPECT_FALSE(QFileInfo::exists(host(fichier))); // under 200 lines: nothing written yet
    TraceLog(0, 1, -1, QStringLiteral("ligne 199 é"));
    EXPECT_TRUE(listeLog().isEmpty());

    QList<QByteArray> l = lignesFichier(fichier);
    ASSERT_EQ(l.size(), 15 + 200);
    const QByteArray cadre = "==:==:==:====:=:=:=:===========================================";
    EXPECT_EQ(cadre.size(), 63);
    EXPECT_EQ(l[0], cadre);
    EXPECT_EQ(l[1], "==:==:==:====:=:=:=:System started since 1 H 23 Min 20 Sec");
    EXPECT_TRUE(l[2].startsWith("==:==:==:====:=:=:=:App.Version: 20"));
    EXPECT_EQ(l[3], "==:==:==:====:=:=:=:App.ExeName: C:\\Velmora\\VL3_Library.exe");
    EXPECT_TRUE(l[5].startsWith("==:==:==:====:=:=:=:Computer.Name: "));
    EXPECT_EQ(l[5].mid(35), l[5].mid(35).toUpper());
    EXPECT_EQ(l[6], "==:==:==:====:=:=:=:ActiveTheme: WinClassic");
    EXPECT_EQ(l[8], cadre);
    EXPECT_EQ(l[12], "==:==:==:====:=:=:=:asrecmms.Version: 0");
    EXPECT_EQ(l[13], "==:==:==:====:=:=:=:Amp3dj.Version: 0");
    EXPECT_EQ(l[14], cadre);
    EXPECT_TRUE(l[15].startsWith("*9:05:03:008 :0:1: :    :ligne 0 "));
    // Windows-1252 on disk.
    EXPECT_TRUE(l[15].endsWith("ligne 0 \xE9"));
    EXPECT_EQ(vl::text::fromCp1252(l[214]).right(11), QStringLiteral("ligne 199 é"));
    // A real reader of the code page reads the file whole.
    const QString iconv = QStandardPaths::findExecutable(QStringLiteral("iconv"));
    if (!iconv.isEmpty()) {
        QProcess p;
        p.start(iconv, {QStringLiteral("-f"), QStringLiteral("WINDOWS-1252"), QStringLiteral("-t"),
                        QStringLiteral("UTF-8"), host(fichier)});
        ASSERT_TRUE(p.waitForFinished());
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_TRUE(
            QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral(":ligne 199 é\r\n")));
    }

    // The same day: no second header; the next batch begins with its mark.
    clock_.advance(50);
    TraceLog(0, -1, -1, QStringLiteral("incident"), true);
    l = lignesFichier(fichier);
    ASSERT_EQ(l.size(), 216);
    EXPECT_TRUE(l[215].startsWith('*'));

    // After midnight: a new file with its own header block.
    clock_.setNow(QDateTime(QDate(2026, 12, 17), QTime(0, 0, 1)));
    TraceLog(0, -1, -1, QStringLiteral("next day"), true);
    const auto l2 = lignesFichier(QStringLiteral("C:\\Logs\\Histo_VL3_Library\\20261217.Log"));
    ASSERT_EQ(l2.size(), 16);
    EXPECT_EQ(l2[0], cadre);
    EXPECT_TRUE(l2[15].endsWith(":next day"));
}

TEST_F(TraceLogTest, BusyDayFileMovesToNumberedNames)
{
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    if (flock.isEmpty())
        GTEST_SKIP() << "flock(1) is not installed";
    traceActive();
    const QString fichier = QStringLiteral("C:\\Logs\\Histo_VL3_Library\\20261216.Log");
    writeLogical(fichier, QByteArray());
    // Another program holds the day file.
    QProcess detenteur;
    detenteur.start(flock,
                    {QStringLiteral("-x"), host(fichier), QStringLiteral("sleep"), QStringLiteral("30")});
    ASSERT_TRUE(detenteur.waitForStarted());
    ASSERT_TRUE(attendreVerrou(host(fichier)));

    TraceLog(0, -1, -1, QStringLiteral("while busy"), true);
    const QString un = QStringLiteral("C:\\Logs\\Histo_VL3_Library\\20261216(1).Log");
    EXPECT_TRUE(lignesFichier(un).last().endsWith(":while busy"));
    EXPECT_TRUE(readLogical(fichier).isEmpty());

    // A second busy event in the run takes the next number, on a later day too.
    clock_.setNow(QDateTime(QDate(2026, 12, 17), QTime(8, 0)));
    const QString fichier2 = QStringLiteral("C:\\Logs\\Histo_VL3_Library\\20261217.Log");
    writeLogical(fichier2, QByteArray());
    QProcess detenteur2;
    detenteur2.start(flock,
                     {QStringLiteral("-x"), host(fichier2), QStringLiteral("sleep"), QStringLiteral("30")});
    ASSERT_TRUE(detenteur2.waitForStarted());
    ASSERT_TRUE(attendreVerrou(host(fichier2)));
    TraceLog(0, -1, -1, QStringLiteral("busy again"), true);
    const auto l = lignesFichier(QStringLiteral("C:\\Logs\\Histo_VL3_Library\\20261217(2).Log"));
    ASSERT_FALSE(l.isEmpty());
    EXPECT_TRUE(l.last().endsWith(":busy again"));
    detenteur.kill();
    detenteur2.kill();
    detenteur.waitForFinished();
    detenteur2.waitForFinished();
}

TEST_F(TraceLogTest, FailedWriteKeepsTheLinesAndTellsTheUser)
{
    // The log folder is a file: the day file cannot be opened.
    traceActive(QStringLiteral("C:\\Logs\\Blocked\\"));
    writeLogical(QStringLiteral("C:\\Logs\\Blocked"), "not a folder");
    user_.expectMsgBox(QStringLiteral(">Lib_Public:TraceLogForce:"), vl::interaction::vbOK);
    TraceLog(0, -1, -1, QStringLiteral("kept"), true);
    EXPECT_TRUE(user_.allAnswered());
    ASSERT_EQ(listeLog().size(), 1);
    EXPECT_TRUE(listeLog().at(0).endsWith(QLatin1String("kept")));

    // The kept lines do not count towards the next batch: 199 more lines try nothing
    // (an unexpected box would fail the test), the 200th tries again and tells again.
    for (int i = 0; i < 199; ++i)
        TraceLog(0, -1, -1, QStringLiteral("line %1").arg(i));
    EXPECT_EQ(listeLog().size(), 200);
    user_.expectMsgBox(QStringLiteral(">Lib_Public:TraceLogForce:"), vl::interaction::vbOK);
    TraceLog(0, -1, -1, QStringLiteral("line 199"));
    EXPECT_TRUE(user_.allAnswered());
    EXPECT_EQ(listeLog().size(), 201);
    TraceLog(0, -1, -1, QStringLiteral("line 200"));
    EXPECT_EQ(listeLog().size(), 202);

    // Once the folder is writable, the kept line reaches the file with the next batch.
    QFile::remove(host(QStringLiteral("C:\\Logs\\Blocked")));
    QDir().mkpath(host(QStringLiteral("C:\\Logs\\Blocked")));
    TraceLog(0, -1, -1, QStringLiteral("next"), true);
    const QByteArray b = readLogical(QStringLiteral("C:\\Logs\\Blocked\\20261216.Log"));
    EXPECT_TRUE(b.contains(":kept\r\n"));
    EXPECT_TRUE(b.contains(":next\r\n"));
    EXPECT_TRUE(listeLog().isEmpty());
}

TEST_F(TraceLogTest, DailyPurgeDeletesOnlyOldDayFiles)
{
    traceActive();
    const QString d = QStringLiteral("C:\\Logs\\Histo_VL3_Library\\");
    const QStringList vieux = {"20261031.Log", "20261031(1).log", "20200101.LOG"};
    const QStringList gardes = {"20261101.Log", // exactly 45 days back
                                "20261215.Log", "Delete_202001.Log", "notes.Log",
                                "2026110.Log",  "20261031.txt",      "20261031(x).Log"};
    for (const QString& n : vieux + gardes)
        writeLogical(d + n, "x");
    TraceLog(0, -1, -1, QStringLiteral("go"), true);
    for (const QString& n : vieux)
        EXPECT_FALSE(QFileInfo::exists(host(d + n))) << n.toStdString();
    for (const QString& n : gardes)
        EXPECT_TRUE(QFileInfo::exists(host(d + n))) << n.toStdString();

    // Once a day: a file that turns old later the same day stays until tomorrow.
    writeLogical(d + QStringLiteral("20261001.Log"), "x");
    TraceLog(0, -1, -1, QStringLiteral("again"), true);
    EXPECT_TRUE(QFileInfo::exists(host(d + QStringLiteral("20261001.Log"))));
}

TEST_F(TraceLogTest, ReadingALogProposesTheDayFileAndOpensTheEditor)
{
    traceActive();
    const QString d = QStringLiteral("C:\\Logs\\Histo_VL3_Library\\");
    TraceLog(0, -1, -1, QStringLiteral("before viewing"));
    // The viewer writes the trace first, then opens what the user picked.
    user_.expectOpenFile(QString(), host(d + QStringLiteral("20261216.Log")));
    user_.expectTextEditor(QStringLiteral("20261216.Log"));
    LectureLog(d, QString());
    EXPECT_TRUE(user_.allAnswered());
    EXPECT_EQ(user_.lastRequest.fileName, d + QStringLiteral("20261216.Log"));
    EXPECT_EQ(user_.lastRequest.filter, QStringLiteral("Logs|*.log"));
    EXPECT_EQ(user_.lastRequest.initialFolder, d);
    EXPECT_TRUE(readLogical(d + QStringLiteral("20261216.Log")).contains(":before viewing\r\n"));

    // A file that does not exist: a box names it.
    user_.expectOpenFile(QString(), host(QStringLiteral("C:\\Data\\Delete_202612.Log")));
    user_.expectMsgBox(QStringLiteral("Fichier non trouvé:\r\n\r\nC:\\Data\\Delete_202612.Log"),
                       vl::interaction::vbOK);
    LectureLog(QStringLiteral("C:\\Data\\"), QStringLiteral("Delete_"));
    EXPECT_EQ(user_.lastRequest.fileName, QStringLiteral("C:\\Data\\Delete_202612.Log"));
    // Cancelling ends the command silently.
    user_.expectOpenFile(QString(), QString());
    LectureLog(d, QString());
    EXPECT_TRUE(user_.allAnswered());
    EXPECT_EQ(user_.transcript().size(), 5);
}

} // namespace

namespace {

TEST_F(TraceLogTest, BlankLogFolderKeepsLinesUntilAnIncident)
{
    traceActive(QString());
    for (int i = 0; i < 250; ++i)
        TraceLog(0, -1, -1, QStringLiteral("line %1").arg(i));
    EXPECT_EQ(listeLog().size(), 250);
    // An incident still writes, to a day file of the program's folder.
    TraceLog(0, -1, -1, QStringLiteral("incident"), true);
    EXPECT_TRUE(listeLog().isEmpty());
    const QByteArray b = readLogical(QStringLiteral("C:\\Velmora\\20261216.Log"));
    EXPECT_TRUE(b.contains(":line 249\r\n"));
    EXPECT_TRUE(b.contains(":incident\r\n"));
}

TEST_F(TraceLogTest, FreeFileNumbers)
{
    traceActive(QString());
    bool tracer = true;
    EXPECT_EQ(CheckFreeFile(QStringLiteral("Lib_Test:A"), tracer), 1);
    ASSERT_TRUE(ReserverNumeroFichier(1));
    EXPECT_EQ(CheckFreeFile(QStringLiteral("Lib_Test:A"), tracer), 2);
    ASSERT_TRUE(ReserverNumeroFichier(2));
    EXPECT_TRUE(listeLog().isEmpty()); // 1 and 2 write no line
    EXPECT_EQ(CheckFreeFile(QStringLiteral("Lib_Test:B"), tracer), 3);
    ASSERT_EQ(listeLog().size(), 1);
    EXPECT_TRUE(listeLog().at(0).endsWith(QLatin1String(":FreeFile #3 |Sub: Lib_Test:B")));
    EXPECT_FALSE(ReserverNumeroFichier(2));
    LibererNumeroFichier(1);
    LibererNumeroFichier(2);
    EXPECT_EQ(FreeFile(), 1);
}

} // namespace
