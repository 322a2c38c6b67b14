// The defaults of a new record of every data kind, and of the detail records.
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/GrillesTestSupport.h"
#include "grids/Lib_PropertyGrid.h"
#include "grids/ReglagesTableur.h"
#include "grids/StructuresData.h"
#include "platform/clock/Clock.h"
#include "settings/FrmSetup.h"

#include <functional>

namespace {

using namespace vl::grids;
using vl::settings::FrmSetup;

// 10:00 on Monday 1 June 2026.
const QDateTime kMaintenant(QDate(2026, 6, 1), QTime(10, 0));

class NouvelEnregistrement : public vl::test::GrillesTest {
protected:
    void SetUp() override
    {
        GrillesTest::SetUp();
        horloge_.setNow(kMaintenant);
        vl::mainwindow::ControlesPages::instance().ComboVersionSon.setTag(QString());
        FrmSetup& s = FrmSetup::instance();
        (*s.TexteMusGroupeHorloge)(0).setText(QStringLiteral("Matinales"));
        (*s.TextePodcastEmission)(8).setText(QStringLiteral("News & Politics"));
        (*s.TextePodcastArticle)(0).setText(QStringLiteral("episode"));
        (*s.TextePodcastArticle)(1).setText(QStringLiteral("GRP-01"));
        const std::pair<const char*, int32_t> choix[3][2] = {{{"mp3", 1}, {"aac", 2}},
                                                             {{"44100", 44100}, {"48000", 48000}},
                                                             {{"64 KBits/s", 64}, {"128", 128}}};
        for (int l = 0; l < 3; ++l) {
            vl::ui::ComboBox& liste = (*s.ComboPodcastArticles)(l);
            for (const auto& [texte, donnee] : choix[l]) {
                liste.AddItem(QString::fromUtf8(texte));
                liste.setItemData(liste.NewIndex(), donnee);
            }
            liste.setListIndex(1);
        }
    }

    vl::clock::FakeClock horloge_;
    vl::clock::ScopedClock portee_{horloge_};
};

// Every record as a user leaves it: codes, labels, counts and the changed flags set.
void salir()
{
    StructureDataMorceau.SongId = QStringLiteral("00012345");
    StructureDataMorceau.Titre = QStringLiteral("Ancien");
    StructureDataMorceau.Quota = 4;
    StructureDataMorceau.DiffusionMax = 9;
    StructureDataMorceau.ValiditeStations = QStringLiteral("NNNNNNNNNN");
    StructureDataMorceau.TitreMaster = QStringLiteral("Maître");
    StructureDataMorceau.SongIdVersions.fill(QStringLiteral("00000001"));
    StructureDataMorceau.Modifie = true;
    StructureDataArtiste.Code = QStringLiteral("A0001");
    StructureDataArtiste.Quota = 3;
    StructureDataArtiste.IdExclusion = QStringLiteral("EX001");
    StructureDataArtiste.LibelleExclusion = QStringLiteral("Nuit");
    StructureDataArtiste.DateModification = QStringLiteral("20251231");
    StructureDataArtiste.Modifie = true;
    PbTDuplicationMorceau = {true, false, true, false};
    PbTDuplicationArtiste = {false, true};
    StructureDataHorloge.Libelle = QStringLiteral("H");
    StructureDataHorloge.Position = 7;
    StructureDataHorloge.Modifie = true;
    for (auto* r : {&StructureDataSonorite, &StructureDataVoix, &StructureDataNature}) {
        r->Strategie[4].MaxDansHeure = 3;
        r->Strategie[4].Reserve = 1234;
        r->Modifie = true;
    }
    StructureDataPodcastEmission.Port = 2121;
    StructureDataPodcastEmission.Stations[2] = true;
    StructureDataPodcastEmission.Modifie = true;
    StructureDataDetailArticle.IdPodcast = QStringLiteral("POD00001");
    StructureDataProduit.NonAdjacent = true;
    StructureDataProduit.Libelle = QStringLiteral("Produit");
    StructureDataCampagne.Couleur = 6;
    StructureDataCampagne.EcranEcrin = QStringLiteral("1");
    StructureDataCampagne.Libelle = QStringLiteral("Soldes");
    StructureDataCampagne.Modifie = true;
    StructureDataDetailMessage.IdProduit = QStringLiteral("0000000042");
    StructureDataDetailMessage.LibelleProduit = QStringLiteral("Lessive");
    StructureDataDetailMessage.Modifie = true;
    StructureDataPromotion.LibelleCampagne = QStringLiteral("Promo été");
    StructureDataPromotion.DureeSon = 12.0f;
}

TEST_F(NouvelEnregistrement, EveryKindStartsFromItsDefaults)
{
    const QDateTime demain = kMaintenant.addDays(1);
    struct Cas {
        int16_t nature, onglet;
        std::function<void()> verifier;
    };
    const Cas cas[] = {
        {0, 0,
         [&] {
             const DonneesMorceau& m = StructureDataMorceau;
             EXPECT_EQ(m.SongId, QStringLiteral("        "));
             EXPECT_TRUE(m.Titre.isEmpty());
             EXPECT_EQ(m.DateCreation, kMaintenant);
             EXPECT_EQ(m.DateModification, kMaintenant);
             EXPECT_EQ(m.ValiditeDebut, kMaintenant);
             EXPECT_EQ(m.ValiditeFin, kMaintenant);
             EXPECT_EQ(m.Annee, QStringLiteral("2026"));
             EXPECT_EQ(m.Quota, 2);
             EXPECT_EQ(m.BPM, 100);
             EXPECT_EQ(m.Coefficient, 100);
             EXPECT_EQ(m.DiffusionMax, 1);
             EXPECT_EQ(m.ValiditeStations, QStringLiteral("OOOOOOOOOO"));
             EXPECT_EQ(m.ValiditeTranches, QStringLiteral("OOOOOOOOO"));
             EXPECT_EQ(m.Web, QStringLiteral("N"));
             EXPECT_EQ(m.Fill, QStringLiteral("N"));
             EXPECT_EQ(m.Sujets, blancs(75));
             EXPECT_EQ(m.SongIdVersions[0], blancs(8));
             // The sound version shown and the copy options stay.
             EXPECT_EQ(m.TitreMaster, QStringLiteral("Maître"));
             EXPECT_TRUE(m.DuplicationImage() && !m.DuplicationBlocNote() && m.DuplicationFichierSon());
             EXPECT_FALSE(m.Modifie);
         }},
        {0, 1,
         [] {
             const DonneesArtiste& a = StructureDataArtiste;
             EXPECT_EQ(a.Code, blancs(5));
             EXPECT_EQ(a.Quota, 1);
             EXPECT_EQ(a.IdExclusion, blancs(5));
             EXPECT_TRUE(a.LibelleExclusion.isEmpty());
             EXPECT_EQ(a.AvecMorceaux, QStringLiteral("N"));
             EXPECT_EQ(a.EtatWeb, QStringLiteral("N"));
             EXPECT_EQ(a.DateModification, QStringLiteral("20251231"));
             EXPECT_TRUE(!a.DuplicationImage() && a.DuplicationBlocNote());
             EXPECT_FALSE(a.Modifie);
         }},
        {0, 3,
         [] {
             const DonneesHorloge& h = StructureDataHorloge;
             EXPECT_EQ(h.LibelleNature, QStringLiteral("Linéaire"));
             EXPECT_EQ(h.Nature, 0);
             EXPECT_EQ(h.Position, 1);
             EXPECT_EQ(h.Groupe, 0);
             EXPECT_EQ(h.LibelleGroupe, QStringLiteral("Matinales"));
             EXPECT_TRUE(h.Active);
             EXPECT_FALSE(h.Modifie);
         }},
        {0, 5, [] { EXPECT_EQ(StructureDataExclusion.Chaine, QString(168, QLatin1Char('N'))); }},
        {0, 7,
         [] {
             for (size_t s = 1; s <= 9; ++s) {
                 const StrategieCode& k = StructureDataSonorite.Strategie[s];
                 EXPECT_EQ(k.MaxDansHeure, 99) << s;
                 EXPECT_EQ(k.TypeDeTest, 0);
                 EXPECT_EQ(k.Nombre, 1);
                 EXPECT_EQ(k.CodesNonAdjacents[15], blancs(1));
             }
             // The 4-byte field of a strategy is not reset; the other lists are not touched.
             EXPECT_EQ(StructureDataSonorite.Strategie[4].Reserve, 1234);
             EXPECT_TRUE(StructureDataSonorite.Visible);
             EXPECT_EQ(StructureDataVoix.Strategie[4].MaxDansHeure, 3);
         }},
        {0, 11, [] { EXPECT_EQ(StructureDataNature.Strategie[4].MaxDansHeure, 99); }},
        {0, 21,
         [] {
             const DonneesPodcastEmission& e = StructureDataPodcastEmission;
             EXPECT_EQ(e.Port, 21);
             EXPECT_EQ(e.NbRetry, 3);
             EXPECT_EQ(e.TimeOut, 60);
             EXPECT_EQ(e.TypeTransfert, 1);
             EXPECT_EQ(e.Nature, 1);
             EXPECT_TRUE(e.Actif);
             EXPECT_EQ(e.Categorie, QStringLiteral("News & Politics"));
             EXPECT_TRUE(e.Stations[2]);
             // The article is reset with it, tied to no show.
             EXPECT_EQ(StructureDataDetailArticle.IdPodcast, blancs(8));
             EXPECT_EQ(StructureDataDetailArticle.NomFichierFTP, QStringLiteral("episode"));
         }},
        {0, 23,
         [] {
             EXPECT_TRUE(StructureDataSponsor.Actif);
             EXPECT_EQ(StructureDataDetailSponsor.IdSponsor, blancs(5));
         }},
        {1, 0,
         [&] {
             const DonneesCampagne& c = StructureDataCampagne;
             EXPECT_EQ(c.TypeContrat, QStringLiteral("  "));
             EXPECT_EQ(c.DateCreation, kMaintenant);
             EXPECT_EQ(c.DateDebut, demain);
             EXPECT_EQ(c.DateFin, QDateTime(QDate(2026, 6, 16), QTime(10, 0)));
             EXPECT_EQ(c.NbSemaines, 3); // the weeks of 1, 8 and 15 June
             EXPECT_EQ(c.HeureDebut, 0);
             EXPECT_EQ(c.HeureFin, 23);
             EXPECT_EQ(c.Stations, kToutesStations);
             EXPECT_EQ(c.ImportGie, QStringLiteral("N"));
             EXPECT_EQ(c.Couleur, 6);
             EXPECT_EQ(c.EcranEcrin, QStringLiteral("1"));
             EXPECT_FALSE(c.Modifie);
             // Its message is cleared completely, the product too.
             EXPECT_EQ(StructureDataDetailMessage.IdCampagne, blancs(6));
             EXPECT_EQ(StructureDataDetailMessage.IdProduit, QStringLiteral("0000000042"));
         }},
        {1, 2,
         [] {
             EXPECT_TRUE(StructureDataProduit.Libelle.isEmpty());
             EXPECT_TRUE(StructureDataProduit.NonAdjacent);
             EXPECT_EQ(StructureDataProduit.MaxParEcran, 1);
             EXPECT_TRUE(StructureDataProduit.Synchroniser);
         }},
        {1, 5,
         [] {
             const DonneesPromotion& p = StructureDataPromotion;
             EXPECT_EQ(p.DateDebut, kMaintenant);
             EXPECT_EQ(p.DateFin, kMaintenant);
             EXPECT_EQ(p.HeureDebut, 0);
             EXPECT_EQ(p.HeureFin, 23);
             EXPECT_EQ(p.Stations, kToutesStations);
             EXPECT_FLOAT_EQ(p.DureeSon, 30.0f);
             EXPECT_TRUE(p.InsertionAuto);
             EXPECT_TRUE(p.Actif);
             EXPECT_EQ(p.LibelleCampagne, QStringLiteral("Promo été"));
         }},
        {1, 7,
         [&] {
             EXPECT_EQ(StructureDataRemplissage.DateDebut, demain);
             EXPECT_EQ(StructureDataRemplissage.DateFin, demain.addDays(7));
         }},
    };
    for (const Cas& k : cas) {
        salir();
        InitStructureData(k.nature, k.onglet);
        SCOPED_TRACE(testing::Message() << "kind " << k.nature << " tab " << k.onglet);
        k.verifier();
    }
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

TEST_F(NouvelEnregistrement, ACertificateCoversThePreviousCalendarMonth)
{
    const std::tuple<QDate, QDate, QDate> cas[] = {
        {QDate(2026, 1, 31), QDate(2025, 12, 1), QDate(2025, 12, 31)},
        {QDate(2026, 3, 31), QDate(2026, 2, 1), QDate(2026, 2, 28)},
        {QDate(2024, 3, 31), QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {QDate(2026, 6, 1), QDate(2026, 5, 1), QDate(2026, 5, 31)},
    };
    for (const auto& [jour, debut, fin] : cas) {
        horloge_.setNow(QDateTime(jour, QTime(17, 45)));
        InitStructureData(1, 8);
        EXPECT_EQ(StructureDataCertificat.DateDebut, QDateTime(debut, QTime(0, 0)))
            << jour.toString().toStdString();
        EXPECT_EQ(StructureDataCertificat.DateFin, QDateTime(fin, QTime(0, 0)))
            << jour.toString().toStdString();
        EXPECT_TRUE(StructureDataCertificat.AfficherDetail);
    }
}

TEST_F(NouvelEnregistrement, SoundVersionCodesStayWhileTheirListIsRewritten)
{
    auto& liste = vl::mainwindow::ControlesPages::instance().ComboVersionSon;
    for (const auto& [tag, garde] : {std::pair{"2", true}, std::pair{"1", false}, std::pair{"", false}}) {
        StructureDataMorceau.SongIdVersions.fill(QStringLiteral("00000077"));
        liste.setTag(QString::fromUtf8(tag));
        InitStructureData(0, 0);
        EXPECT_EQ(StructureDataMorceau.SongIdVersions[8], garde ? QStringLiteral("00000077") : blancs(8))
            << tag;
    }
    liste.setTag(QString());
}

TEST_F(NouvelEnregistrement, DetailRecordsFollowTheirMaster)
{
    // A podcast article tied to the show gets its id, the podcast settings and a new GUID.
    StructureDataPodcastEmission.Id = QStringLiteral("POD00012");
    InitStructureDataDetail(0, 21, 0);
    const DonneesDetailArticle premier = StructureDataDetailArticle;
    EXPECT_EQ(premier.IdPodcast, QStringLiteral("POD00012"));
    EXPECT_EQ(premier.CodeRegroupement, QStringLiteral("GRP-01").leftJustified(20));
    EXPECT_EQ(premier.TypeSon, 2);
    EXPECT_EQ(premier.Frequence, 48000);
    EXPECT_EQ(premier.BitRate, 128);
    EXPECT_EQ(premier.ModePublication, 2);
    EXPECT_EQ(premier.Declenchement, 1);
    EXPECT_EQ(premier.HeurePublie, QStringLiteral("00:00:00"));
    EXPECT_EQ(premier.DatePublication, kMaintenant);
    EXPECT_EQ(premier.GUID.size(), 36);
    InitStructureDataDetail(0, 21, -1);
    EXPECT_NE(StructureDataDetailArticle.GUID, premier.GUID);
    EXPECT_EQ(StructureDataDetailArticle.IdPodcast, blancs(8));

    // A sponsor period always belongs to the entry shown, linked or not.
    StructureDataSponsor.Code = QStringLiteral("SP001");
    for (int16_t lien : {int16_t(-1), int16_t(0)}) {
        StructureDataDetailSponsor.SongId = QStringLiteral("00000009");
        InitStructureDataDetail(0, 23, lien);
        EXPECT_EQ(StructureDataDetailSponsor.IdSponsor, QStringLiteral("SP001"));
        EXPECT_EQ(StructureDataDetailSponsor.SongId, blancs(8));
        EXPECT_EQ(StructureDataDetailSponsor.DateDebut, kMaintenant);
        EXPECT_EQ(StructureDataDetailSponsor.DateFin, kMaintenant);
    }

    // The next message of a campaign takes its id and label and the product of the last one;
    // a message without campaign has no product either.
    StructureDataCampagne.IdCampagne = QStringLiteral("000123");
    StructureDataCampagne.Libelle = QStringLiteral("Rentrée");
    StructureDataDetailMessage.IdProduit = QStringLiteral("0000000042");
    StructureDataDetailMessage.LibelleProduit = QStringLiteral("Lessive");
    StructureDataDetailMessage.NbSpotsPlanifies = 5;
    StructureDataDetailMessage.IdMessage = QStringLiteral("07");
    InitStructureDataDetail(1, 0, 0);
    const DonneesDetailMessage& m = StructureDataDetailMessage;
    EXPECT_EQ(m.IdCampagne, QStringLiteral("000123"));
    EXPECT_EQ(m.Libelle, QStringLiteral("Rentrée"));
    EXPECT_EQ(m.IdProduit, QStringLiteral("0000000042"));
    EXPECT_EQ(m.LibelleProduit, QStringLiteral("Lessive"));
    EXPECT_EQ(m.IdMessage, blancs(2));
    EXPECT_EQ(m.NbSpotsPlanifies, 5);
    EXPECT_EQ(m.ModeSaisie, QStringLiteral("0"));
    EXPECT_EQ(m.TypeDuree, QStringLiteral("T"));
    EXPECT_FLOAT_EQ(m.DureeSon, 30.0f);
    EXPECT_EQ(m.NbRotations, 1);
    EXPECT_EQ(m.NbSpotsAPlanifier, 1);
    InitStructureDataDetail(1, 0, -1);
    EXPECT_EQ(m.IdCampagne, blancs(6));
    EXPECT_TRUE(m.Libelle.isEmpty());
    EXPECT_EQ(m.IdProduit, blancs(10));
    EXPECT_TRUE(m.LibelleProduit.isEmpty());
}

TEST_F(NouvelEnregistrement, UnknownKindsTabsAndTheQuitChangeNothing)
{
    salir();
    const StructuresDataState avant = structuresDataState;
    const std::pair<int16_t, int16_t> sansFiche[] = {{0, 4},  {0, 24}, {0, 26}, {0, 27}, {0, 28}, {0, 30},
                                                     {0, -1}, {1, 9},  {1, -1}, {2, 0},  {-1, 1}};
    for (const auto& [nature, onglet] : sansFiche)
        InitStructureData(nature, onglet);
    const std::tuple<int16_t, int16_t, int16_t> sansDetail[] = {
        {1, 3, 0}, {0, 22, -1}, {0, 0, 0}, {2, 21, 0}};
    for (const auto& [nature, onglet, lien] : sansDetail)
        InitStructureDataDetail(nature, onglet, lien);
    EXPECT_TRUE(structuresDataState == avant);

    vl::core::PbBFermetureEnCours = true;
    InitStructureData(0, 0);
    InitStructureData(1, 0);
    EXPECT_TRUE(structuresDataState == avant);
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty());
}

TEST_F(NouvelEnregistrement, NewCampaignOnTheCurrentStationOnlyWhenTheSettingsSaySo)
{
    FrmSetup& s = FrmSetup::instance();
    vl::mainwindow::Frm_Main::instance().ComboRecherche(2).setListIndex(2);
    (*s.CheckPubCampagnes)(0).setValue(vl::ui::vbChecked);
    InitStructureData(1, 0);
    for (size_t i = 1; i <= 10; ++i)
        EXPECT_EQ(StructureDataCampagne.Stations[i], i == 3) << i;
    (*s.CheckPubCampagnes)(0).setValue(vl::ui::vbUnchecked);
    InitStructureData(1, 0);
    EXPECT_EQ(StructureDataCampagne.Stations, kToutesStations);
}

TEST_F(NouvelEnregistrement, FillRateShowsWhatTheWorkstationChose)
{
    // One box of the settings ticked at a time: only its row shows.
    bool DonneesRemplissage::*const lignes[] = {&DonneesRemplissage::EnteteLocal,
                                                &DonneesRemplissage::EnteteLocalExtra,
                                                &DonneesRemplissage::EnteteNational,
                                                &DonneesRemplissage::EnteteGlobal,
                                                &DonneesRemplissage::LocalPlanifieDuree,
                                                &DonneesRemplissage::LocalPlanifiePourcentage,
                                                &DonneesRemplissage::LocalDispoDuree,
                                                &DonneesRemplissage::LocalDispoExtra,
                                                &DonneesRemplissage::LocalDisponibleNb,
                                                &DonneesRemplissage::NationalPlanifieDuree,
                                                &DonneesRemplissage::NationalPlanifiePourcentage,
                                                &DonneesRemplissage::GlobalPlanifieDuree,
                                                &DonneesRemplissage::GlobalPlanifiePourcentage};
    const int cases[] = {0, 12, 5, 8, 1, 2, 3, 11, 4, 6, 7, 9, 10};
    auto& boites = *FrmSetup::instance().CheckRemplissageLigneVisible;
    for (size_t i = 0; i < std::size(cases); ++i) {
        for (int b = 0; b < 13; ++b)
            boites(b).setValue(b == cases[i] ? vl::ui::vbChecked : vl::ui::vbUnchecked);
        InitStructureData(1, 7);
        for (size_t j = 0; j < std::size(lignes); ++j)
            EXPECT_EQ(StructureDataRemplissage.*lignes[j], i == j) << "box " << cases[i] << " row " << j;
    }
    auto& colonnes = *FrmSetup::instance().CheckRemplissageColonneVisible;
    colonnes(1).setValue(vl::ui::vbChecked);
    InitStructureData(1, 7);
    EXPECT_FALSE(StructureDataRemplissage.ColonneJour);
    EXPECT_FALSE(StructureDataRemplissage.ColonneTranche);
    EXPECT_TRUE(StructureDataRemplissage.ColonneHeure);
}

TEST_F(NouvelEnregistrement, NewTemplateEmptiesItsGridInTheLooksColour)
{
    vl::spread::Spread& g = vl::mainwindow::ControlesPages::instance().fpSpreadPubliciteDetail(6).Grille();
    g.setMaxCols(4);
    g.setMaxRows(3);
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 3; ++r) {
            g.SetText(c, r, QStringLiteral("5"));
            g.setCol(c);
            g.setRow(r);
            g.setBackColor(0x00FF00);
        }
    reglagesLook().ColorPickerTexte23 = 0x123456;
    StructureDataCanevas.OrdrePassageModifie = true;
    InitStructureData(1, 6);
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 3; ++r) {
            EXPECT_TRUE(g.GetText(c, r).isEmpty()) << c << "," << r;
            EXPECT_EQ(g.CellBackColor(c, r), Color(0x123456)) << c << "," << r;
        }
    EXPECT_TRUE(g.ReDraw());
    EXPECT_FALSE(StructureDataCanevas.OrdrePassageModifie);
    EXPECT_EQ(StructureDataCanevas.NbASaisir, 1);
    EXPECT_EQ(StructureDataCanevas.Stations, kToutesStations);
}

TEST_F(NouvelEnregistrement, ASettingThatCannotBeReadLeavesItsFieldAndResetsTheRest)
{
    StructureDataPodcastEmission.Categorie = QStringLiteral("Ancienne");
    StructureDataPodcastEmission.Libelle = QStringLiteral("Ancien");
    FrmSetup::instance().TextePodcastEmission.reset();
    InitStructureData(0, 21);
    EXPECT_EQ(StructureDataPodcastEmission.Categorie, QStringLiteral("Ancienne"));
    EXPECT_TRUE(StructureDataPodcastEmission.Libelle.isEmpty());
    EXPECT_EQ(StructureDataPodcastEmission.Port, 21);
    ASSERT_EQ(vl::core::reportedErrors().size(), 1);
    EXPECT_TRUE(
        vl::core::reportedErrors().first().contains(QStringLiteral("Lib_PropertyGrid:InitStructureData")))
        << vl::core::reportedErrors().first().toStdString();
}

TEST_F(NouvelEnregistrement, OtherNamesReachTheOneRecord)
{
    PbBChangedExclusion = true;
    PbTMorceauSelectionne.Titre = QStringLiteral("Titre");
    DataMusSponsor.Libelle = QStringLiteral("Parrain");
    const struct {
        int onglet;
        QString* code;
        bool* change;
    } cas[] = {{0, &StructureDataMorceau.SongId, &StructureDataMorceau.Modifie},
               {5, &StructureDataExclusion.Code, &StructureDataExclusion.Modifie},
               {21, &StructureDataPodcastEmission.Id, &StructureDataPodcastEmission.Modifie},
               {29, &StructureDataSujet.Code, &StructureDataSujet.Modifie},
               {24, nullptr, nullptr},
               {4, nullptr, nullptr}};
    for (const auto& k : cas) {
        const VueDataMusique v = StructureDataMusique(k.onglet);
        EXPECT_EQ(v.Code, k.code) << k.onglet;
        EXPECT_EQ(v.Changed, k.change) << k.onglet;
    }
    EXPECT_TRUE(*StructureDataMusique(5).Changed);
    EXPECT_EQ(*StructureDataMusique(0).Libelle, QStringLiteral("Titre"));
    EXPECT_EQ(*StructureDataMusique(23).Libelle, QStringLiteral("Parrain"));
    EXPECT_EQ(StructureDataMusiqueDetail(23).Code, &StructureDataDetailSponsor.IdDetail);
    EXPECT_EQ(StructureDataMusiqueDetail(22).Code, nullptr);
}

} // namespace
