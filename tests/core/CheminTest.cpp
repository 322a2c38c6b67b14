#include "core/Lib_Public_Chemin.h"

#include <gtest/gtest.h>

using namespace vl::core;

TEST(Chemin, CheckRepGivesExactlyOneTrailingSeparator)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"C:\\Sons", "C:\\Sons\\"},
        {"C:\\Sons\\", "C:\\Sons\\"},
        {"C:\\Sons\\\\", "C:\\Sons\\"},
        {"C:\\Sons\\\\\\", "C:\\Sons\\\\"},
        {"   ", "   \\"},
        {"\\\\srv\\share", "\\\\srv\\share\\"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(CheckRep(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    EXPECT_EQ(CheckRep(QStringLiteral("/srv/a"), QStringLiteral("/")), QStringLiteral("/srv/a/"));
    EXPECT_EQ(CheckRep(QStringLiteral("C:\\A"), QStringLiteral("/")), QStringLiteral("C:\\A/"));
}

TEST(Chemin, EclateRepFicExtSplitsAtTheLastDot)
{
    struct Case {
        const char* path;
        const char* rep;
        const char* fic;
        const char* ext;
    };
    const Case cases[] = {
        {"C:\\Sons\\ABC.s48", "C:\\Sons\\", "ABC", ".s48"},
        {"ABC.s48", "", "ABC", ".s48"},
        {"C:\\Sons\\ABC", "C:\\Sons\\ABC", "", ""},
        {".gpx", "", "", ".gpx"},
        {"C:\\Sons.old\\ABC", "C:\\", "Sons", ".old\\ABC"},
        {"   C:\\Sons\\ABC.s48  ", "C:\\Sons\\", "ABC", ".s48"},
        {"C:\\Sons\\Song .s48", "C:\\Sons\\", "Song ", ".s48"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        PbRepFicExt = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
        EclateRepFicExt(QString::fromLatin1(c.path));
        EXPECT_EQ(PbRepFicExt.Rep, QString::fromLatin1(c.rep)) << c.path;
        EXPECT_EQ(PbRepFicExt.Fic, QString::fromLatin1(c.fic)) << c.path;
        EXPECT_EQ(PbRepFicExt.Ext, QString::fromLatin1(c.ext)) << c.path;
    }
}

TEST(Chemin, FileExtensionFromTheLastDot)
{
    EXPECT_EQ(FileExtension(QStringLiteral("C:\\Sons\\ABC.s48")), QStringLiteral(".s48"));
    EXPECT_EQ(FileExtension(QStringLiteral("C:\\Sons\\ABC")), QString());
    EXPECT_EQ(FileExtension(QStringLiteral("C:\\Sons.old\\ABC")), QStringLiteral(".old\\ABC"));
    EXPECT_EQ(FileExtension(QStringLiteral("a.b ")), QStringLiteral(".b "));
}

TEST(Chemin, NettoieNomDeFichier)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Artist - Title", "Artist - Title"},
        {"AC/DC - Live: 1991", "AC_DC - Live_ 1991"},
        {"a....b", "a.b"},
        {"a.....b", "ab"},
        {"/*?\"<>|:", "________"},
        {"%%%", ""},
        {"  100% Hits  ", "100 Hits"},
        {"C:\\x\\y", "C_\\x\\y"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(NettoieNomDeFichier(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

TEST(Chemin, NettoieNomDeDossier)
{
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Pub\\Jingles:Noel", "C:\\Pub\\Jingles Noel"},
        {"C:\\Pub\\Jingles: Noel", "C:\\Pub\\Jingles  Noel"},
        {"C:", "C:"},
        {"a:", "a:"},
        {"C:\\A,B", "C:\\A B"},
        {"C:\\A   \\B", "C:\\A\\B"},
        {"C:\\A \\B \\", "C:\\A\\B\\"},
        {"C:\\Sons\\..\\Pub", "C:\\Sons\\\\Pub"},
        {"C:\\A    B", "C:\\A  B"},
        // Blanks in front push the drive out of the two characters set aside.
        {"  C:\\A*B  ", "C\\A B"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(NettoieNomDeDossier(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

TEST(Chemin, NomFichierCorrect)
{
    for (const char* bad : {"a?b", "a*", "\"x\"", "a|b"})
        EXPECT_FALSE(NomFichierCorrect(QString::fromLatin1(bad))) << bad;
    for (const char* good : {"", "a<b", "C:\\x.ini", "a>b"})
        EXPECT_TRUE(NomFichierCorrect(QString::fromLatin1(good))) << good;
}
