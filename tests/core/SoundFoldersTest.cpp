#include "ConfigTestSupport.h"

#include "core/Edition.h"
#include "core/Lib_Public_DossierSon.h"
#include "core/Lib_Systeme_Reseau.h"
#include "platform/process/SystemInfo.h"

using namespace vl::core;

namespace {

class SoundFoldersTest : public vl::test::RunTest {
protected:
    void jingles(std::initializer_list<const char*> dossiers)
    {
        int s = 0;
        for (const char* d : dossiers)
            PbSDossierSon[0][1][static_cast<size_t>(s++)] = QString::fromLatin1(d);
    }
};

TEST(SoundNature, PrefixGivesTheSoundType)
{
    struct Cas {
        const char* prefixe;
        int16_t type;
    };
    for (const Cas c : {Cas{"JIN", 1}, Cas{"jin", 0}, Cas{"123", 0}, Cas{"TMP", 0}, Cas{"LIN", 2},
                        Cas{"RUB", 3}, Cas{"INF", 4}, Cas{"EMI", 5}, Cas{"ANN", 6}, Cas{"CHR", 7},
                        Cas{"SPE", 8}, Cas{"PRE", 9}, Cas{"PUB", 10}, Cas{"", 0}, Cas{"JI", 0}})
        EXPECT_EQ(SerieDeRepertoire(QString::fromLatin1(c.prefixe)), c.type) << c.prefixe;
}

TEST_F(SoundFoldersTest, SeriesDigitIsKeptOrChosenFromTheSoundNumber)
{
    jingles({"C:\\J0\\", "C:\\J1\\", "C:\\J2\\"});
    struct Cas {
        const char* digit;
        const char* code;
        const char* attendu;
    };
    for (const Cas c : {Cas{"7", "JIN01234", "1"}, Cas{"2", "JIN01234", "2"}, Cas{"-", "JIN01234", "-"},
                        Cas{"", "JIN01234", "0"}, Cas{"  ", "JIN01235", "0"}, Cas{"x", "JIN00005", "2"},
                        Cas{"12", "JIN00004", "1"}, Cas{"9", "JINABC", "0"}})
        EXPECT_EQ(CheckDrive(0, 1, QString::fromLatin1(c.digit), QString::fromLatin1(c.code)),
                  QString::fromLatin1(c.attendu))
            << c.digit << " " << c.code;

    // A gap ends the series: only series 0 counts.
    PbSDossierSon[0][1][1].clear();
    EXPECT_EQ(CheckDrive(0, 1, QStringLiteral("7"), QStringLiteral("JIN01235")), QStringLiteral("0"));
    EXPECT_EQ(CheckDrive(0, 1, QStringLiteral("2"), QStringLiteral("JIN01235")), QStringLiteral("2"));
    // Nothing configured: "0" whatever the code, and no folder.
    EXPECT_EQ(CheckDrive(0, 3, QStringLiteral("5"), QStringLiteral("RUB00007")), QStringLiteral("0"));
    EXPECT_EQ(DetermineDossierSon(0, 3, 0), QString());
    // Out of the table's bounds: reported, and the neutral answers.
    EXPECT_EQ(CheckDrive(7, 1, QStringLiteral("5"), QStringLiteral("JIN1")), QStringLiteral("0"));
    EXPECT_EQ(DetermineDossierSon(0, 12, 0), QString());
    EXPECT_EQ(PbLErrNumber, 9);
}

TEST_F(SoundFoldersTest, FolderIsMadeOnItsFirstUse)
{
    traceEnChargement();
    jingles({"C:\\Sons\\Jin", "c:\\sons\\JIN\\"});
    EXPECT_EQ(DetermineDossierSon(0, 1, 0), QStringLiteral("C:\\Sons\\Jin\\"));
    EXPECT_TRUE(QFileInfo(host(QStringLiteral("C:\\Sons\\Jin"))).isDir());
    // Checked once per run, in any letter case.
    QDir(host(QStringLiteral("C:\\Sons\\Jin"))).removeRecursively();
    EXPECT_EQ(DetermineDossierSon(0, 1, 0), QStringLiteral("C:\\Sons\\Jin\\"));
    EXPECT_EQ(DetermineDossierSon(0, 1, 1), QStringLiteral("c:\\sons\\JIN\\"));
    EXPECT_FALSE(QFileInfo::exists(host(QStringLiteral("C:\\Sons\\Jin"))));
}

class UncTest : public vl::test::RunTest {
protected:
    UncTest()
    {
        moi_ = vl::process::computerName();
        PbVersionOS.dwPlatformId = 2;
        traceEnChargement();
    }
    void partages(const QByteArray& lignes)
    {
        root_.writeFile(QStringLiteral("drives.ini"), "[Shares]\r\n" + lignes);
        vl::paths::reloadMappings();
        vl::ini::clearCache();
    }
    QStringList traces() const
    {
        QStringList t;
        for (const QString& l : vl::core::ListeLogTemp())
            t << l.mid(25);
        return t;
    }
    QString moi_;
};

TEST_F(UncTest, PathOnAShareOfThisComputerBecomesLocal)
{
    partages("Sons=D:\\Sons\r\nData=E:\\\r\nBad\\Name=C:\\x\r\n");
    root_.writeFile(QStringLiteral("D/Sons/Jingles/a.s48"), "x");
    QDir().mkpath(root_.hostPath(QStringLiteral("E/Sons")));

    std::vector<StructurePartageReseau> liste;
    ASSERT_EQ(ListePartagesReseauNT(liste, QString()), 2);
    EXPECT_EQ(liste[0].Nom, QStringLiteral("Sons"));
    EXPECT_EQ(liste[0].Chemin, QStringLiteral("D:\\Sons"));
    EXPECT_EQ(liste[1].Chemin, QStringLiteral("E:\\"));
    EXPECT_EQ(ListePartagesReseauNT(liste, QStringLiteral("OTHER")), 0);

    const QString unc = QStringLiteral("\\\\") + moi_ + QStringLiteral("\\Sons\\Jingles\\");
    EXPECT_EQ(ChangeUNCFolder2LocalFolder(0, unc, moi_), QStringLiteral("D:\\Sons\\Jingles\\"));
    const QStringList t = traces();
    ASSERT_EQ(t.size(), 5);
    EXPECT_EQ(t[1], QStringLiteral("Shared Paths List |UNC Path to Change: ") + unc);
    EXPECT_EQ(t[3], QStringLiteral("00: UNC: Local Path found: D:\\Sons\\Jingles\\"));
    EXPECT_EQ(t[4], QStringLiteral("00: UNC: Path change from: ") + unc +
                        QStringLiteral(" to: D:\\Sons\\Jingles\\"));

    // Case-insensitive match and replacement; a drive root's share gives no doubled backslash.
    EXPECT_EQ(ChangeUNCFolder2LocalFolder(
                  0, QStringLiteral("\\\\") + moi_.toLower() + QStringLiteral("\\sons\\Jingles\\"), moi_),
              QStringLiteral("D:\\Sons\\Jingles\\"));
    EXPECT_EQ(ChangeUNCFolder2LocalFolder(0, QStringLiteral("\\\\") + moi_ + QStringLiteral("\\Data\\Sons\\"),
                                          moi_),
              QStringLiteral("E:\\Sons\\"));
    // Another computer, or a missing local folder: unchanged (and the missing folder not made).
    const QString autre = QStringLiteral("\\\\OTHER\\Sons\\Jingles\\");
    EXPECT_EQ(ChangeUNCFolder2LocalFolder(0, autre, moi_), autre);
    const QString absent = QStringLiteral("\\\\") + moi_ + QStringLiteral("\\Sons\\Absent\\");
    EXPECT_EQ(ChangeUNCFolder2LocalFolder(0, absent, moi_), absent);
    EXPECT_FALSE(QFileInfo::exists(root_.hostPath(QStringLiteral("D/Sons/Absent"))));
}

TEST_F(UncTest, NoSharesNoChangeAndNoTrace)
{
    partages(QByteArray());
    const QString unc = QStringLiteral("\\\\") + moi_ + QStringLiteral("\\Sons\\");
    EXPECT_EQ(ChangeUNCFolder2LocalFolder(0, unc, moi_), unc);
    EXPECT_TRUE(traces().isEmpty());
    // Outside the NT family the enumeration is not made at all.
    partages("Sons=D:\\Sons\r\n");
    PbVersionOS.dwPlatformId = 1;
    std::vector<StructurePartageReseau> liste;
    EXPECT_EQ(ListePartagesReseauNT(liste, QString()), 0);
    EXPECT_TRUE(liste.empty());
}

} // namespace

namespace {

TEST(SoundNature, SoundEditionKnowsItsOwnNatures)
{
    vl::setEdition(vl::Edition::Sound);
    struct Cas {
        const char* prefixe;
        int16_t type;
    };
    for (const Cas c :
         {Cas{"JIN", 1}, Cas{"LIN", 2}, Cas{"RUB", 3}, Cas{"INF", 4}, Cas{"PRE", 5}, Cas{"EXT", 0},
          Cas{"PUB", 6}, Cas{"TMP", 7}, Cas{"NUM", 8}, Cas{"EMI", 0}, Cas{"123", 0}})
        EXPECT_EQ(SerieDeRepertoire(QString::fromLatin1(c.prefixe)), c.type) << c.prefixe;
    vl::setEdition(vl::Edition::Library);
}

} // namespace
