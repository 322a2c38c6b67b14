#include "SettingsTestSupport.h"

#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Pointeur.h"
#include "platform/recordengine/RecordEngine.h"
#include "support/Templates.h"


using namespace vl::settings;
using namespace vl::core;
using vl::test::SettingsTest;

namespace {

// The settings kept with the database, on a base made by the empty-base tool.
class PervasiveTest : public SettingsTest {
protected:
    void SetUp() override
    {
        setup().Load();
        PbTBase[0].DossierData = QStringLiteral("C:\\Velmora\\Data\\");
        const QString data = host(PbTBase[0].DossierData);
        QDir().mkpath(data);
        ASSERT_EQ(vl::test::copyEmptyBase(data, 1), QString());
        PbTBase[0].NbStation = 1;
        PervasiveOuvertureFichiers(0, 1, 1);
        ASSERT_TRUE(PbBBaseOuverte[0]);
    }
    void TearDown() override { PervasiveFermetureFichiers(0, 1, kNbStationsBTR); }
    void code(const char* genre, const char* code, const QString& libelle)
    {
        RecordCode& r = Current<21>();
        r.clear();
        r.kind() = genre;
        r.code() = code;
        r.label() = libelle;
        QString cle = QLatin1String(genre) + QLatin1String(code);
        BTRieve(0, 2, cle, 0, 21, 1, QStringLiteral("Test:Code"));
        ASSERT_EQ(PbIStatus, 0);
    }
    void morceau(const char* code, const char* titre)
    {
        RecordMorceau& m = Current<22>();
        m.clear();
        m.code() = code;
        m.title() = titre;
        QString cle = QLatin1String(code);
        BTRieve(0, 2, cle, 0, 22, 1, QStringLiteral("Test:Morceau"));
        ASSERT_EQ(PbIStatus, 0);
    }
    QStringList items(vl::ui::ComboBox& c)
    {
        QStringList t;
        for (int i = 0; i < c.ListCount(); ++i)
            t << c.List(i);
        return t;
    }
};

TEST_F(PervasiveTest, CategoryListsSubjectsMethodsAndSignatures)
{
    code("CATEG", "00012", QStringLiteral("Rock"));
    code("CATEG", "00003", QStringLiteral("Ballades"));
    code("CATEG", "JIN01", QStringLiteral("Jingles matin"));
    code("CATEG", "INF01", QStringLiteral("Infos"));
    code("THEME", "00007", QStringLiteral("Sport"));
    code("THEME", "00002", QString());
    code("GROUP", "00001", QStringLiteral("Pas une catégorie"));
    morceau("00001234", "Chanson du matin");
    ecrireIni(configBase("QZ_SON.ini"),
              {"[Diffusion_Optimisation_Algorithme]", "OPTIM_ALGO_02=\"Ecart 2\",090",
               "OPTIM_ALGO_02_Avant=4", "OPTIM_ALGO_03=sans guillemets", "[Diffusion_Optimisation_Categorie]",
               "INS_01=00003", "INS_02=00012", "INS_03=99999", "[Diffusion_Optimisation_Methode]",
               "Lib_03=Nuit", "Valeur_03=001200000000300", "Ordre_01=12", "Code_03=\"     JIN01\"",
               "Valeur_04=99999", "[Diffusion_Publicite]", "PRE_SIGNATURE=00001234",
               "POST_SIGNATURE=00009999", "ComblageParSujet=00007", "DUREE_SIGNATURES=12"});
    ecrireIni(configBase("QZ_PUB_5.ini"),
              {"[Pub_Tete_Ecran]", "Actif=1", "MAR_00=SC00003", "[Pub_Pied_Ecran]", "LUN_00=SC00003"});
    ecrireIni(configBase("QZ_PUB_3.ini"),
              {"[Pub_Pre_Signature_Specifique]", "LUN_07=SM00001234          SC00012   ",
               "DIM_23=NM00001234SM00009999SC77777", "[Pub_Post_Signature_Specifique]", "LUN_00=SM00001234"});
    PbBChangeSettings = true;
    PbBChangeSignatures = true;
    FrmSetup& f = setup();
    f.InitSettingsVL3AvecPervasive(0);
    // The scans give the engine whole keys: the key check has nothing to say.
    for (const QString& t : traces())
        EXPECT_FALSE(t.contains(QStringLiteral("Key too short"))) << t.toStdString();

    EXPECT_EQ(items((*f.ComboMethodeLib)(4)), (QStringList{"=== Jingle ===", "     Jingles matin",
                                                           "=== Musique ===", "     Ballades", "     Rock"}));
    EXPECT_EQ(items((*f.ComboMethodeCode)(0)), (QStringList{"     ", "JIN01", "     ", "00003", "00012"}));
    EXPECT_EQ(items((*f.ComboMusOptCatAInsLib)(2)), (QStringList{"Ballades", "Rock"}));
    EXPECT_EQ((*f.ComboMusOptCatAInsId)(1).Text(), QStringLiteral("00012"));
    EXPECT_EQ((*f.ComboMusOptCatAInsLib)(1).Text(), QStringLiteral("Rock"));
    EXPECT_EQ((*f.ComboMusOptCatAInsId)(2).ListIndex(), -1);

    EXPECT_EQ((*f.TexteMusOptimisationCategorieLibelle)(2).Text(), QStringLiteral("Ecart 2"));
    EXPECT_EQ((*f.TexteMusOptimisationCategorieEcart)(2).Text(), QStringLiteral("90"));
    EXPECT_EQ((*f.TexteMusOptimisationCategorieEcartAvant)(2).Text(), QStringLiteral("4"));
    EXPECT_EQ((*f.TexteMusOptimisationCategorieEcartApres)(2).Text(), QStringLiteral("-1"));
    EXPECT_EQ((*f.TexteMusOptimisationCategorieLibelle)(0).Text(), QStringLiteral("Ecart max 030 s"));
    EXPECT_EQ((*f.TexteMusOptimisationCategorieEcartAvant)(0).Text(), QString());
    EXPECT_EQ((*f.TexteMusOptimisationCategorieLibelle)(3).Text(),
              QString()); // no quote and comma: as it was

    EXPECT_EQ(PbSLibMethode[3], QStringLiteral("Nuit"));
    EXPECT_EQ(PbSLibMethode[0], QString::fromUtf8("Méthode d'optimisation 00"));
    EXPECT_EQ(f.PvIMethodePlageFin[3], (std::array<int16_t, 5>{120, 10, 300, 20, 30}));
    EXPECT_EQ(f.PvIMethodePlageFin[0], (std::array<int16_t, 5>{10, 20, 30, 40, 50}));
    EXPECT_EQ(f.PvIMethodePlageFin[4], (std::array<int16_t, 5>{10, 20, 30, 40, 50})); // 99999 does not fit
    EXPECT_EQ(f.PvIMethodeOrdre[1], (std::array<int16_t, 5>{1, 2, 0, 0, 0}));
    EXPECT_EQ(f.PvSMethodeCode[3][1], QStringLiteral("JIN01"));
    // A blank code takes the first category to insert.
    EXPECT_EQ(f.PvSMethodeCode[3][0], QStringLiteral("00003"));
    EXPECT_EQ(f.ComboMethode->ListCount(), 10);
    EXPECT_EQ(f.ComboMethode->ListIndex(), 0);
    EXPECT_EQ((*f.ComboMethodeOrdre)(3).Text(), QStringLiteral("0"));

    EXPECT_EQ((*f.LabelPrePostSignatureSongId)(0).Caption(), QStringLiteral("00001234"));
    EXPECT_EQ((*f.LabelPrePostSignatureTitre)(0).Caption(), QStringLiteral("Chanson du matin"));
    EXPECT_EQ((*f.LabelPrePostSignatureSongId)(1).Caption(), QString());

    EXPECT_EQ(items((*f.ComboEcranParSujet)(0)), (QStringList{"Aucun", "Sport", "Sujet: 00002"}));
    EXPECT_EQ((*f.ComboEcranParSujet)(0).Text(), QStringLiteral("Sport"));
    EXPECT_EQ(f.PvSComblageParSujet, QStringLiteral("00007"));
    EXPECT_EQ(f.TexteDureePrePostSignature->Text(), QStringLiteral("12"));
    EXPECT_EQ((*f.CheckTetePiedEcran)(0).Value(), vl::ui::vbChecked);
    EXPECT_EQ((*f.CheckTetePiedEcran)(1).Value(), vl::ui::vbUnchecked);

    EXPECT_TRUE(PbBChangeSettings);
    EXPECT_FALSE(PbBChangeSignatures);
    EXPECT_EQ(readLogical(localBase("QZ_SON.ini")), readLogical(configBase("QZ_SON.ini")));

    // Signature grids: row 57 is Monday, 07 h, break 1; row 1337 Sunday, 23 h, break 1.
    auto cellules = [&](int grille, int ligne) {
        auto& g = *f.fpSpreadEcranPrePostSignature[static_cast<size_t>(grille)];
        return QStringList{g.GetText(1, ligne), g.GetText(2, ligne), g.GetText(3, ligne),
                           g.GetText(4, ligne)};
    };
    EXPECT_EQ(cellules(0, 57), (QStringList{"010701", "M", "00001234", "Chanson du matin"}));
    EXPECT_EQ(cellules(0, 58), (QStringList{"010702", "", "", ""}));
    EXPECT_EQ(cellules(0, 59), (QStringList{"010703", "C", "00012", "Rock"}));
    EXPECT_EQ(cellules(0, 1337), (QStringList{"072301", "", "", ""}));
    EXPECT_EQ(cellules(0, 1338), (QStringList{"072302", "M", "00009999", "Morceau: 00009999"}));
    EXPECT_EQ(cellules(0, 1339),
              (QStringList{"072303", "C", "77777", QString::fromUtf8("Catégorie: 77777")}));
    EXPECT_EQ(cellules(1, 1), (QStringList{"010001", "M", "00001234", "Chanson du matin"}));
    EXPECT_EQ(cellules(2, 193), (QStringList{"020001", "C", "00003", "Ballades"}));
    EXPECT_EQ(cellules(3, 1), (QStringList{"010001", "", "", ""})); // the foot is not in use
}

TEST_F(PervasiveTest, UnknownFillingSubjectKeepsItsCodeAndAucun)
{
    code("THEME", "00007", QStringLiteral("Sport"));
    ecrireIni(configBase("QZ_SON.ini"), {"[Diffusion_Publicite]", "ComblageParSujet=ABC"});
    setup().InitSettingsVL3AvecPervasive(0);
    EXPECT_EQ((*setup().ComboEcranParSujet)(0).Text(), QStringLiteral("Aucun"));
    EXPECT_EQ(setup().PvSComblageParSujet, QStringLiteral("ABC  "));
    EXPECT_TRUE(items((*setup().ComboMethodeLib)(0)).isEmpty());
    EXPECT_FALSE(PbBChangeSettings);
}

// Cue points read back from the cue-point file and the play length derived from them.
TEST_F(PervasiveTest, CuePointsAndPlayLengthOfASong)
{
    using namespace vl::core::pointeur;
    struct Cas {
        const char* song;
        int32_t fadeIn, fadeInDuree, startNext, fadeOut, loop, loopDuree;
        int32_t duree;
        int32_t attendu;
    } cas[] = {
        {"00000001", 0, 0, 0, 0, 0, 0, 200000, 200000},
        {"00000002", 500, 1000, 180000, 0, 10000, 2500, 200000, 178500},
        {"00000003", 0, 0, 200000, 150000, 0, 0, 200000, 150000},
    };
    FrmDetailDonnees& d = FrmDetailDonnees::instance();
    for (const Cas& c : cas) {
        const QString id = QString::fromLatin1(c.song);
        int16_t zero = 0;
        int32_t zero32 = 0;
        if (c.fadeIn || c.fadeInDuree)
            PtxSauvegarderPointeur(0, 1, id, FadeIn, c.fadeIn, c.fadeInDuree, zero, zero32, zero);
        if (c.startNext)
            PtxSauvegarderPointeur(0, 1, id, StartNext, c.startNext, 0, zero, zero32, zero);
        if (c.fadeOut)
            PtxSauvegarderPointeur(0, 1, id, FadeOut, c.fadeOut, 0, zero, zero32, zero);
        if (c.loop)
            PtxSauvegarderPointeur(0, 1, id, Loop, c.loop, c.loopDuree, zero, zero32, zero);
        int32_t fi = 9, fid = 9, intro = 9, fo = 9, fod = 9, sn = 9, ls = 9, le = 9, hs = 9, he = 9, play = 9,
                send = 9, pitch = 9, equi = 9;
        float level = 9;
        int16_t periph = 9;
        d.MorceauChargerPointeur(0, 1, id, c.duree, fi, fid, intro, fo, fod, sn, ls, le, hs, he, play, level,
                                 periph, send, pitch, equi);
        EXPECT_EQ(play, c.attendu) << c.song;
        EXPECT_EQ(ls, c.loop) << c.song;
        EXPECT_EQ(le, c.loop + c.loopDuree) << c.song;
        EXPECT_EQ(hs, 0);
        EXPECT_EQ(he, 0);
        EXPECT_EQ(intro, 0);
        EXPECT_FLOAT_EQ(level, 0.0f);
        EXPECT_EQ(periph, -1);
        EXPECT_EQ(pitch, 1000000);
    }
}

// The signature group written back reads the same: songs, subject, duration and grids.
TEST_F(PervasiveTest, SignaturesWrittenBackReadTheSame)
{
    code("CATEG", "00012", QStringLiteral("Rock"));
    code("THEME", "00007", QStringLiteral("Sport"));
    morceau("00001234", "Chanson du matin");
    ecrireIni(configBase("QZ_SON.ini"),
              {"[Diffusion_Publicite]", "PRE_SIGNATURE=00001234", "DUREE_SIGNATURES=12"});
    ecrireIni(configBase("QZ_PUB_3.ini"),
              {"[Pub_Pre_Signature_Specifique]", "LUN_07=SM00001234          SC00012   "});
    ecrireIni(configBase("QZ_PUB_5.ini"), {"[Pub_Pied_Ecran]", "Actif=0", "MAR_05=SC00012"});
    FrmSetup& f = setup();
    f.InitSettingsVL3AvecPervasive(0);
    (*f.ComboEcranParSujet)(0).setListIndex(1);
    EXPECT_TRUE(PbBChangeSignatures);
    f.TexteDureePrePostSignature->setText(QStringLiteral("15"));
    f.CommandSave_Click();
    EXPECT_FALSE(PbBChangeSignatures);

    for (const QString& fichier : {configBase("QZ_PUB_3.ini"), localBase("QZ_PUB_3.ini")})
        EXPECT_TRUE(readLogical(fichier).contains(QByteArray("\r\nLUN_07=SM00001234") + QByteArray(10, ' ') +
                                                  "SC00012" + QByteArray(53, ' ') + "\r\n"));
    EXPECT_TRUE(readLogical(configBase("QZ_PUB_3.ini"))
                    .contains(QByteArray("\r\nDIM_23=") + QByteArray(80, ' ') + "\r\n"));
    EXPECT_EQ(lirePython(configBase("QZ_SON.ini"), "Diffusion_Publicite", "ComblageParSujet"),
              QStringLiteral("00007"));
    EXPECT_EQ(lirePython(configBase("QZ_SON.ini"), "Diffusion_Publicite", "PRE_SIGNATURE"),
              QStringLiteral("00001234"));
    EXPECT_EQ(lirePython(configBase("QZ_SON.ini"), "Diffusion_Publicite", "DUREE_SIGNATURES"),
              QStringLiteral("15"));
    // The foot is not in use: its stored hours stay.
    EXPECT_EQ(lirePython(configBase("QZ_PUB_5.ini"), "Pub_Pied_Ecran", "MAR_05"), QStringLiteral("SC00012"));
    EXPECT_EQ(lirePython(configBase("QZ_PUB_5.ini"), "Pub_Tete_Ecran", "Actif"), QStringLiteral("0"));

    FrmSetup::resetInstance();
    setup().Load();
    setup().InitSettingsVL3AvecPervasive(0);
    EXPECT_EQ((*setup().ComboEcranParSujet)(0).Text(), QStringLiteral("Sport"));
    EXPECT_EQ(setup().fpSpreadEcranPrePostSignature[0]->GetText(4, 59), QStringLiteral("Rock"));
}

// A scan that meets a database error that persists ends instead of asking again forever.
TEST_F(PervasiveTest, ScansEndOnAPersistentDatabaseError)
{
    code("CATEG", "00003", QStringLiteral("Ballades"));
    code("CATEG", "00012", QStringLiteral("Rock"));
    code("THEME", "00007", QStringLiteral("Sport"));
    code("THEME", "00008", QStringLiteral("Voile"));
    int echecs = 0;
    AppelMoteur avant = installeAppelMoteur(
        [&](int16_t op, void* b, void* d, int32_t* l, void* k, int16_t kl, int16_t n) -> int16_t {
            if (op == 6) {
                ++echecs;
                return 2;
            }
            return vl::recordengine::BTRCALL(op, b, d, l, k, kl, n);
        });
    user_.expectMsgBox(QStringLiteral("Err: 2"), vl::interaction::vbIgnore);
    user_.expectMsgBox(QStringLiteral("Err: 2"), vl::interaction::vbIgnore);
    setup().InitSettingsVL3AvecPervasive(0);
    installeAppelMoteur(avant);
    EXPECT_EQ(echecs, 2);
    EXPECT_EQ(items((*setup().ComboMusOptCatAInsLib)(0)), QStringList{"Ballades"});
    EXPECT_EQ(items((*setup().ComboEcranParSujet)(0)), (QStringList{"Aucun", "Sport"}));
}

} // namespace
