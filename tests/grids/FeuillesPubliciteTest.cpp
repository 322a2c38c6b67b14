// The sheets of the advertising tab: what each shows of its record (golden dumps of new and
// unusual records), the web-sync journal on a real base, the nomenclature file, the message's
// picture, the masked password and the promotion's hand-over to pre-listening.
#include "GrillesTestSupport.h"

#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Trace.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/Lib_PropertyGrid.h"
#include "grids/Lib_PropertyGrid_Donnees.h"
#include "grids/Lib_PropertyGrid_Publicite.h"
#include "grids/StructuresData.h"
#include "music/Lib_Library.h"
#include "platform/clock/Clock.h"
#include "platform/paths/Paths.h"
#include "platform/propertygrid/PropertyGrid.h"
#include "settings/FrmDetailDonnees.h"
#include "settings/FrmSetup.h"
#include "support/Golden.h"
#include "support/Templates.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QImage>

using namespace vl::grids;
using vl::mainwindow::ControlesPages;
using vl::propertygrid::PropertyGrid;
using vl::propertygrid::PropertyItem;
using vl::settings::FrmSetup;
namespace pg = vl::propertygrid;

namespace {

// 10:00 on Monday 15 March 2027.
const QDateTime kMaintenant(QDate(2027, 3, 15), QTime(10, 0));

PropertyGrid& pub(int n)
{
    return ControlesPages::instance().PropertyGridPub(n);
}

PropertyGrid& message()
{
    return ControlesPages::instance().PropertyGridPubDetail(0);
}

QString genre(int kind)
{
    switch (kind) {
    case -1:
        return QStringLiteral("category");
    case pg::ItemString:
        return QStringLiteral("text");
    case pg::ItemNumber:
        return QStringLiteral("number");
    case pg::ItemBool:
        return QStringLiteral("bool");
    case pg::ItemColor:
        return QStringLiteral("colour");
    case pg::ItemDate:
        return QStringLiteral("date");
    case pg::ItemPicture:
        return QStringLiteral("picture");
    case pg::ItemEnum:
        return QStringLiteral("choice");
    case pg::ItemGroup:
        return QStringLiteral("group");
    case pg::ItemOption:
        return QStringLiteral("options");
    default:
        return QString::number(kind);
    }
}

void ligne(QStringList& out, const PropertyItem& i, int niveau)
{
    QStringList l;
    l << QString(niveau * 2, u' ') + u'"' + i.Caption() + u'"';
    if (i.Id())
        l << QStringLiteral("#%1").arg(i.Id());
    l << genre(i.Kind());
    if (!i.IsCategory())
        l << QStringLiteral("= \"%1\"").arg(i.DisplayText());
    if (i.ReadOnly())
        l << QStringLiteral("ro");
    if (i.Hidden())
        l << QStringLiteral("hidden");
    if (i.Expanded())
        l << QStringLiteral("open");
    if (i.ReadOnly() && i.CaptionBackColor() == int32_t(reglagesLook().ColorPickerFond18))
        l << QStringLiteral("grey");
    if (i.Password())
        l << QStringLiteral("password");
    if (i.Mask())
        l << QStringLiteral("mask");
    if (i.Range() != pg::RangeStyle::None)
        l << QStringLiteral("range %1..%2 %3").arg(i.Min()).arg(i.Max()).arg(int(i.Range()));
    if (!i.IsCategory())
        l << QStringLiteral("edit=%1").arg(i.Flags());
    if (i.CaptionForeColor() != -1)
        l << QStringLiteral("captionColour=%1").arg(i.CaptionForeColor());
    if (i.ValueForeColor() != -1 && !i.ReadOnly())
        l << QStringLiteral("valueColour=%1").arg(i.ValueForeColor());
    if (i.ValueBackColor() != -1 && !i.ReadOnly())
        l << QStringLiteral("valueBack=%1").arg(i.ValueBackColor());
    if (i.Kind() == pg::ItemPicture)
        l << (i.Picture().isNull() ? QStringLiteral("no-picture") : QStringLiteral("picture"));
    if (const pg::InplaceButtons* b = i.ButtonsIfAny())
        for (int k = 0; k < b->Count(); ++k)
            l << QStringLiteral("[%1 \"%2\" \"%3\"%4]")
                     .arg((*b)[k].Id())
                     .arg((*b)[k].Caption(), (*b)[k].ToolTip(),
                          (*b)[k].ShowAlways() ? QStringLiteral(" always") : QString());
    if (const pg::Constraints* c = i.ChoicesIfAny(); c && c->Count()) {
        QStringList choix;
        for (int k = 0; k < c->Count(); ++k)
            choix << QStringLiteral("%1=%2").arg(c->Caption(k)).arg(c->Data(k));
        l << u'{' + choix.join(QStringLiteral(", ")) + u'}';
    }
    if (!i.Description().isEmpty())
        l << QStringLiteral("help \"%1\"").arg(i.Description());
    out << l.join(u' ');
    for (int k = 0; k < i.ChildCount(); ++k)
        ligne(out, i.Child(k), niveau + 1);
}

// The sheet as a text: every category and item in order with what it shows and how.
QString dump(const PropertyGrid& g)
{
    QStringList out;
    for (int c = 0; c < g.CategoryCount(); ++c)
        ligne(out, g.Category(c), 0);
    return out.join(u'\n') + u'\n';
}

QStringList captions(const PropertyGrid& g)
{
    QStringList out;
    for (int c = 0; c < g.CategoryCount(); ++c)
        out << g.Category(c).Caption();
    return out;
}

QString valeur(const PropertyGrid& g, int id)
{
    const PropertyItem* i = g.FindItem(id);
    return i ? i->DisplayText() : QStringLiteral("<absent>");
}

class FeuillesPublicite : public vl::test::GrillesTest {
protected:
    void SetUp() override
    {
        GrillesTest::SetUp();
        horloge_.setNow(kMaintenant);
        auto& base = vl::core::PbTBase[0];
        const char* noms[] = {"Radio Nord", "Radio Sud", "Radio Est"};
        for (int s = 0; s < 3; ++s)
            base.Station[size_t(s)].Lib = QString::fromUtf8(noms[s]);
        vl::settings::PbSLibVoix[0] = QStringLiteral("Aucune");
        for (int v = 1; v <= vl::settings::kNbVoix; ++v)
            vl::settings::PbSLibVoix[size_t(v)] = QStringLiteral("Voix %1").arg(v, 2, 10, QLatin1Char('0'));
        // The salesperson's label and the positions come from the library.
        ASSERT_EQ(vl::music::LibPosition(2), QStringLiteral("Fin"));
    }

    // Start-up's order for every advertising tab: the new record, then its sheet.
    static void demarrer()
    {
        for (int16_t t = 0; t <= 8; ++t) {
            InitStructureData(1, t);
            InitPropertyGrid(1, t);
        }
    }

    vl::clock::FakeClock horloge_;
    vl::clock::ScopedClock portee_{horloge_};
};

// ---- What start-up shows

TEST_F(FeuillesPublicite, StartUpShowsEverySheetWithANewRecordsDefaults)
{
    demarrer();
    const std::pair<PropertyGrid*, const char*> feuilles[] = {
        {&pub(0), "campagne"},    {&message(), "message"}, {&pub(1), "client"},    {&pub(2), "produit"},
        {&pub(3), "secteur"},     {&pub(4), "commercial"}, {&pub(5), "promotion"}, {&pub(6), "canevas"},
        {&pub(7), "remplissage"}, {&pub(8), "certificat"}};
    for (const auto& [g, nom] : feuilles)
        EXPECT_TRUE(vl::test::matchesGolden(
            QStringLiteral("grids/publicite/nouveau-%1.txt").arg(QLatin1String(nom)), dump(*g)));
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join(u'\n').toStdString();
    // A rebuild of the same record keeps the rows the user scrolled to.
    pub(1).setTopIndex(3);
    InitGeneralPropertyGridPublicite_02_Client();
    EXPECT_EQ(pub(1).TopIndex(), 3);
}

// ---- Unusual records, one golden dump each

TEST_F(FeuillesPublicite, ACampaignShowsItsNatureHoursStationsColourAndOutsideSystems)
{
    FrmSetup& s = FrmSetup::instance();
    s.ColorPickerModePlanification[3] = 0x00FF00;
    struct Cas {
        const char* nom;
        std::function<void(DonneesCampagne&)> remplir;
    };
    const Cas cas[] = {
        {"floating",
         [](DonneesCampagne& c) {
             c.IdCampagne = QStringLiteral("000123");
             c.TypeContrat = QStringLiteral(" F");
             c.Stations = {false, true, false, true, false, false, false, false, false, false, true};
             c.Recurrente = true;
             c.NbSemainesType = 3;
             c.Couleur = 3;
             c.ImportGie = QStringLiteral("O");
             c.IdGie = 1234;
             c.IdMaya = 77;
             c.EtatSynchro = QStringLiteral("C");
             c.IdWeb = 42;
             c.TrancheImposee = QStringLiteral("O");
             c.EcranEcrin = QStringLiteral("1");
         }},
        // Another type matches no nature: the cell is empty and the hours stay hidden; an
        // unknown state letter and colours outside the ten modes show as they are.
        {"autre-type",
         [](DonneesCampagne& c) {
             c.IdCampagne = QStringLiteral("000124");
             c.TypeContrat = QStringLiteral(" S");
             c.Couleur = 12;
             c.EtatSynchro = QStringLiteral("X");
             c.ImportGie = QStringLiteral("N");
             c.IdGie = 1234;
             c.ImportMaya = QStringLiteral("O");
             c.IdMaya = 88;
             c.DateDebut = QDateTime(QDate(1850, 1, 1), QTime(0, 0));
             c.DateFin = QDateTime(QDate(2150, 12, 31), QTime(0, 0));
         }},
    };
    for (const Cas& c : cas) {
        InitStructureData(1, 0);
        c.remplir(StructureDataCampagne);
        InitGeneralPropertyGridPublicite_01_Campagne();
        EXPECT_TRUE(vl::test::matchesGolden(
            QStringLiteral("grids/publicite/campagne-%1.txt").arg(QLatin1String(c.nom)), dump(pub(0))));
    }
}

TEST_F(FeuillesPublicite, AMessageShowsItsEntryModesDurationsAndPlacement)
{
    FrmSetup& s = FrmSetup::instance();
    struct Cas {
        const char* nom;
        bool recurrente;
        QString type;
        std::array<int, 7> coches;
        std::function<void(DonneesDetailMessage&)> remplir;
    };
    const Cas cas[] = {
        {"recurrente",
         true,
         QStringLiteral(" F"),
         {0, 0, 0, 0, 0, 0, 0},
         [](DonneesDetailMessage& m) {
             m.IdCampagne = QStringLiteral("000123");
             m.IdMessage = QStringLiteral("01");
             m.ModeSaisie = QStringLiteral("4");
             m.DureeSon = 7.5f;
             m.DureeJeu = 30.0f;
             m.TypeDuree = QStringLiteral("R");
             m.Position = 2;
             m.VoixDebut = 0;
             m.VoixFin = 30;
             m.NbRotations = 5;
             m.ImportGie = QStringLiteral("O");
             m.IdGie = 57;
             m.EcranEcrin = QStringLiteral("1");
             m.EtatSynchro = QStringLiteral("M");
         }},
        // Only "Heure" ticked, a contract: the floating counts hide; values outside the
        // choices show an empty cell.
        {"contrat-heure",
         false,
         QStringLiteral("  "),
         {0, 0, 1, 0, 0, 0, 0},
         [](DonneesDetailMessage& m) {
             m.ModeSaisie = QStringLiteral("0");
             m.Position = 7;
             m.VoixDebut = 31;
         }},
    };
    for (const Cas& c : cas) {
        for (int k = 0; k < 7; ++k)
            (*s.CheckSaisieOrdresDePassage)(k).setValue(c.coches[size_t(k)]);
        InitStructureData(1, 0);
        StructureDataCampagne.Recurrente = c.recurrente;
        StructureDataCampagne.TypeContrat = c.type;
        c.remplir(StructureDataDetailMessage);
        InitGeneralPropertyGridPublicite_01_Campagne_Message();
        EXPECT_TRUE(vl::test::matchesGolden(
            QStringLiteral("grids/publicite/message-%1.txt").arg(QLatin1String(c.nom)), dump(message())));
    }
}

TEST_F(FeuillesPublicite, APromotionShowsItsLabelsOnceAndItsFileDate)
{
    struct Cas {
        const char* message;
        const char* campagne;
        QDateTime fichier;
        bool ligneCampagne;
        const char* modification;
    };
    const Cas cas[] = {
        {"Promo matin", "PROMO MATIN  ", QDateTime(QDate(1899, 12, 30), QTime(0, 0)), false, ""},
        {"Promo matin", "Promo soir", QDateTime(QDate(2024, 1, 31), QTime(14, 25)), true, "2024-01-31 14:25"},
        {"Promo matin", "", QDateTime(), false, ""},
    };
    for (const Cas& c : cas) {
        InitStructureData(1, 5);
        StructureDataPromotion.LibelleMessage = QString::fromUtf8(c.message);
        StructureDataPromotion.LibelleCampagne = QString::fromUtf8(c.campagne);
        StructureDataPromotion.DateFichier = c.fichier;
        InitGeneralPropertyGridPublicite_06_Promotion();
        EXPECT_EQ(pub(5).FindItem(3303) != nullptr, c.ligneCampagne) << c.campagne;
        EXPECT_EQ(valeur(pub(5), 3328), QString::fromUtf8(c.modification));
    }
    StructureDataPromotion.SongId = QStringLiteral("00004711");
    StructureDataPromotion.Rotation = 3;
    StructureDataPromotion.NbRotations = 12;
    StructureDataPromotion.Groupe = 4;
    StructureDataPromotion.Stations = {false, true,  false, true,  false, false,
                                       false, false, false, false, false};
    InitGeneralPropertyGridPublicite_06_Promotion();
    EXPECT_TRUE(vl::test::matchesGolden(QStringLiteral("grids/publicite/promotion-cas.txt"), dump(pub(5))));
    // Two rows share 3328: a search by id finds the file's date, which comes first.
    EXPECT_EQ(pub(5).FindItem(3328)->Caption(), QStringLiteral("Modification"));
}

TEST_F(FeuillesPublicite, TheFillRateSheetFollowsTheSettingsBoxes)
{
    FrmSetup& s = FrmSetup::instance();
    (*s.CheckRemplissageColonneVisible)(0).setValue(1);
    (*s.CheckRemplissageColonneVisible)(1).setValue(0);
    for (int k = 0; k <= 12; ++k)
        (*s.CheckRemplissageLigneVisible)(k).setValue(k == 0 || k == 8 ? 1 : 0);
    InitStructureData(1, 7);
    InitGeneralPropertyGridPublicite_08_Remplissage();
    const std::pair<int, const char*> attendus[] = {{3505, "Non"}, {3506, "Oui"}, {3507, "Non"},
                                                    {3521, "Oui"}, {3522, "Non"}, {3523, "Non"},
                                                    {3524, "Oui"}, {3531, "Non"}, {3535, "Non"}};
    for (const auto& [id, texte] : attendus)
        EXPECT_EQ(valeur(pub(7), id), QString::fromUtf8(texte)) << id;
    EXPECT_TRUE(pub(7).FindItem(3505)->Hidden());
    for (int id : {3520, 3530, 3540, 3550}) {
        const PropertyItem* g = pub(7).FindItem(id);
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->ReadOnly());
        EXPECT_EQ(g->CaptionBackColor(), int32_t(reglagesLook().ColorPickerFond18)) << id;
    }
    EXPECT_EQ(valeur(pub(7), 3500), QStringLiteral("16/03/2027"));
    EXPECT_EQ(valeur(pub(7), 3501), QStringLiteral("23/03/2027"));
}

// ---- The picture of a message

TEST_F(FeuillesPublicite, AMessagesPictureIsItsIdsFileInTheImageFolderAndOnlyAPlainName)
{
    const QString dossier = vl::core::PbTBase[0].DossierImage;
    ASSERT_FALSE(dossier.isEmpty());
    const QString hote = vl::paths::toHost(dossier + QStringLiteral("Message\\"));
    QDir().mkpath(hote);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(hote + QStringLiteral("/000200_02.jpg"), "JPG"));
    QFile(hote + QStringLiteral("/000300_03.jpg")).open(QIODevice::WriteOnly); // 0 bytes

    struct Cas {
        const char* campagne;
        const char* message;
        bool image;
        const char* fichier; // the record's path after the build, under the image folder
        bool montre;         // a picture is drawn
        bool refus;          // the trace tells of a refused name
    };
    const Cas cas[] = {
        {"000100", "01", false, "", false, false},
        {"000100", "01", true, "Message\\000100_01.jpg", false, false}, // no file
        {"000200", "02", true, "Message\\000200_02.jpg", true, false},
        {"000300", "03", true, "Message\\000300_03.jpg", false, false}, // empty file
        {"..\\..", "01", true, "", false, true},
        {"000100", "/x", true, "", false, true},
        {"C:0001", "01", true, "", false, true},
        {"..0001", "01", true, "", false, true},
    };
    for (const Cas& c : cas) {
        vl::core::ListeLogTemp().clear();
        vl::core::ListeLog().clear();
        InitStructureData(1, 0);
        StructureDataDetailMessage.IdCampagne = QString::fromUtf8(c.campagne);
        StructureDataDetailMessage.IdMessage = QString::fromUtf8(c.message);
        StructureDataDetailMessage.Image = c.image;
        InitGeneralPropertyGridPublicite_01_Campagne_Message();
        const QString attendu = *c.fichier ? dossier + QString::fromUtf8(c.fichier) : QString();
        EXPECT_EQ(StructureDataDetailMessage.FichierImage, attendu) << c.campagne;
        const PropertyItem* i = message().FindItem(2042);
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->Value().toString(), attendu);
        EXPECT_EQ(!i->Picture().isNull(), c.montre) << c.campagne;
        const QString trace = (vl::core::ListeLogTemp() + vl::core::ListeLog()).join(u'\n');
        EXPECT_EQ(trace.contains(QStringLiteral("image refusée")), c.refus) << c.campagne;
    }
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join(u'\n').toStdString();
}

TEST_F(FeuillesPublicite, AnOpenPictureEditorFollowsTheMessageAndAQuittingProgramChangesNothing)
{
    QStringList charges;
    auto& e = vl::music::editeursImage();
    const auto ancien = std::exchange(
        e.ChargerImageStd, [&](const QString& f, bool, const QString& a) { charges << f + u'|' + a; });
    InitStructureData(1, 0);
    StructureDataDetailMessage.IdCampagne = QStringLiteral("000100");
    StructureDataDetailMessage.IdMessage = QStringLiteral("01");
    StructureDataDetailMessage.Image = true;
    InitGeneralPropertyGridPublicite_01_Campagne_Message(); // editor closed
    vl::music::PbBFrmImageStdChargee = true;
    InitGeneralPropertyGridPublicite_01_Campagne_Message();
    StructureDataDetailMessage.Image = false;
    InitGeneralPropertyGridPublicite_01_Campagne_Message(); // no picture: not refreshed
    e.ChargerImageStd = ancien;
    ASSERT_EQ(charges.size(), 1);
    EXPECT_EQ(charges[0], vl::core::PbTBase[0].DossierImage +
                              QStringLiteral("Message\\000100_01.jpg|Lib_PropertyGrid:"
                                             "InitGeneralPropertyGridPublicite_01_Campagne_Message"));

    const QString avant = dump(message());
    StructureDataDetailMessage.Libelle = QStringLiteral("Autre");
    StructureDataDetailMessage.Image = true;
    vl::core::PbBFermetureEnCours = true;
    InitGeneralPropertyGridPublicite_01_Campagne_Message();
    vl::core::PbBFermetureEnCours = false;
    EXPECT_EQ(dump(message()), avant);
    EXPECT_TRUE(StructureDataDetailMessage.FichierImage.isEmpty());
}

// ---- The salesperson's web password

TEST_F(FeuillesPublicite, TheWebPasswordIsNeverShownInClear)
{
    InitStructureData(1, 4);
    const QString secret = QStringLiteral("s3cr3t-Pa55");
    StructureDataCommercial.WebMotDePasse = secret;
    StructureDataCommercial.IdCommercial = QStringLiteral("COM00001");
    vl::core::ListeLogTemp().clear();
    InitGeneralPropertyGridPublicite_05_Commercial();
    const PropertyItem* pw = pub(4).FindItem(3204);
    ASSERT_NE(pw, nullptr);
    EXPECT_TRUE(pw->Password());
    EXPECT_EQ(pw->Value().toString(), secret); // the handlers still read it
    EXPECT_FALSE(pw->DisplayText().contains(secret));
    PropertyGrid& g = pub(4);
    g.settle();
    QAbstractItemModel* m = g.model();
    QStringList vus;
    std::function<void(const QModelIndex&)> parcourir = [&](const QModelIndex& parent) {
        for (int r = 0; r < m->rowCount(parent); ++r)
            for (int c = 0; c < 2; ++c) {
                const QModelIndex i = m->index(r, c, parent);
                for (int role : {Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole,
                                 Qt::AccessibleDescriptionRole, Qt::StatusTipRole, Qt::WhatsThisRole})
                    vus << m->data(i, role).toString();
                if (c == 0)
                    parcourir(i);
            }
    };
    parcourir(QModelIndex());
    EXPECT_TRUE(vus.join(u'\n').contains(QStringLiteral("Web: PW")));
    EXPECT_FALSE(vus.join(u'\n').contains(secret));
    EXPECT_FALSE(vl::core::ListeLogTemp().join(u'\n').contains(secret));
    EXPECT_FALSE(vl::core::ListeLog().join(u'\n').contains(secret));
}

// ---- The product's nomenclature

TEST_F(FeuillesPublicite, TheProductsCodesGoUnderTheExchangeNomenclatureOnlyWhenItsFileHasContent)
{
    const QString fichier = vl::core::PbSDossierProgramme + QString::fromUtf8(kFichierNomenclature);
    const QString hote = vl::paths::toHost(fichier);
    QDir().mkpath(QFileInfo(hote).absolutePath());
    struct Cas {
        const char* nom;
        const char* contenu; // nullptr: no file
        QStringList categories;
        const char* parent;
    };
    const Cas cas[] = {
        {"absent", nullptr, {"Produit", "Nomenclature nationale", "KWS"}, "Nomenclature nationale"},
        {"vide", "", {"Produit", "Nomenclature nationale", "KWS"}, "Nomenclature nationale"},
        {"present",
         "<Nomenclature/>",
         {"Produit", "Nomenclature nationale", "Nomenclature autorisée par le GIE", "KWS"},
         "Nomenclature autorisée par le GIE"},
    };
    for (const Cas& c : cas) {
        QFile::remove(hote);
        if (c.contenu) {
            QFile f(hote);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.contenu);
        }
        InitStructureData(1, 2);
        StructureDataProduit.NomenclatureFamille = QStringLiteral("12");
        InitGeneralPropertyGridPublicite_03_Produit();
        EXPECT_EQ(captions(pub(2)), c.categories) << c.nom;
        const PropertyItem* famille = pub(2).FindItem(3008);
        ASSERT_NE(famille, nullptr);
        EXPECT_EQ(famille->Parent()->Caption(), QString::fromUtf8(c.parent)) << c.nom;
        EXPECT_EQ(famille->DisplayText(), QStringLiteral("12"));
        if (pub(2).CategoryCount() == 4) {
            EXPECT_EQ(pub(2).Category(1).ChildCount(), 0);
        }
    }
}

// ---- The web-sync journal, on a real base

class JournalSynchro : public FeuillesPublicite {
protected:
    void SetUp() override
    {
        FeuillesPublicite::SetUp();
        setup().Load();
        const QString data = host(vl::core::PbTBase[0].DossierData);
        QDir().mkpath(data);
        vl::test::copyEmptyBase(data, 3);
        vl::core::PbTBase[0].NbStation = 3;
        vl::core::PervasiveOuvertureFichiers(0, 1, 3);
        ASSERT_TRUE(vl::core::PbBBaseOuverte[0]);
        vl::core::reportedErrors().clear();
    }
    void TearDown() override
    {
        vl::core::PervasiveFermetureFichiers(0, 1, vl::core::kNbStationsBTR);
        FeuillesPublicite::TearDown();
    }
    // An entry of the outside web service.
    static void entree(const char* type, int station, const QString& id, const char* date, const char* heure)
    {
        vl::core::RecordJournalKWS& r = vl::core::Current<8>();
        r.clear();
        r.kind() = QStringLiteral("S");
        r.fileNumber() = QString::fromUtf8(type);
        r.station() = QStringLiteral("%1").arg(station, 2, 10, QLatin1Char('0'));
        r.code() = id;
        r.date() = QString::fromUtf8(date);
        r.time() = QString::fromUtf8(heure);
        QString cle = CleJournalSynchro(QString::fromUtf8(type), station, id);
        vl::core::BTRieve(0, 2, cle, 0, 8, station, QStringLiteral("Test:Journal"));
        ASSERT_EQ(vl::core::PbIStatus, 0);
    }
};

TEST_F(JournalSynchro, TheKeyIsTheKindTheTypeTheStationAndThePaddedId)
{
    EXPECT_EQ(CleJournalSynchro(QStringLiteral("03"), 3, QStringLiteral("CLI00001")),
              QStringLiteral("S0303CLI00001  "));
    EXPECT_EQ(CleJournalSynchro(QStringLiteral("05"), 2, QStringLiteral("CAN00001")).size(), 15);
}

TEST_F(JournalSynchro, EachSheetShowsItsOwnEntryOnItsStationAndNoOther)
{
    const QString id = QStringLiteral("ID000001");
    // The same id in every kind, on station 2, each entry a time of its own.
    entree("01", 2, id, "20240131", "090000");
    entree("02", 2, id, "20240131", "090001");
    entree("03", 2, id, "20240131", "142501");
    entree("04", 2, id, "2024AB31", "093005");
    entree("05", 2, id, "20240131", "093005");
    struct Cas {
        const char* nom;
        int onglet;
        std::function<void(int32_t idWeb, bool synchro)> remplir;
        int idDate;
        const char* date;
        const char* heure;
    };
    // The record of a kind takes the id, the web id and the synchronisation flag.
    const auto fixer = [&](auto& donnees, QString& idDonnees) {
        return [&donnees, &idDonnees, id](int32_t w, bool s) {
            idDonnees = id;
            donnees.IdWeb = w;
            donnees.Synchroniser = s;
        };
    };
    const Cas cas[] = {
        {"commercial", 4, fixer(StructureDataCommercial, StructureDataCommercial.IdCommercial), 3212,
         "31/01/2024", "09:00:00"},
        {"secteur", 3, fixer(StructureDataSecteur, StructureDataSecteur.IdSecteur), 3105, "31/01/2024",
         "09:00:01"},
        {"client", 1, fixer(StructureDataClient, StructureDataClient.IdClient), 2527, "31/01/2024",
         "14:25:01"},
        // A date the service wrote with letters shows nothing rather than a made-up day.
        {"produit", 2, fixer(StructureDataProduit, StructureDataProduit.IdProduit), 3023, "", "09:30:05"},
        {"canevas", 6, fixer(StructureDataCanevas, StructureDataCanevas.IdCanevas), 3414, "31/01/2024",
         "09:30:05"},
    };
    for (const Cas& c : cas) {
        const auto construire = [&](int station, int32_t idWeb, bool synchro) {
            GrillesTest::stations({"Radio Nord", "Radio Sud", "Radio Est"});
            vl::mainwindow::Frm_Main::instance().ComboRecherche(2).setListIndex(station - 1);
            InitStructureData(1, int16_t(c.onglet));
            c.remplir(idWeb, synchro);
            InitGeneralPropertyGridPublicite(int16_t(c.onglet));
        };
        PropertyGrid& g = pub(c.onglet);
        construire(2, 99, true);
        EXPECT_EQ(valeur(g, c.idDate), QString::fromUtf8(c.date)) << c.nom;
        EXPECT_EQ(valeur(g, c.idDate + 1), QString::fromUtf8(c.heure)) << c.nom;
        EXPECT_FALSE(g.FindItem(c.idDate)->Hidden());
        EXPECT_TRUE(g.FindItem(c.idDate)->ReadOnly());
        // Not synchronised: still there for the handlers, but hidden.
        construire(2, 99, false);
        EXPECT_TRUE(g.FindItem(c.idDate)->Hidden()) << c.nom;
        EXPECT_TRUE(g.FindItem(c.idDate + 1)->Hidden()) << c.nom;
        // Another station, or no web id: no entry is looked for or found.
        construire(1, 99, true);
        EXPECT_EQ(g.FindItem(c.idDate), nullptr) << c.nom;
        construire(2, 0, true);
        EXPECT_EQ(g.FindItem(c.idDate), nullptr) << c.nom;
        EXPECT_EQ(valeur(g, c.idDate == 3414 ? 3413 : c.idDate - 2), QStringLiteral("0"))
            << c.nom; // "Id Web"
    }
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join(u'\n').toStdString();
}

// ---- The promotion's sound

TEST_F(FeuillesPublicite, ThePromotionHandsItsSoundToPreListeningAfterItsSheet)
{
    QStringList remis;
    auto& s = servicesPublicite();
    const auto ancien = std::exchange(s.PreparerPreEcoute, [&](const QString& code, const QString& titre,
                                                               const QString& fichier, int32_t ms) {
        remis
            << QStringLiteral("%1|%2|%3|%4|%5").arg(code, titre, fichier).arg(ms).arg(pub(5).CategoryCount());
    });
    InitStructureData(1, 5);
    StructureDataPromotion.SongId = QStringLiteral("00004711");
    StructureDataPromotion.LibelleMessage = QStringLiteral("Promo matin");
    StructureDataPromotion.FichierSon = QStringLiteral("C:\\Sons\\00004711.s48");
    StructureDataPromotion.DureeSonMs = 30500;
    InitGeneralPropertyGridPublicite_06_Promotion();
    s.PreparerPreEcoute = ancien;
    EXPECT_EQ(remis, QStringList{QStringLiteral("00004711|Promo matin|C:\\Sons\\00004711.s48|30500|5")});
}

} // namespace
