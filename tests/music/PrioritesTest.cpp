// The rule parameters in memory and the texts they are stored as in the category's and
// subject's coded-list records.
#include "core/Lib_Public_Erreur.h"
#include "grids/Lib_PropertyGrid.h"
#include "grids/StructuresData.h"
#include "music/Lib_Musique_Priorites.h"
#include "platform/text/Cp1252.h"
#include "support/Golden.h"
#include "support/TempRoot.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

namespace {

using namespace vl::music;
using vl::grids::StructureDataCategorie;
using vl::grids::StructureDataSujet;

QString codes(std::initializer_list<int> c)
{
    QString t;
    for (int v : c)
        t += QChar(vl::text::cp1252ToUnicode(static_cast<uint8_t>(v)));
    return t;
}

QString section(int n, int16_t nature)
{
    switch (n) {
    case 1:
        return ChaineParametresPriorites_1(nature);
    case 2:
        return ChaineParametresPriorites_2(nature);
    case 3:
        return ChaineParametresPriorites_3(nature);
    case 4:
        return ChaineParametresPriorites_4(nature);
    case 5:
        return ChaineParametresPriorites_5(nature);
    case 6:
        return ChaineParametresPriorites_6(nature);
    case 7:
        return ChaineParametresPriorites_7(nature);
    case 8:
        return ChaineParametresPriorites_8(nature);
    default:
        return ChaineParametresPriorites_9(nature);
    }
}

// The bytes of the data blocks as hex, 20 to a line, each line led by its first position.
QString dump(const QList<std::pair<QString, QString>>& blocs)
{
    QString t;
    for (const auto& [nom, bloc] : blocs) {
        const QByteArray octets = vl::text::toCp1252(bloc);
        t += QStringLiteral("# ") + nom + QStringLiteral(", %1 bytes\n").arg(octets.size());
        for (int i = 0; i < octets.size(); i += 20)
            t += QStringLiteral("%1: ").arg(i + 1, 3, 10, QLatin1Char('0')) +
                 QString::fromLatin1(octets.mid(i, 20).toHex(' ')) + QLatin1Char('\n');
    }
    return t;
}

// The blocks of a golden dump, read back from its bytes.
QMap<QString, QString> relire(const QString& fixture)
{
    QFile f(vl::test::TempRoot::fixturePath(fixture));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fixture.toStdString();
    QMap<QString, QByteArray> octets;
    QString nom;
    for (const QString& ligne : QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'))) {
        if (ligne.startsWith(QLatin1String("# ")))
            nom = ligne.mid(2).section(QLatin1Char(','), 0, 0);
        else if (ligne.contains(QLatin1Char(':')))
            octets[nom] += QByteArray::fromHex(ligne.section(QLatin1Char(':'), 1).toLatin1());
    }
    QMap<QString, QString> blocs;
    for (auto it = octets.cbegin(); it != octets.cend(); ++it)
        blocs[it.key()] = vl::text::fromCp1252(it.value());
    return blocs;
}

TEST(Priorites, ResetGivesEachSetItsDefaultsAndLeavesTheOtherAlone)
{
    for (int r = 1; r <= kNbRegles; ++r)
        PbIPrioriteDefaut[size_t(r)] = static_cast<int16_t>(r % 100);
    PbPrioritesSujet[4].PourcentagePile = 42;
    SelectLigneMusMasterPrioritesCategorieRAZData();
    EXPECT_EQ(PbPrioritesSujet[4].PourcentagePile, 42);
    PbPrioritesCategorie[9].SeparationTitre.Minute = 30;
    SelectLigneMusMasterPrioritesSujetRAZData();
    EXPECT_EQ(PbPrioritesCategorie[9].SeparationTitre.Minute, 30);
    SelectLigneMusMasterPrioritesCategorieRAZData();

    for (size_t s = 1; s <= kNbStrategies; ++s) {
        for (const bool categorie : {true, false}) {
            const StructurePriorites& p = (categorie ? PbPrioritesCategorie : PbPrioritesSujet)[s];
            SCOPED_TRACE(testing::Message() << (categorie ? "category" : "subject") << " strategy " << s);
            for (size_t r = 1; r <= kNbRegles; ++r)
                ASSERT_EQ(p.Valeur[r], categorie ? int(r % 100) : 0) << r;
            EXPECT_EQ(p.PourcentagePile, 100);
            for (size_t c = 1; c <= kNbCriteres; ++c) {
                EXPECT_EQ(p.LiaisonMin[c], 3);
                EXPECT_EQ(p.LiaisonMax[c], 15);
                for (size_t a = 1; a <= kNbCriteres; ++a)
                    for (size_t b = 1; b <= kNbCriteres; ++b)
                        ASSERT_EQ(p.Affinite[c][a][b], 'O');
            }
            StructurePriorites attendu = p;
            attendu.PourcentagePile = 0;
            attendu.Valeur = {};
            attendu.LiaisonMin = {};
            attendu.LiaisonMax = {};
            attendu.Affinite = {};
            EXPECT_TRUE(attendu == StructurePriorites{}) << "every delay is 0";
        }
    }
}

TEST(Priorites, SectionsOfTheResetRules)
{
    PbIPrioriteDefaut.fill(0);
    SelectLigneMusMasterPrioritesCategorieRAZData();
    SelectLigneMusMasterPrioritesSujetRAZData();
    for (const int16_t nature : {int16_t(0), int16_t(1)}) {
        SCOPED_TRACE(nature);
        EXPECT_EQ(section(1, nature), (QStringLiteral("100") + QString(66, QLatin1Char('0'))).repeated(9));
        EXPECT_EQ(section(2, nature), QStringLiteral("O") + codes({3, 15}).repeated(45));
        EXPECT_EQ(section(3, nature), codes({1, 6, 6, 2}).repeated(45));
        EXPECT_EQ(section(4, nature), QString(648, QLatin1Char('0')));
    }
    EXPECT_EQ(section(8, 0), QStringLiteral("00").repeated(108));
    // Any other kind gives nothing; a subject has no third record.
    for (int n = 1; n <= 9; ++n)
        for (const int16_t nature : {int16_t(-1), int16_t(2), int16_t(99)})
            EXPECT_TRUE(section(n, nature).isEmpty()) << n << " " << nature;
    EXPECT_TRUE(section(8, 1).isEmpty());
    EXPECT_TRUE(section(9, 1).isEmpty());
}

TEST(Priorites, FieldsOfTheSections)
{
    SelectLigneMusMasterPrioritesCategorieRAZData();
    SelectLigneMusMasterPrioritesSujetRAZData();
    StructurePriorites& p = PbPrioritesCategorie[1];
    p.PourcentagePile = 7;
    p.VerifHierTitre = {5, 30};
    p.PassagesNombre = 4;
    p.PassagesApres = {1, 2};
    PbPrioritesCategorie[3].OptDureeAlbum = {2, 5, 30};
    PbPrioritesSujet[3].OptDureeAlbum = {2, 5, 30};
    const QString s1 = section(1, 0);
    EXPECT_EQ(s1.mid(0, 3), QStringLiteral("007"));
    EXPECT_EQ(s1.mid(41, 4), QStringLiteral("0530"));
    EXPECT_EQ(s1.mid(57, 12), QStringLiteral("010200000400"));
    EXPECT_EQ(section(8, 0).mid(60, 6), QStringLiteral("020530"));
    // The subject never stores those separations.
    EXPECT_EQ(section(1, 1), (QStringLiteral("100") + QString(66, QLatin1Char('0'))).repeated(9));

    // One criterion's affinity mask: pairs (a, b) in order, b fastest, from bit 0.
    const struct {
        std::vector<std::pair<int, int>> permis;
        QString groupe;
    } masques[] = {{{{1, 1}}, codes({1, 0, 0, 0})},
                   {{{5, 5}}, codes({1, 3, 3, 1})},
                   {{{1, 5}, {2, 3}, {2, 4}}, codes({145, 1, 0, 0})},
                   {{}, codes({0, 0, 0, 0})}};
    for (const auto& m : masques) {
        StructurePriorites& q = PbPrioritesCategorie[2];
        for (auto& ligne : q.Affinite[4])
            ligne.fill('N');
        q.Affinite[4][3][3] = 'o'; // any other content than "O" is not allowed
        for (const auto& [a, b] : m.permis)
            q.Affinite[4][size_t(a)][size_t(b)] = 'O';
        EXPECT_EQ(section(3, 0).mid(20 + 12, 4), m.groupe) << m.groupe.size();
    }

    // The programming settings per weekday are the category's own.
    StructureDataCategorie.OrdreProgrammation = {0, 1, 2, 3, 4, 5, 6, 99};
    StructureDataCategorie.OrdreOptDurees = {0, 7, 7, 7, 7, 7, 0, 10};
    StructureDataCategorie.OrdreOptQuotas = {0, 1, 2, 3, 4, 5, 6, 99};
    StructureDataCategorie.NbPassagesJour = {0, 0, 1, 33, 223, 2, 3, 4};
    EXPECT_EQ(section(7, 0), QStringLiteral("01020304050699"));
    EXPECT_EQ(section(5, 0), QStringLiteral("07070707070010"));
    EXPECT_EQ(section(9, 0), QStringLiteral("01020304050699"));
    EXPECT_EQ(section(6, 0), QStringLiteral(" !A") + codes({255}) + QStringLiteral("\"#$"));
    EXPECT_EQ(section(7, 1), QString(14, QLatin1Char('0')));
    EXPECT_EQ(section(5, 1), QString(14, QLatin1Char('0')));
    EXPECT_EQ(section(6, 1), QString(7, QLatin1Char(' ')));
}

TEST(Priorites, ValuesOutsideTheirFieldsKeepEverySectionInPlace)
{
    SelectLigneMusMasterPrioritesCategorieRAZData();
    StructurePriorites& p = PbPrioritesCategorie[1];
    p.PourcentagePile = 1000;
    p.SeparationMorceau.Jour = -5;
    p.OptDureeTitre.Minute = 150;
    p.LiaisonMin[1] = 300;
    p.LiaisonMax[1] = -1;
    p.VerifSemaineMorceauMinute[5] = 100;
    StructureDataCategorie.OrdreProgrammation[1] = -3;
    StructureDataCategorie.NbPassagesJour[1] = 500;
    StructureDataCategorie.OrdreOptQuotas[7] = 123;
    const int longueurs[] = {621, 91, 180, 648, 14, 7, 14, 216, 14};
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(section(n, 0).size(), longueurs[n - 1]) << n;
    EXPECT_EQ(section(1, 0).mid(0, 5), QStringLiteral("99900"));
    EXPECT_EQ(section(2, 0).mid(1, 2), codes({255, 0}));
    EXPECT_EQ(section(4, 0).mid(70, 2), QStringLiteral("99"));
    EXPECT_EQ(section(8, 0).mid(22, 2), QStringLiteral("99"));
    EXPECT_EQ(section(7, 0).left(2), QStringLiteral("00"));
    EXPECT_EQ(section(6, 0).left(1), codes({255}));
    EXPECT_EQ(section(9, 0).right(2), QStringLiteral("99"));
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty());
}

TEST(Priorites, RuleBlocksOfANewCategoryAndSubject)
{
    // Start from what a category and subject shown before left behind.
    PbIPrioriteDefaut.fill(5);
    SelectLigneMusMasterPrioritesCategorieRAZData();
    SelectLigneMusMasterPrioritesSujetRAZData();
    PbPrioritesCategorie[2].PourcentagePile = 40;
    PbPrioritesCategorie[2].OptDureeArtiste = {1, 2, 3};
    PbPrioritesSujet[5].LiaisonMax[2] = 9;
    StructureDataCategorie.DataCat2.fill(QLatin1Char('x'));
    StructureDataCategorie.NbPassagesJour.fill(9);
    StructureDataCategorie.Consolider[2] = true;
    StructureDataCategorie.CategorieCible[2] = QStringLiteral("CAT01");
    StructureDataSujet.DataTheme.fill(QLatin1Char('y'));

    vl::grids::InitStructureData(0, 2);
    vl::grids::InitStructureData(0, 29);
    EXPECT_EQ(PbPrioritesCategorie[2].PourcentagePile, 100);
    EXPECT_EQ(PbPrioritesSujet[5].LiaisonMax[2], 15);
    EXPECT_EQ(StructureDataCategorie.DataCateg.mid(751, 1), QStringLiteral("O"));

    const QString fixture = QStringLiteral("music/new_category_subject_blocks.hex");
    EXPECT_TRUE(
        vl::test::matchesGolden(fixture, dump({{QStringLiteral("CATEG"), StructureDataCategorie.DataCateg},
                                               {QStringLiteral("CAT_2"), StructureDataCategorie.DataCat2},
                                               {QStringLiteral("CAT_3"), StructureDataCategorie.DataCat3},
                                               {QStringLiteral("THEME"), StructureDataSujet.DataTheme},
                                               {QStringLiteral("THE_2"), StructureDataSujet.DataThe2}})));

    // Read back from the stored bytes, every section is what the reset rules make.
    const QMap<QString, QString> blocs = relire(fixture);
    const struct {
        const char* bloc;
        int16_t nature;
        int section, position;
    } places[] = {{"CATEG", 0, 1, 1},   {"CATEG", 0, 2, 661}, {"CATEG", 0, 3, 753}, {"CATEG", 0, 6, 933},
                  {"CATEG", 0, 7, 623}, {"CAT_2", 0, 4, 1},   {"CAT_2", 0, 5, 792}, {"CAT_3", 0, 8, 1},
                  {"CAT_3", 0, 9, 218}, {"THEME", 1, 1, 1},   {"THEME", 1, 2, 661}, {"THEME", 1, 3, 753},
                  {"THEME", 1, 6, 933}, {"THEME", 1, 7, 623}, {"THE_2", 1, 4, 1},   {"THE_2", 1, 5, 792}};
    for (const auto& p : places) {
        const QString attendu = section(p.section, p.nature);
        ASSERT_EQ(blocs.value(QString::fromLatin1(p.bloc)).size(), 940) << p.bloc;
        EXPECT_EQ(blocs.value(QString::fromLatin1(p.bloc)).mid(p.position - 1, attendu.size()), attendu)
            << p.bloc << " section " << p.section;
    }
}

} // namespace
