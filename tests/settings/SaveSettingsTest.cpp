#include "SettingsTestSupport.h"

using namespace vl::settings;
using vl::test::SettingsTest;
using vl::ui::vbChecked;
using vl::ui::vbUnchecked;

namespace {

class SaveSettingsTest : public SettingsTest {
protected:
    void SetUp() override { setup().Load(); }
    // Fills the two category lists of the optimisation page as the database loader does.
    void categories()
    {
        for (int r = 0; r < 5; ++r) {
            for (const char* c : {"00012", "00034"}) {
                (*setup().ComboMusOptCatAInsId)(r).AddItem(QString::fromLatin1(c));
                (*setup().ComboMusOptCatAInsLib)(r).AddItem(QStringLiteral("Cat ") + QString::fromLatin1(c));
            }
        }
    }
};

TEST_F(SaveSettingsTest, GeneralKeysOfTheWorkstationFile)
{
    FrmSetup& f = setup();
    (*f.TexteLibelleStation)(3).setText(QStringLiteral("Nuit"));
    (*f.CheckSaisieOrdresDePassage)(1).setValue(vbUnchecked);
    (*f.CheckZoneActive)(9).setValue(vbUnchecked);
    f.ListeGIEActif->setSelected(0, false);
    (*f.CheckComportement)(8).setValue(vbChecked);
    (*f.TextePtx)(2).setText(QStringLiteral("45"));
    PbTDirectXRecorder.LibQuality = QStringLiteral("Haute");
    PbBChangeSettings = true;
    f.CommandSave_Click();
    EXPECT_FALSE(PbBChangeSettings);

    const QString p = posteIni();
    struct Cle {
        const char* section;
        const char* cle;
        const char* valeur;
    } cles[] = {
        {"LibelleStation", "3", "Nuit"},
        {"LibelleStation", "0", "Matin"},
        {"PubCampagnes", "ModeDeSaisie", "1011111"},
        {"PubCampagnes", "NbJoursHistorique", "365"},
        {"PubCampagnes", "Check_00", "0"},
        {"Zones", "Actif", "1111111110"},
        {"GIE", "Actif", "0111111111"},
        {"Pointeurs", "DureeEcouteOutAfter", "45"},
        {"Comportement", "AccesVPN", "1"},
        {"Comportement", "VoirCategoriesActives", "1"},
        {"General_Out", "Pipe_00_Nature", "1"},
        {"DirectX", "BufferSize", "500"},
        {"LevelOut_00", "Analog", "-24"},
        {"LevelIn_00", "Digital", "0"},
        {"DirectX_Recorder_00", "Format", "1"},
        {"DirectX_Recorder_00", "LibQuality", "Haute"},
        {"DigitalIn", "Clock_00", "-1"},
        {"PCXTools_Recorder_00", "ForcerCarte", "-1"},
    };
    for (const Cle& c : cles)
        EXPECT_EQ(lirePython(p, c.section, c.cle), QString::fromLatin1(c.valeur))
            << c.section << " " << c.cle;
}

TEST_F(SaveSettingsTest, MusicListsCommandsAndStreamsGoToTheirFiles)
{
    FrmSetup& f = setup();
    PbIPrioriteParDefaut[7] = 3;
    (*f.TexteMusStrategie)(8).setText(QStringLiteral("Nuit"));
    (*f.TexteMusSSCat)(0).setText(QStringLiteral("Rock"));
    (*f.TexteMusFCN)(2).setText(QStringLiteral("Nature"));
    (*f.CheckMusDivers)(1).setValue(vbChecked);
    (*f.TexteLib)(4).setText(QStringLiteral("RDS 5"));
    (*f.TexteChaine)(4).setText(QStringLiteral("RT=Hello"));
    (*f.TexteLib)(14).setText(QStringLiteral("RDS 15"));
    (*f.TexteFluxWebLib)(14).setText(QStringLiteral("Flux 15"));
    (*f.TexteFluxWebURL)(14).setText(QStringLiteral("http://radio/15"));
    (*f.TexteFluxWebLib)(2).setText(QStringLiteral("Flux 3"));
    f.SaveSettings();

    const QString mus = configBase(QStringLiteral("QZ_MUS.ini"));
    EXPECT_EQ(lirePython(mus, "Mus_Priorites", "PRIOR_07"), QStringLiteral("03"));
    EXPECT_EQ(lirePython(mus, "Mus_Priorites", "PRIOR_75"), QStringLiteral("00"));
    EXPECT_EQ(lirePython(mus, "Mus_Strategie", "Strat_09"), QStringLiteral("Nuit"));
    EXPECT_EQ(lirePython(mus, "Mus_SSCategorie", "SSCategorie_00"), QStringLiteral("Rock"));
    EXPECT_EQ(lirePython(mus, "Mus_Lib_Divers", "Lib_03"), QStringLiteral("Nature"));
    EXPECT_EQ(lirePython(mus, "Mus_Divers", "Valeur_01"), QStringLiteral("1"));
    EXPECT_EQ(lirePython(mus, "Mus_Programmation", "TYPE_JOURNEE_PAR_DEFAUT"), QStringLiteral("0"));

    const QString tressil =
        vl::core::NomFichierSettings({}, QStringLiteral(".Ini"), QStringLiteral("VL3_Tressil"));
    EXPECT_EQ(tressil, QStringLiteral("C:\\Velmora\\Settings\\VL3_Tressil\\VL3_Tressil.Ini"));
    EXPECT_EQ(lirePython(tressil, "ChaineCommande", "Lib_04"), QStringLiteral("RDS 5"));
    EXPECT_EQ(lirePython(tressil, "ChaineCommande", "TXT_04"), QStringLiteral("RT=Hello"));
    EXPECT_EQ(lire(tressil, "ChaineCommande", "Lib_14"), QStringLiteral("<absent>"));
    EXPECT_EQ(lirePython(configBase("VL3_Commandes.ini"), "ChaineCommande", "Lib_14"),
              QStringLiteral("RDS 15"));
    EXPECT_EQ(lire(configBase("VL3_Commandes.ini"), "ChaineCommande", "Lib_04"), QStringLiteral("<absent>"));
    EXPECT_EQ(lirePython(configBase("VL3_FluxWeb.ini"), "Flux", "Libelle_14"), QStringLiteral("Flux 15"));
    EXPECT_EQ(lirePython(configBase("VL3_FluxWeb.ini"), "Flux", "Adessse_14"),
              QStringLiteral("http://radio/15"));
    const QString flux = vl::core::NomFichierSettings(QStringLiteral("_FluxWeb"), QStringLiteral(".Ini"),
                                                      QStringLiteral("VL3_Tressil"));
    EXPECT_EQ(lirePython(flux, "Flux", "Libelle_2"), QStringLiteral("Flux 3"));
}

TEST_F(SaveSettingsTest, MusicSettingsOfAWorkstationOnAnotherBaseComeBackAtTheNextStart)
{
    // The workstation works on the second base: the music lists, commands and streams are
    // the first base's, where the next start reads them; the base's own files get the rest.
    vl::core::StructureBase& b1 = vl::core::PbTBase[1];
    b1.DossierConfig = QStringLiteral("C:\\Cfg1\\");
    b1.DossierLocal = QStringLiteral("C:\\Local1\\");
    b1.DossierLocalIni = QStringLiteral("C:\\Local1\\Serveur_Ini\\Library\\01\\");
    vl::core::PbINoBase = 1;
    FrmSetup& f = setup();
    (*f.TexteMusStrategie)(0).setText(QStringLiteral("Matinale"));
    (*f.TexteLib)(14).setText(QStringLiteral("RDS 15"));
    (*f.TexteFluxWebLib)(12).setText(QStringLiteral("Flux 13"));
    (*f.TexteVoix)(0).setText(QStringLiteral("Anne"));
    f.SaveSettings();
    vl::core::PbINoBase = 0;

    EXPECT_EQ(lirePython(configBase("QZ_MUS.ini"), "Mus_Strategie", "Strat_01"), QStringLiteral("Matinale"));
    EXPECT_FALSE(QFileInfo(host(QStringLiteral("C:\\Cfg1\\QZ_MUS.ini"))).exists());
    EXPECT_FALSE(QFileInfo(host(QStringLiteral("C:\\Cfg1\\VL3_Commandes.ini"))).exists());
    EXPECT_EQ(lirePython(QStringLiteral("C:\\Cfg1\\QZ_PUB.ini"), "Pub_Voix", "Voix_01"),
              QStringLiteral("Anne"));

    for (auto* a : {f.TexteMusStrategie.get(), f.TexteLib.get(), f.TexteFluxWebLib.get()})
        for (auto& t : *a)
            t.setText(QString());
    FrmDetailDonnees::instance().InitGeneralMus();
    EXPECT_EQ((*f.TexteMusStrategie)(0).Text(), QStringLiteral("Matinale"));
    EXPECT_EQ((*f.TexteLib)(14).Text(), QStringLiteral("RDS 15"));
    EXPECT_EQ((*f.TexteFluxWebLib)(12).Text(), QStringLiteral("Flux 13"));
}

TEST_F(SaveSettingsTest, OptimisationGoesThroughTheLocalCopyOfTheSharedFile)
{
    // Another workstation saved the shared copy last: its keys survive our save.
    ecrireIni(configBase("QZ_SON.ini"),
              {"[Diffusion_Publicite]", "PRE_SIGNATURE=00001234", "[Diffusion_Optimisation_Algorithme]",
               "OPTIM_ALGO_01=\"Autre\",045", "OPTIM_ALGO_01_Avant=7"});
    ecrireIni(localBase("QZ_SON.ini"), {"[Diffusion_Publicite]", "PRE_SIGNATURE=old"});
    categories();
    FrmSetup& f = setup();
    (*f.TexteMusOptimisationCategorieLibelle)(0).setText(QStringLiteral("  Ecart court "));
    (*f.TexteMusOptimisationCategorieEcart)(0).setText(QStringLiteral("30"));
    (*f.TexteMusOptimisationCategorieEcartAvant)(0).setText(QStringLiteral("5"));
    (*f.TexteMusOptimisationCategorieEcartApres)(0).setText(QStringLiteral("-1"));
    (*f.ComboMusOptCatAInsLib)(2).setListIndex(1);
    PbSLibMethode[3] = QStringLiteral("Nuit");
    f.PvIMethodePlageFin[3] = {120, 10, 300, 20, 30};
    f.PvSMethodeCode[3] = {QStringLiteral("00012"), QString(), QStringLiteral("JIN01"), QString(), QString()};
    f.PvSMethodeCode[4] = {QString(), QStringLiteral("00034"), QString(), QString(), QString()};
    f.PvIMethodeOrdre[3] = {1, 2, 0, 0, 5};
    f.SaveSettings();

    for (const QString& son : {localBase("QZ_SON.ini"), configBase("QZ_SON.ini")}) {
        EXPECT_EQ(lirePython(son, "Diffusion_Publicite", "PRE_SIGNATURE"), QStringLiteral("00001234"));
        EXPECT_EQ(lirePython(son, "Diffusion_Optimisation_Algorithme", "OPTIM_ALGO_00"),
                  QStringLiteral("\"Ecart court\",030"));
        EXPECT_EQ(lirePython(son, "Diffusion_Optimisation_Algorithme", "OPTIM_ALGO_00_Avant"),
                  QStringLiteral("5"));
        EXPECT_EQ(lirePython(son, "Diffusion_Optimisation_Algorithme", "OPTIM_ALGO_00_Apres"),
                  QStringLiteral("-1"));
        // A row with a blank label leaves its keys as they were.
        EXPECT_EQ(lirePython(son, "Diffusion_Optimisation_Algorithme", "OPTIM_ALGO_01"),
                  QStringLiteral("\"Autre\",045"));
        EXPECT_EQ(lirePython(son, "Diffusion_Optimisation_Categorie", "INS_03"), QStringLiteral("00034"));
        // Blanks at the end of a value are kept in the file (the profile reader trims them).
        EXPECT_TRUE(readLogical(son).contains("\r\nINS_01=     \r\n"));
        EXPECT_EQ(lirePython(son, "Diffusion_Optimisation_Methode", "Lib_03"), QStringLiteral("Nuit"));
        EXPECT_EQ(lirePython(son, "Diffusion_Optimisation_Methode", "Valeur_03"),
                  QStringLiteral("00120000100030000020") + QStringLiteral("03600"));
        EXPECT_TRUE(readLogical(son).contains("\r\nCode_03=00012     JIN01          \r\n"));
        // A blank first code is kept in its place for the reader, which drops leading blanks.
        EXPECT_TRUE(readLogical(son).contains("\r\nCode_04=\"     00034               \"\r\n"));
        EXPECT_EQ(lire(son, "Diffusion_Optimisation_Methode", "Code_04"),
                  QStringLiteral("     00034               "));
        EXPECT_EQ(lirePython(son, "Diffusion_Optimisation_Methode", "Ordre_03"), QStringLiteral("12005"));
        EXPECT_EQ(lirePython(son, "Diffusion_Optimisation_Methode", "Valeur_00"),
                  QStringLiteral("00000000000000000000") + QStringLiteral("03600"));
    }
    for (int m = 0; m < kNbMethodes; ++m)
        EXPECT_EQ(f.PvIMethodePlageFin[static_cast<size_t>(m)][4], 3600);
    EXPECT_EQ((*f.ComboMusOptCatAInsId)(2).ListIndex(), 1);
}

TEST_F(SaveSettingsTest, MissingSharedFilesAreMadeLocallyThenShared)
{
    FrmSetup& f = setup();
    (*f.TexteVoix)(0).setText(QStringLiteral("Alice"));
    (*f.TextePubImpressionAdresse)(4).setText(QStringLiteral("2"));
    (*f.CheckPubImpression)(1).setValue(vbChecked);
    (*f.ComboTrancheDeb)(3).setListIndex(-1);
    auto& per = PbTPeripheriquesVL3[0];
    per.In[0] = {QStringLiteral("Touche"), 1, 4, QStringLiteral("10.0.0.1"), QStringLiteral("5000"),
                 QStringLiteral("GO")};
    per.Out[23] = {QStringLiteral("UDP"), 4, 0, QStringLiteral("10.0.0.2"), QStringLiteral("6000"),
                   QStringLiteral("ON")};
    ecrireIni(configBase("QZ_PER.ini"), {"[IN_000]", "UDP_Adresse=garde"});
    f.SaveSettings();

    for (const QString& pub : {localBase("QZ_PUB.ini"), configBase("QZ_PUB.ini")}) {
        EXPECT_EQ(lirePython(pub, "Pub_Voix", "Voix_01"), QStringLiteral("Alice"));
        EXPECT_EQ(lirePython(pub, "Pub_Heures_Des_Tranches", "Debut_Tranche_02"), QStringLiteral("02"));
        EXPECT_EQ(lirePython(pub, "Pub_Heures_Des_Tranches", "Debut_Tranche_03"), QStringLiteral("-1"));
        EXPECT_EQ(lirePython(pub, "Pub_Impression", "Impression_04"), QStringLiteral("2"));
        EXPECT_EQ(lirePython(pub, "Pub_Impression", "Logo_Certificat_Stretcher"), QStringLiteral("1"));
        EXPECT_EQ(lirePython(pub, "Pub_Impression", "Logo_Certificat_Inclure"), QStringLiteral("0"));
    }
    for (const QString& p : {localBase("QZ_PER.ini"), configBase("QZ_PER.ini")}) {
        EXPECT_EQ(lirePython(p, "IN_000", "Libelle"), QStringLiteral("Touche"));
        EXPECT_EQ(lirePython(p, "IN_000", "Par"), QStringLiteral("001005"));
        // Not a network peripheral: the addresses already stored stay.
        EXPECT_EQ(lirePython(p, "IN_000", "UDP_Adresse"), QStringLiteral("garde"));
        EXPECT_EQ(lirePython(p, "OUT_023", "Par"), QStringLiteral("004001"));
        EXPECT_EQ(lirePython(p, "OUT_023", "UDP_NoPort"), QStringLiteral("6000"));
        EXPECT_EQ(lirePython(p, "IN_023", "Par"), QStringLiteral("000001"));
    }
}

} // namespace
