// The song sheet: what it shows of a song of each kind (golden dumps on the fixture
// library), what it leaves in the record, the items that follow the nature, the code lists
// read from the database, the stored expanded states it follows and the tabs the
// dispatcher builds.
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_Layouts.h"
#include "core/forms/Frm_MainBis.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/Lib_PropertyGrid.h"
#include "grids/Lib_PropertyGrid_Donnees.h"
#include "grids/Lib_PropertyGrid_Morceau.h"
#include "grids/ReglagesTableur.h"
#include "grids/StructuresData.h"
#include "platform/propertygrid/PropertyGrid.h"
#include "platform/registry/Registry.h"
#include "settings/FrmSetup.h"
#include "support/Bibliotheque.h"
#include "support/Golden.h"
#include "grids/FeuilleDump.h"

#include <QAbstractItemModel>
#include <QBuffer>
#include <QImage>
#include <QTreeView>
#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

using namespace vl::grids;
using vl::mainwindow::ControlesPages;
using vl::propertygrid::PropertyGrid;
using vl::propertygrid::PropertyItem;
using vl::settings::FrmSetup;
namespace pg = vl::propertygrid;
using vl::test::dump;

namespace {

PropertyGrid& feuille()
{
    return ControlesPages::instance().PropertyGridMus(0);
}

bool cache(int id)
{
    const PropertyItem* i = feuille().FindItem(id);
    return !i || i->Hidden();
}

QString texte(int id)
{
    const PropertyItem* i = feuille().FindItem(id);
    return i ? i->DisplayText() : QStringLiteral("<absent>");
}

// The index of an item in the sheet's view, as the user reaches it.
QModelIndex indexDe(const PropertyItem& item, const QModelIndex& parent = {})
{
    QAbstractItemModel* m = feuille().model();
    for (int r = 0; r < m->rowCount(parent); ++r) {
        const QModelIndex i = m->index(r, 0, parent);
        if (i.internalPointer() == &item)
            return i;
        if (const QModelIndex j = indexDe(item, i); j.isValid())
            return j;
    }
    return {};
}

class FeuilleMorceau : public vl::test::Bibliotheque {
protected:
    void SetUp() override
    {
        Bibliotheque::SetUp();
        FrmSetup& s = FrmSetup::instance();
        for (int i = 0; i < 9; ++i)
            (*s.TexteMusSSCat)(i).setText(QStringLiteral("Sous %1").arg(i + 1));
        const char* libres[] = {"Fréquence", "Climat", "Nature"};
        for (int i = 0; i < 3; ++i)
            (*s.TexteMusFCN)(i).setText(QString::fromUtf8(libres[i]));
        for (int i = 0; i < 9; ++i)
            (*s.TexteMusTranche)(i).setText(i == 4 ? QString() : QStringLiteral("Tranche %1").arg(i));
        for (int i = 0; i < 5; ++i) {
            (*s.TexteMusCouleur)(i).setText(QStringLiteral("Couleur %1").arg(i + 1));
            (*s.TexteMusPuissance)(i).setText(i == 2 ? QString() : QStringLiteral("Puissance %1").arg(i + 1));
            (*s.TexteMusStyle)(i).setText(QStringLiteral("Style %1").arg(i + 1));
            (*s.TexteMusType)(i).setText(QStringLiteral("Type %1").arg(i + 1));
            (*s.TexteMusTempo)(i).setText(QStringLiteral("Tempo %1").arg(i + 1));
        }
        const char* stations[] = {"Radio Nord", "Radio Sud", "Radio Est"};
        for (int i = 0; i < 3; ++i)
            vl::core::PbTBase[0].Station[size_t(i)].Lib = QString::fromLatin1(stations[i]);
        // Codes of the lists the sheet reads, on station 1.
        for (const auto& [type, code, libelle] :
             std::initializer_list<std::tuple<const char*, const char*, const char*>>{
                 {"SONOR", "B    ", "Brillant"},
                 {"LIB01", "X    ", "Rapide"},
                 {"THEME", "TH1  ", "Été"},
                 {"THEME", "TH003", "Hiver"},
                 {"AUTEU", "00077", "Anne Auteur"},
                 {"AUTEU", "00078", "Bruno Auteur"},
                 {"COMPO", "CO001", "Chopin"},
                 {"INTER", "IN001", "Orchestre"}})
            code21(type, code, libelle);
        vl::core::reportedErrors().clear();
    }
    static void code21(const char* type, const char* code, const char* libelle)
    {
        vl::core::RecordCode& r = vl::core::Current<21>();
        r.clear();
        r.kind() = QString::fromLatin1(type);
        r.code() = QString::fromLatin1(code);
        r.label() = QString::fromUtf8(libelle);
        inserer(21, 1, QString::fromLatin1(type) + QString::fromLatin1(code));
    }

    static void podcast(int variante)
    {
        // The machine's own setting, which the program only reads.
        ASSERT_TRUE(vl::registry::seed::setDword(vl::registry::Root::LocalMachine,
                                                 QStringLiteral("Software\\Brenmark\\Velmora"),
                                                 QStringLiteral("TypeDePodcast"), variante));
    }

    // A music song of the fixture as the selection fills it, with a value in every
    // category of the sheet, some of them unusual.
    static void musique(DonneesMorceau& m)
    {
        m.SongId = QStringLiteral("00000001");
        m.Titre = QString::fromUtf8("Été indien");
        m.LibelleExport = QStringLiteral("ETE INDIEN");
        m.Version = QStringLiteral("Radio Edit");
        m.Artistes[1] = QStringLiteral("A0001");
        m.Artiste1Libelle = QString::fromUtf8("Céline Martin");
        m.ArtisteSecondaireRecherche = QStringLiteral("Les");
        m.Categorie = QStringLiteral("00002");
        m.SousCategorie = 3;
        m.Album = QStringLiteral("AL001");
        m.AlbumLibelle = QStringLiteral("Premier album");
        m.Quota = 1;
        m.Live = true;
        m.Annee = QStringLiteral("1998");
        m.BPM = 120;
        m.Coefficient = 50;
        m.NbDiffusions = 321;
        m.DiffusionNombre = 7;
        // Two sonorities of which only "B" has a record; a blank between two subjects.
        m.Sonorite = QStringLiteral("ZB   ");
        m.Voix = QStringLiteral("F    ");
        m.Frequence = QStringLiteral("X").leftJustified(15);
        m.Sujets = (QStringLiteral("TH1  ") + QString(5, u' ') + QStringLiteral("TH003")).leftJustified(75);
        m.DatePremiereDiffusion = QStringLiteral("20240131");
        m.DateCreation = QDateTime(QDate(2020, 5, 6), QTime(7, 8, 9));
        m.DateModification = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
        m.Prog = QStringLiteral("20261215");
        m.DureeJeu = 245;
        m.DureeJeuAffichee = QStringLiteral("ancien");
        m.Intro = 90;
        m.IntroAffichee = QStringLiteral("01.30");
        m.DureeTheoriqueActive = true;
        m.DureeTheorique = 59;
        m.ValiditeStations = QStringLiteral("ONOOOOOOOO");
        m.SemainesDuMois = QStringLiteral("O N O");
        m.ValiditeTranches = QStringLiteral("NONNONNNO");
        m.ValiditePeriode = 2;
        m.ValiditeDebut = QDateTime(QDate(1999, 11, 30), QTime(0, 0));
        m.ValiditeFin = QDateTime(QDate(1998, 1, 2), QTime(0, 0));
        m.ValiditeSemaines =
            (QStringLiteral("O") + QString(12, u'N') + QStringLiteral("O")).leftJustified(52) +
            QStringLiteral("O");
        m.Couleur = 2;
        m.Puissance = {0, 1, 3, 5};
        m.Style = 0;
        m.Type = 7; // matches no step
        m.Tempo = {0, 5, 4, 3};
        m.Lot = QStringLiteral("LOT01");
        m.LotLibelle = QStringLiteral("Lot un");
        m.Auteurs =
            (QStringLiteral("00012") + QStringLiteral("00077") + QString(5, u' ') + QStringLiteral("00078"))
                .leftJustified(50);
        m.Compositeurs = QStringLiteral("CO001").leftJustified(50);
        m.Interpretes = QString(50, u' ');
        m.Label = QStringLiteral("LB001");
        m.LabelLibelle = QStringLiteral("Label un");
    }

    static void jingle(DonneesMorceau& m)
    {
        m.SongId = QStringLiteral("JIN00001");
        m.Titre = QStringLiteral("Jingle du matin");
        m.Categorie = QStringLiteral("JIN01");
        m.Prog = QStringLiteral("20261215");
        m.DureeJeu = 12;
        m.Album = QStringLiteral("AL001");
        m.AlbumLibelle = QStringLiteral("Premier album");
        m.ValiditePeriode = 1;
    }

    // The attached files the build names for the song it shows.
    static void fichiersAssocies(DonneesMorceau& m)
    {
        const vl::core::StructureBase& base = vl::core::PbTBase[0];
        const QString code = m.SongId.trimmed();
        const QString images = base.DossierImage + QStringLiteral("Morceau\\") + code;
        m.ImageStandard = code.isEmpty() ? QString() : images + QStringLiteral(".jpg");
        m.ImageDAB = code.isEmpty() ? QString() : images + QStringLiteral("_DAB.jpg");
        m.FichierBlocNote = base.DossierNotes + QStringLiteral("Disque\\") + code + QStringLiteral(".rtf");
    }

    // Builds the sheet the way the row selection does, with a counter on value changes.
    int construire()
    {
        int changements = 0;
        feuille().ValueChanged = [&](PropertyItem&) { ++changements; };
        InitGeneralPropertyGridMusique(0);
        feuille().ValueChanged = nullptr;
        return changements;
    }
};

// ---- What each kind of song shows

TEST_F(FeuilleMorceau, EachKindOfSongShowsItsSheetAndTheBuildChangesOnlyWhatItWorksOut)
{
    const QDateTime maintenant = vl::clock::Now();
    struct Cas {
        const char* nom;
        int variantePodcast;
        std::function<void(DonneesMorceau&)> remplir;
        // What the build works out in the record.
        std::function<void(DonneesMorceau&)> attendu;
    };
    const Cas cas[] = {
        {"musique", 0, &musique,
         [&](DonneesMorceau& m) {
             m.DureeJeuAffichee = QStringLiteral("004:05");
             m.DureeTheoriqueAffichee = QStringLiteral("000:59");
             m.ValiditeDebut = maintenant; // the year 1999 is a date not set
         }},
        {"jingle", 0, &jingle,
         [](DonneesMorceau& m) {
             m.Nature = 1;
             m.DureeJeuAffichee = QStringLiteral("000:12");
             m.DureeTheoriqueAffichee = QStringLiteral("000:00");
         }},
        // The copy of a jingle not yet saved: nature from the source code, nature choosable.
        {"jingle-duplique", 1,
         [](DonneesMorceau& m) {
             jingle(m);
             m.Duplication = true;
             m.CodeOrigine = m.SongId;
             PbTDuplicationMorceau = {true, false, true, true};
             m.SongId = vl::grids::blancs(8);
         },
         [](DonneesMorceau& m) {
             m.Nature = 1;
             m.DureeJeuAffichee = QStringLiteral("000:12");
             m.DureeTheoriqueAffichee = QStringLiteral("000:00");
         }},
        {"nouveau", 2, [](DonneesMorceau&) {},
         [](DonneesMorceau& m) {
             m.DureeJeuAffichee = QStringLiteral("000:00");
             m.DureeTheoriqueAffichee = QStringLiteral("000:00");
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        podcast(c.variantePodcast);
        InitStructureData(0, 0);
        c.remplir(FicheMorceau);
        FicheMorceau.Nature = 5; // worked out again by the build
        DonneesMorceau attendu = FicheMorceau;
        c.attendu(attendu);
        fichiersAssocies(attendu);
        attendu.Nature = c.nom == std::string("musique") || c.nom == std::string("nouveau") ? 0 : 1;
        EXPECT_EQ(construire(), 0);
        EXPECT_TRUE(vl::test::matchesGolden(QStringLiteral("grids/morceau/%1.txt").arg(QLatin1String(c.nom)),
                                            dump(feuille())));
        EXPECT_TRUE(FicheMorceau == attendu);
        EXPECT_FALSE(PbBMorceauModifie);
        EXPECT_TRUE(vl::core::reportedErrors().isEmpty())
            << vl::core::reportedErrors().join(u'\n').toStdString();
    }
}

// ---- Items that follow the nature and the look

TEST_F(FeuilleMorceau, ItemsOfMusicOnlyAreHiddenForEveryOtherNature)
{
    // Always shown / music only.
    const int partout[] = {1029, 1236, 1234, 1237, 1238};
    const int musiqueSeule[] = {1027, 1232, 1230, 1231, 1235};
    for (const char* code : {"00000001", "JIN00001", "LIN00001", "SPE00001", "PUB00001", "        "}) {
        SCOPED_TRACE(code);
        InitStructureData(0, 0);
        FicheMorceau.SongId = QString::fromLatin1(code);
        construire();
        const bool musique = FicheMorceau.Nature == 0;
        for (int id : partout)
            EXPECT_FALSE(cache(id)) << id;
        for (int id : musiqueSeule)
            EXPECT_EQ(cache(id), !musique) << id;
        EXPECT_EQ(feuille().FindItem(1100)->Hidden(), !musique);
        // Only a saved song has its nature fixed.
        EXPECT_EQ(feuille().FindItem(1002)->ReadOnly(), !FicheMorceau.SongId.trimmed().isEmpty());
    }
    EXPECT_EQ(NatureDuCode(QStringLiteral("PUB00001")), 0);
    EXPECT_EQ(NatureDuCode(QStringLiteral("SPE00001")), 8);
}

TEST_F(FeuilleMorceau, TheLookHidesTabsListsAndTheRowsTheUserUnticked)
{
    ReglagesLook& look = reglagesLook();
    InitStructureData(0, 0);
    musique(FicheMorceau);
    for (int t : {9, 12, 16})
        look.CheckMusTabVisible[size_t(t)] = false;
    look.ListeMorceauxLigVisibles = {{QStringLiteral("Morceau Id"), QStringLiteral("1003"), true},
                                     {QStringLiteral("Morceau Titre"), QStringLiteral("1005"), false},
                                     {QStringLiteral("Rien"), QStringLiteral("1999"), false}};
    construire();
    EXPECT_TRUE(cache(1027)); // the album, its code still held
    EXPECT_EQ(texte(1026), QStringLiteral("AL001"));
    EXPECT_TRUE(cache(1036)); // the first free list, built all the same
    EXPECT_EQ(texte(1038), QStringLiteral("Rapide"));
    EXPECT_TRUE(cache(1108) && cache(1109));
    EXPECT_FALSE(cache(1111) || cache(1112));
    EXPECT_TRUE(cache(1005));
    EXPECT_FALSE(cache(1003));
    // Renaming a free list renames its category and labels item at the next build.
    (*FrmSetup::instance().TexteMusFCN)(1).setText(QStringLiteral("Humeur"));
    construire();
    EXPECT_EQ(feuille().FindItem(1039)->Caption(), QStringLiteral("Humeur"));
    EXPECT_EQ(feuille().FindItem(1041)->Caption(), QStringLiteral("Liste Humeur"));
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join(u'\n').toStdString();
}

// ---- Durations and validity, edge values

TEST_F(FeuilleMorceau, DurationsShowMinutesOnThreeDigitsAndValidityFollowsThePeriod)
{
    struct Cas {
        int32_t secondes;
        const char* texte;
    };
    // 1000 minutes keep only their rightmost three digits, as the three-digit mask can show.
    for (const Cas& c : {Cas{0, "000:00"},
                         {59, "000:59"},
                         {60, "001:00"},
                         {245, "004:05"},
                         {60000, "000:00"},
                         {61234, "020:34"}}) {
        InitStructureData(0, 0);
        FicheMorceau.DureeJeu = c.secondes;
        construire();
        EXPECT_EQ(FicheMorceau.DureeJeuAffichee, QLatin1String(c.texte)) << c.secondes;
        EXPECT_EQ(feuille().FindItem(1061)->Value().toString(), QLatin1String(c.texte)) << c.secondes;
    }
    struct Periode {
        int16_t periode;
        bool debutFin;
        bool semaines;
    };
    for (const Periode& p :
         {Periode{0, false, false}, {1, true, false}, {2, false, true}, {3, true, false}}) {
        InitStructureData(0, 0);
        FicheMorceau.ValiditePeriode = p.periode;
        construire();
        EXPECT_EQ(!cache(1093), p.debutFin) << p.periode;
        EXPECT_EQ(!cache(1094), p.debutFin) << p.periode;
        EXPECT_EQ(!cache(1095), p.semaines) << p.periode;
        EXPECT_TRUE(cache(1096));
    }
}

// ---- Code lists read from the database

TEST_F(FeuilleMorceau, CodeListsShowOnlyTheCodesFoundAndKeepTheField)
{
    struct Cas {
        QString champ;
        const char* type;
        bool cinq;
        int16_t nb;
        const char* ids;
        const char* libelles;
    };
    const Cas cas[] = {
        {QStringLiteral("ZB   "), "SONOR", false, 0, "B", "Brillant"},
        {QStringLiteral("BA   "), "SONOR", false, 0, "BA", "Brillant, Acoustique"},
        {QStringLiteral("F    "), "VOIX ", false, 0, "F", "Féminine"},
        {QStringLiteral("F    "), "VOIX", false, 0, "", ""}, // the kind ends with a blank
        {QString(5, u' '), "SONOR", false, 0, "", ""},
        {QStringLiteral("TH1       TH003"), "THEME", true, 15, "TH1  TH003", "Été, Hiver"},
        {QStringLiteral("TH003TH1  "), "THEME", true, 1, "TH003", "Hiver"},
        {QStringLiteral("0001200077"), "AUTEU", true, 10, "00077", "Anne Auteur"},
    };
    for (const Cas& c : cas) {
        QString ids = QStringLiteral("x");
        QString libs = QStringLiteral("x");
        if (c.cinq)
            InitGeneralPropertyGridMusique_01_Morceau_IdLib_SujAutComInt(0, 1, c.champ, QLatin1String(c.type),
                                                                         c.nb, ids, libs);
        else
            InitGeneralPropertyGridMusique_04_Horloge_Squelette_IdLib_SVFCN(0, 1, c.champ,
                                                                            QLatin1String(c.type), ids, libs);
        EXPECT_EQ(ids, QLatin1String(c.ids)) << c.champ.toStdString();
        EXPECT_EQ(libs, QString::fromUtf8(c.libelles)) << c.champ.toStdString();
    }
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty());
    // A code without a record stays in the field.
    InitStructureData(0, 0);
    FicheMorceau.Sonorite = QStringLiteral("ZB   ");
    construire();
    EXPECT_EQ(FicheMorceau.Sonorite, QStringLiteral("ZB   "));
    EXPECT_TRUE(feuille().FindItem(1030)->Expanded());
    EXPECT_FALSE(feuille().FindItem(1033)->Expanded());
}

// ---- The category list

TEST_F(FeuilleMorceau, TheCategoryListOffersTheCategoriesOfTheNatureOnly)
{
    struct Cas {
        const char* code;
        const char* categorie;
        const char* libelles;
        int position;
    };
    const Cas cas[] = {
        {"00000001", "00002", "Pop=1, Rock=2", 2},
        {"JIN00001", "JIN01", "Jingles=1", 1},
        // A category of another nature, or unknown, or blank: nothing chosen.
        {"JIN00001", "00001", "Jingles=1", 0},
        {"00000001", "ZZZZZ", "Pop=1, Rock=2", 0},
        {"00000001", "     ", "Pop=1, Rock=2", 0},
    };
    for (const Cas& c : cas) {
        InitStructureData(0, 0);
        FicheMorceau.SongId = QLatin1String(c.code);
        FicheMorceau.Categorie = QLatin1String(c.categorie);
        construire();
        const PropertyItem& libelles = *feuille().FindItem(1022);
        QStringList choix;
        for (int k = 0; k < libelles.ChoicesIfAny()->Count(); ++k)
            choix << QStringLiteral("%1=%2")
                         .arg(libelles.ChoicesIfAny()->Caption(k))
                         .arg(libelles.ChoicesIfAny()->Data(k));
        EXPECT_EQ(choix.join(QStringLiteral(", ")), QString::fromUtf8(c.libelles)) << c.code << c.categorie;
        EXPECT_EQ(libelles.Value().toInt(), c.position);
        EXPECT_EQ(feuille().FindItem(1021)->Value().toInt(), c.position);
        EXPECT_EQ(libelles.DisplayText().isEmpty(), c.position == 0);
    }
}

// ---- Expanded states, scroll position and builds asked during a build

TEST_F(FeuilleMorceau, ARebuildRepaintsOnceAndKeepsTheFirstRowAndTheStatesTheUserLeft)
{
    InitStructureData(0, 0);
    musique(FicheMorceau);
    std::map<int, bool> table;
    const auto avant = servicesMorceau().EtatOuvert;
    servicesMorceau().EtatOuvert = [&](int id) { return table[id]; };
    feuille().ItemExpandChanged = [&](PropertyItem& i) { table[i.Id()] = i.Expanded(); };
    construire();
    feuille().settle();
    EXPECT_FALSE(feuille().FindItem(1001)->Expanded());
    // The user opens "Morceau" and "Validité" and its "Stations", and closes nothing else.
    for (int id : {1001, 1070, 1071})
        feuille().view()->expand(indexDe(*feuille().FindItem(id)));
    feuille().setTopIndex(4);
    // The view is not touched while the sheet is built: it catches up once, afterwards.
    int debuts = 0, fins = 0, lignes = 0;
    QAbstractItemModel* m = feuille().model();
    const QMetaObject::Connection liens[] = {
        QObject::connect(m, &QAbstractItemModel::modelAboutToBeReset, [&] { ++debuts; }),
        QObject::connect(m, &QAbstractItemModel::modelReset, [&] { ++fins; }),
        QObject::connect(m, &QAbstractItemModel::dataChanged, [&] { ++lignes; }),
        QObject::connect(m, &QAbstractItemModel::rowsInserted, [&] { ++lignes; })};
    construire();
    EXPECT_EQ(std::tuple(debuts, fins, lignes), std::tuple(1, 0, 0));
    feuille().settle();
    EXPECT_EQ(std::tuple(debuts, fins, lignes), std::tuple(1, 1, 0));
    for (const auto& l : liens)
        QObject::disconnect(l);
    for (int id : {1001, 1070, 1071})
        EXPECT_TRUE(feuille().FindItem(id)->Expanded()) << id;
    EXPECT_FALSE(feuille().FindItem(1008)->Expanded());
    EXPECT_EQ(feuille().TopIndex(), 4);
    feuille().view()->collapse(indexDe(*feuille().FindItem(1001)));
    construire();
    EXPECT_FALSE(feuille().FindItem(1001)->Expanded());
    feuille().ItemExpandChanged = nullptr;
    servicesMorceau().EtatOuvert = avant;
}

TEST_F(FeuilleMorceau, ABuildAskedDuringABuildIsMadeOnceAfterIt)
{
    InitStructureData(0, 0);
    musique(FicheMorceau);
    ServicesMorceau& s = servicesMorceau();
    const auto avant = s.LibStation;
    int appels = 0;
    s.LibStation = [&](int16_t i) {
        ++appels;
        // An event handled while the sheet is built asks for the sheet three times.
        if (appels == 1)
            for (int k = 0; k < 3; ++k)
                InitGeneralPropertyGridMusique_01_Morceau();
        return avant(i);
    };
    construire();
    s.LibStation = avant;
    EXPECT_EQ(appels, 2 * kNbLibellesStation);
    EXPECT_EQ(feuille().FindItem(1005)->DisplayText(), QString::fromUtf8("Été indien"));
}

// ---- The dispatcher

TEST_F(FeuilleMorceau, TheDispatcherBuildsTheSongSheetOnTabZeroAndNothingWhereThereIsNoSheet)
{
    std::map<int16_t, int> appels;
    std::map<int16_t, SheetBuilder> avant;
    for (int16_t t = 1; t <= 29; ++t)
        avant[t] = setMusicSheetBuilder(t, [&appels, t] { ++appels[t]; });
    for (int16_t t : {4, 26, 27, 28, -1, 30, 99, 1, 29})
        InitGeneralPropertyGridMusique(t);
    for (int16_t t = 1; t <= 29; ++t)
        setMusicSheetBuilder(t, avant[t]);
    EXPECT_EQ(appels, (std::map<int16_t, int>{{1, 1}, {29, 1}}));
    InitStructureData(0, 0);
    InitGeneralPropertyGridMusique(0);
    EXPECT_EQ(feuille().Category(0).Caption(), QStringLiteral("Morceau"));
    // While the program quits, nothing is built.
    vl::core::PbBQuitter = true;
    feuille().RemoveAllCategories();
    InitGeneralPropertyGridMusique(0);
    vl::core::PbBQuitter = false;
    EXPECT_EQ(feuille().CategoryCount(), 0);
}

// ---- The lower categories: rules, head and foot, association, banks and limits

class FeuilleMorceauSuite : public FeuilleMorceau {
protected:
    void SetUp() override
    {
        FeuilleMorceau::SetUp();
        // A song whose title is blank; the fixture already lists the category "Pop".
        vl::core::RecordMorceau& r = vl::core::Current<22>();
        r.clear();
        r.code() = QStringLiteral("00000099");
        inserer(22, 1, QStringLiteral("00000099"));
        for (const auto& [type, code, libelle] :
             std::initializer_list<std::tuple<const char*, const char*, const char*>>{
                 {"LIB02", "C    ", "Chaud"}, {"LIB03", "N    ", "Nuit"}})
            code21(type, code, libelle);
        vl::core::reportedErrors().clear();
    }
    static void banques(bool on)
    {
        vl::ui::Menu* m = vl::mainwindow::Frm_Main::instance().Mnu(QStringLiteral("MnuMorBanks"));
        ASSERT_NE(m, nullptr);
        if (m->Checked() != on)
            m->raiseClick();
        ASSERT_EQ(m->Checked(), on);
    }
    static void banque(const QString& code, const QString& libelle)
    {
        code21("BANKS", code.toLatin1().constData(), libelle.toUtf8().constData());
    }
    static void membre(const QString& banque, const QString& song)
    {
        vl::core::RecordCleMorceau& r = vl::core::Current<29>();
        r.clear();
        r.attributeKind() = QStringLiteral("BANKS");
        r.attributeValue() = banque;
        r.songCode() = song;
        inserer(29, 1, QStringLiteral("BANKS") + banque + song);
    }
    // Every lower category holding something, some of it unusual.
    static void suite(DonneesMorceau& m)
    {
        m.SongId = QStringLiteral("00000002");
        m.Titre = QStringLiteral("Hello");
        m.ProtegeActif = true;
        m.ProtegeJour = 2;
        m.ProtegeHeure = 3;
        m.ProtegeMinute = 45;
        m.InterditActif = false; // the list stays hidden, the category opens
        m.InterditJour = 1;
        // A song, a blank slot, a song with a blank title, a deleted song, a jingle.
        m.MorceauxInterdits = QStringLiteral("00000001") + QString(8, u' ') + QStringLiteral("00000099") +
                              QStringLiteral("00000777") + QStringLiteral("JIN00002");
        m.Entete = QStringLiteral("JIN00001");
        m.Classifications = {QString(), QStringLiteral("  Rock FM "), QString(10, u' '), QStringLiteral("A")};
        m.TypeAssociation = 1;
        m.Association = QStringLiteral("00000777  "); // a deleted song
        m.DiffusionMaxActive = true;
        m.DiffusionMax = 4;
        m.DiffusionNombre = 2;
        m.EcartActif = false;
        m.EcartJours = 30;
        m.FichierSon = QStringLiteral("C:\\Sons\\Musique\\00000002.mp3");
        m.SongIdVersions[0] = QStringLiteral("00000003");
        m.SongIdVersions[2] = QStringLiteral("00000099");
        m.SongIdVersions[3] = QStringLiteral("00000777");
        ReglagesLook& look = reglagesLook();
        look.CheckVersionSon0 = 1;
        look.TexteVersionSon = {QStringLiteral("Radio"), QStringLiteral("Club"), QStringLiteral("Acoustique"),
                                QStringLiteral("Live")};
        look.ColorPickerVersionsSon[1] = 0x00FF00;
    }
};

TEST_F(FeuilleMorceauSuite, TheLowerCategoriesShowTheSongAndTheBuildOnlyWorksOutTheAssociationLabel)
{
    banque(QStringLiteral("B0002"), QStringLiteral("Autres"));
    membre(QStringLiteral("B0001"), QStringLiteral("00000002"));
    banques(true);
    InitStructureData(0, 0);
    suite(FicheMorceau);
    DonneesMorceau attendu = FicheMorceau;
    attendu.AssociationLibelle = QStringLiteral("Morceau: 00000777  ");
    attendu.DureeJeuAffichee = QStringLiteral("000:00");
    attendu.DureeTheoriqueAffichee = QStringLiteral("000:00");
    fichiersAssocies(attendu);
    EXPECT_EQ(construire(), 0);
    EXPECT_TRUE(vl::test::matchesGolden(QStringLiteral("grids/morceau/suite.txt"), dump(feuille())));
    EXPECT_TRUE(FicheMorceau == attendu);
    EXPECT_EQ(feuille().FindItem(1451)->Tag(), QStringLiteral("B0002"));
    EXPECT_EQ(feuille().FindItem(1452)->Tag(), QStringLiteral("B0001"));
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join(u'\n').toStdString();
}

TEST_F(FeuilleMorceauSuite, TheForbiddenSongsKeepOnlyTheSongsFound)
{
    struct Cas {
        QString codes;
        QString ids;
        QString titres;
    } const cas[] = {
        {QString(40, u' '), {}, {}},
        {QStringLiteral("00000001        00000004"), QStringLiteral("0000000100000004"),
         QString::fromUtf8("Été indien, Über alles")},
        {QStringLiteral("00000777000000990000000"), QStringLiteral("00000099"),
         QStringLiteral("Morceau: 00000099")},
        // A short field: the codes it holds are read, the rest is blank.
        {QStringLiteral("JIN00001"), QStringLiteral("JIN00001"), QStringLiteral("Jingle du matin")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.codes.toStdString());
        QString ids = QStringLiteral("old");
        QString titres = QStringLiteral("old");
        InitGeneralPropertyGridMusique_01_Morceau_Morceaux_Interdits(0, 1, c.codes, ids, titres);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(titres, c.titres);
    }
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty());
}

TEST_F(FeuilleMorceauSuite, TheAssociationLabelOfEveryKind)
{
    code21("VOIX ", "A    ", "Grave");
    code21("LIB01", "Y    ", "Lent");
    struct Cas {
        int16_t type;
        const char* id;
        const char* libelle;
    } const cas[] = {
        {0, "00000001  ", ""},
        {1, "00000001  ", "Été indien"},
        {1, "00000777  ", "Morceau: 00000777  "},
        {1, "00000099  ", ""}, // found with a blank title
        {2, "A0002     ", "Les Matinaux"},
        {2, "A0999     ", "Artiste: A0999     "},
        {3, "A         ", "Grave"},
        {3, "Z         ", "Voix: Z         "},
        {4, "A         ", "Acoustique"},
        {4, "Q         ", "Sonorité: Q         "},
        {5, "Y         ", "Lent"},
        {6, "C         ", "Chaud"},
        {6, "D         ", "Climat: D         "},
        {7, "N         ", "Nuit"},
        {8, "3         ", "Couleur 3"},
        {8, "0         ", ""},
        {8, "          ", ""},
        {9, "3         ", ""}, // the settings leave this power without a label
        {9, "5         ", "Puissance 5"},
        {10, "1         ", "Style 1"},
        {11, "2         ", "Type 2"},
        {12, "5         ", "Tempo 5"},
        {12, "6         ", ""},
        {13, "O         ", "Français"},
        {13, "N         ", "Etranger"},
        {13, "-         ", "Instrumental"},
        {13, "1         ", "Nouveaux Talents"},
        {13, "X         ", ""},
        {14, "1998      ", "1998"},
        {14, "19        ", "19  "},
        {15, "00001     ", "Pop"},
        {15, "00009     ", "Catégorie: 00009     "},
        {16, "00001     ", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.id);
        EXPECT_EQ(LibelleAssociation(0, 1, c.type, QString::fromUtf8(c.id)), QString::fromUtf8(c.libelle));
        // The sheet shows it, hides it for no association and lists the free lists by name.
        InitStructureData(0, 0);
        FicheMorceau.SongId = QStringLiteral("00000001");
        FicheMorceau.TypeAssociation = c.type;
        FicheMorceau.Association = QString::fromUtf8(c.id);
        FicheMorceau.AssociationLibelle = QStringLiteral("from the song before");
        construire();
        EXPECT_EQ(FicheMorceau.AssociationLibelle, QString::fromUtf8(c.libelle));
        EXPECT_EQ(texte(1273), QString::fromUtf8(c.libelle));
        EXPECT_EQ(cache(1273), c.type == 0);
        EXPECT_EQ(feuille().FindItem(1270)->Expanded(), c.type != 0);
        EXPECT_EQ(texte(1272), QString::fromUtf8(c.id));
    }
    const pg::Constraints& choix = feuille().FindItem(1271)->Choices();
    ASSERT_EQ(choix.Count(), 16);
    EXPECT_EQ(choix.Caption(6), QStringLiteral("Climat"));
    EXPECT_EQ(choix.Caption(15), QString::fromUtf8("Catégorie"));
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join(u'\n').toStdString();
}

TEST_F(FeuilleMorceauSuite, TheSoundVersionsFollowTheSettingsAndTheWayTheSongWasReached)
{
    struct Cas {
        const char* nom;
        int16_t gestion;
        const char* marque;
        int slotCode; // the one slot given a code, -1 none
        const char* importe;
        bool versionsCachees;
        int lignes;
        bool versionsOuvertes;
        bool categorieOuverte;
    } const cas[] = {
        {"no code, nothing imported", 1, "", -1, "", false, 18, false, false},
        {"a named slot with a code", 1, "", 1, "", false, 18, true, true},
        {"a code in a slot without a name", 1, "", 5, "", false, 18, true, true},
        {"an imported file", 1, "", -1, "D:\\x.wav", false, 18, false, true},
        {"versions not managed", 0, "", 1, "", true, 18, true, true},
        {"reached through the versions list", 1, "2", 1, "", false, 0, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        InitStructureData(0, 0);
        FicheMorceau.SongId = QStringLiteral("00000002");
        reglagesLook().CheckVersionSon0 = c.gestion;
        reglagesLook().TexteVersionSon = {QStringLiteral("Radio"), QStringLiteral("Club")};
        ControlesPages::instance().ComboVersionSon.setTag(QString::fromLatin1(c.marque));
        if (c.slotCode >= 0)
            FicheMorceau.SongIdVersions[size_t(c.slotCode)] = QStringLiteral("00000002");
        FicheMorceau.FichierImporte = QString::fromLatin1(c.importe);
        construire();
        const PropertyItem& versions = *feuille().FindItem(1409);
        EXPECT_EQ(versions.Hidden(), c.versionsCachees);
        EXPECT_EQ(versions.ChildCount(), c.lignes);
        EXPECT_EQ(versions.Expanded(), c.versionsOuvertes);
        EXPECT_EQ(feuille().FindItem(1400)->Expanded(), c.categorieOuverte);
        if (c.lignes) {
            // Title rows of unnamed slots are hidden, code rows always.
            EXPECT_FALSE(cache(1419));
            EXPECT_FALSE(cache(1420));
            EXPECT_TRUE(cache(1421));
            EXPECT_TRUE(cache(1410));
            const int titre = 1419 + std::max(c.slotCode, 0);
            EXPECT_EQ(texte(titre), c.slotCode >= 0 ? QStringLiteral("Hello [Radio Edit]") : QString());
        }
    }
    ControlesPages::instance().ComboVersionSon.setTag(QString());
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join(u'\n').toStdString();
}

TEST_F(FeuilleMorceauSuite, PicturesShowWhenTheirFileHoldsOneAndTheNoteWhenItExists)
{
    vl::core::PbTBase[0].DossierImage = QStringLiteral("C:\\Velmora\\Images\\");
    vl::core::PbTBase[0].DossierNotes = QStringLiteral("C:\\Velmora\\Notes\\");
    const auto jpeg = [](int largeur) {
        QImage i(largeur, largeur / 2, QImage::Format_RGB32);
        i.fill(Qt::blue);
        QByteArray b;
        QBuffer buffer(&b);
        buffer.open(QIODevice::WriteOnly);
        i.save(&buffer, "JPEG");
        return b;
    };
    const QString dossier = QStringLiteral("C:\\Velmora\\Images\\Morceau\\");
    // 00000001: a picture and a damaged slide; 00000002: an empty picture, a slide and a
    // PNG twin that the sheet does not show; 00000003: nothing but an empty note.
    ecrire(dossier + QStringLiteral("00000001.jpg"), jpeg(1200));
    ecrire(dossier + QStringLiteral("00000001_DAB.jpg"), jpeg(320).left(200));
    ecrire(dossier + QStringLiteral("00000002.jpg"), QByteArray());
    ecrire(dossier + QStringLiteral("00000002.png"), jpeg(100));
    ecrire(dossier + QStringLiteral("00000002_DAB.jpg"), jpeg(320));
    ecrire(QStringLiteral("C:\\Velmora\\Notes\\Disque\\00000003.rtf"), QByteArray());
    struct Cas {
        const char* code;
        bool standard;
        bool dab;
        bool note;
    } const cas[] = {
        {"00000001", true, false, false},
        {"00000002", false, true, false},
        {"00000003", false, false, true},
        {"        ", false, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        InitStructureData(0, 0);
        FicheMorceau.SongId = QString::fromLatin1(c.code);
        construire();
        const QString code = FicheMorceau.SongId.trimmed();
        const QString image = code.isEmpty() ? QString() : dossier + code;
        EXPECT_EQ(FicheMorceau.ImageStandard, code.isEmpty() ? QString() : image + QStringLiteral(".jpg"));
        EXPECT_EQ(FicheMorceau.ImageDAB, code.isEmpty() ? QString() : image + QStringLiteral("_DAB.jpg"));
        EXPECT_EQ(FicheMorceau.FichierBlocNote, QStringLiteral("C:\\Velmora\\Notes\\Disque\\") + code +
                                                    QStringLiteral(".rtf"));
        const PropertyItem& standard = *feuille().FindItem(1051);
        const PropertyItem& dab = *feuille().FindItem(1052);
        EXPECT_EQ(standard.Value().toString(), FicheMorceau.ImageStandard);
        EXPECT_EQ(dab.Value().toString(), FicheMorceau.ImageDAB);
        EXPECT_EQ(!standard.Picture().isNull(), c.standard);
        EXPECT_EQ(!dab.Picture().isNull(), c.dab);
        // Decoded scaled to the row, never at the file's size.
        if (c.standard) {
            EXPECT_LT(standard.Picture().width(), 1200);
        }
        EXPECT_EQ(cache(1057), !c.note);
        // A damaged picture is passed over without a report.
        EXPECT_TRUE(vl::core::reportedErrors().isEmpty())
            << vl::core::reportedErrors().join(u'\n').toStdString();
    }
}

TEST_F(FeuilleMorceauSuite, ThePodcastRowsFollowTheVariantAndTheSongsArticle)
{
    using vl::core::Current;
    for (const auto& [id, titre] : {std::pair{"POD00001", "Matin"}, {"POD00002", "Soir"}}) {
        Current<43>().clear();
        Current<43>().code() = QString::fromLatin1(id);
        Current<43>().title() = QString::fromLatin1(titre);
        inserer(43, 1, QString::fromLatin1(id));
    }
    // The show POD00009 was deleted; its article still names a song.
    for (const auto& [id, emission, ordre, song, titre] :
         std::initializer_list<std::tuple<const char*, const char*, const char*, const char*, const char*>>{
             {"ART00001", "POD00001", "00001", "00000002", "Un"},
             {"ART00002", "POD00001", "00002", "00000009", "Deux"},
             {"ART00003", "POD00002", "00001", "00000002", "Trois"},
             {"ART00004", "POD00009", "00001", "00000003", "Orphelin"}}) {
        vl::core::RecordPodcastArticle& a = Current<44>();
        a.clear();
        a.code() = QString::fromLatin1(id);
        a.showId() = QString::fromLatin1(emission);
        a.orderNumber() = QString::fromLatin1(ordre);
        a.songCode() = QString::fromLatin1(song);
        a.label() = QString::fromLatin1(titre);
        inserer(44, 1, QString::fromLatin1(id));
    }
    struct Cas {
        const char* nom;
        bool actif;
        const char* code;
        int32_t emission;
        bool duplication;
        int32_t emissionApres;
        int32_t articleApres;
        int32_t ordre;
        const char* articles;
    } const cas[] = {
        {"every show searched, the last article in key order", true, "00000002", 0, false, 2, 3, 1,
         "Nouvel article=0, Trois=3"},
        {"only the song's show searched", true, "00000002", 1, false, 1, 1, 1,
         "Nouvel article=0, Deux=2, Un=1"},
        {"the other show holding the song", true, "00000002", 2, false, 2, 3, 1, "Nouvel article=0, Trois=3"},
        {"a show where the song is not", true, "00000009", 2, false, 0, 0, 0, "Nouvel article=0"},
        {"a deleted show", true, "00000003", 0, false, 9, 4, 1, "Nouvel article=0, Orphelin=4"},
        {"podcast off", false, "00000002", 1, false, 0, 0, 0, ""},
        {"an unsaved copy keeps its show", true, "        ", 1, true, 1, 0, 0,
         "Nouvel article=0, Deux=2, Un=1"},
    };
    podcast(0);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        InitStructureData(0, 0);
        FicheMorceau.SongId = QString::fromLatin1(c.code);
        FicheMorceau.Podcast = c.actif;
        FicheMorceau.PodcastEmission = c.emission;
        FicheMorceau.Article = 77;
        FicheMorceau.Duplication = c.duplication;
        FicheMorceau.CodeOrigine = QStringLiteral("00000002");
        // What other readers left in the shared buffers comes back after the build.
        QString cle = QStringLiteral("POD00002");
        vl::core::AppelBase(0, 1, 43, 5, 0, cle, QStringLiteral("Test"));
        cle = QStringLiteral("ART00002");
        vl::core::AppelBase(0, 1, 44, 5, 0, cle, QStringLiteral("Test"));
        construire();
        EXPECT_EQ(FicheMorceau.PodcastEmission, c.emissionApres);
        EXPECT_EQ(FicheMorceau.Article, c.articleApres);
        EXPECT_EQ(FicheMorceau.PodcastArticle, c.articleApres);
        EXPECT_EQ(FicheMorceau.PodcastOrdre, c.ordre);
        EXPECT_EQ(Current<43>().code().str(), QStringLiteral("POD00002"));
        EXPECT_EQ(Current<44>().code().str(), QStringLiteral("ART00002"));
        const pg::Constraints& choix = feuille().FindItem(1321)->Choices();
        QStringList l;
        for (int k = 0; k < choix.Count(); ++k)
            l << QStringLiteral("%1=%2").arg(choix.Caption(k)).arg(choix.Data(k));
        EXPECT_EQ(l.join(QStringLiteral(", ")), QString::fromLatin1(c.articles));
        EXPECT_EQ(feuille().FindItem(1320)->Choices().Count(), c.actif ? 3 : 0);
        for (int id : {1320, 1321, 1312})
            EXPECT_EQ(cache(id), !c.actif) << id;
        EXPECT_EQ(feuille().FindItem(1310)->Expanded(), c.actif);
    }
    // The other variants: one row with its button, no list and no read.
    for (int variante : {1, 2, 3}) {
        SCOPED_TRACE(variante);
        podcast(variante);
        InitStructureData(0, 0);
        FicheMorceau.SongId = QStringLiteral("00000002");
        FicheMorceau.Podcast = true;
        FicheMorceau.PodcastEmission = 1;
        construire();
        const PropertyItem& actif = *feuille().FindItem(1311);
        ASSERT_EQ(actif.ChildCount(), 1);
        EXPECT_EQ(actif.Child(0).Id(), 1312 + variante);
        EXPECT_EQ(actif.Child(0).Caption(),
                  variante == 3 ? QStringLiteral("Envoi") : QString::fromUtf8("Paramètres"));
        EXPECT_FALSE(actif.Child(0).Hidden());
        EXPECT_EQ(FicheMorceau.PodcastEmission, 1);
    }
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join(u'\n').toStdString();
}

TEST_F(FeuilleMorceauSuite, TheNetworkCategoryFollowsTheInstallationAndTheWebStateShowsItsLabel)
{
    struct Cas {
        int reseau;
        const char* lettre;
        const char* categorie; // the network's, empty for none
        const char* etat;
    } const cas[] = {
        {0, "O", "", "Synchronisé"},
        {1, "M", "Belvane", "Modifié"},
        {2, " ", "Orvana", "Inconnu:  "},
        {7, "X", "", "Inconnu: X"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.reseau);
        ASSERT_TRUE(vl::registry::seed::setDword(vl::registry::Root::LocalMachine,
                                                 QStringLiteral("Software\\Brenmark\\Velmora"),
                                                 QStringLiteral("ReseauRadio"), c.reseau));
        InitStructureData(0, 0);
        FicheMorceau.SongId = QStringLiteral("00000002");
        FicheMorceau.Web = QString::fromLatin1(c.lettre);
        FicheMorceau.WebNumero = 4321;
        FicheMorceau.IdReseau = QStringLiteral("NET-1");
        FicheMorceau.ScenarioSon = 2; // none of the choices
        construire();
        EXPECT_EQ(texte(1650), QString::fromUtf8(c.etat));
        EXPECT_EQ(texte(1651), QStringLiteral("4321"));
        EXPECT_TRUE(feuille().FindItem(1650)->ReadOnly());
        EXPECT_EQ(texte(1603), QString());
        const QString reseau = QString::fromLatin1(c.categorie);
        if (reseau.isEmpty()) {
            EXPECT_EQ(feuille().FindItem(1704), nullptr);
        } else {
            const PropertyItem& id = *feuille().FindItem(1704);
            EXPECT_EQ(id.Caption(), QStringLiteral("Id ") + reseau);
            EXPECT_EQ(id.DisplayText(), QStringLiteral("NET-1"));
            EXPECT_TRUE(id.ReadOnly());
            EXPECT_EQ(id.Parent()->Caption(), reseau);
            EXPECT_TRUE(id.Parent()->Expanded());
        }
    }
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join(u'\n').toStdString();
}

TEST_F(FeuilleMorceauSuite, BanksShowOnlyWhileTheMenuEntryIsCheckedAndAtMostNinetyNine)
{
    InitStructureData(0, 0);
    FicheMorceau.SongId = QStringLiteral("00000003");
    construire();
    EXPECT_EQ(feuille().FindItem(1450), nullptr);
    banques(true);
    construire();
    ASSERT_NE(feuille().FindItem(1450), nullptr);
    EXPECT_EQ(texte(1451), QStringLiteral("Non"));
    EXPECT_EQ(feuille().FindItem(1451)->Caption(), QStringLiteral("Banque du matin"));
    membre(QStringLiteral("B0001"), QStringLiteral("00000003"));
    construire();
    EXPECT_EQ(texte(1451), QStringLiteral("Oui"));
    // 120 banks: the first 99 by label get 1451 to 1549, the protection keeps 1550, and
    // the banks left out are traced once.
    for (int n = 2; n <= 120; ++n)
        banque(QStringLiteral("B%1").arg(n, 4, 10, QLatin1Char('0')),
               QStringLiteral("Banque %1").arg(n, 3, 10, QLatin1Char('0')));
    const qsizetype avant = vl::core::ListeLogTemp().size() + vl::core::ListeLog().size();
    construire();
    construire();
    const PropertyItem& cat = *feuille().FindItem(1450);
    ASSERT_EQ(cat.ChildCount(), 99);
    EXPECT_EQ(cat.Child(0).Caption(), QStringLiteral("Banque 002"));
    EXPECT_EQ(cat.Child(98).Id(), 1549);
    EXPECT_EQ(cat.Child(98).Caption(), QStringLiteral("Banque 100"));
    EXPECT_EQ(feuille().FindItem(1550)->Caption(), QString::fromUtf8("Morceau protégé"));
    EXPECT_TRUE(cat.Expanded());
    EXPECT_EQ(vl::core::ListeLogTemp().size() + vl::core::ListeLog().size(), avant + 1);
    // A new song reads no membership: every bank unticked.
    InitStructureData(0, 0);
    construire();
    EXPECT_EQ(texte(1451), QStringLiteral("Non"));
    banques(false);
    construire();
    EXPECT_EQ(feuille().FindItem(1450), nullptr);
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join(u'\n').toStdString();
}

} // namespace
