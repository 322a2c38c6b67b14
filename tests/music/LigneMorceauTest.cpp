// The song row of the song grid, cell by cell: the texts the selection reads back.
#include "MusiqueTestSupport.h"

#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "grids/ReglagesTableur.h"
#include "support/Golden.h"

using namespace vl::core;
using vl::music::AfficherDataDansGrille;

namespace {

class LigneMorceau : public vl::test::Musique {
protected:
    void SetUp() override
    {
        Musique::SetUp();
        grille().setSheet(1);
        grille().setMaxRows(1);
    }
    void TearDown() override
    {
        vl::grids::reglagesLook().CheckVersionSon0 = 0;
        Musique::TearDown();
    }
    // Reads a song of station 1 into the song buffer.
    static RecordMorceau& lire(const QString& code)
    {
        QString cle = code;
        BTRieve(0, 5, cle, 0, 22, 1, QStringLiteral("Test:Lire"));
        EXPECT_EQ(PbIStatus, 0) << code.toStdString();
        return Current<22>();
    }
    static void ecrireLigne(bool suppr = false) { AfficherDataDansGrille(0, 1, 0, 1, suppr); }
    static QString cellule(int col) { return grille().GetText(col, 1); }
    static void renseignement(const QString& code, const QString& genre, const QString& texte)
    {
        RecordRenseignement& r = Current<32>();
        r.clear();
        r.owner() = code;
        r.kind() = genre;
        r.text() = texte;
        inserer(32, 1, code + genre);
    }
    static void plusDeColonnes(bool coche)
    {
        vl::mainwindow::Frm_Main::instance().Mnu(QStringLiteral("MnuMorPlusDeColonnes"))->setChecked(coche);
    }
};

// Every one of the 174 cells of a song with every field filled, its additional information,
// versions, video and history, against the golden row.
TEST_F(LigneMorceau, TheWholeRowOfASong)
{
    renseignement(QStringLiteral("00000001"), QStringLiteral("05"), QStringLiteral("VER00001VER00002"));
    renseignement(QStringLiteral("00000001"), QStringLiteral("04"), QStringLiteral("C:\\Videos\\ete.mp4"));
    renseignement(QStringLiteral("00000001"), QStringLiteral("03"),
                  QStringLiteral("Ete indien (export)").leftJustified(140) +
                      QStringLiteral("https://clips/ete"));
    vl::grids::reglagesLook().CheckVersionSon0 = 1;
    plusDeColonnes(true);
    RecordMorceau& m = lire(QStringLiteral("00000001"));
    // Every field a distinct text, so that a cell taking the wrong field shows.
    int n = 0;
    for (const rec::Field& f : m.fields()) {
        if (f.kind != rec::Kind::Text && f.kind != rec::Kind::Texts)
            continue;
        const QString nom = QString::fromLatin1(f.name);
        static const QStringList gardes = {"code",        "title",          "versionLabel",
                                           "artistCodes", "categoryCode",   "durationHigh",
                                           "durationLow", "stationsActive", "subCategory"};
        if (gardes.contains(nom))
            continue;
        QString t;
        while (t.size() < f.width)
            t += QString::number(++n % 10);
        rec::TextRef(m.data() + f.offset, f.width) = t;
    }
    m.musicQuota() = "-";
    m.hasExportLabel() = "O";
    m.hasSoundVersions() = "O";
    m.videoLinked() = "O";
    m.permanentValidity() = "N";
    m.validityDate() = "A";
    m.validityWeek() = "x";
    m.introSeconds() = "205";
    m.theoreticalDuration() = "0205";
    m.creationDate() = "20240115";
    m.lastSaveDate() = "20250302";
    m.firstBroadcastDate() = "        ";
    m.broadcastCount() = 321;
    m.webId().setBytes(QByteArray("\x02\x01\x00\x00", 4));
    m.classifications()[0] = QStringLiteral("  Pop     ");
    ecrireLigne(true);
    QString texte;
    for (int c = 1; c <= 174; ++c)
        texte += QStringLiteral("%1\t%2\n").arg(c, 3, 10, QLatin1Char('0')).arg(cellule(c));
    EXPECT_TRUE(vl::test::matchesGolden(QStringLiteral("music/ligne-morceau.txt"), texte));
    // The buffer's validity is one of the four natures now.
    EXPECT_EQ(m.permanentValidity(), QStringLiteral("N"));
    EXPECT_EQ(m.validityWeek(), QStringLiteral("N"));
    EXPECT_TRUE(reportedErrors().isEmpty()) << reportedErrors().join('\n').toStdString();
}

// The three validity flags are brought to one nature before the validity cells.
TEST_F(LigneMorceau, ValidityFlagsComeToOneNature)
{
    struct Cas {
        const char *permanent, *date, *semaine;
        const char *permanentApres, *dateApres, *semaineApres, *type;
        bool periode;
    } const cas[] = {
        {"N", " ", " ", "O", "N", "N", "0", false}, {"O", " ", " ", "O", "O", "O", "0", false},
        {"N", "O", " ", "N", "O", "N", "1", true},  {"N", " ", "O", "N", "N", "O", "2", true},
        {"N", "A", " ", "N", "A", "N", "3", true},  {" ", "N", "N", "O", "N", "N", "0", false},
        {"O", "A", "N", "O", "A", "N", "0", false},
    };
    for (const Cas& c : cas) {
        RecordMorceau& m = lire(QStringLiteral("00000004"));
        m.permanentValidity() = c.permanent;
        m.validityDate() = c.date;
        m.validityWeek() = c.semaine;
        m.validityStart() = "20250101";
        m.validityEnd() = "20251231";
        ecrireLigne();
        const QString trace = QStringLiteral("%1%2%3").arg(c.permanent, c.date, c.semaine);
        EXPECT_EQ(m.permanentValidity(), QString::fromLatin1(c.permanentApres)) << trace.toStdString();
        EXPECT_EQ(m.validityDate(), QString::fromLatin1(c.dateApres)) << trace.toStdString();
        EXPECT_EQ(m.validityWeek(), QString::fromLatin1(c.semaineApres)) << trace.toStdString();
        EXPECT_EQ(cellule(52), QString::fromLatin1(c.type)) << trace.toStdString();
        EXPECT_EQ(cellule(53), c.periode ? QStringLiteral("20250101") : QString()) << trace.toStdString();
        EXPECT_EQ(cellule(54), c.periode ? QStringLiteral("20251231") : QString()) << trace.toStdString();
    }
}

// Durations as minutes, a point and seconds in the widths of their columns, the sound box
// from a second of sound, and the title across two cells without version.
TEST_F(LigneMorceau, DurationsSoundBoxAndTitle)
{
    struct Cas {
        const char* duree6;
        const char* intro;
        const char* theorique;
        const char *jeu, *secondes, *introAffichee, *theoriqueAffichee;
    } const cas[] = {
        {"000205", "205", "0205", "3.25", "205", "03.25", "003.25"},
        {"000000", "000", "0000", "", "0", "", ""},
        {"060000", "059", "6000", "1000.00", "60000", "00.59", "100.00"},
    };
    for (const Cas& c : cas) {
        RecordMorceau& m = lire(QStringLiteral("00000004"));
        m.durationHigh() = QString::fromLatin1(c.duree6).left(2);
        m.durationLow() = QString::fromLatin1(c.duree6).mid(2);
        m.introSeconds() = c.intro;
        m.theoreticalDuration() = c.theorique;
        ecrireLigne();
        EXPECT_EQ(cellule(6), QString::fromLatin1(c.jeu)) << c.duree6;
        EXPECT_EQ(cellule(36), QString::fromLatin1(c.secondes)) << c.duree6;
        EXPECT_EQ(cellule(134), QString::fromLatin1(c.duree6)) << c.duree6;
        EXPECT_EQ(cellule(37), QString::fromLatin1(c.introAffichee)) << c.duree6;
        EXPECT_EQ(cellule(40), QString::fromLatin1(c.theoriqueAffichee)) << c.duree6;
    }
    // 999 ms of sound is no sound; 1000 ms is.
    for (const auto& [code, son] :
         {std::pair{"00000002", "0"}, std::pair{"00000003", "1"}, std::pair{"00000007", "0"}}) {
        lire(QString::fromLatin1(code));
        ecrireLigne();
        EXPECT_EQ(cellule(7), QString::fromLatin1(son)) << code;
    }
    // Without version the title spans columns 4 and 5, merged; with one, it shows in 5 and 136.
    lire(QStringLiteral("00000004"));
    ecrireLigne();
    EXPECT_EQ(cellule(5), QStringLiteral("Über alles"));
    EXPECT_TRUE(grille().IsMergedLeft(5, 1));
    EXPECT_EQ(cellule(136), QString());
    lire(QStringLiteral("00000002"));
    ecrireLigne();
    EXPECT_EQ(cellule(4), QStringLiteral("Hello"));
    EXPECT_EQ(cellule(5), QStringLiteral("Radio Edit"));
    EXPECT_EQ(cellule(136), QStringLiteral("Radio Edit"));
    EXPECT_EQ(cellule(16), QStringLiteral("Les Matinaux"));
    EXPECT_EQ(cellule(17), QStringLiteral("Ça && Là"));
    // The internet flag is off: no export label, whatever file 32 holds.
    EXPECT_EQ(cellule(126), QString());
}

// The last broadcast, only while "Afficher plus de colonnes" is ticked, also fills an empty
// first broadcast; without the tick the cell keeps what it held.
TEST_F(LigneMorceau, TheLastBroadcastComesFromTheHistory)
{
    lire(QStringLiteral("00000001"));
    grille().SetText(25, 1, QStringLiteral("kept"));
    ecrireLigne();
    EXPECT_EQ(cellule(25), QStringLiteral("kept"));
    EXPECT_EQ(cellule(24), QString());
    plusDeColonnes(true);
    lire(QStringLiteral("00000001"));
    ecrireLigne();
    EXPECT_EQ(cellule(25), QStringLiteral("2025-01-20"));
    EXPECT_EQ(cellule(24), QStringLiteral("2025-01-20"));
    // No history: emptied.
    lire(QStringLiteral("00000004"));
    ecrireLigne();
    EXPECT_EQ(cellule(25), QString());
    plusDeColonnes(false);
}

// The sound-versions flag of a song without versions record is blanked in the buffer.
TEST_F(LigneMorceau, AMissingVersionsRecordBlanksTheFlag)
{
    vl::grids::reglagesLook().CheckVersionSon0 = 1;
    RecordMorceau& m = lire(QStringLiteral("00000004"));
    m.hasSoundVersions() = "O";
    ecrireLigne();
    EXPECT_EQ(cellule(2), QStringLiteral("0"));
    EXPECT_EQ(m.hasSoundVersions(), QStringLiteral(" "));
}

// Week grids, tabs outside 0 to 29, and a quitting program leave the grid untouched.
TEST_F(LigneMorceau, TabsWithoutRowsAndAQuittingProgramWriteNothing)
{
    lire(QStringLiteral("00000004"));
    bool s = false;
    for (int16_t tab : {4, 26, 27, 28, 30, -1}) {
        AfficherDataDansGrille(0, 1, tab, 1, s);
        EXPECT_EQ(cellule(1), QString()) << tab;
    }
    PbBQuitter = true;
    AfficherDataDansGrille(0, 1, 0, 1, s);
    PbBQuitter = false;
    EXPECT_EQ(cellule(1), QString());
    AfficherDataDansGrille(0, 1, 0, 1, s);
    EXPECT_EQ(cellule(1), QStringLiteral("00000004"));
}

} // namespace
