// The choice of a row of a music list: the record of the row read back into the tab's current
// record, the question about unsaved edits, the repairs of a category's block, the pictures,
// and the fill of the detail pane handed to the timer.
#include "MusiqueTestSupport.h"
#include "support/QStringPrinter.h"

#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Station.h"
#include "core/Lib_Systeme_Conversion.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/Lib_PropertyGrid.h"
#include "grids/StructuresData.h"
#include "music/Lib_Musique_Selection.h"

#include <QElapsedTimer>
#include <QImage>
#include <functional>

using namespace vl::core;
using namespace vl::music;
namespace g = vl::grids;

namespace {

class Selection : public vl::test::Musique {
protected:
    void SetUp() override
    {
        Musique::SetUp();
        PbTBase[0].DossierImage = QStringLiteral("C:\\Velmora\\Image\\");
        for (const char* d : {"Morceau", "Artiste"})
            QDir().mkpath(root_.hostPath(QStringLiteral("C/Velmora/Image/") + QLatin1String(d)));
    }
    static vl::spread::Spread& liste(int16_t tab) { return g::Grilles::instance().fpSpreadMusique(tab); }
    // Rows written straight into a tab's list, cell by cell (column 1 first).
    static void lignes(int16_t tab, const std::vector<QStringList>& rangs)
    {
        vl::spread::Spread& l = liste(tab);
        if (l.MaxCols() < 60)
            l.setMaxCols(180);
        l.setSheet(1);
        l.setActiveSheet(1);
        l.setMaxRows(static_cast<int>(rangs.size()));
        for (size_t r = 0; r < rangs.size(); ++r)
            for (int c = 0; c < rangs[r].size(); ++c)
                l.SetText(c + 1, static_cast<int>(r) + 1, rangs[r].at(c));
    }
    static void choisir(int16_t tab, int32_t ligne, int32_t colonne = -1, bool verifier = true)
    {
        SelectLigneMusMaster_Corps(tab, ligne, colonne, false, verifier);
    }
    static RecordMorceau& lireMorceau(const QString& code)
    {
        QString cle = code;
        BTRieve(0, 5, cle, 0, 22, 1, QStringLiteral("Test:Lire"));
        EXPECT_EQ(PbIStatus, 0) << code.toStdString();
        return Current<22>();
    }
    QString image(const char* nom) const { return root_.hostPath(QStringLiteral("C/Velmora/Image/") + nom); }
};

// Codes run together, written into a run of fixed texts.
void poser(rec::TextArrayRef t, const QString& codes)
{
    const int largeur = static_cast<int>(t.str().size()) / t.count();
    for (int i = 0; i < t.count(); ++i)
        t[i] = codes.mid(i * largeur, largeur);
}

QString n(int64_t v)
{
    return QString::number(v);
}
QString b(bool v)
{
    return v ? QStringLiteral("true") : QStringLiteral("false");
}

// A song with most of its fields set goes from its record to its row (the song row writer)
// and back into the current song: every field of the table comes back as stored, except
// where the selection reads on purpose (the station field turned into ten flags, the quota
// mark into its class, a broadcast limit raised to 1, dates read as dates).
TEST_F(Selection, ASongRecordComesBackFromItsRow)
{
    RecordMorceau& m = lireMorceau(QStringLiteral("00000001"));
    m.versionLabel() = "Radio edit";
    m.artistCodes()[1] = "A0002";
    m.albumCode() = "ZZ001"; // no such album: the lookup's own text
    m.exclusionCode() = "EX001";
    m.lotCode() = "LT001";
    m.startCode() = "CI001";
    m.endCode() = "CO001";
    m.recordLabelCode() = "LB001";
    m.distributorCode() = "DI001";
    m.sonorityCode() = "ABC  ";
    m.voiceCode() = "VW   ";
    m.freeList1Value() = "F1F2";
    m.freeList2Value() = "C1";
    m.freeList3Value() = "N1N2N3";
    m.durationHigh() = "04";
    m.durationLow() = "0000"; // 40 000 s: kept, not read as 0
    m.introSeconds() = "012";
    m.theoreticalDurationActive() = "O";
    m.theoreticalDuration() = "0210";
    m.pitchToTheoretical() = "O";
    m.stationsActive() = "O1N2 ";
    m.timeBands() = "ONONONONO";
    m.permanentValidity() = "N";
    m.validityDate() = "O";
    m.validityStart() = "20250101";
    m.validityEnd() = "20251231";
    poser(m.authors(), QStringLiteral("AU001AU002"));
    poser(m.composers(), QStringLiteral("CP001"));
    poser(m.performers(), QStringLiteral("IN001IN002IN003"));
    m.colour() = "3";
    m.power()[0] = "1";
    m.power()[2] = "3";
    m.style() = "2";
    m.type() = "4";
    m.tempo()[1] = "5";
    m.forbiddenSeparationActive() = "O";
    m.forbiddenSeparationDays() = "01";
    m.forbiddenSeparationHours() = "02";
    m.forbiddenSeparationMinutes() = "30";
    m.forbiddenSongs()[0] = "00000002";
    m.forbiddenSongs()[2] = "00000003";
    m.liveRecording() = "O";
    m.openAirSong() = "N";
    m.musicQuota() = "-";
    m.bpm() = "128";
    m.protectedAir() = "O";
    m.weeksOfMonth() = "OONNO";
    m.zone205() = "L";
    m.reinsertionCoefficient() = "090";
    m.broadcastCount() = 321;
    m.firstBroadcastDate() = "20240301";
    m.headerFooterCodes()[0] = "JIN00001";
    m.headerFooterCodes()[1] = "JIN00002";
    poser(m.subjects(), QStringLiteral("TH001TH002"));
    m.classifications()[0] = "Pop";
    m.associationNumber() = "02";
    m.associationId() = "AS00000001";
    m.podcastActive() = "O";
    m.broadcastCounterActive() = "O";
    m.maxSoundBroadcasts() = "0";
    m.soundBroadcasts() = "7";
    m.tooOldTestActive() = "O";
    m.tooOldDays() = "03";
    m.tooOldHours() = "04";
    m.tooOldMinutes() = "05";
    m.protectedSong() = "O";
    m.separationDays() = "06";
    m.separationHours() = "07";
    m.separationMinutes() = "08";
    m.webSyncState() = "S";
    m.webId() = MKL(4242);
    m.gSelectorId() = "GS42";
    m.gSelectorGuid() = "0d7c-guid";
    RecordMorceau r = m;
    liste(0).setSheet(1);
    liste(0).setActiveSheet(1);
    liste(0).setMaxRows(1);
    bool suppr = false;
    AfficherDataDansGrille(0, 1, 0, 1, suppr);

    // The selection's own time, the wait window included, once the first has warmed up.
    choisir(0, 1);
    QElapsedTimer chrono;
    chrono.start();
    for (int i = 0; i < 10; ++i)
        choisir(0, 1);
    RecordProperty("selection_us", static_cast<int>(chrono.nsecsElapsed() / 10000));

    const g::DonneesMorceau& s = g::PbTMorceauSelectionne;
    struct Cas {
        const char* champ;
        QString attendu;
        QString lu;
    } const cas[] = {
        {"SongId", r.code(), s.SongId},
        {"Titre", r.title().trimmed(), s.Titre},
        {"Version", r.versionLabel().trimmed(), s.Version},
        {"Artistes", r.artistCodes(0).left(5) + r.artistCodes(1).left(5), s.Artistes[1] + s.Artistes[2]},
        {"Categorie", r.categoryCode(), s.Categorie},
        {"Album", r.albumCode(), s.Album},
        {"Exclusion", r.exclusionCode(), s.Exclusion},
        {"Lot/Debut/Fin", r.lotCode() + r.startCode() + r.endCode(), s.Lot + s.Debut + s.Fin},
        {"Label/Distributeur", r.recordLabelCode() + r.distributorCode(), s.Label + s.Distributeur},
        {"Sonorite/Voix", r.sonorityCode() + r.voiceCode(), s.Sonorite + s.Voix},
        {"Listes libres", r.freeList1Value() + r.freeList2Value() + r.freeList3Value(),
         s.Frequence + s.Climat + s.NatureId},
        {"DureeJeu", n(40000), n(s.DureeJeu)},
        {"DureeJeuInitiale", n(40000), n(s.DureeJeuInitiale)},
        {"Intro", n(12), n(s.Intro)},
        {"DureeTheorique", b(true) + n(210), b(s.DureeTheoriqueActive) + n(s.DureeTheorique)},
        {"Pitcher", b(true), b(s.Pitcher)},
        {"ValiditeStations", TestValiditeZoneChaine(r.stationsActive()), s.ValiditeStations},
        {"ValiditeTranches", r.timeBands(), s.ValiditeTranches},
        {"ValiditePeriode", n(1), n(s.ValiditePeriode)},
        {"ValiditeDebut/Fin", QStringLiteral("2025-01-01 2025-12-31"),
         s.ValiditeDebut.toString(QStringLiteral("yyyy-MM-dd ")) +
             s.ValiditeFin.toString(QStringLiteral("yyyy-MM-dd"))},
        {"Auteurs", r.authors().str(), s.Auteurs},
        {"Compositeurs", r.composers().str(), s.Compositeurs},
        {"Interpretes", r.performers().str(), s.Interpretes},
        {"Couleur/Puissance", QStringLiteral("3 1 0 3"),
         QStringLiteral("%1 %2 %3 %4")
             .arg(s.Couleur)
             .arg(s.Puissance[1])
             .arg(s.Puissance[2])
             .arg(s.Puissance[3])},
        {"Style/Type/Tempo", QStringLiteral("2 4 0 5 0"),
         QStringLiteral("%1 %2 %3 %4 %5")
             .arg(s.Style)
             .arg(s.Type)
             .arg(s.Tempo[1])
             .arg(s.Tempo[2])
             .arg(s.Tempo[3])},
        {"Interdit", QStringLiteral("true 1 2 30"),
         QStringLiteral("%1 %2 %3 %4")
             .arg(b(s.InterditActif))
             .arg(s.InterditJour)
             .arg(s.InterditHeure)
             .arg(s.InterditMinute)},
        {"MorceauxInterdits", QStringLiteral("0000000200000003").leftJustified(40), s.MorceauxInterdits},
        {"Live/OpenAir", b(true) + b(false), b(s.Live) + b(s.OpenAir)},
        {"Quota", n(3), n(s.Quota)},
        {"Annee", r.releaseYear(), s.Annee},
        {"BPM", n(128), n(s.BPM)},
        {"Protege", b(true), b(s.Protege)},
        {"SemainesDuMois", r.weeksOfMonth(), s.SemainesDuMois},
        {"Loop", r.zone205(), s.Loop},
        {"Coefficient", n(90), n(s.Coefficient)},
        {"NbDiffusions", n(321), n(s.NbDiffusions)},
        {"DatePremiereDiffusion", r.firstBroadcastDate(), s.DatePremiereDiffusion},
        {"DateCreation/Modification", r.creationDate() + r.lastSaveDate(),
         D2S(s.DateCreation) + D2S(s.DateModification)},
        {"Entete/Pied", r.headerFooterCodes(0) + r.headerFooterCodes(1), s.Entete + s.Pied},
        {"Sujets", r.subjects().str(), s.Sujets},
        {"SujetsInitiaux", r.subjects().str(), s.SujetsInitiaux},
        {"Classifications", r.classifications(0) + r.classifications(1) + r.classifications(2),
         s.Classifications[1] + s.Classifications[2] + s.Classifications[3]},
        {"Association", n(2) + r.associationId(), n(s.TypeAssociation) + s.Association},
        {"Podcast", b(true), b(s.Podcast)},
        {"DiffusionMax", QStringLiteral("true 1 7"),
         QStringLiteral("%1 %2 %3").arg(b(s.DiffusionMaxActive)).arg(s.DiffusionMax).arg(s.DiffusionNombre)},
        {"Ecart", QStringLiteral("true 3 4 5"),
         QStringLiteral("%1 %2 %3 %4")
             .arg(b(s.EcartActif))
             .arg(s.EcartJours)
             .arg(s.EcartHeures)
             .arg(s.EcartMinutes)},
        {"Protection", QStringLiteral("true 6 7 8"),
         QStringLiteral("%1 %2 %3 %4")
             .arg(b(s.ProtegeActif))
             .arg(s.ProtegeJour)
             .arg(s.ProtegeHeure)
             .arg(s.ProtegeMinute)},
        {"Web", QStringLiteral("S 4242"), s.Web + u' ' + n(s.WebNumero)},
        {"GSelector", QStringLiteral("GS42|0d7c-guid"), s.IdGSelector + u'|' + s.GuidGSelector},
        {"ArtistesInitiaux", r.artistCodes(0).left(5) + r.artistCodes(1).left(5),
         s.ArtistesInitiaux[1] + s.ArtistesInitiaux[2]},
        {"CategorieInitiale", r.categoryCode(), s.CategorieInitiale},
        {"AlbumLibelle", QStringLiteral("Album: ZZ001"), s.AlbumLibelle},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.lu, c.attendu) << c.champ;
    EXPECT_TRUE(reportedErrors().isEmpty()) << reportedErrors().join(u'\n').toStdString();
}

// Cells the list writer never gives but another workstation or a hand-made list may: the
// numbers too large for their member keep the default, a text without number gives 0, and
// the clicked deletion mark toggles on the clicked row only.
TEST_F(Selection, SongCellsOutOfRangeOrEmptyAndTheDeletionMark)
{
    QStringList rang(174);
    rang[0] = QStringLiteral("00000009");
    rang[3] = QStringLiteral("Sans tout");
    rang[20] = QStringLiteral("1");
    struct Cas {
        int col;
        const char* texte;
        std::function<QString()> lu;
        const char* attendu;
    } const cas[] = {
        {36, "99999999999", [] { return n(g::PbTMorceauSelectionne.DureeJeu); }, "0"},
        {112, "70000", [] { return n(g::PbTMorceauSelectionne.Coefficient); }, "100"},
        {135, "abc", [] { return n(g::PbTMorceauSelectionne.BPM); }, "0"},
        {138, "", [] { return n(g::PbTMorceauSelectionne.DiffusionMax); }, "1"},
        {90, "?", [] { return n(g::PbTMorceauSelectionne.Quota); }, "2"},
        {41, "12 s", [] { return n(g::PbTMorceauSelectionne.DureeTheorique); }, "12"},
        {115, "", [] { return b(g::PbTMorceauSelectionne.DateCreation.isValid()); }, "true"},
    };
    for (const Cas& c : cas)
        rang[c.col - 1] = QString::fromLatin1(c.texte);
    lignes(0, {rang, rang});
    liste(0).SetText(1, 2, QStringLiteral("00000010"));
    choisir(0, 1, 21);
    for (const Cas& c : cas)
        EXPECT_EQ(c.lu(), QString::fromLatin1(c.attendu)) << "column " << c.col;
    EXPECT_EQ(liste(0).GetText(21, 1), QStringLiteral("0"));
    EXPECT_EQ(liste(0).GetText(21, 2), QStringLiteral("1"));
    EXPECT_EQ(reportedErrors().size(), 2) << "the two overflows are reported";
}

// The artist rows that the artist search writes come back as the artists stored.
TEST_F(Selection, EveryArtistComesBackFromItsRow)
{
    vl::grids::InitGeneralTableur(0, 1);
    RechercheDansLaBase(0, 1, 1, 0, 0, QString());
    vl::spread::Spread& l = liste(1);
    ASSERT_GT(l.MaxRows(), 5);
    for (int r = 1; r <= l.MaxRows(); ++r) {
        choisir(1, r);
        const g::DonneesArtiste a = g::PbTArtisteSelectionne;
        QString cle = a.Code;
        BTRieve(0, 5, cle, 0, 20, 1, QStringLiteral("Test:Lire"));
        ASSERT_EQ(PbIStatus, 0) << a.Code.toStdString();
        RecordArtiste st = Current<20>();
        const std::string code = a.Code.toStdString();
        EXPECT_EQ(a.Code, st.code()) << r;
        // A blank name is listed, and so read back, as "Artiste: " and the code.
        const QString nom = st.name().trimmed();
        EXPECT_EQ(a.Libelle, nom.isEmpty() ? QStringLiteral("Artiste: ") + a.Code : nom) << code;
        EXPECT_EQ(a.LibelleTri.trimmed(), st.sortLabel().trimmed()) << code;
        EXPECT_EQ(a.LibelleExport.trimmed(), st.exportLabel().trimmed()) << code;
        EXPECT_EQ(a.IdExclusion, st.exclusionCode()) << code;
        EXPECT_EQ(a.ArtistesInterdits, st.forbiddenArtists().str().remove(u' ').leftJustified(25)) << code;
        EXPECT_EQ(a.Groupes, st.groups().str().remove(u' ').leftJustified(25)) << code;
        EXPECT_EQ(a.SeparationActive, st.protectedArtist() != QLatin1String("N")) << code;
        EXPECT_EQ(a.SeparationJour, vbVal(st.separationDays())) << code;
        EXPECT_EQ(a.InterditActif, st.forbiddenSeparationActive() == QLatin1String("O")) << code;
        EXPECT_EQ(a.NbMaxPassagesJour, vbVal(st.maxPlaysPerDay())) << code;
        EXPECT_EQ(a.NbDiffusions, st.broadcastCount()) << code;
        EXPECT_EQ(a.IdMusicStory.trimmed(), st.musicStoryId().trimmed()) << code;
        EXPECT_EQ(a.DateModification, st.lastSaveDate()) << code;
        EXPECT_EQ(a.EtatWeb, st.webSyncState()) << code;
        EXPECT_EQ(a.IdWeb, CVL(st.webId())) << code;
    }
    EXPECT_TRUE(reportedErrors().isEmpty()) << reportedErrors().join(u'\n').toStdString();
}

// The category's "CAT_2" block is repaired before it is read, and what was repaired is what
// the record keeps for a later save.
TEST_F(Selection, TheCategoryBlockIsRepairedThenRead)
{
    struct Cas {
        QString bloc; // positions 649 to 849 of the block, set by position
        std::map<int, QString> positions;
        QString attendu; // RDS, consolidations 1-3 with their targets, stats, top, stations, echanges
    } const cas[] = {
        {{}, {{651, "O"}}, "rds=1 c=1[     ]1[     ]1[     ] stats=0 top=0 st=OOOOOOOOOO ech=0"},
        {{},
         {{651, "N"}, {830, " "}, {831, " "}, {832, "CAT01"}, {837, "N"}, {838, "CAT02"}},
         "rds=0 c=1[     ]0[CAT02]1[     ] stats=0 top=0 st=OOOOOOOOOO ech=0"},
        {{},
         {{830, "N"}, {831, "O"}, {832, "CAT09"}, {843, "N"}, {807, "o"}, {808, "o"}, {809, "N N  N"}},
         "rds=0 c=1[CAT09]1[     ]0[     ] stats=0 top=1 st=NONOONOOOO ech=0"},
        {{},
         {{651, "N"}, {807, "Y"}, {808, "Y"}, {849, "Y"}},
         "rds=0 c=1[     ]1[     ]1[     ] stats=1 top=1 st=OOOOOOOOOO ech=0"},
        {{}, {{651, "O"}, {849, "O"}}, "rds=1 c=1[     ]1[     ]1[     ] stats=0 top=0 st=OOOOOOOOOO ech=1"},
    };
    for (const Cas& c : cas) {
        QString bloc(940, u' ');
        for (const auto& [p, t] : c.positions)
            bloc.replace(p - 1, t.size(), t);
        QStringList rang(43);
        rang[0] = QStringLiteral("CAT01");
        rang[1] = QStringLiteral("Pop");
        rang[40] = bloc.trimmed().isEmpty() ? QString() : bloc.left(bloc.size());
        lignes(2, {rang});
        choisir(2, 1);
        const g::DonneesCategorie& k = g::PbTCategorieSelectionne;
        QString lu = QStringLiteral("rds=%1 c=").arg(k.ExportRDS ? 1 : 0);
        for (int i = 1; i <= 3; ++i)
            lu += QStringLiteral("%1[%2]")
                      .arg(k.Consolider[size_t(i)] ? 1 : 0)
                      .arg(k.CategorieCible[size_t(i)]);
        lu += QStringLiteral(" stats=%1 top=%2 st=%3 ech=%4")
                  .arg(k.ExclureStats ? 1 : 0)
                  .arg(k.ExclureTopDiffusion ? 1 : 0)
                  .arg(k.Stations)
                  .arg(k.Echanges ? 1 : 0);
        EXPECT_EQ(lu, c.attendu) << c.attendu.toStdString();
        // The repaired block is the one kept: flags that were neither "O" nor "N" now are.
        for (const int p : {830, 831, 837, 843})
            EXPECT_TRUE(k.DataCat2.at(p - 1) == u'O' || k.DataCat2.at(p - 1) == u'N') << p;
    }
}

// The frame's question when the record shown was edited: Yes saves (a refused save keeps the
// edits), No drops them, Cancel keeps them; the detail fill still goes to the clicked row.
TEST_F(Selection, TheQuestionAboutUnsavedEdits)
{
    struct Cas {
        int reponse;
        bool sauvegardeAcceptee;
        bool charge;     // the clicked row became the album shown
        bool drapeau;    // the changed flag afterwards
        int sauvegardes; // calls of the save
    } const cas[] = {
        {vl::interaction::vbYes, true, true, false, 1},
        {vl::interaction::vbYes, false, false, true, 1},
        {vl::interaction::vbNo, true, true, false, 0},
        {vl::interaction::vbCancel, true, false, true, 0},
    };
    lignes(12, {{QStringLiteral("AL001"), QStringLiteral("Premier")},
                {QStringLiteral("AL002"), QStringLiteral("Second")}});
    PbBAfficherMorceaux = true;
    for (const Cas& c : cas) {
        int sauvegardes = 0;
        crochetsSelection().CommandButton_01_Sauvegarder_01_Action = [&](int16_t, int16_t, int16_t tab,
                                                                         bool& abandon) {
            ++sauvegardes;
            EXPECT_EQ(tab, 12);
            if (c.sauvegardeAcceptee)
                g::PbBChangedAlbum = false;
            else
                abandon = true;
        };
        choisir(12, 1);
        g::PbTAlbumSelectionne.Libelle = QStringLiteral("Premier retouché");
        g::PbBChangedAlbum = true;
        user_.expectMsgBox(QStringLiteral("Voulez-vous enregistrer les modifications ?"), c.reponse,
                           vl::mainwindow::Frm_Main::instance().Caption(),
                           vl::interaction::vbYesNoCancel | vl::interaction::vbQuestion);
        choisir(12, 2);
        EXPECT_EQ(g::PbTAlbumSelectionne.Code, c.charge ? QStringLiteral("AL002") : QStringLiteral("AL001"))
            << c.reponse;
        EXPECT_EQ(g::PbBChangedAlbum, c.drapeau) << c.reponse;
        EXPECT_EQ(sauvegardes, c.sauvegardes) << c.reponse;
        EXPECT_TRUE(PbBDetailEnAttente);
        EXPECT_EQ(PbSDetailId, QStringLiteral("AL002")) << "the fill follows the clicked row";
        g::PbBChangedAlbum = false;
    }
    // Until the saves are installed, the save command refuses and the edits stay.
    crochetsSelection().CommandButton_01_Sauvegarder_01_Action = nullptr;
    choisir(12, 1);
    g::PbBChangedAlbum = true;
    user_.expectMsgBox(QStringLiteral("Voulez-vous enregistrer"), vl::interaction::vbYes);
    choisir(12, 2);
    EXPECT_EQ(g::PbTAlbumSelectionne.Code, QStringLiteral("AL001"));
    EXPECT_TRUE(g::PbBChangedAlbum);
}

// A save running refuses every selection asked with the check, whatever the tab; the saves
// themselves select without it.
TEST_F(Selection, ASaveRunningRefusesTheSelection)
{
    lignes(12, {{QStringLiteral("AL001"), QStringLiteral("Premier")}});
    struct Cas {
        bool* enCours;
        const char* fiche;
    } const cas[] = {
        {&g::PbTMorceauSelectionne.EnCoursDeSauvegarde, "Morceau"},
        {&g::PbTArtisteSelectionne.EnCoursDeSauvegarde, "Artiste"},
        {&g::PbTCategorieSelectionne.EnCoursDeSauvegarde, "Catégorie"},
    };
    for (const Cas& c : cas) {
        *c.enCours = true;
        user_.expectMsgBox(QStringLiteral("Vous ne pouvez pas sélectionner la fiche: ") +
                               QString::fromUtf8(c.fiche) + QStringLiteral(" en cours de sauvegarde."),
                           vl::interaction::vbOK, {}, vl::interaction::vbExclamation);
        choisir(12, 1);
        EXPECT_EQ(g::PbTAlbumSelectionne.Code, QStringLiteral("     "));
        EXPECT_FALSE(PbBDetailEnAttente);
        choisir(12, 1, -1, false);
        EXPECT_EQ(g::PbTAlbumSelectionne.Code, QStringLiteral("AL001"));
        g::PbTAlbumSelectionne = {};
        *c.enCours = false;
    }
    EXPECT_TRUE(user_.allAnswered());
}

// Which tabs hand a fill of their detail pane to the timer, of what kind, from which column.
TEST_F(Selection, TheDetailFillPostedByTab)
{
    struct Cas {
        int16_t tab;
        bool morceaux;
        bool morceauxArtiste;
        const char* genre; // nullptr: none posted
    } const cas[] = {
        {0, true, true, nullptr},    {1, false, true, "ARTIS"},  {1, true, false, nullptr},
        {2, true, false, "CATEG"},   {2, false, true, nullptr},  {3, true, true, nullptr},
        {5, true, true, nullptr},    {8, true, false, "VOIX "},  {13, true, false, "PAQUE"},
        {14, true, false, "CODEI"},  {20, false, true, nullptr}, {21, false, true, ""},
        {22, false, true, "BANKS"},  {23, false, true, "SPONS"}, {25, false, true, "PROMO"},
        {22, false, false, nullptr}, {24, true, true, nullptr},  {29, true, false, "THEME"},
    };
    for (const Cas& c : cas) {
        const QStringList rang = {QStringLiteral("C1"), QStringLiteral("Libellé"), QString(),
                                  QStringLiteral("C4")};
        lignes(c.tab, {rang});
        PbBAfficherMorceaux = c.morceaux;
        PbBAfficherMorceauxArtiste = c.morceauxArtiste;
        PbBDetailEnAttente = true; // a fill of an earlier selection not yet served
        choisir(c.tab, 1);
        EXPECT_EQ(PbBDetailEnAttente, c.genre != nullptr) << c.tab;
        if (!c.genre)
            continue;
        EXPECT_EQ(PbSDetailType, QString::fromLatin1(c.genre)) << c.tab;
        EXPECT_EQ(PbIDetailNoTableur, c.tab);
        EXPECT_EQ(PbSDetailId, c.tab == 25 ? QStringLiteral("C4") : QStringLiteral("C1")) << c.tab;
        EXPECT_EQ(PbCDetailEcheance, vl::clock::GetTickCount64() + 500);
    }
}

// With both display options off the detail grids of the artists and of the coded lists are
// emptied; with only the artists' option on, those of the coded lists are.
TEST_F(Selection, TheDetailGridsEmptiedWhenNothingIsFilled)
{
    struct Cas {
        int16_t tab;
        bool morceaux;
        bool morceauxArtiste;
        bool vide;
    } const cas[] = {{1, false, false, true}, {7, false, true, true}, {2, false, true, false},
                     {1, false, true, false}, {1, true, false, true}, {23, false, false, false}};
    for (const Cas& c : cas) {
        lignes(c.tab, {{QStringLiteral("C1"), QStringLiteral("Libellé")}});
        vl::spread::Spread& d = g::Grilles::instance().fpSpreadMusiqueDetail(c.tab);
        d.setSheet(1);
        d.setMaxRows(3);
        PbBAfficherMorceaux = c.morceaux;
        PbBAfficherMorceauxArtiste = c.morceauxArtiste;
        choisir(c.tab, 1);
        d.setSheet(1);
        EXPECT_EQ(d.MaxRows(), c.vide ? 0 : 3) << c.tab;
    }
}

// The column tables of the coded lists: texts, fixed codes, numbers, flags, the colour read
// from the cell, the strategies, and the deletion mark of the clicked column.
TEST_F(Selection, TheCodedListColumns)
{
    // A sonority: strategy 2 in columns 24 to 41, the colour as the back colour of column 3.
    QStringList son(167);
    son[0] = QStringLiteral("S");
    son[1] = QStringLiteral("Sonorité douce");
    son[3] = QStringLiteral("1");
    son[4] = QStringLiteral("1");
    son[23] = QStringLiteral("4");
    son[24] = QStringLiteral("1");
    son[25] = QStringLiteral("12 fois");
    son[26] = QStringLiteral("A");
    son[40] = QStringLiteral("Z");
    son[5] = QStringLiteral("70000");
    lignes(7, {son});
    liste(7).setRow(1);
    liste(7).setCol(3);
    liste(7).setBackColor(0x00FF8000);
    choisir(7, 1, 5);
    const g::DonneesCodeStrategie& d = g::PbTSonoriteSelectionne;
    EXPECT_EQ(d.Code, QStringLiteral("S    "));
    EXPECT_EQ(d.Libelle, QStringLiteral("Sonorité douce"));
    EXPECT_TRUE(d.Visible);
    EXPECT_EQ(d.Couleur, 0x00FF8000);
    EXPECT_EQ(d.Strategie[1].MaxDansHeure, g::StrategieCode{}.MaxDansHeure) << "70000 overflows";
    EXPECT_EQ(d.Strategie[2].MaxDansHeure, 4);
    EXPECT_EQ(d.Strategie[2].TypeDeTest, 1);
    EXPECT_EQ(d.Strategie[2].Nombre, 12);
    EXPECT_EQ(d.Strategie[2].CodesNonAdjacents[1], QStringLiteral("A"));
    EXPECT_EQ(d.Strategie[2].CodesNonAdjacents[15], QStringLiteral("Z"));
    EXPECT_EQ(d.NoStrategie, 1) << "the detail sheet shows strategy 1";
    EXPECT_EQ(liste(7).GetText(5, 1), QStringLiteral("0"));

    // An exclusion's hours reach the hour grid; a click in column 3 flips nothing there.
    QString chaine(168, u'N');
    chaine[24] = u'o';
    lignes(5, {{QStringLiteral("EX001"), QStringLiteral("Matin"), QStringLiteral("0"), chaine,
                QStringLiteral("G7")}});
    choisir(5, 1, 3);
    EXPECT_EQ(g::PbTExclusionSelectionne.Chaine, chaine);
    EXPECT_EQ(g::PbTExclusionSelectionne.SystTiers, QStringLiteral("G7"));
    EXPECT_EQ(g::Grilles::instance().fpSpreadExclusion().GetText(2, 1), QStringLiteral("1"));
    EXPECT_EQ(liste(5).GetText(3, 1), QStringLiteral("0"));

    // A sponsor: default song and category with their labels, colour from the number.
    lignes(23, {{QStringLiteral("SP001"), QStringLiteral("Garage"), QStringLiteral("Titre"), QString(),
                 QStringLiteral("Pop"), QStringLiteral("1"), QStringLiteral("00000001"),
                 QStringLiteral("CAT01"), QStringLiteral("255")}});
    choisir(23, 1);
    const g::DonneesSponsor& sp = g::PbTSponsoringSelectionne;
    EXPECT_EQ(sp.MorceauParDefaut + sp.CategorieParDefaut, QStringLiteral("00000001CAT01"));
    EXPECT_EQ(sp.LibelleMorceauParDefaut + u'|' + sp.LibelleCategorieParDefaut, QStringLiteral("Titre|Pop"));
    EXPECT_EQ(sp.Couleur, 255);
    EXPECT_TRUE(sp.Actif);
    EXPECT_EQ(g::PbTSponsoringDetailSelectionne.IdSponsor, QStringLiteral("SP001"));

    // A podcast show: the station field, the port and the deletion mark of column 6.
    QStringList pod(33);
    pod[0] = QStringLiteral("POD00001");
    pod[1] = QStringLiteral("Matinale");
    pod[4] = QStringLiteral("1");
    pod[5] = QStringLiteral("1");
    pod[6] = QStringLiteral("OON");
    pod[12] = QStringLiteral("21   ");
    pod[29] = QStringLiteral("2");
    lignes(21, {pod});
    choisir(21, 1, 6);
    const g::DonneesPodcastEmission& p = g::PbTPodcastEmissionSelectionne;
    EXPECT_EQ(p.Stations,
              (std::array<bool, 11>{false, true, true, false, true, true, true, true, true, true, true}));
    EXPECT_EQ(p.Port, 21);
    EXPECT_EQ(p.TypeTransfert, 2);
    EXPECT_TRUE(p.Actif);
    EXPECT_EQ(liste(21).GetText(6, 1), QStringLiteral("0"));
}

// The column tables of clocks, subjects, groups and scheduler links, each row read back
// into its record; the clock's deletion mark flips on a click in its column only.
TEST_F(Selection, TheColumnsOfClocksSubjectsGroupsAndLinks)
{
    QStringList horloge = {"H0001",    "Matin", "2", "Cyclique", "1", "3",
                           "Groupe 3", "",      "0", "4",        "",  "ONONO"};
    lignes(3, {horloge});
    liste(3).setRow(1);
    for (const auto& [col, couleur] : {std::pair{8, 0x0000FFu}, std::pair{11, 0x00FF00u}}) {
        liste(3).setCol(col);
        liste(3).setBackColor(couleur);
    }
    choisir(3, 1, 9);
    const g::DonneesHorloge& h = g::PbTHorlogeSelectionne;
    EXPECT_EQ(QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                  .arg(h.Code, h.Libelle)
                  .arg(h.Nature)
                  .arg(h.LibelleNature)
                  .arg(b(h.Active))
                  .arg(h.Groupe)
                  .arg(h.LibelleGroupe)
                  .arg(h.Position)
                  .arg(h.Stations),
              QStringLiteral("H0001|Matin|2|Cyclique|true|3|Groupe 3|4|ONONO"));
    EXPECT_EQ(h.CouleurFond, 0x0000FF);
    EXPECT_EQ(h.CouleurTexte, 0x00FF00);
    EXPECT_EQ(liste(3).GetText(9, 1), QStringLiteral("1"));
    choisir(3, 1, 2);
    EXPECT_EQ(liste(3).GetText(9, 1), QStringLiteral("1"));

    QString theme(940, u' ');
    QString the2(940, u' ');
    theme[658] = u'N';
    the2.replace(808, 10, QStringLiteral("N N O"));
    the2.replace(818, 10, QStringLiteral("  GS77    "));
    lignes(29, {{"TH001", "Sport", "1", "", "12", "", "3600", theme, the2}});
    choisir(29, 1);
    const g::DonneesSujet& t = g::PbTSujetSelectionne;
    EXPECT_EQ(t.Code + t.Libelle, QStringLiteral("TH001Sport"));
    EXPECT_TRUE(t.Active);
    EXPECT_EQ(t.NbMorceaux, 12);
    EXPECT_EQ(t.DureeTotale, 3600);
    EXPECT_FALSE(t.AccesPublicite);
    EXPECT_EQ(t.Stations, QStringLiteral("NONOOOOOOO"));
    EXPECT_EQ(t.IdGSelector, QStringLiteral("GS77"));

    QStringList groupe(30);
    groupe[0] = QStringLiteral("G0001");
    groupe[1] = QStringLiteral("Ballades");
    groupe[3 * 9 + 0] = QStringLiteral("1");
    groupe[3 * 9 + 1] = QStringLiteral("2");
    groupe[3 * 9 + 2] = QStringLiteral("30");
    lignes(6, {groupe});
    choisir(6, 1, 3);
    const g::StrategieGroupe& s9 = g::PbTGroupeSelectionne.Strategie[9];
    EXPECT_EQ(
        QStringLiteral("%1 %2 %3").arg(s9.SeparationJour).arg(s9.SeparationHeure).arg(s9.SeparationMinute),
        QStringLiteral("1 2 30"));
    EXPECT_EQ(g::PbTGroupeSelectionne.NoStrategie, 1);
    EXPECT_EQ(liste(6).GetText(3, 1), QString()) << "a group's mark is never flipped";

    // The links have one sheet per station: the one on display is read.
    vl::spread::Spread& l = liste(24);
    l.setSheetCount(3);
    for (int f = 1; f <= 3; ++f) {
        l.setSheet(f);
        l.setMaxCols(7);
        l.setMaxRows(1);
        for (int c = 1; c <= 7; ++c)
            l.SetText(c, 1, QStringLiteral("S%1C%2").arg(f).arg(c));
    }
    l.setActiveSheet(3);
    l.setSheet(1);
    choisir(24, 1);
    const g::DonneesGSelector& k = g::PbTGSelectorSelectionne;
    EXPECT_EQ(QStringList({k.Nature, k.Id, k.Libelle, k.SongLink, k.IdGSelector, k.LibelleGSelector, k.GUID})
                  .join(u' '),
              QStringLiteral("S3C1 S3C2 S3C3 S3C4 S3C5 S3C6 S3C7"));
}

// Pictures are read by the image reader: a JPEG or a PNG shows and marks the tab; an empty
// file counts as none; a file that is not a picture, or too large to decode, logs, warns once
// and leaves the picture empty and the tab unmarked.
TEST_F(Selection, TheArtistPicture)
{
    vl::grids::InitGeneralTableur(0, 1);
    QStringList rang(63);
    rang[0] = QStringLiteral("A0001");
    lignes(1, {rang});
    const QString fichier = image("Artiste/A0001.jpg");
    enum class Contenu { Aucun, Vide, Jpeg, Png, Texte, Enorme };
    struct Cas {
        Contenu contenu;
        bool image;
        bool avertissement;
    } const cas[] = {{Contenu::Aucun, false, false}, {Contenu::Vide, false, false},
                     {Contenu::Jpeg, true, false},   {Contenu::Png, true, false},
                     {Contenu::Texte, false, true},  {Contenu::Enorme, false, true}};
    auto& pages = vl::mainwindow::ControlesPages::instance();
    ListeLog().clear();
    ListeLogTemp().clear();
    for (const Cas& c : cas) {
        QFile::remove(fichier);
        QStringList args;
        switch (c.contenu) {
        case Contenu::Aucun:
            break;
        case Contenu::Vide:
            QFile(fichier).open(QIODevice::WriteOnly);
            break;
        case Contenu::Jpeg:
            args = {QStringLiteral("-size"), QStringLiteral("32x24"), QStringLiteral("xc:red"), fichier};
            break;
        case Contenu::Png:
            args = {QStringLiteral("-size"), QStringLiteral("16x16"), QStringLiteral("xc:blue"),
                    QStringLiteral("png:") + fichier};
            break;
        case Contenu::Texte: {
            QFile f(fichier);
            f.open(QIODevice::WriteOnly);
            f.write("not a picture");
            break;
        }
        case Contenu::Enorme:
            // A real JPEG whose frame header then announces 30000 x 30000 pixels: far beyond
            // the decoding limit.
            args = {QStringLiteral("-size"),    QStringLiteral("8x8"), QStringLiteral("xc:white"),
                    QStringLiteral("-quality"), QStringLiteral("50"),  fichier};
            break;
        }
        if (!args.isEmpty()) {
            ASSERT_EQ(QProcess::execute(QStringLiteral("convert"), args), 0);
        }
        if (c.contenu == Contenu::Enorme) {
            QFile f(fichier);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            QByteArray octets = f.readAll();
            const qsizetype sof = octets.indexOf(QByteArray("\xFF\xC0", 2));
            ASSERT_GT(sof, 0);
            for (int i : {5, 7}) {
                octets[sof + i] = char(0x75);
                octets[sof + i + 1] = char(0x30);
            }
            f.seek(0);
            f.write(octets);
        }
        if (c.avertissement)
            user_.expectMsgBox(
                QStringLiteral(
                    "Image non valide pour le fichier:\r\n\r\nC:\\Velmora\\Image\\Artiste\\A0001.jpg"),
                vl::interaction::vbOK, {}, vl::interaction::vbExclamation);
        choisir(1, 1);
        EXPECT_EQ(!pages.ImageMusMorArt(1).Picture().isNull(), c.image) << int(c.contenu);
        EXPECT_EQ(pages.SftTabsMusArtiste.TabPicture(1) != 0, c.image) << int(c.contenu);
        EXPECT_EQ(g::PbTArtisteSelectionne.Code, QStringLiteral("A0001"));
        EXPECT_TRUE(user_.allAnswered());
    }
    const QString trace = ListeLog().join(u'\n') + ListeLogTemp().join(u'\n');
    EXPECT_EQ(trace.count(
                  QLatin1String("Err: Unable to load picture file: C:\\Velmora\\Image\\Artiste\\A0001.jpg")),
              2);
    // The metadata batch works unattended: no box, the picture still left out.
    PbBBatchArtisteEnCours = true;
    choisir(1, 1);
    EXPECT_TRUE(pages.ImageMusMorArt(1).Picture().isNull());
}

} // namespace
