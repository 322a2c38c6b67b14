// The background form's sound work: the pre-listening follow-up of the main tick, the
// playback polling of the editor's player, the conversion queue and its notice, the
// question dialog's icon and the cartridges.
#include "MainWindowTestSupport.h"
#include "core/Globals.h"
#include "core/Lib_Public_Conversion.h"
#include "core/forms/Grilles.h"
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "mainwindow/Lib_Main.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "platform/clock/Clock.h"
#include "platform/spread/Spread.h"
#include "platform/ui/ScrollBar.h"
#include "settings/FrmSetup.h"
#include "sound/cartouches/Lib_Cartouches.h"
#include "sound/conversion/Lib_Conversion.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/lecture/Lib_LectureEditeur.h"
#include "platform/pcx/FakePcxTools.h"
#include "sound/pcx/PCX_VL.h"
#include "sound/pcx/PCX_VL_Entree.h"
#include "sound/pcx/PcxTl_QZ.h"
#include "sound/pcxstatus/Lib_PCXStatus.h"
#include "grids/Lib_PropertyGrid_Publicite.h"
#include "grids/StructuresData.h"
#include "sound/preecoute/FrmPlayer.h"
#include "sound/preecoute/Lib_PreEcoute.h"
#include "sound/transport/Lib_Transport.h"
#include "support/Sounds.h"
#include "support/TempRoot.h"

#include <gtest/gtest.h>

namespace {

using namespace vl::mainwindow;
using namespace vl::sound;

// A boards' tools library that answers the state the test gives to every stream, or refuses
// the call.
class OutilsPCX final : public PcxToolsLibrary {
public:
    int16_t statut = 0;
    bool refus = false;
    QStringList appels;
    int16_t TOOLPipeStop(int32_t, int32_t) override { return 1; }
    int16_t TOOLReleasePipe(int32_t, int32_t) override { return 1; }
    int16_t TOOLUnregister() override { return 1; }
    int16_t TOOLStreamStop(int32_t, int32_t, int32_t, int32_t) override { return 1; }
    int16_t TOOLStreamGetInfo(int32_t, int32_t, int32_t, int32_t&, int32_t& reste, QByteArray&,
                              int32_t&) override
    {
        reste = 0;
        return 1;
    }
    int16_t TOOLStreamGetStatus(int32_t pipe, int16_t sens, int32_t masque, int16_t& s) override
    {
        appels << QStringLiteral("%1/%2/%3").arg(pipe).arg(sens).arg(masque);
        s = statut;
        return refus ? 0 : 1;
    }
    // The pipes read silence: 0 dB on both sides.
    int16_t TOOLPipeGetVuMeter(int32_t, int16_t, float& g, float& d, float& t, float& q) override
    {
        g = d = t = q = 0.0f;
        return 1;
    }
    int16_t TOOLGetLastError(int16_t, int16_t) override { return refus ? -1 : 0; }
    int16_t TOOLGetErrorString(int16_t, int16_t, QByteArray& texte, QByteArray&) override
    {
        texte.replace(0, 7, "Refused");
        return 1;
    }
    bool FreeLibrary(int32_t) override { return true; }
};

// The recording state of the PCX input as the editor keeps it: digital input wanted, a
// recording open, running, monitored.
void entreePCX(bool Numerique, bool Ouvert, bool Lance, bool Ecoute)
{
    vl::sound::PCXPipeIn& e = vl::sound::PbPipeIn[0];
    e.DigitalEnabled = Numerique;
    e.RecordOpen = Ouvert;
    e.Running = Lance;
    e.Monitoring = Ecoute;
}

class SoundWork : public ::testing::Test {
protected:
    SoundWork()
    {
        setPcxTools(&outils_);
        vl::clock::install(&clock_);
        vl::core::PbBFrmMainCharge = true;
        bis().etatTouches = [] { return int16_t(0); };
        bis().boutonsLecturePresses = [this] { return bouton; };
        grilleConversion() = [this]() -> vl::spread::Spread& { return grille_; };
        grille_.setSheetCount(3);
        for (int f = 1; f <= 3; ++f) {
            grille_.setSheet(f);
            grille_.setMaxCols(kNbColonnesConversion);
            grille_.setMaxRows(0);
        }
        grille_.setSheet(1);
    }
    ~SoundWork() override
    {
        vl::clock::install(nullptr);
        setPcxTools(nullptr);
    }
    static Frm_MainBis_Evenements& bis() { return Frm_MainBis_Evenements::instance(); }
    // A DirectX output 0 whose main player holds a sound, playing or not.
    void sortieDirectX(bool joue)
    {
        PbLNaturePipeOut[0] = kNatureDirectX;
        PbDirectXOut[0].Init = true;
        Amp3dj& c = Amp3dj1(0);
        ASSERT_GE(c.InitDJSystem(4, 1, {0, 0, 0, 0}), 0);
        ASSERT_TRUE(vl::test::writeSilentSound(QStringLiteral("C:\\Sons\\A.wav")));
        ASSERT_EQ(c.LoadSound(0, QStringLiteral("C:\\Sons\\A.wav")), 0);
        if (joue) {
            ASSERT_EQ(c.PlaySound(0), 0);
        }
    }
    void preEcouteEnCours(int32_t duree)
    {
        PreEcouteEtat[0] = {true, true, false};
        PlayerEtat[0] = kPlayerLecture;
        PbLDureePreEcoute = duree;
    }
    void ajouterOrdre(const QString& source, const QString& cible)
    {
        grille_.setSheet(1);
        const int r = NbLignesDonnees(grille_) + 1;
        grille_.setMaxRows(std::max(grille_.MaxRows(), r));
        grille_.SetText(kColSource, r, source);
        grille_.SetText(kColCible, r, cible);
        grille_.SetText(kColTiming, r, QStringLiteral("00:03:10"));
    }
    QStringList feuille(int f)
    {
        grille_.setSheet(f);
        QStringList l;
        for (int r = 1; r <= NbLignesDonnees(grille_); ++r)
            l << grille_.GetText(kColSource, r) + QLatin1Char('|') + grille_.GetText(kColCible, r);
        grille_.setSheet(1);
        return l;
    }

    vl::test::TempRoot root_;
    OutilsPCX outils_;
    vl::clock::FakeClock clock_;
    vl::spread::Spread grille_;
    bool bouton = false;
};

// ---- Pre-listening follow-up of the main tick ---------------------------------------------------

TEST_F(SoundWork, PreListeningFollowUpByPlayerState)
{
    struct Cas {
        const char* nom;
        int32_t nature; // of output 0
        bool charge;    // the player control holds the sound
        bool joue;      // and plays it
        int32_t duree;  // of the pre-listening
        bool fenetre;   // the pre-listen window is open
        int16_t etatAttendu;
        bool arretee; // the pre-listening was stopped (flags cleared)
        double barre; // inner bar width afterwards
    };
    const Cas cas[] = {
        {"playing DirectX player", kNatureDirectX, true, true, 20000, true, kPlayerLecture, false, 0},
        {"DirectX player that stopped", kNatureDirectX, true, false, 20000, true, kPlayerArret, true, 0},
        {"zero duration is not followed", kNatureDirectX, true, false, 0, true, kPlayerLecture, false, 777},
        {"PCX stream that has stopped", kNaturePCX, false, false, 20000, true, kPlayerArret, true, 0},
        {"window closed: no bar touched", kNatureDirectX, true, false, 20000, false, kPlayerArret, true, 777},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        resetSortiesSon();
        resetPreEcoute();
        if (c.charge)
            sortieDirectX(c.joue);
        PbLNaturePipeOut[0] = c.nature;
        preEcouteEnCours(c.duree);
        PbBFrmPlayerOuvert = c.fenetre;
        BarresPreEcoute = {3000, 777, false};
        bis().TimerMain_Timer();
        EXPECT_EQ(PlayerEtat[0], c.etatAttendu);
        EXPECT_EQ(!PreEcouteEtat[0].Charge, c.arretee);
        EXPECT_EQ(BarresPreEcoute.LargeurIn, c.barre);
        if (c.charge && c.arretee) {
            EXPECT_FALSE(Amp3dj1(0).SonCharge(0)) << "the stop closes the player's sound";
        }
    }
}

TEST_F(SoundWork, PreListenLabelStopsAPlayingPreListeningAndAsksForARestart)
{
    sortieDirectX(true);
    preEcouteEnCours(20000);
    bis().LabelCodeMorceauPreEcoute.setCaption(QStringLiteral("00000012"));
    EXPECT_TRUE(PbBRelancerPreEcoute);
    EXPECT_EQ(PlayerEtat[0], kPlayerArret);
    EXPECT_FALSE(Amp3dj1(0).EnLecture(0));

    bis().LabelCodeMorceauPreEcoute.setCaption(QStringLiteral("00000013"));
    EXPECT_FALSE(PbBRelancerPreEcoute) << "nothing plays: nothing to start again";

    PbINoPlayer = 7; // outside 0..3: reported, the flag is left as it was
    PbBRelancerPreEcoute = true;
    bis().LabelCodeMorceauPreEcoute.setCaption(QStringLiteral("00000014"));
    EXPECT_TRUE(PbBRelancerPreEcoute);
}

TEST_F(SoundWork, APromotionsSheetHandsItsSoundToPreListeningWhichGoesOnWithIt)
{
    auto& promo = vl::grids::StructureDataPromotion;
    promo.SongId = QStringLiteral("00000021");
    promo.LibelleMessage = QStringLiteral("Promo matin");
    promo.FichierSon = QStringLiteral("C:\\Sons\\A.wav");
    promo.DureeSonMs = 1234;
    struct Cas {
        bool joue;
        bool fenetre;
    };
    for (const Cas c : {Cas{true, true}, Cas{false, false}}) {
        resetPreEcoute();
        sortieDirectX(false);
        if (c.joue)
            preEcouteEnCours(20000);
        PbBFrmPlayerOuvert = c.fenetre;
        FrmPlayer::instance().LabelTitrePreEcoute(0).setCaption(QStringLiteral("Ancien"));
        vl::grids::InitGeneralPropertyGridPublicite_06_Promotion();
        EXPECT_EQ(bis().LabelCodeMorceauPreEcoute.Caption(), QStringLiteral("00000021"));
        EXPECT_EQ(bis().LabelFichierSonPreEcoute.Caption(), promo.FichierSon);
        EXPECT_EQ(PbLDureePreEcoute, 1234);
        EXPECT_FALSE(PbBRelancerPreEcoute);
        EXPECT_EQ(FrmPlayer::instance().LabelTitrePreEcoute(0).Caption(),
                  c.fenetre ? QStringLiteral("Promo matin") : QStringLiteral("Ancien"));
        // What played stopped, and the promotion's sound starts from its beginning.
        EXPECT_EQ(PlayerEtat[0], c.joue ? kPlayerLecture : kPlayerRien) << c.joue;
        EXPECT_EQ(Amp3dj1(0).EnLecture(0), c.joue);
    }
}

TEST_F(SoundWork, PreListeningPlaysOnlyOnASetUpDirectXOutput)
{
    EXPECT_FALSE(PreEcouteSon(0, QStringLiteral("C:\\Sons\\A.wav"))) << "no output set up";
    EXPECT_EQ(PlayerEtat[0], kPlayerRien);
    sortieDirectX(false);
    EXPECT_TRUE(PreEcouteSon(0, QStringLiteral("C:\\Sons\\A.wav")));
    EXPECT_EQ(PlayerEtat[0], kPlayerLecture);
    EXPECT_TRUE(PreEcouteSon(1, {}));
    EXPECT_EQ(PlayerEtat[0], kPlayerPause);
    EXPECT_TRUE(PreEcouteSon(2, {}));
    EXPECT_EQ(PlayerEtat[0], kPlayerArret);
    EXPECT_FALSE(PreEcouteEtat[0].Charge);
}

// ---- Playback polling ---------------------------------------------------------------------------

TEST_F(SoundWork, PollingWaitsForStartUpStopsAtQuitAndHoldsAfterAKeyboardCommand)
{
    bis().LabelPipeStatus.setCaption(QStringLiteral("3"));
    vl::core::PbBFrmMainCharge = false;
    bis().TimerPtx_Timer();
    EXPECT_EQ(bis().LabelPipeStatus.Caption(), QStringLiteral("3")) << "nothing before start-up";

    vl::core::PbBFrmMainCharge = true;
    PbCyDebutCommandeClavier = clock_.tickMs() - 200;
    bis().TimerPtx_Timer();
    EXPECT_EQ(bis().LabelPipeStatus.Caption(), QStringLiteral("3")) << "held 250 ms after a key command";

    PbBInSftButtonMagnetoMouseDown = true;
    clock_.advance(100);
    bis().TimerPtx_Timer();
    EXPECT_EQ(bis().LabelPipeStatus.Caption(), QStringLiteral("3")) << "a pressed button holds the tick";
    PbBInSftButtonMagnetoMouseDown = false;

    bis().TimerPtx_Timer();
    EXPECT_EQ(bis().LabelPipeStatus.Caption(), QStringLiteral("1")) << "no play button: idle";
    EXPECT_EQ(bis().LabelStreamStatus.Caption(), QStringLiteral("2"));

    PbBQuitter = true;
    bis().TimerPtx_Timer();
    EXPECT_FALSE(bis().TimerPtx.Enabled());
}

TEST_F(SoundWork, PollingFollowsTheDirectXPlayerStatus)
{
    struct Cas {
        const char* nom;
        bool charge, joue;
        int32_t debutPlage, finPlage;
        uint64_t depuisFinCommande; // ms since the end of the last keyboard command
        bool arret;
        const char* appelant;
        const char* statut; // pipe status afterwards
    };
    const Cas cas[] = {
        {"playing", true, true, 0, 0, 10000, false, "", "3"},
        {"nothing loaded, no range", false, false, 0, 0, 10000, true, "Frm_MainBis:TimerPtx_Timer:A", "0"},
        {"nothing loaded, range at 0", false, false, 1000, 5000, 10000, true, "Frm_MainBis:TimerPtx_Timer:B",
         "0"},
        {"stopped after the command's hold", true, false, 0, 0, 300, true, "Frm_MainBis:TimerPtx_Timer", "0"},
        {"stopped within 250 ms of a command", true, false, 0, 0, 200, false, "", "0"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        resetSortiesSon();
        resetTransport();
        PbLNaturePipeOut[0] = kNatureDirectX;
        if (c.charge)
            sortieDirectX(c.joue);
        PbLDebutPlage = c.debutPlage;
        PbLFinPlage = c.finPlage;
        PbCyFinCommandeClavier = clock_.tickMs() - c.depuisFinCommande;
        bis().LabelPipeStatus.setCaption(QStringLiteral("0"));
        bouton = true;
        bis().TimerPtx_Timer();
        EXPECT_EQ(PbINbArretsTransport, c.arret ? 1 : 0);
        EXPECT_EQ(PbSDernierAppelantTransport, QString::fromLatin1(c.appelant));
        EXPECT_EQ(bis().LabelPipeStatus.Caption(), QString::fromLatin1(c.statut));
    }
}

TEST_F(SoundWork, PollingEndsAPcxPlayWhoseStreamHasNothingElapsedOrLeft)
{
    PbLNaturePipeOut[0] = kNaturePCX;
    bouton = true;
    PbBLectureEditeur = true;
    bis().LabelPipeStatus.setCaption(QStringLiteral("3"));
    bis().LabelStreamStatus.setCaption(QStringLiteral("3"));
    // Without the boards' library the stream reports no state: the transport stops (":D"),
    // which ends the position follow-up. The trace keeps its lines as while settings load.
    vl::core::PbBFrmSetupEnChargement = true;
    bis().TimerPtx_Timer();
    vl::core::PbBFrmSetupEnChargement = false;
    EXPECT_EQ(PbSDernierAppelantTransport, QStringLiteral("Frm_MainBis:TimerPtx_Timer:D"));
    EXPECT_FALSE(PbBLectureEditeur);
    // The stop is traced between its start and end lines, each naming the caller.
    const QStringList lignes = vl::core::ListeLogTemp();
    const auto contient = [&](const QString& t) {
        return std::any_of(lignes.begin(), lignes.end(), [&](const QString& l) { return l.endsWith(t); });
    };
    EXPECT_TRUE(contient(QStringLiteral("--- BtnMagnetophoneClick_01: Stop: Start |Sub: Frm_MainBis:TimerPtx_Timer:D")));
    EXPECT_TRUE(contient(QStringLiteral("--- BtnMagnetophoneClick_01: Stop: End |Sub: Frm_MainBis:TimerPtx_Timer:D")));
    vl::core::ListeLogTemp().clear();
}

TEST_F(SoundWork, PositionBelowOneMillisecondShowsZeroAndEndsTheFollowUp)
{
    sortieDirectX(true);
    bouton = true;
    PbBLectureEditeur = true;
    PbLDureeSonEditeur = 60000;
    PbBTeteLectureAffichee = true;
    bis().TimerPtx_Timer();
    EXPECT_EQ(bis().LabelPipeStatus.Caption(), QStringLiteral("3"));
    EXPECT_EQ(ControlesPages::instance().LabelPlayPosition.Caption(), QStringLiteral("00:00.00"));
    EXPECT_FALSE(PbBTeteLectureAffichee);
    EXPECT_FALSE(PbBLectureEditeur);
    EXPECT_EQ(PbLTpsRestantEditeur, 60000);
}

// ---- Conversion queue ---------------------------------------------------------------------------

TEST_F(SoundWork, ConversionWaitsForStartUpAndSwitchesOffOnAnEmptyQueue)
{
    vl::core::PbBFrmMainCharge = false;
    ajouterOrdre(QStringLiteral("C:\\In\\a.mp3"), QStringLiteral("C:\\Out\\a.wav"));
    bis().TimerConvert.setEnabled(true);
    bis().TimerConvert_Timer();
    EXPECT_TRUE(bis().TimerConvert.Enabled());
    EXPECT_EQ(feuille(1).size(), 1) << "nothing converted before start-up";

    vl::core::PbBFrmMainCharge = true;
    grille_.setSheet(1);
    grille_.SetText(kColSource, 1, {});
    grille_.SetText(kColCible, 1, {});
    grille_.SetText(kColTiming, 1, {});
    bis().TimerConvert_Timer();
    EXPECT_FALSE(bis().TimerConvert.Enabled());

    PbBQuitter = true;
    bis().TimerConvert.setEnabled(true);
    bis().TimerConvert_Timer();
    EXPECT_FALSE(bis().TimerConvert.Enabled());
}

// Orders go through the conversion driver, whose reason lands on the error sheet.
TEST_F(SoundWork, EveryOrderGoesThroughTheDriverAndAFailureKeepsItsReason)
{
    vl::test::User user;
    user.expectMsgBox(QStringLiteral("Erreurs: 2"), vl::interaction::vbOK,
                      QStringLiteral("Conversion terminée"));
    ajouterOrdre(QStringLiteral("C:\\In\\a.mp3"), QStringLiteral("C:\\Out\\a.wav"));
    ajouterOrdre(QStringLiteral("C:\\In\\b.mp3"), QStringLiteral("C:\\Out\\b.wav"));
    bis().TimerConvert_Timer();
    EXPECT_TRUE(feuille(1).isEmpty());
    EXPECT_TRUE(feuille(2).isEmpty());
    EXPECT_EQ(feuille(3),
              (QStringList{QStringLiteral("C:\\In\\a.mp3|Fichier source introuvable: C:\\In\\a.mp3"),
                           QStringLiteral("C:\\In\\b.mp3|Fichier source introuvable: C:\\In\\b.mp3")}));
    EXPECT_TRUE(PopupControlConvert[0].Visible);
    EXPECT_TRUE(PopupControlConvert[0].Erreur);
    EXPECT_EQ(grille_.Sheet(), kFeuilleAConvertir);

    bis().PopupControlConvert_ItemClick(0, 5);
    EXPECT_TRUE(PopupControlConvert[0].Visible) << "a click in the text leaves the notice";
    bis().PopupControlConvert_ItemClick(0, 2);
    EXPECT_FALSE(PopupControlConvert[0].Visible);
}

TEST_F(SoundWork, ConvertedAndFailedOrdersGoToTheirSheets)
{
    vl::test::User user;
    user.expectMsgBox(QStringLiteral("Conversions: 1\nErreurs: 1"), vl::interaction::vbOK,
                      QStringLiteral("Conversion terminée"), vl::interaction::vbExclamation);
    QStringList vus;
    convertisseur() = [&](const QString& s, const QString& c, const QString& t, QString& explication) {
        vus << s + QLatin1Char('>') + c + QLatin1Char('@') + t;
        if (s.endsWith(QLatin1String(".bad"))) {
            explication = QStringLiteral("Format inconnu");
            return false;
        }
        return true;
    };
    ajouterOrdre(QStringLiteral("C:\\In\\a.mp3"), QStringLiteral("C:\\Out\\a.wav"));
    ajouterOrdre(QStringLiteral("C:\\In\\b.bad"), QStringLiteral("C:\\Out\\b.wav"));
    bis().TimerConvert_Timer();
    EXPECT_EQ(vus, (QStringList{QStringLiteral("C:\\In\\a.mp3>C:\\Out\\a.wav@00:03:10"),
                                QStringLiteral("C:\\In\\b.bad>C:\\Out\\b.wav@00:03:10")}));
    EXPECT_EQ(feuille(2), QStringList{QStringLiteral("C:\\In\\a.mp3|C:\\Out\\a.wav")});
    EXPECT_EQ(feuille(3), QStringList{QStringLiteral("C:\\In\\b.bad|Format inconnu")});
}

TEST_F(SoundWork, ARunEndedAfterAConfirmedQuitLeavesTheTimerOff)
{
    vl::test::User user;
    user.expectMsgBox(QStringLiteral("Conversions: 1"), vl::interaction::vbOK);
    convertisseur() = [&](const QString&, const QString&, const QString&, QString&) {
        vl::core::PbBQuitterConfirme = true; // the user confirmed the quit during the run
        return true;
    };
    ajouterOrdre(QStringLiteral("C:\\In\\a.mp3"), QStringLiteral("C:\\Out\\a.wav"));
    grille_.setMaxRows(5); // rows remain on the sheet
    bis().TimerConvert_Timer();
    EXPECT_FALSE(bis().TimerConvert.Enabled());
}

// ---- Question dialog ----------------------------------------------------------------------------

TEST_F(SoundWork, QuestionIconsOneAndTwoBlinkOthersStay)
{
    struct Cas {
        int32_t icone, ms, apres;
        bool reinit;
    };
    const Cas cas[] = {{2, 701, 1, true}, {1, 900, 2, true}, {1, 700, 1, false}, {5, 5000, 5, true}};
    for (const Cas& c : cas) {
        bis().TaskDialogIcone = c.icone;
        bool reinit = false;
        bis().TaskDialog_Timer(c.ms, reinit);
        EXPECT_EQ(bis().TaskDialogIcone, c.apres) << c.icone << " at " << c.ms;
        EXPECT_EQ(reinit, c.reinit) << c.icone << " at " << c.ms;
    }
    PbBQuitter = true;
    bool reinit = false;
    bis().TaskDialog_Timer(5000, reinit);
    EXPECT_FALSE(bis().TaskDialogActif);
}

// ---- Cartridges ---------------------------------------------------------------------------------

TEST_F(SoundWork, CartridgeChronometer)
{
    const std::pair<double, const char*> cas[] = {{0, "00:00"},      {45000, "0:45"}, {59600, "1:00"},
                                                  {2500, "0:02"},    {3500, "0:04"},  {187000, "3:07"},
                                                  {750000, "12:30"}, {-4000, "00:00"}};
    for (const auto& [ms, texte] : cas)
        EXPECT_EQ(ChronoCartouche(ms), QString::fromLatin1(texte)) << ms;
}

TEST_F(SoundWork, CartridgeOutputsAndPlayers)
{
    PbINoSortieCartA = 2;
    PbINoSortieCartB = 3;
    EXPECT_EQ(SortieCartouche(0), 2);
    EXPECT_EQ(PlayerCartouche(3), 3);
    EXPECT_EQ(SortieCartouche(5), 3) << "B2";
    EXPECT_EQ(PlayerCartouche(5), 1);
}

TEST_F(SoundWork, CartridgeTickShowsPositionOrRemainingTime)
{
    ControlesPages& pages = ControlesPages::instance();
    vl::ui::CheckBox& restant = (*vl::settings::FrmSetup::instance().CheckComportement)(10);
    restant.setValue(vl::ui::vbUnchecked);
    pages.ProgressBarCart(1).setValue(40);
    bis().LabelCartSoundDuration(1).setCaption(QStringLiteral("45000"));
    bis().TimerCart_Timer(1);
    // Nothing moves a player on a workstation without a sound device: position 0.
    EXPECT_EQ(pages.ProgressBarCart(1).Value(), 0.0);
    EXPECT_EQ(pages.LabelChronoCartouche(1).Caption(), QStringLiteral("00:00"));
    restant.setValue(vl::ui::vbChecked);
    bis().TimerCart_Timer(1);
    EXPECT_EQ(pages.LabelChronoCartouche(1).Caption(), QStringLiteral("0:45"));
    restant.setValue(vl::ui::vbUnchecked);
}

// ---- Chaining, steps and levels of the polling ------------------------------------------------

TEST_F(SoundWork, ChainingStagesStartTheSecondSoundOnceItsPositionIsReached)
{
    sortieDirectX(false);
    ASSERT_TRUE(vl::test::writeSilentSound(QStringLiteral("C:\\Sons\\B.wav")));
    ASSERT_EQ(Amp3dj1(0).LoadSound(3, QStringLiteral("C:\\Sons\\B.wav")), 0);
    bouton = true;
    PbBMixeAttenteSon = true;
    PbLMixePositionDepart = 5000; // the previous song is still far from it
    bis().TimerPtx_Timer();
    EXPECT_TRUE(PbBMixeAttenteSon);
    EXPECT_FALSE(Amp3dj1(0).EnLecture(0));
    EXPECT_EQ(PbINbArretsTransport, 0) << "a chaining tick does no transport follow-up";

    PbLMixePositionDepart = 8; // within 10 ms of the position
    bis().TimerPtx_Timer();
    EXPECT_FALSE(PbBMixeAttenteSon);
    EXPECT_TRUE(Amp3dj1(0).EnLecture(0));
    EXPECT_EQ(bis().LabelPipeStatus.Caption(), QStringLiteral("3"));
    EXPECT_EQ(bis().LabelStreamStatus.Caption(), QStringLiteral("3"));

    PbBMixeAttenteSuivant = true;
    PbLMixePositionSuivant = 0;
    PbLMixeFinSuivant = 7000;
    bis().TimerPtx_Timer();
    EXPECT_FALSE(PbBMixeAttenteSuivant);
    EXPECT_TRUE(Amp3dj1(0).EnLecture(3)) << "the next song plays on the second player";
}

TEST_F(SoundWork, AnEndedPcxRangePlaysTheNextStepThenEndsTheSteps)
{
    vl::test::User user;
    PbLNaturePipeOut[0] = kNaturePCX;
    bouton = true;
    PbLDebutPlage = 1000; // a range: the stream's missing state does not stop the transport
    PbLFinPlage = 5000;
    bis().ListeSteps(2).AddItem(QStringLiteral("      2000       500"));
    auto jouerJusquaLaFin = [&] {
        PbBLectureEditeur = true;
        PbBSuitePCX = true;
        bis().LabelPipeStatus.setCaption(QStringLiteral("3"));
        bis().LabelStreamStatus.setCaption(QStringLiteral("3"));
        bis().TimerPtx_Timer();
    };
    PbBModeSteps = true;
    jouerJusquaLaFin(); // nothing elapsed and nothing left: the range has ended
    EXPECT_EQ(PbINoStep, 1);
    EXPECT_TRUE(PbBModeSteps);
    EXPECT_FALSE(PbBSuitePCX);
    EXPECT_EQ(PbSDernierAppelantTransport, QStringLiteral("Frm_MainBis:TimerPtx_Timer"));

    jouerJusquaLaFin();
    EXPECT_FALSE(PbBModeSteps) << "no step left";
    EXPECT_EQ(PbINoStep, 1);

    // Out of steps mode the range is played once more; a range of 71 ms or less is refused.
    PbLFinPlage = 1050;
    user.expectMsgBox(QStringLiteral("Sélection à écouter trop courte: 50 ms."), vl::interaction::vbOK);
    jouerJusquaLaFin();
    EXPECT_FALSE(PbBSuitePCX);
}

TEST_F(SoundWork, PcxLevelsTakeTheCorrectionsUnlessTheOutputOrInputIsDigital)
{
    // The pipe reads 0 dB: what the bars show is the corrections.
    ControlesPages& pages = ControlesPages::instance();
    auto barres = [&] {
        return std::array<double, 2>{pages.ProgressBarLevelPCXTools(0).Value(),
                                     pages.ProgressBarLevelPCXTools(1).Value()};
    };
    auto lireBarres = [&](double v) { return std::array<double, 2>{v, v}; };
    ASSERT_EQ(pages.ProgressBarLevelPCXTools(0).Max(), 32767.0) << "the VU full scale";

    vl::settings::FrmSetup& reglages = vl::settings::FrmSetup::instance();
    vl::ui::ScrollBar& curseur = (*reglages.SliderAnalogLevelOut)(0);
    vl::ui::CheckBox& sortieNumerique = (*reglages.CheckSortieNumerique)(0);
    curseur.setValue(-4);
    PbLNaturePipeOut[0] = kNaturePCX;
    bouton = true;
    PbLDebutPlage = 1000; // a range: the stream's missing state does not stop the transport
    PbLFinPlage = 5000;
    struct Cas {
        const char* nom;
        bool numerique;
        float correction; // of output 0
        double barre;     // 10^(dB / 20) x 32767, whole
    };
    const Cas cas[] = {
        {"slider -4 and correction -2: -6 dB", false, -2.0F, 16422},
        {"digital output: the levels as read", true, -2.0F, 32767},
        {"above 0 dB the bar reads full", false, 6.0F, 32767},
        {"-20 dB", false, -16.0F, 3277},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        PbSCorrectionNiveauOut[0] = c.correction;
        sortieNumerique.setValue(c.numerique ? vl::ui::vbChecked : vl::ui::vbUnchecked);
        pages.ProgressBarLevelPCXTools(0).setValue(1);
        pages.ProgressBarLevelPCXTools(1).setValue(1);
        PbBLectureEditeur = true;
        bis().LabelPipeStatus.setCaption(QStringLiteral("3"));
        bis().LabelStreamStatus.setCaption(QStringLiteral("3"));
        bis().TimerPtx_Timer();
        EXPECT_EQ(barres(), lireBarres(c.barre));
        EXPECT_FALSE(PbBLectureEditeur) << "nothing elapsed and nothing left: the play has ended";
    }
    sortieNumerique.setValue(vl::ui::vbUnchecked);

    // An output without a correction entry shows its levels as read and is still followed.
    const int16_t sortie = PbINoSortie;
    PbINoSortie = 4;
    PbLNaturePipeOut[4] = kNaturePCX;
    PbSCorrectionNiveauOut[8] = -6.0F;
    PbBLectureEditeur = true;
    bis().LabelPipeStatus.setCaption(QStringLiteral("3"));
    bis().LabelStreamStatus.setCaption(QStringLiteral("3"));
    bis().TimerPtx_Timer();
    EXPECT_EQ(barres(), lireBarres(32767));
    EXPECT_FALSE(PbBLectureEditeur);
    PbINoSortie = sortie;

    // Idle pipe while the position is followed: both bars drop to 0.
    PbBLectureEditeur = true;
    bouton = false;
    bis().TimerPtx_Timer();
    EXPECT_EQ(barres(), lireBarres(0));
    EXPECT_TRUE(PbBLectureEditeur);
    PbBLectureEditeur = false;
    bouton = true;

    // A monitored PCX recording input shows its levels, corrected unless it is digital.
    PbLNatureIn = kNaturePCX;
    PbSCorrectionNiveauIn[0] = -6.0F;
    for (bool numerique : {false, true}) {
        SCOPED_TRACE(numerique);
        entreePCX(numerique, true, false, true);
        pages.ProgressBarLevelPCXTools(0).setValue(1);
        pages.ProgressBarLevelPCXTools(1).setValue(1);
        bis().TimerPtx_Timer();
        EXPECT_EQ(barres(), lireBarres(numerique ? 32767 : 16422));
    }
    // Armed but neither started nor monitored: nothing shown, and the tick costs its two
    // yields like a tick without any recording.
    entreePCX(false, true, false, false);
    pages.ProgressBarLevelPCXTools(0).setValue(1);
    pages.ProgressBarLevelPCXTools(1).setValue(1);
    int avant = clock_.yields();
    bis().TimerPtx_Timer();
    EXPECT_EQ(barres(), lireBarres(1));
    EXPECT_EQ(clock_.yields() - avant, 2);
    entreePCX(false, false, false, false);
    avant = clock_.yields();
    bis().TimerPtx_Timer();
    EXPECT_EQ(clock_.yields() - avant, 2);
    curseur.setValue(0);
}

TEST_F(SoundWork, PreListeningTakesTheStateOfAPcxStream)
{
    struct Cas {
        int16_t statut;
        bool refus;
        int16_t etat; // PlayerEtat afterwards; kPlayerPause marks "left as it was"
    };
    // 3 plays; 0 to 6 have ended; an unknown state or a refused call leaves the state alone.
    const Cas cas[] = {{3, false, kPlayerLecture}, {5, false, kPlayerArret},  {6, false, kPlayerArret},
                       {7, false, kPlayerPause},   {-2, false, kPlayerPause}, {3, true, kPlayerPause}};
    PbPipeOut[0].Handle = 0x40;
    PbPipeOut[0].Streams[0] = 1;
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.statut << (c.refus ? " refused" : ""));
        resetPreEcoute();
        PbLNaturePipeOut[0] = kNaturePCX;
        preEcouteEnCours(20000);
        PlayerEtat[0] = kPlayerPause;
        outils_.statut = c.statut;
        outils_.refus = c.refus;
        bis().TimerMain_Timer();
        // A stream that has ended stops the pre-listening, which marks the player stopped.
        EXPECT_EQ(PlayerEtat[0], c.etat);
    }
    EXPECT_EQ(outils_.appels.value(0), QStringLiteral("64/0/1")) << "output pipe 0, stream 0";
}

TEST_F(SoundWork, PollingFollowsThePcxStreamState)
{
    PbLNaturePipeOut[0] = kNaturePCX;
    bouton = true;
    struct Cas {
        int16_t statut;
        bool refus;
        bool plage;
        const char* appelant; // of the stop, empty for none
        const char* pipe;     // LabelPipeStatus afterwards
    };
    const Cas cas[] = {
        {3, false, false, "", "3"},
        {5, false, false, "", "0"},
        {4, false, false, "Frm_MainBis:TimerPtx_Timer:D", "0"}, // an underrun ends the play
        {1, false, false, "Frm_MainBis:TimerPtx_Timer:D", "0"},
        {1, false, true, "", "0"},                             // a range goes on
        {3, true, false, "Frm_MainBis:TimerPtx_Timer:D", "0"}, // a refused call reads -1
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message()
                     << c.statut << (c.refus ? " refused" : "") << (c.plage ? " range" : ""));
        resetTransport();
        PbLDebutPlage = c.plage ? 1000 : 0;
        PbLFinPlage = c.plage ? 5000 : 0;
        outils_.statut = c.statut;
        outils_.refus = c.refus;
        bis().LabelPipeStatus.setCaption(QStringLiteral("0"));
        bis().TimerPtx_Timer();
        EXPECT_EQ(PbSDernierAppelantTransport, QString::fromLatin1(c.appelant));
        EXPECT_EQ(bis().LabelPipeStatus.Caption(), QString::fromLatin1(c.pipe));
    }
}

TEST_F(SoundWork, PcxRecordingInputStateDrivesTheTransportAndThePosition)
{
    ControlesPages& pages = ControlesPages::instance();
    PbLNaturePipeOut[0] = kNatureDirectX; // the output plays nothing
    PbLNatureIn = kNaturePCX;
    PbPipeIn[0].Handle = 0x80;
    PbPipeIn[0].Streams[0] = 1;
    entreePCX(false, true, true, false); // armed and started
    PbLDecalageEnregistrement = 65000;

    outils_.statut = 6;
    bis().TimerPtx_Timer();
    EXPECT_EQ(pages.LabelPlayPosition.Caption(), QStringLiteral("Attente..."));
    EXPECT_EQ(outils_.appels.value(0), QStringLiteral("128/1/1")) << "input pipe, stream 0";

    outils_.statut = 3; // recording: the position counts from where the take is appended
    pages.ProgressBarLevelPCXTools(0).setValue(1);
    bis().TimerPtx_Timer();
    EXPECT_EQ(pages.LabelPlayPosition.Caption(), vl::core::Tps2MinSecCen(65000, 3, QStringLiteral("0")));
    EXPECT_NE(pages.LabelPlayPosition.Caption(), vl::core::Tps2MinSecCen(0, 3, QStringLiteral("0")));
    EXPECT_EQ(pages.ProgressBarLevelPCXTools(0).Value(), 32767.0) << "levels shown while recording";
    EXPECT_EQ(PbINbArretsTransport, 0);

    outils_.statut = 1; // the input has stopped by itself: the Stop button is pressed
    bis().TimerPtx_Timer();
    EXPECT_EQ(PbINbArretsTransport, 1);
    EXPECT_EQ(PbSDernierAppelantTransport, QStringLiteral("Frm_MainBis:TimerPtx_Timer"));
}

} // namespace

namespace {

// The polling on the scripted board: the recording input's state, its elapsed time and its
// VU values come from the board.
TEST_F(SoundWork, PollingReadsTheRecordingInputFromTheBoard)
{
    vl::pcx::FakePcxTools carte;
    setPcxTools(&carte);
    PbBPCXToolsActif = true;
    int16_t canal = 0;
    AllocatePipeIn(0, canal);
    ASSERT_TRUE(PbPipeIn[0].Allocated);
    carte.setVu(true, 1, {-6.0F, -20.0F, 0, 0});
    ASSERT_NE(carte.TOOLRecordFile(PbPipeIn[0].Handle, 1, "/nowhere/take.s48", 1, 0, 0, 0), 0);
    ASSERT_TRUE(PCXToolsInPipeStart(0));
    ASSERT_TRUE(PCXToolsInStreamStart(0, 0));
    PbLNaturePipeOut[0] = kNatureDirectX; // the output plays nothing
    PbLNatureIn = kNaturePCX;
    PbINoPlayer = 0;
    PbLDecalageEnregistrement = 0;
    entreePCX(true, true, true, false); // digital: the levels as read
    clock_.advance(3000);
    bis().TimerPtx_Timer();
    ControlesPages& pages = ControlesPages::instance();
    EXPECT_EQ(pages.LabelPlayPosition.Caption(), vl::core::Tps2MinSecCen(3000, 3, QStringLiteral("0")));
    EXPECT_EQ(pages.ProgressBarLevelPCXTools(0).Value(), 16422.0) << "-6 dB";
    EXPECT_EQ(pages.ProgressBarLevelPCXTools(1).Value(), 3277.0) << "-20 dB";
    setPcxTools(&outils_);
}

} // namespace
