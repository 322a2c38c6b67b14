#include "core/Edition.h"
#include "core/Globals.h"
#include "core/Lib_Systeme_Info.h"
#include "platform/registry/Registry.h"
#include "support/TempRoot.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vl::core;

namespace {

InformationsVersion version(uint32_t fms, uint32_t fls, uint32_t pms, uint32_t pls)
{
    InformationsVersion v;
    v.FileVersionMS = fms;
    v.FileVersionLS = fls;
    v.ProductVersionMS = pms;
    v.ProductVersionLS = pls;
    v.Traduction = QByteArray::fromHex("0904b004"); // English (US), Unicode
    v.Chaines.insert(QStringLiteral("\\StringFileInfo\\040904B0\\CompanyName"), QStringLiteral("ACME"));
    v.Chaines.insert(QStringLiteral("\\StringFileInfo\\040904B0\\ProductName"),
                     QStringLiteral("Player") + QChar(u'\0') + QStringLiteral("junk"));
    return v;
}

} // namespace

TEST(Info, VersionFichierTexts)
{
    struct Case {
        uint32_t fms, fls, pms, pls;
        const char* fichier;
        const char* produit;
    };
    const Case cases[] = {
        {0x00010002, 0x00030004, 0x00010002, 0x00030004, "01.02 d 004", "01.02.004"},
        {(2019u << 16) | 1231, 903, (2019u << 16) | 1231, 903, "19.31 a 903", "19.31.903"},
        {0x00010002, (200u << 16) | 7, 0x00010002, 0, "01.02 f 007", "01.02.000"},
        {0x00010002, (200u << 16), 0x00010002, 0, "01.02 a 265", "01.02.000"},
        {0x00010002, (1000u << 16), 0x00010002, 0, "01.02 a 1065", "01.02.000"},
    };
    for (const Case& c : cases) {
        VersionFichierDepuis(version(c.fms, c.fls, c.pms, c.pls));
        EXPECT_EQ(PbSVersionFichier, QString::fromLatin1(c.fichier));
        EXPECT_EQ(PbSVersionProduit, QString::fromLatin1(c.produit));
        EXPECT_EQ(PbSNomSociete, QStringLiteral("ACME"));
        EXPECT_EQ(PbSNomProduit, QStringLiteral("Player"));
    }
    // A file without version information empties what an earlier call left.
    VersionFichier(QStringLiteral("C:\\Windows\\notepad.exe"));
    EXPECT_TRUE(PbSVersionFichier.isEmpty() && PbSVersionProduit.isEmpty() && PbSNomSociete.isEmpty() &&
                PbSNomProduit.isEmpty());
}

TEST(Info, VersionResourceOfAWindowsProgramFile)
{
    vl::test::TempRoot root;
    root.copyFixture(QStringLiteral("utilities/composant.dll"), QStringLiteral("C/Composants/composant.dll"));
    VersionFichier(QStringLiteral("C:\\Composants\\composant.dll"));
    EXPECT_EQ(PbSVersionFichier, QStringLiteral("01.02 d 004"));
    EXPECT_EQ(PbSVersionProduit, QStringLiteral("19.31.903"));
    EXPECT_EQ(PbSNomSociete, QStringLiteral("Brenmark Test"));
    EXPECT_EQ(PbSNomProduit, QStringLiteral("Lecteur"));

    // Cut short, or not a program file at all: no version information.
    const QByteArray image = root.readFile(QStringLiteral("C/Composants/composant.dll"));
    root.writeFile(QStringLiteral("C/Composants/court.dll"), image.left(700));
    root.writeFile(QStringLiteral("C/Composants/texte.dll"), "MZ not a program");
    for (const char* f :
         {"C:\\Composants\\court.dll", "C:\\Composants\\texte.dll", "C:\\Composants\\absent.dll"}) {
        VersionFichier(QString::fromLatin1(f));
        EXPECT_TRUE(PbSVersionFichier.isEmpty() && PbSNomProduit.isEmpty()) << f;
    }
}

TEST(Info, OwnProgramCarriesItsBuildStamp)
{
    VersionFichier(QStringLiteral("C:\\Velmora\\VL3_Library.exe"));
    EXPECT_EQ(PbSVersionProduit, QStringLiteral("%1.%2.%3")
                                     .arg(vl::buildVersionMajor() % 100, 2, 10, QLatin1Char('0'))
                                     .arg(vl::buildVersionMinor() % 100, 2, 10, QLatin1Char('0'))
                                     .arg(vl::buildVersionRevision() % 1000, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(PbSNomProduit, QStringLiteral("Velmora"));
    EXPECT_EQ(VersionApplication(), vl::buildVersionText());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}\\.\\d{4}\\.\\d{4}$"))
                    .match(VersionApplication())
                    .hasMatch());
}

TEST(Info, SwapFixedHexAndWords)
{
    uint8_t a = 1, b = 2;
    VersionFichier_SwapByte(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(VersionFichier_FixedHex(0x0C, 2), QStringLiteral("0C"));
    EXPECT_EQ(VersionFichier_FixedHex(0x40C, 8), QStringLiteral("0000040C"));
    EXPECT_EQ(LOWORD(65538), 2);
    EXPECT_EQ(HIWORD(65538), 1);
    EXPECT_EQ(LOWORD(-1), 65535);
    EXPECT_EQ(HIWORD(-1), 65535);
}

TEST(Info, DateApplicationFromTheVersionNumbers)
{
    EXPECT_EQ(DateApplicationDepuis(2019, 101, 5, {}), QDateTime(QDate(2019, 1, 1), QTime(0, 5)));
    EXPECT_EQ(DateApplicationDepuis(2019, 1231, 903, {}), QDateTime(QDate(2019, 12, 31), QTime(9, 3)));
    EXPECT_EQ(DateApplicationDepuis(1, 0, 0, QStringLiteral("VL3_Library")),
              QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    EXPECT_EQ(DateApplicationDepuis(1, 0, 0, QStringLiteral("15/03/2024 10:20:00")),
              QDateTime(QDate(2024, 3, 15), QTime(10, 20)));
}

TEST(Info, OperatingSystemNames)
{
    struct Case {
        StructureOSDisplay os;
        const char* texte;
        int32_t generation;
        bool bits64;
    };
    const Case cases[] = {
        {{6, 1, 7601, 2, QStringLiteral("Service Pack 1"), 0, 1, 9, 0, false},
         "Microsoft Windows 7 Professional, 64-bit Service Pack 1 (build 7601)",
         7,
         true},
        {{6, 1, 7600, 2, {}, 512, 1, 9, 0, false},
         "Microsoft Windows 7 Home Edition, 64-bit  (build 7600)",
         7,
         true},
        {{6, 2, 9200, 2, {}, 256, 1, 9, 0, false}, "Microsoft Windows 10 , 64-bit  (build 9200)", 10, true},
        {{6, 2, 9100, 2, {}, 0, 1, 0, 0, false}, "Microsoft Windows 8 , 32-bit  (build 9100)", 8, false},
        {{6, 3, 9600, 2, {}, 0, 1, 0, 0, false}, "Microsoft Windows 8.1 , 32-bit  (build 9600)", 8, false},
        {{6, 0, 6001, 2, QStringLiteral("SP1"), 0, 1, 0, 3, false},
         "Microsoft Windows Vista Home Premium Edition, 32-bit SP1 (build 6001)",
         6,
         false},
        {{6, 0, 6001, 2, {}, 0, 3, 6, 99, false}, "Microsoft Windows Server 2008   (build 6001)", 6, false},
        {{5, 2, 3790, 2, {}, 0, 3, 9, 0, false},
         "Microsoft Windows Server 2003, Standard x64 Edition  (build 3790)",
         2003,
         false},
        {{5, 2, 3790, 2, {}, 128, 3, 0, 0, true},
         "Microsoft Windows Server 2003 R2, Datacenter Edition  (build 3790)",
         2003,
         false},
        {{5, 2, 3790, 2, {}, 0, 1, 9, 0, false},
         "Microsoft Windows XP Professional x64 Edition  (build 3790)",
         2003,
         false},
        {{5, 2, 3790, 2, {}, 8192, 3, 0, 0, false},
         "Microsoft Windows Storage Server 2003Standard Edition  (build 3790)",
         2003,
         false},
        {{5, 1, 2600, 2, QStringLiteral("Service Pack 3"), 512, 1, 0, 0, false},
         "Microsoft Windows XP Home Edition Service Pack 3 (build 2600)",
         5,
         false},
        {{5, 0, 2195, 2, {}, 2, 3, 0, 0, false},
         "Microsoft Windows 2000 Advanced Server  (build 2195)",
         2000,
         false},
        {{6, 4, 1, 2, {}, 0, 1, 9, 0, false}, "Microsoft   (build 1)", 42, false},
        {{4, 0, 1381, 2, {}, 0, 1, 0, 0, false}, "", 42, false},
        {{6, 1, 7601, 1, {}, 0, 1, 9, 0, false}, "", 42, false},
    };
    for (const Case& c : cases) {
        PbBWindows64Bits = false;
        PbLVersionWindows = 42;
        EXPECT_EQ(GetOSDisplayStringDepuis(c.os), QString::fromLatin1(c.texte)) << c.texte;
        EXPECT_EQ(PbLVersionWindows, c.generation) << c.texte;
        EXPECT_EQ(PbBWindows64Bits, c.bits64) << c.texte;
    }
    // This platform reports the Windows 10 record.
    PbLVersionWindows = 0;
    EXPECT_TRUE(GetOSDisplayString().startsWith(QStringLiteral("Microsoft Windows 10 ")));
    EXPECT_EQ(PbLVersionWindows, 10);
}

TEST(Info, FoldersComputerAndPodcastVariant)
{
    vl::test::TempRoot root;
    EXPECT_FALSE(GetWinDir().isEmpty());
    EXPECT_FALSE(GetWinDir().endsWith(u'\\'));
    EXPECT_TRUE(GetWinSysDir().startsWith(GetWinDir()));
    EXPECT_FALSE(GetSpecialFolderLocation(38).isEmpty());
    EXPECT_FALSE(GetSpecialFolderLocation(0).endsWith(u'\\'));
    EXPECT_FALSE(ComputerName().isEmpty());
    EXPECT_EQ(ComputerName(), ComputerName().toUpper());

    EXPECT_EQ(TypeDePodcast(), 0);
    const QString cle = QStringLiteral("Software\\Brenmark\\Velmora");
    ASSERT_TRUE(vl::registry::seed::setDword(vl::registry::Root::LocalMachine, cle,
                                             QStringLiteral("TypeDePodcast"), 2));
    EXPECT_EQ(TypeDePodcast(), 2);
    ASSERT_TRUE(vl::registry::seed::setDword(vl::registry::Root::LocalMachine, cle,
                                             QStringLiteral("TypeDePodcast"), 7));
    EXPECT_EQ(TypeDePodcast(), 0);
}
