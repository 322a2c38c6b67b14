#include "SettingsTestSupport.h"

#include "core/FrmMsg.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Settings.h"

using namespace vl::settings;
using vl::test::SettingsTest;

namespace {

class FrmSetupLoadTest : public SettingsTest {
protected:
    // Every page loader the later settings pages provide records its step.
    void chargeursTemoins()
    {
        for (int e = 1; e <= FrmSetup::kNbEtapes; ++e) {
            if (e == 1 || e == 3 || e == 4 || e == 5)
                continue;
            setup().setChargeur(e, [this, e] { ordre_ << e; });
        }
        setup().InitSettingsVL3 = [this](int16_t b) { bases_ << b; };
    }
    QStringList etapes() const
    {
        QStringList t;
        for (const QString& l : traces())
            if (l.contains(QLatin1String("----- Library: Setup")))
                t << l.section(QLatin1Char(':'), 5).trimmed();
        return t;
    }
    QList<int> ordre_;
    QList<int> bases_;
};

TEST_F(FrmSetupLoadTest, StartUpLoadAnnouncesEveryStepInOrderAndEndsLoaded)
{
    vl::mainwindow::PbBInitEnCours = true;
    ecrireIni(posteIni(), {"[General_Out]", "NbZones=3"});
    chargeursTemoins();
    bool chargementPendant = false;
    setup().setChargeur(12, [&] { chargementPendant = PbBInModeChargement && !PbBFrmSetupLoaded; });
    // Three bases on the workstation, of which only the first has folders on this site.
    setup().Load();

    const QStringList e = etapes();
    ASSERT_EQ(e.size(), 22 + 10) << e.join('\n').toStdString(); // 21 steps, the end, InitGeneral's A to J
    EXPECT_EQ(e.first(), QStringLiteral("----- Library: Setup: Init: General -----"));
    EXPECT_EQ(e.last(), QStringLiteral("----- Library: Setup: Loaded -----"));
    EXPECT_TRUE(e.contains(QString::fromUtf8("----- Library: Setup: Init: Données associées -----")));
    EXPECT_EQ(vl::core::FrmMsg::instance().LabelMsgInit().Caption(),
              QStringLiteral("Library: Setup: Loaded"));
    EXPECT_EQ(ordre_, (QList<int>{2, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
    EXPECT_TRUE(chargementPendant);
    EXPECT_TRUE(PbBFrmSetupLoaded);
    EXPECT_FALSE(PbBInModeChargement);
    EXPECT_EQ(bases_, (QList<int>{0}));
    // Each stage of the general initialisation announces itself before its work.
    const QStringList t = traces();
    auto indice = [&t](const char* texte) {
        for (int i = 0; i < t.size(); ++i)
            if (t[i].contains(QLatin1String(texte)))
                return i;
        return -1;
    };
    EXPECT_LT(indice("Init: General: A -----"), indice("VL3_Config.ini: "));
    EXPECT_LT(indice("Init: General: B -----"), indice("PbINbBase: 3/A"));
    EXPECT_LT(indice("PbINbBase: 3/A"), indice("Init: General: C -----"));
    EXPECT_LT(indice("Init: General: D -----"), indice("Sound Folder: Settings File: "));
    EXPECT_EQ(traces().filter(QStringLiteral("FrmSetup: Base without folders: skipped")).size(), 2);
    EXPECT_EQ(setup().Caption().left(27), QStringLiteral("Options: Velmora: Library -"));
    EXPECT_EQ(setup().Height(), 10080);
    EXPECT_FALSE(setup().SftTabsOptions->TabVisible(5));
    EXPECT_FALSE(setup().SftTabsOptions->TabEnabled(5));
    for (bool* d : DrapeauxGroupes())
        EXPECT_FALSE(*d);
}

TEST_F(FrmSetupLoadTest, WithoutStartUpFlagEveryLoaderRunsSilently)
{
    vl::mainwindow::PbBInitEnCours = false;
    chargeursTemoins();
    vl::core::FrmMsg::instance().LabelMsgInit().setCaption(QStringLiteral("avant"));
    setup().Load();
    EXPECT_TRUE(etapes().isEmpty());
    EXPECT_EQ(vl::core::FrmMsg::instance().LabelMsgInit().Caption(), QStringLiteral("avant"));
    EXPECT_EQ(ordre_.size(), 17);
    EXPECT_EQ(bases_, (QList<int>{0}));
    EXPECT_TRUE(PbBFrmSetupLoaded);
}

TEST_F(FrmSetupLoadTest, FailingLoaderIsReportedAndTheSequenceGoesOn)
{
    chargeursTemoins();
    setup().setChargeur(9, [] { throw vl::VbError(9, QStringLiteral("Subscript out of range")); });
    setup().Load();
    EXPECT_TRUE(ordre_.contains(21));
    EXPECT_FALSE(ordre_.contains(9));
    EXPECT_EQ(vl::core::PbLErrNumber, 9);
    EXPECT_TRUE(vl::core::reportedErrors().join('|').contains(QLatin1String("FrmSetup:Form_Load")));
    EXPECT_TRUE(PbBFrmSetupLoaded);
    EXPECT_FALSE(PbBInModeChargement);
}

TEST_F(FrmSetupLoadTest, SecondLoadInTheRunIsAnImmediateUnload)
{
    setup().Load();
    ASSERT_TRUE(setup().Unload(vl::ui::vbFormCode)); // no group changed: no question
    EXPECT_FALSE(PbBFrmSetupLoaded);
    chargeursTemoins();
    vl::mainwindow::PbBInitEnCours = true;
    const int lignes = traces().size();
    setup().Load();
    EXPECT_FALSE(setup().IsLoaded());
    EXPECT_FALSE(PbBFrmSetupLoaded);
    EXPECT_TRUE(ordre_.isEmpty());
    EXPECT_EQ(traces().size(), lignes);
}

TEST_F(FrmSetupLoadTest, ActivationMovesOffAPageThatCannotBeUsed)
{
    setup().Load();
    setup().SftTabsOptions->setCurrent(2);
    setup().Form_Activate();
    EXPECT_EQ(setup().SftTabsOptions->Current(), 2);
    for (int p = 1; p <= 4; ++p)
        setup().SftTabsOptions->setTabEnabled(p, false);
    setup().Form_Activate();
    EXPECT_EQ(setup().SftTabsOptions->Current(), 0);
}

TEST_F(FrmSetupLoadTest, CloseBoxAndFermerOnlyHideAndKeepUnsavedValues)
{
    setup().Load();
    setup().Show();
    (*setup().TexteLibelleStation)(2).setText(QStringLiteral("Nuit"));
    EXPECT_TRUE(PbBChangeSettings);
    EXPECT_FALSE(setup().Unload(vl::ui::vbFormControlMenu));
    EXPECT_TRUE(setup().IsLoaded());
    EXPECT_FALSE(setup().Visible());
    setup().Show();
    setup().MnuMainFermer->raiseClick();
    EXPECT_FALSE(setup().Visible());
    EXPECT_TRUE(setup().IsLoaded());
    EXPECT_EQ((*setup().TexteLibelleStation)(2).Text(), QStringLiteral("Nuit"));
    EXPECT_TRUE(PbBChangeSettings);
    EXPECT_TRUE(PbBFrmSetupLoaded);
}

// The unload at shutdown: which groups are saved for each answer, in save order.
TEST_F(FrmSetupLoadTest, ShutdownAsksOnceAndSavesFlaggedGroupsInOrder)
{
    struct Cas {
        int reponse;
        QList<int> sauves;
    };
    for (const Cas& c : {Cas{vl::interaction::vbYes, {3, 7}}, Cas{vl::interaction::vbNo, {}}}) {
        FrmSetup::resetInstance();
        setup().Load();
        QList<int> sauves;
        for (int o = 2; o <= kNbGroupes; ++o)
            setup().setSauvegarde(o, [&sauves, o] {
                sauves << o;
                *DrapeauxGroupes()[static_cast<size_t>(o - 1)] = false;
            });
        PbBChangePodcast = true;
        PbBChangeEcrans = true;
        user_.expectMsgBox(QStringLiteral("Voulez-vous enregistrer les options ?"), c.reponse,
                           QStringLiteral("Options"));
        EXPECT_TRUE(setup().Unload(vl::ui::vbFormCode));
        EXPECT_EQ(sauves, c.sauves);
        for (bool* d : DrapeauxGroupes())
            EXPECT_FALSE(*d);
        EXPECT_FALSE(PbBFrmSetupLoaded);
        EXPECT_TRUE(user_.allAnswered());
    }
    EXPECT_NE(lire(vl::core::NomFichierSettings(QStringLiteral("_Positions"), QStringLiteral(".Ini"),
                                                QStringLiteral("VL3_Library")),
                   QStringLiteral("FrmPos"), QStringLiteral("FrmSetup_Left")),
              QStringLiteral("<absent>"));
}

TEST_F(FrmSetupLoadTest, SaveRunsOnlyTheFlaggedGroupsAndEachClearsItsFlag)
{
    setup().Load();
    QList<int> sauves;
    for (int o = 1; o <= kNbGroupes; ++o)
        setup().setSauvegarde(o, [&sauves, o] {
            sauves << o;
            *DrapeauxGroupes()[static_cast<size_t>(o - 1)] = false;
        });
    setup().CommandSave->raiseClick();
    EXPECT_TRUE(sauves.isEmpty());

    PbBChangeCodes = true;
    setup().CommandSave_Click();
    EXPECT_EQ(sauves, (QList<int>{6}));

    sauves.clear();
    PbBChangePodcast = true;
    PbBChangeSettings = true;
    setup().setSauvegarde(7, [] { throw vl::VbError(75, QStringLiteral("Path/File access error")); });
    setup().MnuMainSave->raiseClick();
    EXPECT_EQ(sauves, (QList<int>{1}));
    EXPECT_TRUE(vl::core::reportedErrors().join('|').contains(QLatin1String("FrmSetup:CommandSave_Click")));
    EXPECT_TRUE(PbBChangePodcast); // its save failed before clearing it
    EXPECT_FALSE(PbBChangeSettings);
}

} // namespace
