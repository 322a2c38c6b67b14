#include "SettingsTestSupport.h"

#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Public_Erreur.h"
#include "settings/Lib_Settings.h"

using namespace vl::settings;
using vl::test::SettingsTest;
using vl::ui::vbChecked;
using vl::ui::vbUnchecked;

namespace {

class InitSettingsTest : public SettingsTest {
protected:
    void charger(const QStringList& ini)
    {
        if (!ini.isEmpty())
            ecrireIni(posteIni(), ini);
        setup().Load();
    }
    QString boites(vl::ui::ControlArray<vl::ui::CheckBox>& a)
    {
        QString s;
        for (auto& b : a)
            s += QString::number(b.Value());
        return s;
    }
    QString gie()
    {
        QString s;
        for (int k = 0; k < setup().ListeGIEActif->ListCount(); ++k)
            s += setup().ListeGIEActif->Selected(k) ? '1' : '0';
        return s;
    }
};

TEST_F(InitSettingsTest, WithoutAFileEveryControlShowsItsDefault)
{
    charger({});
    FrmSetup& f = setup();
    EXPECT_EQ((*f.TexteLibelleStation)(0).Text(), QStringLiteral("Matin"));
    EXPECT_EQ((*f.TexteLibelleStation)(2).Text(), QStringLiteral("Station 3"));
    EXPECT_EQ((*f.TexteLibelleStation)(3).Text(), QStringLiteral("Station 04"));
    EXPECT_EQ(f.ListeGIEActif->List(0), QStringLiteral("Matin"));
    EXPECT_EQ(f.ListeGIEActif->List(9), QStringLiteral("Station 10"));
    EXPECT_EQ(gie(), QStringLiteral("1111111111"));
    EXPECT_EQ(boites(*f.CheckZoneActive), QStringLiteral("1111111111"));
    EXPECT_EQ(boites(*f.CheckSaisieOrdresDePassage), QStringLiteral("1111111"));
    EXPECT_EQ((*f.TextePubCampagnes)(0).Text(), QStringLiteral("365"));
    EXPECT_EQ((*f.TextePubCampagnes)(1).Text(), QStringLiteral("14"));
    EXPECT_EQ((*f.TextePubCampagnes)(2).Text(), QStringLiteral("22"));
    EXPECT_EQ((*f.CheckPubCampagnes)(0).Value(), vbUnchecked);
    EXPECT_EQ((*f.TextePtx)(0).Text(), QStringLiteral("C:\\Velmora\\Local\\VL3_Library\\Pointeurs\\"));
    EXPECT_TRUE(QFileInfo(host(QStringLiteral("C:\\Velmora\\Local\\VL3_Library\\Pointeurs"))).isDir());
    EXPECT_EQ((*f.TextePtx)(1).Text(), QStringLiteral("3"));
    EXPECT_EQ((*f.TextePtx)(2).Text(), QStringLiteral("3"));
    EXPECT_EQ(boites(*f.CheckComportement), QStringLiteral("00010100001"));
    EXPECT_FALSE(vl::core::PbBPosteVPN);
    EXPECT_EQ(PbTDirectXRecorder.Format, 1);
    EXPECT_FALSE(PbBChangeSettings);
}

// Stored values against what the controls show: floors, bounds and flag strings.
TEST_F(InitSettingsTest, StoredValuesAreBoundedAsTheyLoad)
{
    charger({"[PubCampagnes]",
             "NbJoursHistorique=30",
             "LargeurColonneSaisieGlobale=abc",
             "LargeurColonneSaisieSimplifiee=40",
             "Check_00=1",
             "ModeDeSaisie=101",
             "[Pointeurs]",
             "DossierLocal=D:\\Ptx",
             "DureeEcouteOut=0",
             "DureeEcouteOutAfter=1000",
             "[Zones]",
             "Actif=1",
             "[GIE]",
             "Actif=0100000001",
             "[LibelleStation]",
             "0=",
             "1=Soir",
             "[Comportement]",
             "AccesVPN=",
             "DbleClick=",
             "CartTpsRestant=0",
             "[DirectX_Recorder_00]",
             "Device=2.5",
             "Quality=abc",
             "LibQuality=CD"});
    FrmSetup& f = setup();
    struct Cas {
        QString vu;
        QString attendu;
    } cas[] = {
        {(*f.TextePubCampagnes)(0).Text(), "180"},
        {(*f.TextePubCampagnes)(1).Text(), "14"},
        {(*f.TextePubCampagnes)(2).Text(), "40"},
        {boites(*f.CheckSaisieOrdresDePassage), "1010000"},
        {QString::number((*f.CheckPubCampagnes)(0).Value()), "1"},
        {(*f.TextePtx)(0).Text(), "D:\\Ptx\\"},
        {(*f.TextePtx)(1).Text(), "1"},
        {(*f.TextePtx)(2).Text(), "600"},
        {boites(*f.CheckZoneActive), "1000000000"},
        {gie(), "0100000001"},
        {(*f.TexteLibelleStation)(0).Text(), "Station 01"},
        {(*f.TexteLibelleStation)(1).Text(), "Soir"},
        {boites(*f.CheckComportement), "00010100100"},
        {QString::number(PbTDirectXRecorder.Device), "2"},
        {QString::number(PbTDirectXRecorder.Quality), "0"},
        {PbTDirectXRecorder.LibQuality, "CD"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.vu, c.attendu);
    EXPECT_TRUE(QFileInfo(host(QStringLiteral("D:\\Ptx"))).isDir());
    EXPECT_TRUE(vl::core::PbBPosteVPN);
    // The corrected values reach the file only with the next save of the group.
    EXPECT_FALSE(PbBChangeSettings);
    EXPECT_EQ(lire(posteIni(), "PubCampagnes", "NbJoursHistorique"), QStringLiteral("30"));
}

TEST_F(InitSettingsTest, InputDeviceIsChosenOnlyWhenTheListHasIt)
{
    // The audio page fills the device lists before this loader runs.
    setup().setChargeur(2, [this] {
        for (const char* d : {"Carte A", "Carte B"})
            (*setup().ComboPeripheriqueIn)(0).AddItem(QString::fromLatin1(d));
        for (const char* d : {"PCX", "DirectX"})
            (*setup().ComboNatureTrancheIn)(0).AddItem(QString::fromLatin1(d));
        (*setup().ComboPeripheriqueIn)(0).setListIndex(0);
    });
    charger({"[DirectX_Recorder_00]", "Device=5", "[General_In]", "Pipe_00_Nature=7"});
    EXPECT_EQ((*setup().ComboPeripheriqueIn)(0).ListIndex(), 0);
    EXPECT_EQ((*setup().ComboNatureTrancheIn)(0).ListIndex(), 0);
}

TEST_F(InitSettingsTest, ChangeHandlersMarkTheGeneralGroupOnlyAfterLoading)
{
    charger({"[Comportement]", "AccesVPN=1"});
    FrmSetup& f = setup();
    EXPECT_TRUE(vl::core::PbBPosteVPN);
    EXPECT_FALSE(PbBChangeSettings);

    for (int i : {0, 3, 10}) {
        PbBChangeSettings = false;
        (*f.CheckComportement)(i).setValue((*f.CheckComportement)(i).Value() ? vbUnchecked : vbChecked);
        EXPECT_TRUE(PbBChangeSettings) << i;
        EXPECT_TRUE(vl::core::PbBPosteVPN) << i;
    }
    (*f.CheckComportement)(8).setValue(vbUnchecked);
    EXPECT_FALSE(vl::core::PbBPosteVPN);

    for (auto mark : std::initializer_list<std::function<void()>>{
             [&] { (*f.CheckZoneActive)(4).setValue(vbUnchecked); },
             [&] { (*f.TexteLibelleStation)(1).setText(QStringLiteral("Nuit")); },
             [&] { f.ListeGIEActif->setSelected(2, false); },
             [&] { (*f.TexteMusStrategie)(0).setText(QStringLiteral("Jour")); }}) {
        PbBChangeSettings = false;
        mark();
        EXPECT_TRUE(PbBChangeSettings);
    }
}

TEST_F(InitSettingsTest, ListeningTimesStayWithinOneToSixHundred)
{
    charger({});
    struct Cas {
        const char* tape;
        const char* reste;
    } cas[] = {{"", "1"}, {"900", "600"}, {"0.5", "1"}, {"12s", "12s"}, {"600", "600"}, {"-3", "1"}};
    for (const Cas& c : cas) {
        (*setup().TextePtx)(1).setText(QString::fromLatin1(c.tape));
        EXPECT_EQ((*setup().TextePtx)(1).Text(), QString::fromLatin1(c.reste)) << c.tape;
    }
    (*setup().TextePtx)(0).setText(QStringLiteral("nimporte quoi"));
    EXPECT_EQ((*setup().TextePtx)(0).Text(), QStringLiteral("nimporte quoi"));
    EXPECT_TRUE(PbBChangeSettings);
}

TEST_F(InitSettingsTest, EntryModesKeepAtLeastOneOn)
{
    charger({"[PubCampagnes]", "ModeDeSaisie=0000000"});
    EXPECT_EQ(boites(*setup().CheckSaisieOrdresDePassage), QStringLiteral("0000001"));
}

TEST_F(InitSettingsTest, LocalSoundFolderPicker)
{
    charger({});
    const QString avant = (*setup().TextePtx)(0).Text();
    user_.expectFolder(QString(), QString());
    setup().CommandPtx->raiseClick();
    EXPECT_EQ((*setup().TextePtx)(0).Text(), avant);
    EXPECT_FALSE(PbBChangeSettings);

    QDir().mkpath(host(QStringLiteral("E:\\Sons\\Local")));
    user_.expectFolder(QString(), host(QStringLiteral("E:\\Sons\\Local")));
    setup().CommandPtx->raiseClick();
    EXPECT_EQ((*setup().TextePtx)(0).Text(), QStringLiteral("E:\\Sons\\Local\\"));
    EXPECT_TRUE(PbBChangeSettings);
}

// The typed reads give what the controls hold, changes not yet saved included.
TEST_F(InitSettingsTest, TypedReadsFollowTheControls)
{
    charger({"[PubCampagnes]", "NbJoursHistorique=400", "ModeDeSaisie=0100000", "Check_00=1", "[Pointeurs]",
             "DureeEcouteOut=7", "[Comportement]", "DbleClick=1", "[Zones]", "Actif=01", "[GIE]", "Actif=1"});
    EXPECT_TRUE(OptionComportement(Comportement::DbleClick));
    EXPECT_TRUE(OptionComportement(Comportement::VoirCategoriesActives));
    EXPECT_FALSE(OptionComportement(Comportement::AccesVPN));
    EXPECT_EQ(NbJoursHistorique(), 400);
    EXPECT_EQ(LargeurColonneSaisieSimplifiee(), 22);
    EXPECT_TRUE(CampagneStationEnCoursSeulement());
    EXPECT_FALSE(ModeDeSaisieOffert(1));
    EXPECT_TRUE(ModeDeSaisieOffert(2));
    EXPECT_FALSE(ModeDeSaisieOffert(8));
    EXPECT_EQ(DureeEcouteAvant(), 7);
    EXPECT_EQ(DureeEcouteApres(), 3);
    EXPECT_EQ(LibelleStationPoste(0), QStringLiteral("Matin"));
    EXPECT_FALSE(StationActivePoste(0));
    EXPECT_TRUE(StationActivePoste(1));
    EXPECT_TRUE(StationGIE(0));
    EXPECT_FALSE(StationGIE(1));
    EXPECT_FALSE(StationGIE(10));
    (*setup().TextePtx)(2).setText(QStringLiteral("900"));
    EXPECT_EQ(DureeEcouteApres(), 600);
    (*setup().CheckComportement)(8).setValue(vl::ui::vbChecked);
    EXPECT_TRUE(OptionComportement(Comportement::AccesVPN));
}

} // namespace
