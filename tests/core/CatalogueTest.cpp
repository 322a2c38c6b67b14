#include <gtest/gtest.h>

#include <QFile>
#include <set>

#include "core/Edition.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_BTRieve_Catalogue.h"
#include "core/Lib_Public_Erreur.h"
#include "platform/error/VbError.h"
#include "support/TempRoot.h"

using namespace vl::core;

namespace {

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { InitGeneralData(); }
};

QByteArray goldenHex(const QString& name)
{
    QFile f(vl::test::TempRoot::fixturePath(QStringLiteral("database/") + name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return QByteArray::fromHex(f.readAll().replace(' ', "").replace('\n', ""));
}

QByteArray creationCourante()
{
    return QByteArray(reinterpret_cast<const char*>(PbTStructureCreationBTR.data()), kTailleCreationBTR);
}

} // namespace

TEST_F(CatalogueTest, FileNamesFollowTheStationLetterRule)
{
    struct Cas {
        int16_t fichier;
        int16_t station;
        const char* nom;
    };
    const Cas cas[] = {
        {22, 0, "ZEREA22.bt6"}, {22, 9, "ZEREJ22.bt6"}, {22, 2, "ZEREC22.bt6"}, {53, 0, "ZEREA53.bt6"},
        {37, 0, "ZERE037.bt6"}, {37, 7, "ZERE037.bt6"}, {1, 4, "ZERE001.bt6"},  {0, 0, "ZERE000.bt6"},
        {60, 3, "ZERE060.bt6"}, {8, 9, "ZERE008.bt6"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(NomFichierBTR(c.fichier, c.station), QLatin1String(c.nom)) << c.fichier << "/" << c.station;
        EXPECT_EQ(catalogueNomFichier(c.fichier, c.station), QLatin1String(c.nom));
    }
}

TEST_F(CatalogueTest, CreateDefinitionsMatchGoldenBytes)
{
    InitStructureFichierBTR(7, true);
    EXPECT_EQ(creationCourante().toHex(' '), goldenHex(QStringLiteral("create_ZERE007.hex")).toHex(' '));
    InitStructureFichierBTR(37, true);
    EXPECT_EQ(creationCourante().toHex(' '), goldenHex(QStringLiteral("create_ZERE037.hex")).toHex(' '));
    const auto pure = catalogueDefinitionCreation(37, true);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(pure.data()), 160), creationCourante());
    // Without compression only the file flags change.
    InitStructureFichierBTR(37, false);
    QByteArray sans = goldenHex(QStringLiteral("create_ZERE037.hex"));
    sans[10] = 0;
    EXPECT_EQ(creationCourante(), sans);
}

TEST_F(CatalogueTest, CreateDefinitionOfLargeAndManyKeyFiles)
{
    InitStructureFichierBTR(12, true);
    const auto u16 = [](int off) {
        return PbTStructureCreationBTR[off] | (PbTStructureCreationBTR[off + 1] << 8);
    };
    EXPECT_EQ(u16(4), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(u16(16 + 16 * i + 4) & kCleSegmentee, 0) << i;
    InitStructureFichierBTR(47, true);
    EXPECT_EQ(u16(0), 4082);
    EXPECT_EQ(u16(2), 4096);
    EXPECT_EQ(u16(10), 8);
}

TEST_F(CatalogueTest, InvariantsHoldOverAllSlots)
{
    const std::set<int> vides = {38, 39, 50, 51, 52, 55, 56, 57, 58, 59};
    std::set<std::pair<int, int>> suites;
    for (int f = 0; f < kNbFichiersBTR; ++f) {
        const StructureFichierBTR& e = PbTStructureFichierBTR[f];
        if (vides.count(f)) {
            EXPECT_TRUE(e.NomFichier.isEmpty() && e.LongueurEnreg == 0 && e.NbCles == 0) << f;
            continue;
        }
        EXPECT_EQ(e.NomFichier, QStringLiteral("ZERE%1 ").arg(f, 3, 10, QLatin1Char('0'))) << f;
        EXPECT_TRUE(e.ParStation == QLatin1String("O") || e.ParStation == QLatin1String("N")) << f;
        EXPECT_EQ(e.Indicateur2, QLatin1String(f == 47 || f == 60 ? "O" : "N")) << f;
        EXPECT_LE(e.LongueurEnreg, e.TaillePage) << f;
        EXPECT_TRUE(std::set<int>({512, 1024, 1536, 2048, 3072, 4096}).count(e.TaillePage)) << f;
        int cles = 0;
        for (int s = 0; s < kNbSegmentsBTR; ++s) {
            const SegmentCleBTR& g = e.Segments[s];
            if (g.Longueur == 0)
                continue;
            EXPECT_LE(g.Position + g.Longueur - 1, e.LongueurEnreg) << f << "/" << s;
            EXPECT_EQ(g.Suite, (g.Drapeaux & kCleSegmentee) != 0);
            EXPECT_TRUE(std::set<int>({2, 3, 1026, 1027, 19, 1043}).count(g.Drapeaux)) << f << "/" << s;
            if (g.Suite)
                suites.insert({f, s});
            else
                ++cles;
        }
        EXPECT_EQ(cles, e.NbCles) << f;
        EXPECT_LE(e.NbCles, 7);
    }
    const std::set<std::pair<int, int>> attendues = {{7, 2},  {13, 2}, {20, 3}, {21, 1},
                                                     {23, 2}, {24, 2}, {29, 1}, {35, 2}};
    EXPECT_EQ(suites, attendues);
}

TEST_F(CatalogueTest, RefillingChangesNothingAndTheSoundEditionFillsTheLinkFiles)
{
    const auto avant = PbTStructureFichierBTR;
    InitGeneralData();
    for (int f = 0; f < kNbFichiersBTR; ++f) {
        EXPECT_EQ(PbTStructureFichierBTR[f].NomFichier, avant[f].NomFichier);
        EXPECT_EQ(PbTStructureFichierBTR[f].LongueurEnreg, avant[f].LongueurEnreg);
        EXPECT_EQ(PbTStructureFichierBTR[f].DescriptionFichier, avant[f].DescriptionFichier);
    }
    EXPECT_TRUE(PbTStructureFichierBTR[51].NomFichier.isEmpty());
    EXPECT_EQ(PbTStructureFichierBTR[22].DescriptionFichier, QStringLiteral("Morceaux"));
    EXPECT_EQ(PbTStructureFichierBTR[24].DescriptionFichier,
              QStringLiteral("Piles de morceaux par catégorie"));
    EXPECT_FALSE(UseGSelector());

    vl::setEdition(vl::Edition::Sound);
    InitGeneralData();
    EXPECT_EQ(PbTStructureFichierBTR[51].LongueurEnreg, 3000);
    EXPECT_EQ(PbTStructureFichierBTR[52].NbCles, 3);
    EXPECT_EQ(NomFichierBTR(52, 1), QStringLiteral("ZEREB52.bt6"));
}

TEST_F(CatalogueTest, NumberOutsideTheCatalogueIsReportedNotFatal)
{
    EXPECT_TRUE(NomFichierBTR(61, 0).isEmpty());
    EXPECT_EQ(PbLErrNumber, vl::vberr::SubscriptOutOfRange);
    PbLErrNumber = 0;
    InitStructureFichierBTR(-1, true);
    EXPECT_EQ(PbLErrNumber, vl::vberr::SubscriptOutOfRange);
}
