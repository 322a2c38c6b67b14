#include "core/Globals.h"
#include "core/Lib_Site.h"
#include "sound/temporaires/Lib_SonsTemporaires.h"
#include "support/TempRoot.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// The daily purge may run on a folder of the server that other workstations use: until the
// sound import and export say which files are temporary, it deletes nothing, however old.
TEST(SonsTemporaires, TheDailyPurgeDeletesNothing)
{
    vl::test::TempRoot root;
    root.writeFile(QStringLiteral("C/Sons/Temp/ancien.wav"), QByteArrayLiteral("RIFF"));
    root.writeFile(QStringLiteral("C/Sons/Temp/20200101_120000.s48"), QByteArrayLiteral("x"));
    for (const char* nom : {"ancien.wav", "20200101_120000.s48"}) {
        QFile f(root.hostPath(QStringLiteral("C/Sons/Temp/") + QLatin1String(nom)));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-60), QFileDevice::FileModificationTime));
    }
    auto& dossier = vl::core::PbTBase[0].DossierSonBase[0][7].Dossier;
    const QString avant = dossier;
    dossier = QStringLiteral("C:\\Sons\\Temp\\");
    vl::core::PbINoBase = 0;

    vl::sound::PurgerSonsTemporaires(0);

    dossier = avant;
    EXPECT_TRUE(QFileInfo::exists(root.hostPath(QStringLiteral("C/Sons/Temp/ancien.wav"))));
    EXPECT_TRUE(QFileInfo::exists(root.hostPath(QStringLiteral("C/Sons/Temp/20200101_120000.s48"))));
}
