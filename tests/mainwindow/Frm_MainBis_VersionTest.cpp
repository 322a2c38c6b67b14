// The version stamp of a changed song, written through the database call into a base
// of three stations on the real record engine.
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "mainwindow/Frm_MainBis_CiblesUDP.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "sound/pointeurs/Lib_Pointeurs.h"
#include "support/TempRoot.h"
#include "support/Templates.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace vl::core;
namespace ia = vl::interaction;

namespace {

class VersionStamp : public ::testing::Test {
protected:
    void SetUp() override
    {
        PbBFrmSetupEnChargement = true;
        PbTBase[0].DossierData = QStringLiteral("C:\\Velmora\\Data\\");
        PbTBase[0].DossierLogHisto = QStringLiteral("C:\\Velmora\\Log\\");
        PbTBase[0].NbStation = 3;
        const QString dossier = root_.hostPath(QStringLiteral("C/Velmora/Data"));
        QDir().mkpath(dossier);
        QDir().mkpath(root_.hostPath(QStringLiteral("C/Velmora/Log")));
        script_.onFailure = [](const QString& f) { ADD_FAILURE() << f.toStdString(); };
        ASSERT_EQ(vl::test::copyEmptyBase(dossier, 3), QString());
        PervasiveOuvertureFichiers(0, 1, 3);
        ASSERT_TRUE(PbBBaseOuverte[0]);
        ecrire(1, "JIN00042", "20240315", "143005");
        ecrire(3, "JIN00042", "        ", "      ");
        ecrire(1, "PUB00042", "20240315", "143005");
    }
    void TearDown() override { PervasiveFermetureFichiers(0, 1, kNbStationsBTR); }
    static void ecrire(int station, const char* code, const char* date, const char* heure)
    {
        RecordMorceau& m = Current<22>();
        m.clear();
        m.code() = code;
        m.title() = "Titre";
        m.versionLabel() = "Radio edit";
        m.soundChangeDate() = date;
        m.soundChangeTime() = heure;
        QString cle = QString::fromLatin1(code);
        BTRieve(0, 2, cle, 0, 22, station, QStringLiteral("Test:Ecrit"));
        ASSERT_EQ(PbIStatus, 0);
    }
    static QString version(int station, const char* code)
    {
        QString cle = QString::fromLatin1(code);
        BTRieve(0, 5, cle, 0, 22, station, QStringLiteral("Test:Lit"));
        return PbIStatus == 0 ? Current<22>().versionLabel().str() : QStringLiteral("<absent>");
    }

    vl::test::TempRoot root_;
    ia::ScriptedInteraction script_;
    ia::ScopedInteraction scopedInteraction_{script_};
};

TEST_F(VersionStamp, CategoryWithTheOptionStampsEveryStationHoldingTheSong)
{
    vl::mainwindow::PbSCategoriesTimingVersion = QStringLiteral("AAA01,CAT01,");
    vl::mainwindow::Frm_MainBis_Evenements::instance().UDPAddSonEtMAJTimingSurVersion(
        QStringLiteral("JIN00042"), QStringLiteral("CAT01"), QStringLiteral("T:T"));

    EXPECT_EQ(version(1, "JIN00042"), QStringLiteral("15/03/2024 14:30:05 "));
    EXPECT_EQ(version(2, "JIN00042"), QStringLiteral("<absent>")); // missing there: not an error
    EXPECT_EQ(version(3, "JIN00042"), QStringLiteral("30/11/1999 00:00:00 "));
    EXPECT_TRUE(reportedErrors().isEmpty());
    EXPECT_EQ(vl::mainwindow::Frm_MainBis_Evenements::instance().ListeUDP.ListCount(), 0) << "no target: nothing queued";
}

TEST_F(VersionStamp, NoStampWithoutTheOptionOrForAnotherNature)
{
    struct Cas {
        const char* code;
        const char* categorie;
        const char* options;
    };
    const Cas cas[] = {
        {"JIN00042", "CAT02", "CAT01,"}, // category without the option
        {"JIN00042", "  ", "CAT01,"},    // no category given
        {"PUB00042", "CAT01", "CAT01,"}, // advertising: never stamped
        {"JIN00042", "CAT0", "CAT01,"},  // a code is matched with its comma
    };
    for (const Cas& c : cas) {
        vl::mainwindow::PbSCategoriesTimingVersion = QString::fromLatin1(c.options);
        vl::mainwindow::Frm_MainBis_Evenements::instance().UDPAddSonEtMAJTimingSurVersion(
            QString::fromLatin1(c.code), QString::fromLatin1(c.categorie), QStringLiteral("T:T"));
        EXPECT_EQ(version(1, c.code).trimmed(), QStringLiteral("Radio edit")) << c.code << " " << c.categorie;
    }
}

} // namespace
