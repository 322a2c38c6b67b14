#include "UtilitairesTest.h"
#include "core/Lib_Public_Fichier.h"
#include "core/Lib_Systeme_Fichier.h"
#include "platform/fs/FileSystem.h"
#include "platform/ui/DataList.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

using namespace vl::core;

namespace {

const QString kAppelant = QStringLiteral("Lib_Public:NomDossierSettings");

class Fichiers : public ::testing::Test {
protected:
    void SetUp() override
    {
        root.writeFile(QStringLiteral("C/Sons/A.s48"), "abc");
        root.writeFile(QStringLiteral("C/Sons/Vide.s48"), "");
        root.writeFile(QStringLiteral("C/Sons/Song.s48"), "xyz");
        QDir().mkpath(root.hostPath(QStringLiteral("C/Sons/Sous")));
    }
    bool hostExists(const QString& rel) const { return QFileInfo::exists(root.hostPath(rel)); }

    vl::test::TempRoot root;
    vl::test::TraceCapture trace;
    int32_t fenetre = 0;
};

} // namespace

TEST_F(Fichiers, FileExistTable)
{
    const struct {
        const char* chemin;
        bool nonVide;
        bool attendu;
    } cases[] = {
        {"", false, false},
        {"   ", false, false},
        {"C:\\Sons\\A.s48", false, true},
        {"  C:\\Sons\\A.s48  ", true, true},
        {"C:\\Sons\\a.S48", false, true},
        {"C:\\Sons\\B.s48", false, false},
        {"C:\\Sons\\Song .s48", false, true},
        {"C:\\Sons\\Vide.s48", false, true},
        {"C:\\Sons\\Vide.s48", true, false},
        {"C:\\Sons\\*.s48", true, true},
        {"C:\\Sons\\*.wav", false, false},
        {"C:\\Sons\\Sous", false, true},
        {"C:\\Sons", false, true},
        {"Q:\\Nulle\\Part.s48", false, false},
    };
    for (const auto& c : cases) {
        const bool nonVide = c.nonVide;
        EXPECT_EQ(File_Exist(QString::fromLatin1(c.chemin), kAppelant, nonVide), c.attendu) << c.chemin;
    }
    // The form with the blank before the dot exists too.
    root.writeFile(QStringLiteral("C/Sons/Blanc .s48"), "1");
    EXPECT_TRUE(File_Exist(QStringLiteral("C:\\Sons\\Blanc .s48"), kAppelant, true));
    EXPECT_TRUE(trace.lines().isEmpty()) << "File_Exist writes nothing";
}

TEST_F(Fichiers, SizesAre64BitsAndAFourGigabyteFileIsNotEmpty)
{
    QFile big(root.hostPath(QStringLiteral("C/Sons/Gros.wav")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(int64_t(4) << 30)); // sparse
    big.close();
    EXPECT_EQ(TailleDuFichier(QStringLiteral("C:\\Sons\\Gros.wav")), int64_t(4) << 30);
    const bool nonVide = true;
    EXPECT_TRUE(File_Exist(QStringLiteral("C:\\Sons\\Gros.wav"), kAppelant, nonVide));
    EXPECT_EQ(TailleDuFichier(QStringLiteral("C:\\Sons\\A.s48")), 3);
    EXPECT_EQ(TailleDuFichier(QStringLiteral("C:\\Sons\\Vide.s48")), 0);
    EXPECT_EQ(TailleDuFichier(QStringLiteral("C:\\Sons\\Absent.s48")), -1);
    EXPECT_EQ(TailleDuFichier(QStringLiteral("C:\\Sons\\Sous")), -1);
}

TEST_F(Fichiers, FileCopyOutcomesAndTraceLines)
{
    const int32_t silencieux = 5764;
    EXPECT_TRUE(File_Copy(QStringLiteral("C:\\Sons\\A.s48"), QStringLiteral("C:\\Copie\\Neuf\\A.s48"),
                          silencieux, fenetre));
    EXPECT_EQ(root.readFile(QStringLiteral("C/Copie/Neuf/A.s48")), QByteArray("abc"));
    // An existing target is replaced without a question.
    EXPECT_TRUE(File_Copy(QStringLiteral("C:\\Sons\\Song.s48"), QStringLiteral("C:\\Copie\\Neuf\\A.s48"),
                          silencieux, fenetre));
    EXPECT_EQ(root.readFile(QStringLiteral("C/Copie/Neuf/A.s48")), QByteArray("xyz"));
    EXPECT_TRUE(trace.lines().isEmpty());

    EXPECT_FALSE(File_Copy(QStringLiteral("  "), QStringLiteral("C:\\X.s48"), silencieux, fenetre));
    EXPECT_TRUE(trace.has(QStringLiteral("Warning: File_Copy: File name null")));
    EXPECT_FALSE(
        File_Copy(QStringLiteral("C:\\Sons\\Vide.s48"), QStringLiteral("C:\\X.s48"), silencieux, fenetre));
    EXPECT_TRUE(trace.has(QStringLiteral("Warning: File_Copy: File not found: C:\\Sons\\Vide.s48")));
    const auto avant = trace.lines().size();
    EXPECT_FALSE(
        File_Copy(QStringLiteral("C:\\Sons\\Absent.GPX"), QStringLiteral("C:\\X.gpx"), silencieux, fenetre));
    EXPECT_EQ(trace.lines().size(), avant) << "a missing .gpx is passed over silently";
    EXPECT_FALSE(hostExists(QStringLiteral("C/X.s48")));
}

TEST_F(Fichiers, FileCopyMakesMissingFoldersButNotMissingShares)
{
    // The operation answers yes to its own questions: a missing target folder is made.
    const int32_t sansCreation = 1024 + 128 + 4;
    EXPECT_TRUE(File_Copy(QStringLiteral("C:\\Sons\\A.s48"), QStringLiteral("C:\\Manque\\A.s48"),
                          sansCreation, fenetre));
    EXPECT_EQ(root.readFile(QStringLiteral("C/Manque/A.s48")), QByteArray("abc"));

    // A network share that is not there cannot be made: the error line only.
    EXPECT_FALSE(File_Copy(QStringLiteral("C:\\Sons\\A.s48"), QStringLiteral("\\\\srv\\share\\A.s48"),
                           sansCreation, fenetre));
    EXPECT_TRUE(
        trace.hasIncident(QStringLiteral("File_Copy: Err: 53 |Folder not found. Source: C:\\Sons\\A.s48  "
                                         "Target: \\\\srv\\share\\A.s48")))
        << trace.incidents().join(u'\n').toStdString();
    EXPECT_TRUE(trace.lines().filter(QStringLiteral("Free space")).isEmpty())
        << "no free space for a network path";
    EXPECT_FALSE(QDir(root.hostPath(QStringLiteral("UNC/srv/share"))).exists());

    // A file where a folder of the target should be: the error and the drive's free space.
    EXPECT_FALSE(File_Copy(QStringLiteral("C:\\Sons\\A.s48"), QStringLiteral("C:\\Sons\\Song.s48\\X.s48"),
                           sansCreation, fenetre));
    EXPECT_TRUE(
        trace.hasIncident(QStringLiteral("Source: C:\\Sons\\A.s48  Target: C:\\Sons\\Song.s48\\X.s48")))
        << trace.incidents().join(u'\n').toStdString();
    EXPECT_EQ(trace.lines().filter(QStringLiteral("Free space for C:\\: ")).size(), 1)
        << trace.lines().join(u'\n').toStdString();
}

TEST_F(Fichiers, FileRenameAndItsWarnings)
{
    EXPECT_TRUE(File_Rename(QStringLiteral("C:\\Sons\\A.s48"), QStringLiteral("C:\\Sons\\B.s48"), 1024, 0,
                            kAppelant));
    EXPECT_FALSE(hostExists(QStringLiteral("C/Sons/A.s48")));
    EXPECT_EQ(root.readFile(QStringLiteral("C/Sons/B.s48")), QByteArray("abc"));
    // Onto an existing file: replaced.
    EXPECT_TRUE(File_Rename(QStringLiteral("C:\\Sons\\B.s48"), QStringLiteral("C:\\Sons\\Song.s48"), 1024, 0,
                            kAppelant));
    EXPECT_EQ(root.readFile(QStringLiteral("C/Sons/Song.s48")), QByteArray("abc"));

    EXPECT_FALSE(File_Rename(QString(), QStringLiteral("C:\\Sons\\C.s48"), 1024, 0, kAppelant));
    EXPECT_TRUE(trace.has(QStringLiteral("Warning: File_Rename: File name null |Sub: ") + kAppelant));
    EXPECT_FALSE(File_Rename(QStringLiteral("C:\\Sons\\A.s48"), QStringLiteral("C:\\Sons\\C.s48"), 1024, 0,
                             kAppelant));
    EXPECT_TRUE(trace.has(QStringLiteral("Warning: File_Rename: File not found: C:\\Sons\\A.s48 |Sub: ") +
                          kAppelant));
    EXPECT_FALSE(File_Rename(QStringLiteral("C:\\Sons\\A.gpx"), QStringLiteral("C:\\Sons\\C.gpx"), 1024, 0,
                             kAppelant));
    EXPECT_FALSE(trace.has(QStringLiteral("Warning: File_Rename: File not found: C:\\Sons\\A.gpx |Sub: ") +
                           kAppelant));
    EXPECT_FALSE(File_Rename(QStringLiteral("C:\\Sons\\Song.s48"), QStringLiteral("C:\\Manque\\Song.s48"),
                             1024, 0, kAppelant));
    EXPECT_TRUE(trace.hasIncident(QStringLiteral("File_Rename: Err: 53 |Source: C:\\Sons\\Song.s48 |Target: "
                                                 "C:\\Manque\\Song.s48 |Sub: ") +
                                  kAppelant));
}

TEST_F(Fichiers, FileDeleteRemovesRegularFilesOnly)
{
    const int32_t flags = 0;
    EXPECT_TRUE(File_Delete(QStringLiteral("C:\\Sons\\A.s48"), kAppelant, flags, fenetre));
    EXPECT_FALSE(hostExists(QStringLiteral("C/Sons/A.s48")));
    EXPECT_TRUE(trace.has(QStringLiteral("File_Delete: File: C:\\Sons\\A.s48 |Sub: ") + kAppelant));

    EXPECT_FALSE(File_Delete(QStringLiteral("C:\\Sons\\A.s48"), kAppelant, flags, fenetre));
    EXPECT_TRUE(trace.has(QStringLiteral("File_Delete: Warning: 2 |File not found: C:\\Sons\\A.s48 |Sub: ") +
                          kAppelant + QStringLiteral(">Lib_Systeme:File_Delete")));
    EXPECT_TRUE(trace.incidents().isEmpty());

    EXPECT_FALSE(File_Delete(QStringLiteral(" "), kAppelant, flags, fenetre));
    EXPECT_TRUE(trace.has(QStringLiteral("Warning: File_Delete: File name null |Sub: ") + kAppelant +
                          QStringLiteral(">Lib_Systeme:File_Delete")));

    // A wildcard takes the matching files of the folder, never the sub-folder.
    root.writeFile(QStringLiteral("C/Sons/Sous/Garde.s48"), "1");
    EXPECT_TRUE(File_Delete(QStringLiteral("C:\\Sons\\*.*"), kAppelant, flags, fenetre));
    EXPECT_FALSE(hostExists(QStringLiteral("C/Sons/Song.s48")));
    EXPECT_FALSE(hostExists(QStringLiteral("C/Sons/Vide.s48")));
    EXPECT_TRUE(hostExists(QStringLiteral("C/Sons/Sous/Garde.s48")));
    EXPECT_FALSE(File_Delete(QStringLiteral("C:\\Sons\\Sous"), kAppelant, flags, fenetre));
    EXPECT_TRUE(hostExists(QStringLiteral("C/Sons/Sous/Garde.s48")));
}

TEST_F(Fichiers, FileRemoveFlagLiftsTheReadOnlyBit)
{
    const QString chemin = QStringLiteral("C:\\Sons\\A.s48");
    ASSERT_TRUE(vl::fs::setReadOnly(chemin, true).ok());
    const uint32_t avant = vl::fs::info(chemin).attributes;
    ASSERT_TRUE(avant & vl::fs::attr::ReadOnly);
    File_RemoveFlag(chemin, 1);
    EXPECT_EQ(vl::fs::info(chemin).attributes, avant & ~vl::fs::attr::ReadOnly);
    QFile f(root.hostPath(QStringLiteral("C/Sons/A.s48")));
    EXPECT_TRUE(f.open(QIODevice::Append)) << "writable again";
    // Nothing to lift: nothing written; an empty file is left as it is, with a line.
    File_RemoveFlag(chemin, 1);
    EXPECT_EQ(vl::fs::info(chemin).attributes, avant & ~vl::fs::attr::ReadOnly);
    ASSERT_TRUE(vl::fs::setReadOnly(QStringLiteral("C:\\Sons\\Vide.s48"), true).ok());
    File_RemoveFlag(QStringLiteral("C:\\Sons\\Vide.s48"), 1);
    EXPECT_TRUE(vl::fs::info(QStringLiteral("C:\\Sons\\Vide.s48")).attributes & vl::fs::attr::ReadOnly);
    EXPECT_TRUE(trace.has(QStringLiteral("Warning: File_RemoveFlag: File not found: C:\\Sons\\Vide.s48")));
    ASSERT_TRUE(vl::fs::setReadOnly(QStringLiteral("C:\\Sons\\Vide.s48"), false).ok());
}

TEST_F(Fichiers, FreeSpaceAndSizeTexts)
{
    EXPECT_EQ(EspaceLibreDisque(QString()), 0);
    EXPECT_GT(EspaceLibreDisque(QStringLiteral("C:\\")), 0);
    QLocale l = QLocale::system();
    l.setNumberOptions(l.numberOptions() & ~QLocale::OmitGroupSeparator);
    const std::pair<double, QString> cases[] = {
        {0, l.toString(0.0, 'f', 2) + QStringLiteral(" Octets")},
        {1023, l.toString(1023.0, 'f', 2) + QStringLiteral(" Octets")},
        {1024, l.toString(1.0, 'f', 2) + QStringLiteral(" Ko")},
        {1536, l.toString(1.5, 'f', 2) + QStringLiteral(" Ko")},
        {5.0 * 1024 * 1024 * 1024, l.toString(5.0, 'f', 2) + QStringLiteral(" Go")},
        {1e30, l.toString(1e30 / std::pow(1024.0, 8), 'f', 2) + QStringLiteral(" Yo")},
    };
    for (const auto& [taille, texte] : cases)
        EXPECT_EQ(LibSize(taille), texte) << taille;
    // Thousands grouped and two decimals, whatever the locale's own habit.
    const QString g = l.groupSeparator();
    const QString d = l.decimalPoint();
    const std::pair<double, QString> groupes[] = {
        {1023, QStringLiteral("1") + g + QStringLiteral("023") + d + QStringLiteral("00 Octets")},
        {1048575, QStringLiteral("1") + g + QStringLiteral("024") + d + QStringLiteral("00 Ko")},
        {999.0 * 1024 * 1024 * 1024 * 1024, QStringLiteral("999") + d + QStringLiteral("00 To")},
    };
    for (const auto& [taille, texte] : groupes)
        EXPECT_EQ(LibSize(taille), texte) << taille;
}

TEST_F(Fichiers, RechercheFichierPatternsAndSubFolders)
{
    root.writeFile(QStringLiteral("C/Img/ABcd.jpg"), "1");
    root.writeFile(QStringLiteral("C/Img/ABX.JPG"), "1");
    root.writeFile(QStringLiteral("C/Img/zz.jpg"), "1");
    root.writeFile(QStringLiteral("C/Img/vide.jpg"), "");
    root.writeFile(QStringLiteral("C/Img/a.bmp"), "1");
    root.writeFile(QStringLiteral("C/Img/N1/ab1.jpg"), "1");
    root.writeFile(QStringLiteral("C/Img/N1/N2/ab2.jpg"), "1");
    vl::ui::DataList fichiers;
    vl::ui::DataList dossiers;
    auto cherche = [&](const char* motif, bool sous, bool nonVides) {
        RechercheFichier(QStringLiteral("C:\\Img\\"), QString::fromLatin1(motif), sous, fichiers, dossiers,
                         nonVides);
        QStringList l;
        for (int i = 0; i < fichiers.ListCount(); ++i)
            l << fichiers.List(i);
        EXPECT_EQ(dossiers.ListCount(), 0);
        l.sort(Qt::CaseInsensitive);
        return l.join(u',');
    };
    EXPECT_EQ(cherche("*.*", false, false),
              QStringLiteral(
                  "C:\\Img\\a.bmp,C:\\Img\\ABcd.jpg,C:\\Img\\ABX.JPG,C:\\Img\\vide.jpg,C:\\Img\\zz.jpg"));
    EXPECT_EQ(cherche("*.jpg", false, true),
              QStringLiteral("C:\\Img\\ABcd.jpg,C:\\Img\\ABX.JPG,C:\\Img\\zz.jpg"));
    EXPECT_EQ(
        cherche("AB*X.jpg", true, false),
        QStringLiteral("C:\\Img\\ABcd.jpg,C:\\Img\\ABX.JPG,C:\\Img\\N1\\ab1.jpg,C:\\Img\\N1\\N2\\ab2.jpg"));
    EXPECT_EQ(cherche("zz.JPG", true, false), QStringLiteral("C:\\Img\\zz.jpg"));
    EXPECT_EQ(cherche("*.jp*", true, false), QString());
    EXPECT_EQ(cherche("*.*", true, false).count(u','), 6);
    RechercheFichier(QStringLiteral("C:\\Nulle\\"), QStringLiteral("*.*"), true, fichiers, dossiers, false);
    EXPECT_EQ(fichiers.ListCount(), 0);
}
