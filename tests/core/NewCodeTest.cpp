#include <gtest/gtest.h>

#include <QDir>

#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/process/Termination.h"
#include "settings/FrmSetup_Codes.h"
#include "support/TempRoot.h"

using namespace vl::core;
namespace ia = vl::interaction;

TEST(NewCodeSuccessorTest, AlphanumericSuccessor)
{
    const std::tuple<const char*, const char*, const char*> cas[] = {
        {"0000Z", "", "00010"}, {"00009", "", "0000A"}, {"A9", "", "AA"},       {"AZ", "", "B0"},
        {"ZZZZZ", "", "00000"}, {" 12", "", "013"},     {"07", "JIN", "JIN08"}, {"a-Z", "", "a-0"},
        {"", "POD", "POD"},     {"azz", "", "b00"},     {"AAAAA", "", "AAAAB"},
    };
    for (const auto& [code, prefixe, attendu] : cas)
        EXPECT_EQ(DetermineNouveauCodePlusA(QLatin1String(code), QLatin1String(prefixe)),
                  QLatin1String(attendu))
            << code;
}

TEST(NewCodeSuccessorTest, NumericSuccessorOfTheCurrentRecord)
{
    Current<22>().code() = "JIN00042";
    Current<21>().code() = "JIN07";
    Current<3>().code() = "00000120";
    Current<2>().code() = "17";
    Current<20>().code() = "00999";
    Current<36>().detailId() = "00041";
    Current<43>().code() = "POD00009";
    struct Cas {
        const char* famille;
        const char* codeMin;
        int16_t fichier;
        const char* attendu;
    };
    const Cas cas[] = {
        {"JIN", "00001", 22, "00043"},   {"", "00001", 22, "00000001"}, // no number leads "JIN00042"
        {"CATEG", "JIN01", 21, "JIN08"}, {"THEME", "00001", 21, "00008"},
        {"", "", 3, "00000121"},         {"", "", 2, "0000000018"},
        {"", "", 20, "01000"},           {"", "", 36, "00042"},
        {"POD", "00001", 43, "00010"},   {"", "", 7, ""},
    };
    Current<21>().code() = "JIN07";
    for (const Cas& c : cas) {
        if (QLatin1String(c.famille) == QLatin1String("THEME"))
            Current<21>().code() = "00007";
        EXPECT_EQ(DetermineNouveauCodePlusUn(QLatin1String(c.famille), QLatin1String(c.codeMin), c.fichier),
                  QLatin1String(c.attendu))
            << c.famille << "/" << c.fichier;
    }
}

namespace {

// New codes searched in real files of the record engine.
class NewCodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitGeneralData();
        PbBCatalogueCharge = true;
        PbTBase[0].DossierData = QStringLiteral("C:\\Velmora\\Data\\");
        PbTBase[0].DossierConfig = QStringLiteral("C:\\Velmora\\Config\\");
        PbTBase[0].NbStation = 1;
        QDir().mkpath(root_.hostPath(QStringLiteral("C/Velmora/Data")));
        vl::settings::InitSettingsCodes(); // no settings file: the default ranges
        for (int16_t f : {1, 3, 21, 22}) {
            InitStructureFichierBTR(f, true);
            CreationStructureVide(PbTBase[0].DossierData + NomFichierBTR(f, 0));
            FichierPervasiveOuvrir(0, 1, 1, f, 0);
            ASSERT_TRUE(PbBFichierOuvert[0][1][f]) << f;
        }
        PbBUtilitairesEnCours = true; // the test's own writes keep no journal
        script_.onFailure = [](const QString& f) { ADD_FAILURE() << f.toStdString(); };
    }
    void TearDown() override
    {
        for (int16_t f : {1, 3, 21, 22})
            FichierPervasiveFermer(0, 1, 1, f);
    }
    void ajoute(int16_t fichier, const QString& cle)
    {
        rec::RecordBuffer* r = CurrentRecordBuffer(fichier);
        r->clear();
        if (fichier == 21) {
            Current<21>().kind() = cle.left(5);
            Current<21>().code() = cle.mid(5);
        } else if (fichier == 22) {
            Current<22>().code() = cle;
        } else if (fichier == 3) {
            Current<3>().code() = cle;
        }
        QString k = cle;
        BTRieve(0, 2, k, 0, fichier, 1, QStringLiteral("Test:Ajoute"));
        ASSERT_EQ(PbIStatus, 0) << cle.toStdString();
    }
    QString nouveau(const char* famille, const char* min, const char* max, int16_t fichier)
    {
        return DetermineNouveauCode(0, 1, QLatin1String(famille), QLatin1String(min), QLatin1String(max),
                                    fichier);
    }

    vl::test::TempRoot root_;
    ia::ScriptedInteraction script_;
    ia::ScopedInteraction scopedInteraction_{script_};
    vl::process::RecordingTermination termination_;
    vl::process::ScopedTermination scopedTermination_{termination_};
};

} // namespace

TEST_F(NewCodeTest, SuccessorOfTheHighestCodeOfTheFamily)
{
    EXPECT_EQ(nouveau("JIN", "00001", "ZZZZZ", 22), QStringLiteral("00001")); // empty family
    for (const char* c : {"JIN00041", "JIN00042", "INF00100", "LIN00001", "00000007"})
        ajoute(22, QLatin1String(c));
    EXPECT_EQ(nouveau("JIN", "00001", "ZZZZZ", 22), QStringLiteral("00043"));
    EXPECT_EQ(nouveau("000", "00001", "ZZZZZ", 22), QStringLiteral("00008"));
    ajoute(3, QStringLiteral("00000120"));
    EXPECT_EQ(nouveau("", "00000001", "99999999", 3), QStringLiteral("00000121"));
    for (const char* c : {"CATEGJIN07", "CATEG00003", "CATEGLIN05", "THEME00012"})
        ajoute(21, QLatin1String(c));
    EXPECT_EQ(nouveau("CATEG", "JIN01", "JINZZ", 21), QStringLiteral("JIN08"));
    EXPECT_EQ(nouveau("CATEG", "00001", "000ZZ", 21), QStringLiteral("00004"));
    EXPECT_EQ(nouveau("CATEG", "RUB01", "RUBZZ", 21), QStringLiteral("RUB01"));
    EXPECT_TRUE(script_.allAnswered());
}

TEST_F(NewCodeTest, NumericCodesUsedUpGoOnWithLetters)
{
    ajoute(22, QStringLiteral("JIN99999"));
    EXPECT_EQ(nouveau("JIN", "00001", "ZZZZZ", 22), QStringLiteral("AAAAB"));
    // The letter code already taken: the first pass gives up after 501 lookups, the search
    // over the whole range goes on from the highest letter code.
    ajoute(22, QStringLiteral("JINAAAAB"));
    ajoute(22, QStringLiteral("JINAAACF"));
    EXPECT_EQ(nouveau("JIN", "00001", "ZZZZZ", 22), QStringLiteral("AAACG"));
    ajoute(21, QStringLiteral("CATEGJIN99"));
    EXPECT_EQ(nouveau("CATEG", "JIN01", "JINZZ", 21), QStringLiteral("JINAAAAB"));
}

TEST_F(NewCodeTest, TakenLetterSuccessorFallsBackToTheLowestFreeCode)
{
    vl::settings::TexteMusCodeMax[8] = QStringLiteral("B0001");
    for (const char* c : {"PRE00001", "PREB0001", "PREB0002"})
        ajoute(22, QLatin1String(c));
    EXPECT_EQ(nouveau("PRE", "00001", "ZZZZZ", 22), QStringLiteral("00002"));
}

TEST_F(NewCodeTest, FullRangeAsksTheUser)
{
    ajoute(21, QStringLiteral("SPONS00001"));
    ajoute(21, QStringLiteral("SPONS00002"));
    script_.expectMsgBox(QStringLiteral("Attention la numérotation reste limitée à SPONS00002\r\n\r\n"
                                        "Et ce code existe déjà."),
                         ia::vbOK);
    script_.expectMsgBox(QStringLiteral("Voulez-vous saisir manuellement un code ?"), ia::vbYes);
    script_.expectInput(QStringLiteral("Nouvel Id"), QStringLiteral("spons00077"));
    EXPECT_EQ(nouveau("SPONS", "00001", "00002", 21), QStringLiteral("00077"));
    script_.expectMsgBox(QStringLiteral("Attention"), ia::vbOK);
    script_.expectMsgBox(QStringLiteral("Voulez-vous saisir"), ia::vbNo);
    EXPECT_EQ(nouveau("SPONS", "00001", "00002", 21), QString());
    EXPECT_TRUE(script_.allAnswered());

    PbBQuitter = true;
    const QString avant = PbSDernieresOperations[0][0];
    EXPECT_EQ(nouveau("SPONS", "00001", "00002", 21), QString());
    EXPECT_EQ(PbSDernieresOperations[0][0], avant);
    PbBQuitter = false;
}
