#include "core/Lib_Public_Proprietes.h"
#include "platform/clock/Clock.h"
#include "platform/fs/FileSystem.h"
#include "support/TempRoot.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vl::core;

namespace {

class Proprietes : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock.setNow(QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)));
        root.writeFile(QStringLiteral("C/Sons/Song.s48"), QByteArray(3500, 'x'));
        root.writeFile(QStringLiteral("C/Sons/SansExt"), "abc");
    }
    vl::test::TempRoot root;
    vl::clock::FakeClock clock;
    vl::clock::ScopedClock scoped{clock};
};

} // namespace

TEST_F(Proprietes, ReadingModes)
{
    const QDateTime modifie = vl::fs::info(QStringLiteral("C:\\Sons\\Song.s48")).modified;
    const QDateTime appel = vl::clock::Now();
    StructureInformationsFichier i;
    bool dateSeule = true;
    bool tailleEtDate = false;
    InformationsFichier(QStringLiteral("C:\\Sons\\Song.s48"), i, dateSeule, tailleEtDate);
    EXPECT_EQ(i.DateModification, modifie);
    EXPECT_EQ(i.Taille, 0);
    EXPECT_TRUE(i.CheminAbsolu.isEmpty() && i.Nom.isEmpty());
    EXPECT_EQ(i.DateCreation, appel);

    dateSeule = false;
    tailleEtDate = true;
    InformationsFichier(QStringLiteral("C:\\Sons\\Song.s48"), i, dateSeule, tailleEtDate);
    EXPECT_EQ(i.Taille, 3500) << "the exact byte count";
    EXPECT_EQ(i.DateModification, modifie);
    EXPECT_EQ(i.DateCreation, appel);
    EXPECT_EQ(i.CheminAbsolu, QStringLiteral("C:\\Sons\\Song.s48"));

    tailleEtDate = false;
    InformationsFichier(QStringLiteral("  C:\\Sons\\Song .s48 "), i, dateSeule, tailleEtDate);
    EXPECT_EQ(i.Nom, QStringLiteral("Song.s48"));
    EXPECT_EQ(i.Taille, 3500);
    EXPECT_EQ(i.TypeFichier, QStringLiteral("Fichier S48"));
    EXPECT_EQ(i.DateModification, modifie);
    EXPECT_TRUE(i.DateCreation.isValid());
    EXPECT_EQ(i.DossierParent, QStringLiteral("C:\\Sons"));
    EXPECT_EQ(i.NomDeBase, QStringLiteral("Song"));
    EXPECT_EQ(i.Extension, QStringLiteral("s48"));
    EXPECT_EQ(i.CheminCourt, QStringLiteral("C:\\Sons\\Song.s48")) << "the path still reaches the file";
    EXPECT_EQ(i.NomCourt, QStringLiteral("Song.s48"));
}

TEST_F(Proprietes, MissingFilesAndPathsWithoutADot)
{
    const QDateTime appel = vl::clock::Now();
    StructureInformationsFichier i;
    const bool non = false;
    InformationsFichier(QStringLiteral("C:\\Sons\\Absent.s48"), i, non, non);
    EXPECT_TRUE(i.Nom.isEmpty() && i.TypeFichier.isEmpty() && i.CheminAbsolu.isEmpty());
    EXPECT_EQ(i.Taille, 0);
    EXPECT_EQ(i.DateModification, appel);
    EXPECT_EQ(i.DateCreation, appel);

    // A file without an extension is taken whole as the folder: no browser columns, but
    // the file-system names are still filled.
    InformationsFichier(QStringLiteral("C:\\Sons\\SansExt"), i, non, non);
    EXPECT_TRUE(i.Nom.isEmpty());
    EXPECT_EQ(i.DateModification, appel);
    EXPECT_EQ(i.Taille, 3);
    EXPECT_EQ(i.NomDeBase, QStringLiteral("SansExt"));
    EXPECT_EQ(i.Extension, QString());
    EXPECT_EQ(i.CheminAbsolu, QStringLiteral("C:\\Sons\\SansExt"));
}

TEST_F(Proprietes, LargeFilesKeepTheirSize)
{
    QFile big(root.hostPath(QStringLiteral("C/Sons/Gros.wav")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize((int64_t(5) << 30) + 7));
    big.close();
    StructureInformationsFichier i;
    const bool non = false;
    const bool oui = true;
    InformationsFichier(QStringLiteral("C:\\Sons\\Gros.wav"), i, non, oui);
    EXPECT_EQ(i.Taille, (int64_t(5) << 30) + 7);
}

TEST_F(Proprietes, DateModificationFichierRemembersForFiveSeconds)
{
    const QString chemin = QStringLiteral("C:\\Sons\\Song.s48");
    DateModificationFichier(chemin);
    EXPECT_EQ(PbLTailleFichier, 3500);
    root.writeFile(QStringLiteral("C/Sons/Song.s48"), "12");
    clock.advance(4999);
    DateModificationFichier(chemin);
    EXPECT_EQ(PbLTailleFichier, 3500) << "answered from memory";
    DateModificationFichier(QStringLiteral("C:\\SONS\\Song.s48"));
    EXPECT_EQ(PbLTailleFichier, 2) << "another spelling is read again";
    DateModificationFichier(chemin);
    EXPECT_EQ(PbLTailleFichier, 2);
    root.writeFile(QStringLiteral("C/Sons/Song.s48"), "1234");
    clock.advance(5000);
    DateModificationFichier(chemin);
    EXPECT_EQ(PbLTailleFichier, 4);

    const QDateTime appel = vl::clock::Now();
    EXPECT_EQ(DateModificationFichier(QStringLiteral("C:\\Sons\\Absent.s48")), appel);
    EXPECT_EQ(PbLTailleFichier, 0);
}
