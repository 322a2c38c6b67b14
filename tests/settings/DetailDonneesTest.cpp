#include "SettingsTestSupport.h"

using namespace vl::settings;
using vl::test::SettingsTest;

namespace {

class DetailDonneesTest : public SettingsTest {
protected:
    void SetUp() override { setup().Load(); }
    FrmDetailDonnees& detail() { return FrmDetailDonnees::instance(); }
    QStringList textes(vl::ui::ControlArray<vl::ui::TextBox>& a)
    {
        QStringList t;
        for (auto& b : a)
            t << b.Text();
        return t;
    }
};

TEST_F(DetailDonneesTest, MusicListsDefaultWithoutAnyFile)
{
    PbBChangeSettings = true;
    detail().Load();
    FrmSetup& f = setup();
    EXPECT_EQ((*f.TexteMusStrategie)(8).Text(), QString::fromUtf8("Stratégie 9"));
    EXPECT_EQ((*f.TexteMusTypeJournee)(15).Text(), QString::fromUtf8("Type de journée 16"));
    EXPECT_EQ((*f.ComboTypeJour)(1).ListCount(), 16);
    EXPECT_EQ((*f.ComboTypeJour)(0).ListIndex(), 0);
    EXPECT_EQ((*f.TexteMusGroupeHorloge)(0).Text(), QStringLiteral("Groupe d'horloge 01"));
    EXPECT_EQ((*f.TexteMusTranche)(8).Text(), QStringLiteral("Tranche 9"));
    EXPECT_EQ((*f.TexteMusSSCat)(0).Text(), QString::fromUtf8("Sous Catégorie 1"));
    EXPECT_EQ(textes(*f.TexteMusFCN), (QStringList{QString::fromUtf8("Fréquence"), "Climat", "Nature"}));
    EXPECT_EQ((*f.TexteMusTempo)(4).Text(), QString());
    EXPECT_EQ((*f.CheckMusDivers)(0).Value(), vl::ui::vbChecked);
    EXPECT_EQ((*f.CheckMusDivers)(1).Value(), vl::ui::vbUnchecked);
    EXPECT_EQ((*f.TexteLib)(0).Text(), QStringLiteral("Commande 01"));
    EXPECT_EQ((*f.TexteLib)(19).Text(), QStringLiteral("Commande 20"));
    EXPECT_EQ((*f.TexteFluxWebLib)(13).Text(), QStringLiteral("Flux web 14"));
    for (int r = 1; r <= kNbRegles; ++r)
        EXPECT_EQ(PbIPrioriteParDefaut[static_cast<size_t>(r)], 0);
    // The flags are exactly as before the call.
    EXPECT_TRUE(PbBChangeSettings);
    EXPECT_FALSE(PbBChangePriorites);
    EXPECT_FALSE(PbBInModeChargement);
}

TEST_F(DetailDonneesTest, MusicListsComeFromTheSharedFileThroughTheLocalCopy)
{
    ecrireIni(configBase("QZ_MUS.ini"),
              {"[Mus_Priorites]", "PRIOR_01=05", "PRIOR_75=2", "[Mus_Strategie]", "Strat_01=Jour",
               "[Mus_TypeJour]", "Type_03=Samedi", "[Mus_Programmation]", "TYPE_JOURNEE_PAR_DEFAUT=3",
               "[Mus_SSCategorie]", "SSCategorie_00=Rock", "[Mus_Couleur]", "Couleur_02=Rouge",
               "[Mus_Divers]", "Valeur_00=0", "Valeur_01=1"});
    ecrireIni(localBase("QZ_MUS.ini"), {"[Mus_Strategie]", "Strat_01=Ancienne", "Strat_02=Locale"});
    detail().Load();
    FrmSetup& f = setup();
    EXPECT_EQ((*f.TexteMusStrategie)(0).Text(), QStringLiteral("Jour"));
    EXPECT_EQ((*f.TexteMusStrategie)(1).Text(), QString::fromUtf8("Stratégie 2"));
    EXPECT_EQ((*f.ComboTypeJour)(0).Text(), QStringLiteral("Samedi"));
    EXPECT_EQ((*f.TexteMusTypeJournee)(2).Text(), QStringLiteral("Samedi"));
    EXPECT_EQ((*f.TexteMusSSCat)(0).Text(), QStringLiteral("Rock"));
    EXPECT_EQ((*f.TexteMusCouleur)(1).Text(), QStringLiteral("Rouge"));
    EXPECT_EQ((*f.CheckMusDivers)(0).Value(), vl::ui::vbUnchecked);
    EXPECT_EQ((*f.CheckMusDivers)(1).Value(), vl::ui::vbChecked);
    EXPECT_EQ(PbIPrioriteParDefaut[1], 5);
    EXPECT_EQ(PbIPrioriteParDefaut[75], 2);
    EXPECT_EQ(readLogical(localBase("QZ_MUS.ini")), readLogical(configBase("QZ_MUS.ini")));
    // Loading set off the change handlers without marking anything.
    EXPECT_FALSE(PbBChangeSettings);
}

TEST_F(DetailDonneesTest, DefaultRuleTreeShowsEachValue)
{
    vl::ui::TreeView& tv = *setup().TreeViewPrioriteParDefaut;
    tv.Add({}, 0, QStringLiteral("Liaison"), QStringLiteral("Liaisons"));
    tv.Add({}, 0, QStringLiteral("000"), QStringLiteral("-- Groupe"));
    tv.Add({}, 0, QStringLiteral("012"), QStringLiteral("?? Rotation"));
    tv.Add({}, 0, QStringLiteral("001"), QStringLiteral("?? Quota"));
    tv.Add({}, 0, QStringLiteral("075"), QStringLiteral("?? Dernier"));
    ecrireIni(configBase("QZ_MUS.ini"), {"[Mus_Priorites]", "PRIOR_12=05", "PRIOR_75=01"});
    detail().InitGeneralMus();
    EXPECT_EQ(tv.Nodes("012").Text(), QStringLiteral("05 Rotation"));
    EXPECT_EQ(tv.Nodes("012").Image(), QStringLiteral("7"));
    EXPECT_EQ(tv.Nodes("001").Text(), QStringLiteral("00 Quota"));
    EXPECT_EQ(tv.Nodes("001").Image(), QStringLiteral("2"));
    EXPECT_EQ(tv.Nodes("075").Image(), QStringLiteral("4"));
    EXPECT_EQ(tv.Nodes("000").Text(), QStringLiteral("-- Groupe"));
    EXPECT_EQ(tv.Nodes("Liaison").Text(), QStringLiteral("Liaisons"));
}

TEST_F(DetailDonneesTest, RuleGridsPerStrategy)
{
    FrmSetup& f = setup();
    // A cell filled before the read and not named by the file keeps its value.
    f.fpSpreadMusPrioriteMAM->setSheet(2);
    f.fpSpreadMusPrioriteMAM->SetText(2, 1, QStringLiteral("x"));
    ecrireIni(configBase("QZ_MUS.ini"),
              {"[Mus_Protection_Matin_AM]", "STRAT_01_12=0311", "STRAT_01_13=1299",
               "STRAT_02_13=   ", "[Mus_BPM_Variation]", "STRAT_01=P01:120/010;P03:090/025;", "[Mus_Liaison]",
               "STRAT_03=COU:01/20;TEM:07/12;", "[Mus_Jour_Avant]", "STRAT_01=LUN:DIM;MAR:XYZ;",
               "[Mus_Affinite]", "STRAT_01_PUI=D1F2:N;D2F1:O;", "[Mus_Quotas]",
               "STRAT_01_MER=00:000100;04:005020;", "[Mus_Talents]", "STRAT_09_DIM=23:001002;"});
    detail().InitGeneralMus();

    auto cell = [](vl::spread::Spread& g, int sheet, int col, int row) {
        g.setSheet(sheet);
        return g.GetText(col, row);
    };
    vl::spread::Spread& mam = *f.fpSpreadMusPrioriteMAM;
    EXPECT_EQ(cell(mam, 1, 1, 4), QStringLiteral("1"));  // 12 h, morning hour 03
    EXPECT_EQ(cell(mam, 1, 1, 12), QStringLiteral("1")); // 12 h, morning hour 11
    EXPECT_EQ(cell(mam, 1, 1, 1), QString());
    for (int r = 1; r <= 12; ++r)
        EXPECT_EQ(cell(mam, 1, 2, r), QString()) << r; // "12" and "99" are no morning hour
    EXPECT_EQ(cell(mam, 2, 2, 1), QStringLiteral("x"));

    EXPECT_EQ(cell(*f.fpSpreadMusPrioriteBPM, 1, 1, 1), QStringLiteral("120"));
    EXPECT_EQ(cell(*f.fpSpreadMusPrioriteBPM, 1, 2, 3), QStringLiteral("025"));
    EXPECT_EQ(cell(*f.fpSpreadMusPrioriteBPM, 1, 1, 2), QString());
    EXPECT_EQ(cell(*f.fpSpreadMusPrioriteLiaisons, 3, 1, 1), QStringLiteral("03"));
    EXPECT_EQ(cell(*f.fpSpreadMusPrioriteLiaisons, 3, 2, 1), QStringLiteral("15"));
    EXPECT_EQ(cell(*f.fpSpreadMusPrioriteLiaisons, 3, 1, 5), QStringLiteral("07"));
    EXPECT_EQ(cell(*f.fpSpreadMusPrioriteLiaisons, 3, 2, 5), QStringLiteral("12"));
    EXPECT_EQ(cell(*f.fpSpreadMusPrioriteJourAvant, 1, 1, 1), QStringLiteral("Dimanche"));
    EXPECT_EQ(cell(*f.fpSpreadMusPrioriteJourAvant, 1, 2, 1), QString());
    EXPECT_EQ(cell(*f.fpSpreadMusPrioriteAffinites[1], 1, 2, 1), QStringLiteral("0"));
    EXPECT_EQ(cell(*f.fpSpreadMusPrioriteAffinites[1], 1, 1, 2), QStringLiteral("1"));
    EXPECT_EQ(cell(*f.fpSpreadMusPrioriteAffinites[0], 1, 1, 2), QString());

    vl::spread::Spread& quotas = *f.fpSpreadMusPrioriteQuotas[0];
    EXPECT_EQ(cell(quotas, 1, 5, 1), QStringLiteral("   ")); // Wednesday 00 h: minimum 0
    EXPECT_EQ(cell(quotas, 1, 6, 1), QStringLiteral("100"));
    EXPECT_EQ(cell(quotas, 1, 5, 5), QStringLiteral("005"));
    EXPECT_EQ(cell(quotas, 1, 6, 5), QStringLiteral("020"));
    EXPECT_EQ(cell(quotas, 1, 5, 6), QStringLiteral("   ")); // no entry for 05 h
    EXPECT_EQ(cell(quotas, 1, 6, 6), QStringLiteral("100"));
    EXPECT_EQ(cell(quotas, 4, 14, 24), QStringLiteral("100"));
    EXPECT_EQ(cell(*f.fpSpreadMusPrioriteQuotas[1], 9, 14, 24), QStringLiteral("002"));
    EXPECT_EQ(quotas.ActiveSheet(), 1);
}

TEST_F(DetailDonneesTest, UnreadableSharedFileLeavesTheLocalCopyInUse)
{
    // A folder where the shared file should be: it exists but cannot be copied.
    QDir().mkpath(host(configBase(QStringLiteral("QZ_MUS.ini"))));
    ecrireIni(localBase("QZ_MUS.ini"), {"[Mus_Strategie]", "Strat_01=Locale"});
    detail().InitGeneralMus();
    EXPECT_EQ((*setup().TexteMusStrategie)(0).Text(), QStringLiteral("Locale"));
    EXPECT_EQ(vl::mainwindow::Frm_Main::instance()
                  .ListeIncidents(0)
                  .filter(QStringLiteral("Shared file not copied, local copy kept: C:\\Cfg\\QZ_MUS.ini"))
                  .size(),
              1);
}

TEST_F(DetailDonneesTest, DefaultDayTypeIsBounded)
{
    struct Cas {
        const char* stocke;
        int position;
    } cas[] = {{"0", 0}, {"-3", 0}, {"abc", 0}, {"17", 15}, {"99", 15}, {"16", 15}, {"2", 1}};
    for (const Cas& c : cas) {
        ecrireIni(configBase("QZ_MUS.ini"),
                  {"[Mus_Programmation]", QStringLiteral("TYPE_JOURNEE_PAR_DEFAUT=") + c.stocke});
        detail().InitGeneralMus();
        EXPECT_EQ((*setup().ComboTypeJour)(0).ListIndex(), c.position) << c.stocke;
    }
}

TEST_F(DetailDonneesTest, CommandsAndStreamsAreSplitBetweenTheSchedulerAndTheBase)
{
    const QString tressil =
        vl::core::NomFichierSettings({}, QStringLiteral(".Ini"), QStringLiteral("VL3_Tressil"));
    const QString flux = vl::core::NomFichierSettings(QStringLiteral("_FluxWeb"), QStringLiteral(".Ini"),
                                                      QStringLiteral("VL3_Tressil"));
    ecrireIni(tressil, {"[ChaineCommande]", "Lib_04=RDS 5", "TXT_04=RT=Bonjour", "Lib_14=pas ici"});
    ecrireIni(configBase("VL3_Commandes.ini"), {"[ChaineCommande]", "Lib_14=RDS 15", "Lib_04=pas ici"});
    ecrireIni(flux, {"[Flux]", "Libelle_2=Flux 3", "Adessse_2=http://a/3"});
    ecrireIni(configBase("VL3_FluxWeb.ini"), {"[Flux]", "Libelle_14=Flux 15", "Adessse_14=http://a/15"});
    detail().InitGeneralMus();
    FrmSetup& f = setup();
    EXPECT_EQ((*f.TexteLib)(4).Text(), QStringLiteral("RDS 5"));
    EXPECT_EQ((*f.TexteChaine)(4).Text(), QStringLiteral("RT=Bonjour"));
    EXPECT_EQ((*f.TexteLib)(14).Text(), QStringLiteral("RDS 15"));
    EXPECT_EQ((*f.TexteFluxWebLib)(2).Text(), QStringLiteral("Flux 3"));
    EXPECT_EQ((*f.TexteFluxWebURL)(14).Text(), QStringLiteral("http://a/15"));
}

TEST_F(DetailDonneesTest, LinkValuesAreClampedToThreeToFifteen)
{
    struct Cas {
        const char* texte;
        const char* clamp;
    } cas[] = {{"01", "03"}, {"20", "15"}, {"07", "07"}, {"12", "12"}, {"ab", "03"}, {"3.6", "04"}};
    for (const Cas& c : cas)
        EXPECT_EQ(FrmDetailDonnees::PrioritesLiaisonMinMax(QString::fromLatin1(c.texte)),
                  QString::fromLatin1(c.clamp));
}

TEST_F(DetailDonneesTest, VoicesAndBreakPlanOfTheBase)
{
    ecrireIni(configBase("QZ_PUB.ini"),
              {"[Pub_Voix]", "Voix_01=  Alice  ", "Voix_02=   ", "[Pub_Position_Duree_Ecrans]",
               "LUN_07_POS=000;045;030;000;", "LUN_07_DUR=010;005;0.5;000;", "MAR_07_DUR=010;020;030;",
               "DIM_23_POS=010;", "DIM_23_DUR=-05;020;"});
    ecrireIni(configBase("QZ_PUB_2.ini"),
              {"[Pub_Remplissage_Ecrans]", "LUN_07_NAT=002;001;", "LUN_07_MOD=001;"});
    PbBChangeSettings = false;
    detail().Load();
    EXPECT_EQ(PbSLibVoix[0], QStringLiteral("Aucune"));
    EXPECT_EQ(PbSLibVoix[1], QStringLiteral("Alice"));
    EXPECT_EQ(PbSLibVoix[2], QStringLiteral("Voix 02"));
    EXPECT_EQ(PbSLibVoix[30], QStringLiteral("Voix 30"));
    EXPECT_EQ((*setup().TexteVoix)(0).Text(), QStringLiteral("Alice"));
    EXPECT_FALSE(PbBChangeSettings);

    const auto& lundi7 = PbTPlanEcrans[0][1][7];
    EXPECT_EQ(lundi7[2].Position, 45);
    EXPECT_FLOAT_EQ(lundi7[3].Duree, 0.5f);
    EXPECT_EQ(lundi7[1].Nature, 2);
    EXPECT_EQ(lundi7[1].Saisie, 1);
    EXPECT_EQ(PbINbEcransHeure[0][1][7], 3);
    // Positions 0, 45 and 30: the first half holds minutes 0 to 29 only.
    EXPECT_EQ(PbINbEcransDemiHeure[0][1][7][0], 1);
    EXPECT_EQ(PbINbEcransDemiHeure[0][1][7][1], 2);
    EXPECT_EQ(PbINbEcransHeure[0][7][23], 1); // a negative duration is no break
    EXPECT_EQ(PbINbEcransJour[0][1], 3);
    EXPECT_EQ(PbINbEcransMaxHeure[0][7], 3);
    EXPECT_EQ(PbINbEcransTranche[0][1][7], 3); // hour 7 is day part 7 by default
    for (const char* f : {"QZ_PUB.ini", "QZ_PUB_2.ini"})
        EXPECT_EQ(readLogical(localBase(QString::fromLatin1(f))),
                  readLogical(configBase(QString::fromLatin1(f))));
}

TEST_F(DetailDonneesTest, CloseBoxOnlyHides)
{
    detail().Load();
    detail().Show();
    EXPECT_FALSE(detail().Unload(vl::ui::vbFormControlMenu));
    EXPECT_TRUE(detail().IsLoaded());
    EXPECT_FALSE(detail().Visible());
    EXPECT_TRUE(detail().Unload(vl::ui::vbFormCode));
}

} // namespace
