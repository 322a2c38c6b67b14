#include "SettingsTestSupport.h"

#include "advertising/Lib_Publicite.h"
#include "core/Lib_Systeme_Info.h"

using namespace vl::settings;
using vl::test::SettingsTest;

namespace {

class InitGeneralTest : public SettingsTest {
protected:
    QString dossierSon(int type, int serie) const
    {
        return vl::core::PbSDossierSon[0][static_cast<size_t>(type)][static_cast<size_t>(serie)];
    }
    // Each day part as "start-end" by the texts of its combos.
    QStringList tranches()
    {
        QStringList t;
        for (int i = 0; i < 18; ++i)
            t << (*setup().ComboTrancheDeb)(i).Text() + '-' + (*setup().ComboTrancheFin)(i).Text();
        return t;
    }
};

TEST_F(InitGeneralTest, NumberOfBasesIsBoundedFromTheWorkstationFile)
{
    struct Cas {
        const char* stocke;
        int16_t nb;
    } cas[] = {{nullptr, 1}, {"0", 1},   {"-3", 1},  {"abc", 1},
               {"12", 10},   {"3.6", 4}, {"2.5", 2}, {"99999", 10}};
    for (const Cas& c : cas) {
        if (c.stocke)
            ecrireIni(posteIni(), {"[General_Out]", QStringLiteral("NbZones=") + c.stocke});
        setup().InitGeneral();
        EXPECT_EQ(vl::mainwindow::PbINbBase, c.nb) << (c.stocke ? c.stocke : "none");
    }
}

TEST_F(InitGeneralTest, SoundFoldersFollowTheActiveSettingsOfTheLegacyFile)
{
    const QString moi = vl::core::ComputerName();
    root_.writeFile(QStringLiteral("drives.ini"), "[Shares]\r\nLiners=D:\\Partages\\Liners\r\n");
    QDir().mkpath(host(QStringLiteral("D:\\Partages\\Liners\\Partage")));
    traceEnChargement();
    ecrireIni(configBase(QStringLiteral("QZ_SYS.ini")),
              {"[UNC_Actif001]", "LIN_00=ON", "[Repertoire_Station_001]", "JIN_00=N,C:\\Jingles\\Vieux",
               "JIN_01=O,C:\\Jingles\\Un", "JIN_02=O;C:\\Jingles\\Virgule", "JIN_03=O,C:\\Jingles\\Trois\\\\",
               "LIN_00=O,C:\\Liners\\Plain", "INF_00=O,D:\\News", "PUB_00=o,D:\\Pub",
               "[Repertoire_Station_UNC_001]", "LIN_00=O,\\\\" + moi + "\\Liners\\Partage"});
    setup().InitGeneral();
    EXPECT_EQ(dossierSon(1, 0), QStringLiteral("C:\\Jingles\\Un\\"));
    EXPECT_EQ(dossierSon(1, 1), QStringLiteral("C:\\Jingles\\Trois\\"));
    EXPECT_EQ(dossierSon(1, 2), QString());
    EXPECT_EQ(traces().filter(QStringLiteral("Sound Folder: JIN: ")).size(), 2);
    // The network form is read alone, and this computer's own share becomes a local path.
    EXPECT_EQ(dossierSon(2, 0), QStringLiteral("D:\\Partages\\Liners\\Partage\\"));
    // Shows, announcements, columns and speech take the news folder, written back.
    for (int t : {5, 6, 7, 8})
        EXPECT_EQ(dossierSon(t, 0), QStringLiteral("D:\\News\\"));
    EXPECT_EQ(lire(configBase("QZ_SYS.ini"), "Repertoire_Station_001", "CHR_00"),
              QStringLiteral("O,D:\\News\\"));
    EXPECT_EQ(dossierSon(0, 0), QStringLiteral("C:\\Local\\"));
    EXPECT_EQ(dossierSon(11, 0), QStringLiteral("C:\\Local\\Sons_Recorder\\"));
    // "o" is not the active flag: the value is skipped and takes no series.
    EXPECT_EQ(dossierSon(10, 0), QString());
    EXPECT_EQ(lire(configBase("QZ_SYS.ini"), "Repertoire_Station_001", "000_00"), QStringLiteral("<absent>"));
}

TEST_F(InitGeneralTest, BasesBeyondTheSiteArePassedOverWithOneLine)
{
    ecrireIni(posteIni(), {"[General_Out]", "NbZones=7"});
    traceEnChargement();
    setup().InitGeneral();
    EXPECT_EQ(vl::mainwindow::PbINbBase, 7);
    EXPECT_EQ(traces().filter(QStringLiteral("Base without folders: skipped")).size(), 4);
    EXPECT_TRUE(vl::core::PbSDossierSon[1][0][0].isEmpty());
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

TEST_F(InitGeneralTest, DayPartsFromTheStoredStarts)
{
    setup().InitGeneral();
    QStringList attendu;
    for (int i = 0; i < 17; ++i)
        attendu << QStringLiteral("%1H00-%1H59").arg(i, 2, 10, QLatin1Char('0'));
    attendu << QStringLiteral("17H00-End");
    EXPECT_EQ(tranches(), attendu);
    EXPECT_FALSE((*setup().ComboTrancheDeb)(0).Enabled());
    EXPECT_FALSE((*setup().ComboTrancheFin)(17).Enabled());

    QStringList ini = {"[Pub_Heures_Des_Tranches]", "Debut_Tranche_00=12", "Debut_Tranche_01=6",
                       "Debut_Tranche_02=9",        "Debut_Tranche_03=12", "Debut_Tranche_04=14",
                       "Debut_Tranche_05=17",       "Debut_Tranche_06=20"};
    for (int i = 7; i < 18; ++i)
        ini << QStringLiteral("Debut_Tranche_%1=%2").arg(i, 2, 10, QLatin1Char('0')).arg(i == 9 ? 99 : 24);
    ecrireIni(localBase("QZ_PUB.ini"), ini);
    setup().InitGeneral();
    const QStringList t = tranches();
    EXPECT_EQ(t.mid(0, 7), (QStringList{"00H00-05H59", "06H00-08H59", "09H00-11H59", "12H00-13H59",
                                        "14H00-16H59", "17H00-19H59", "20H00-23H59"}));
    for (int i = 7; i < 18; ++i)
        EXPECT_EQ(t[i], QStringLiteral("End-End")) << i;
    EXPECT_EQ(vl::advertising::DetermineNoTranche(7), 1);
    EXPECT_EQ(vl::advertising::DetermineNoTranche(23), 6);
    EXPECT_EQ(vl::advertising::DetermineNoTranche(0), 0);
    vl::mainwindow::PbBQuitter = true;
    EXPECT_EQ(vl::advertising::DetermineNoTranche(23), 0);
    vl::mainwindow::PbBQuitter = false;
}

TEST_F(InitGeneralTest, LowerStartIsRaisedToThePreviousPart)
{
    ecrireIni(localBase("QZ_PUB.ini"),
              {"[Pub_Heures_Des_Tranches]", "Debut_Tranche_01=5", "Debut_Tranche_02=3", "Debut_Tranche_03=-2",
               "[Pub_Impression]", "Impression_00=Radio Velmora", "Impression_06=C:\\logo.jpg",
               "Logo_Certificat_Inclure=1"});
    setup().InitGeneral();
    EXPECT_EQ((*setup().ComboTrancheDeb)(2).Text(), QStringLiteral("05H00"));
    EXPECT_EQ((*setup().ComboTrancheDeb)(3).Text(), QStringLiteral("05H00"));
    EXPECT_EQ((*setup().TextePubImpressionAdresse)(0).Text(), QStringLiteral("Radio Velmora"));
    EXPECT_EQ((*setup().TextePubImpressionAdresse)(6).Text(), QStringLiteral("C:\\logo.jpg"));
    EXPECT_EQ((*setup().CheckPubImpression)(0).Value(), vl::ui::vbChecked);
    EXPECT_EQ((*setup().CheckPubImpression)(1).Value(), vl::ui::vbUnchecked);
}

TEST_F(InitGeneralTest, SignatureGridsShowTheChosenDayAndBreaks)
{
    setup().InitGeneral();
    FrmSetup& f = setup();
    auto visibles = [&](int grille) {
        auto& g = *f.fpSpreadEcranPrePostSignature[static_cast<size_t>(grille)];
        QStringList cles;
        for (int r = 1; r <= 1344; ++r) {
            g.setRow(r);
            if (!g.RowHidden())
                cles << g.GetText(1, r);
        }
        return cles;
    };
    // After loading: Monday, 4 breaks an hour.
    QStringList lundi = visibles(0);
    EXPECT_EQ(lundi.size(), 24 * 4);
    EXPECT_EQ(lundi.first(), QStringLiteral("010001"));
    EXPECT_EQ(lundi.last(), QStringLiteral("012304"));
    (*f.ComboPrePostPubNbEcran)(7).setListIndex(7); // grid 3: 8 breaks
    (*f.ComboPrePostPubNbEcran)(6).setListIndex(6); // grid 3: Sunday
    const QStringList dimanche = visibles(3);
    EXPECT_EQ(dimanche.size(), 24 * 8);
    EXPECT_EQ(dimanche.first(), QStringLiteral("070001"));
    EXPECT_EQ(visibles(0), lundi);
}

TEST_F(InitGeneralTest, FixedLists)
{
    setup().InitGeneral();
    FrmSetup& f = setup();
    EXPECT_EQ((*f.ComboEcransJours)(0).ListCount(), 7);
    EXPECT_EQ((*f.ComboEcransJours)(0).Text(), QStringLiteral("Lundi"));
    EXPECT_EQ(f.ListePubDuplicationJour->List(6), QStringLiteral("Dimanche"));
    EXPECT_EQ(f.ComboInputFormats->List(0), QString::fromUtf8("Mémoire"));
    EXPECT_EQ(f.ComboInputFormats->List(5), QStringLiteral("aac"));
    EXPECT_EQ((*f.ComboPrePostPubNbEcran)(0).Text(), QStringLiteral("04"));
    EXPECT_EQ((*f.ComboPrePostPubNbEcran)(7).ListCount(), 8);
    EXPECT_EQ((*f.ComboPrePostPubNbEcran)(2).Text(), QStringLiteral("Lundi"));
    EXPECT_EQ(f.ComboTypeJourneeStation->Text(), QStringLiteral("Sur toutes les stations"));
    EXPECT_EQ(AbreviationJour(3), QStringLiteral("MER"));
    struct Grille {
        vl::spread::Spread* g;
        QString premier, dernier;
        int nombre;
    } grilles[] = {{f.fpSpreadEcransLignes.get(), "00", "25", 26},
                   {f.fpSpreadEcransPosition.get(), "00", "59", 60},
                   {f.fpSpreadEcransDuree.get(), "000", "600", 601},
                   {f.fpSpreadEcransOrdre.get(), "00", "08", 9},
                   {f.fpSpreadEcransNature.get(), "Ecran mixte", QString::fromUtf8("Ecran écrin"), 5},
                   {f.fpSpreadEcransComblage.get(), "Aucun", "Ecran le plus long", 3},
                   {f.fpSpreadEcransSaisie.get(), "Mixte", "Manuel", 3}};
    for (const Grille& g : grilles) {
        EXPECT_EQ(g.g->MaxCols(), 8);
        EXPECT_EQ(g.g->MaxRows(), 24);
        EXPECT_EQ(g.g->GetText(8, 0), QStringLiteral("Ecran 08"));
        EXPECT_EQ(g.g->GetText(0, 24), QStringLiteral("23 H"));
        g.g->setCol(5);
        g.g->setRow(7);
        EXPECT_EQ(g.g->CellType(), vl::spread::CellType::ComboBox);
        EXPECT_FALSE(g.g->TypeComboBoxEditable());
        const QStringList choix = g.g->TypeComboBoxList().split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        EXPECT_EQ(choix.size(), g.nombre);
        EXPECT_EQ(choix.first(), g.premier);
        EXPECT_EQ(choix.last(), g.dernier);
    }
    EXPECT_EQ(f.ComboEcransHeure->ListCount(), 24);
    EXPECT_EQ(f.ComboEcransHeure->Text(), QStringLiteral("00 H"));
    EXPECT_EQ(f.ListeEcransHeuresDuplication->List(23), QStringLiteral("23 H"));
    for (auto& g : f.fpSpreadEcranPrePostSignature) {
        using vl::spread::SpreadHeader;
        EXPECT_EQ(g->MaxRows(), 1344);
        EXPECT_EQ(g->MaxCols(), 4);
        EXPECT_EQ(g->GetText(SpreadHeader + 0, 0), QStringLiteral("Jour"));
        EXPECT_EQ(g->GetText(1, 0), QString::fromUtf8("Clé"));
        EXPECT_EQ(g->GetText(SpreadHeader + 0, 1), QStringLiteral("Lundi"));
        EXPECT_EQ(g->GetText(SpreadHeader + 1, 57), QStringLiteral("07H"));
        EXPECT_EQ(g->GetText(SpreadHeader + 2, 59), QStringLiteral("03"));
        EXPECT_EQ(g->GetText(1, 1344), QStringLiteral("072308"));
        g->setCol(3);
        EXPECT_TRUE(g->ColHidden());
    }
}

} // namespace
