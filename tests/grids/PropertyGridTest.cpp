// The common look of the property sheets, their set-up per tab, the greying of read-only
// items and the podcast shows offered as choices.
#include "GrillesTestSupport.h"

#include "core/Lib_Data_Layouts.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/Lib_PropertyGrid.h"
#include "platform/propertygrid/PropertyGrid.h"
#include "support/Templates.h"

#include <QDir>

using namespace vl::grids;
using vl::mainwindow::ControlesPages;
using vl::propertygrid::PropertyGrid;
using vl::propertygrid::PropertyItem;
using vl::test::GrillesTest;
namespace pg = vl::propertygrid;

namespace {

ControlesPages& pages()
{
    return ControlesPages::instance();
}

// Builders that note where they are called, put back as they were when the test ends.
class ConstructeursNotes {
public:
    explicit ConstructeursNotes(QStringList& journal) : journal_(journal)
    {
        for (int16_t t = 0; t <= 29; ++t)
            musique_.emplace_back(
                t, setMusicSheetBuilder(t, [this, t] { note(QStringLiteral("mus %1").arg(t)); }));
        for (int16_t t = 0; t <= 8; ++t)
            pub_.emplace_back(t, setAdvertisingSheetBuilder(t, [this, t] {
                                  note(QStringLiteral("pub %1").arg(t));
                                  if (t == 0)
                                      journal_ << QStringLiteral("message sheet had its look: %1")
                                                      .arg(pages().PropertyGridPubDetail(0).LineColor() ==
                                                           0x0000FF);
                              }));
        message_ = setCampaignMessageSheetBuilder([this] { note(QStringLiteral("message")); });
    }
    ~ConstructeursNotes()
    {
        for (auto& [t, b] : musique_)
            setMusicSheetBuilder(t, b);
        for (auto& [t, b] : pub_)
            setAdvertisingSheetBuilder(t, b);
        setCampaignMessageSheetBuilder(message_);
    }

private:
    void note(const QString& what) { journal_ << what; }
    QStringList& journal_;
    std::vector<std::pair<int16_t, SheetBuilder>> musique_;
    std::vector<std::pair<int16_t, SheetBuilder>> pub_;
    SheetBuilder message_;
};

class PropertySheetsTest : public GrillesTest {
protected:
    // Every sheet a look of its own that the common look does not have.
    static void lookEtranger()
    {
        for (auto* a : {&pages().PropertyGridMus, &pages().PropertyGridMusDetail, &pages().PropertyGridPub,
                        &pages().PropertyGridPubDetail})
            for (PropertyGrid& g : *a)
                g.setLineColor(0x00FF00);
    }
};

TEST_F(PropertySheetsTest, TheCommonLookFollowsTheLookSettingsAndTheWidthChoice)
{
    ReglagesLook& look = reglagesLook();
    look.ColorPickerTexte16 = 0x010101;
    look.ColorPickerFond16 = 0x020202;
    look.ColorPickerTexte17 = 0x030303;
    look.ColorPickerFond17 = 0x040404;
    look.ColorPickerTexte19 = 0x050505;
    look.ColorPickerFond19 = 0x060606;
    struct Cas {
        int16_t largeur;
        int16_t aide;
        double partage; // caption column share afterwards
        bool aideVisible;
        int hauteurAide;
    };
    // The sheet starts with a splitter of 0.6 and a help pane of 90 pixels, shown.
    for (const Cas& c : {Cas{0, 1, 0.45, false, 90}, Cas{1, 0, 0.35, true, 60}, Cas{2, 0, 0.25, true, 60},
                         Cas{5, 1, 0.6, false, 90}, Cas{-1, 2, 0.6, true, 90}}) {
        SCOPED_TRACE(testing::Message() << "width " << c.largeur << " help " << c.aide);
        PropertyGrid& g = pages().PropertyGridMus(0);
        g.setSplitterPos(0.6);
        g.setHelpHeight(90);
        g.setHelpVisible(true);
        vl::core::PbICoeffLargeur = c.largeur;
        look.CheckPropertyGrid0 = c.aide;
        InitPropertyGridGeneral(g);
        EXPECT_DOUBLE_EQ(g.SplitterPos(), c.partage);
        EXPECT_EQ(g.HelpVisible(), c.aideVisible);
        EXPECT_EQ(g.HelpHeight(), c.hauteurAide);
        EXPECT_EQ(g.Font().family(), "Arial");
        EXPECT_EQ(g.Font().pointSize(), 10);
        EXPECT_EQ(g.CategoryForeColor(), 0x010101);
        EXPECT_EQ(g.LineColor(), 0x020202);
        EXPECT_EQ(g.ViewForeColor(), 0x030303);
        EXPECT_EQ(g.ViewBackColor(), 0x040404);
        EXPECT_EQ(g.HelpForeColor(), 0x050505);
        EXPECT_EQ(g.HelpBackColor(), 0x060606);
    }

    // A colour the sheet refuses is reported and leaves the rest of the look.
    look.ColorPickerTexte17 = 0xFF000000u;
    look.ColorPickerFond19 = 0x070707;
    PropertyGrid& g = pages().PropertyGridPub(3);
    InitPropertyGridGeneral(g);
    EXPECT_EQ(g.HelpBackColor(), 0x070707);
    ASSERT_EQ(vl::core::reportedErrors().size(), 1);
    EXPECT_TRUE(vl::core::reportedErrors().first().contains(
        QStringLiteral("Lib_PropertyGrid:InitPropertyGridGeneral")))
        << vl::core::reportedErrors().first().toStdString();
}

TEST_F(PropertySheetsTest, EachTabGetsItsLookThenItsBuilderInTheOrderOfItsSheets)
{
    reglagesLook().ColorPickerFond16 = 0x0000FF;
    QStringList journal;
    ConstructeursNotes notes(journal);
    lookEtranger();
    for (int16_t t = 0; t <= 29; ++t)
        InitPropertyGrid(0, t);
    for (int16_t t = -1; t <= 9; ++t)
        InitPropertyGrid(1, t);
    InitPropertyGrid(2, 0);
    InitPropertyGrid(-1, 3);

    QStringList attendu;
    for (int t : {0, 1, 2, 3})
        attendu << QStringLiteral("mus %1").arg(t);
    for (int t = 5; t <= 25; ++t)
        attendu << QStringLiteral("mus %1").arg(t);
    attendu << QStringLiteral("mus 29") << QStringLiteral("pub 0")
            << QStringLiteral("message sheet had its look: 1") << QStringLiteral("message");
    for (int t = 1; t <= 8; ++t)
        attendu << QStringLiteral("pub %1").arg(t);
    EXPECT_EQ(journal, attendu);

    for (PropertyGrid& g : pages().PropertyGridMus)
        EXPECT_EQ(g.LineColor(), g.Index() == 4 ? 0x00FF00 : 0x0000FF) << "music sheet " << g.Index();
    for (PropertyGrid& g : pages().PropertyGridMusDetail)
        EXPECT_EQ(g.LineColor(), 0x0000FF) << "detail sheet " << g.Index();
    for (PropertyGrid& g : pages().PropertyGridPub)
        EXPECT_EQ(g.LineColor(), 0x0000FF) << "advertising sheet " << g.Index();
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty());
}

TEST_F(PropertySheetsTest, ATabWhoseBuilderHasNotComeShowsAnEmptySheetWithTheCommonLook)
{
    const SheetBuilder avant = setMusicSheetBuilder(12, {});
    const SheetBuilder avantPub = setAdvertisingSheetBuilder(4, {});
    for (PropertyGrid* g : {&pages().PropertyGridMus(12), &pages().PropertyGridPub(4)}) {
        g->AddCategory(QStringLiteral("Reste d'avant")).AddChildItem(pg::ItemString, QStringLiteral("x"));
        g->setLineColor(0x00FF00);
    }
    InitPropertyGrid(0, 12);
    InitPropertyGrid(1, 4);
    for (PropertyGrid* g : {&pages().PropertyGridMus(12), &pages().PropertyGridPub(4)}) {
        EXPECT_EQ(g->CategoryCount(), 0);
        EXPECT_EQ(g->LineColor(), int32_t(reglagesLook().ColorPickerFond16));
    }
    setMusicSheetBuilder(12, avant);
    setAdvertisingSheetBuilder(4, avantPub);
}

TEST_F(PropertySheetsTest, ReadOnlyItemsAreGreyedThreeLevelsDownAndCategoriesNever)
{
    ReglagesLook& look = reglagesLook();
    look.ColorPickerTexte18 = 0x111111;
    look.ColorPickerFond18 = 0xC8C8C8;
    PropertyGrid& g = pages().PropertyGridPub(0);
    PropertyItem& cat = g.AddCategory(QStringLiteral("Campagne"));
    cat.setReadOnly(true);
    PropertyItem& n1 = cat.AddChildItem(pg::ItemString, QStringLiteral("niveau 1"));
    PropertyItem& libre = cat.AddChildItem(pg::ItemGroup, QStringLiteral("niveau 1 modifiable"));
    PropertyItem& n2 = libre.AddChildItem(pg::ItemString, QStringLiteral("niveau 2"));
    PropertyItem& n3 = n2.AddChildItem(pg::ItemString, QStringLiteral("niveau 3"));
    PropertyItem& n4 = n3.AddChildItem(pg::ItemString, QStringLiteral("niveau 4"));
    PropertyItem& ouvert = n2.AddChildItem(pg::ItemString, QStringLiteral("niveau 3 modifiable"));
    ouvert.setValueBackColor(0x00FFFF);
    for (PropertyItem* i : {&n1, &n2, &n3, &n4})
        i->setReadOnly(true);

    ReadOnly2Grey(g);

    struct Attendu {
        PropertyItem* item;
        bool grise;
    };
    for (const Attendu& a : {Attendu{&n1, true}, Attendu{&libre, false}, Attendu{&n2, true},
                             Attendu{&n3, true}, Attendu{&n4, false}}) {
        SCOPED_TRACE(a.item->Caption().toStdString());
        EXPECT_EQ(a.item->CaptionBackColor(), a.grise ? 0xC8C8C8 : -1);
        EXPECT_EQ(a.item->ValueBackColor(), a.grise ? 0xC8C8C8 : -1);
        EXPECT_EQ(a.item->CaptionForeColor(), a.grise ? 0x111111 : -1);
        EXPECT_EQ(a.item->ValueForeColor(), a.grise ? 0x111111 : -1);
    }
    EXPECT_EQ(cat.CaptionBackColor(), -1) << "a read-only category is not painted";
    EXPECT_EQ(ouvert.ValueBackColor(), 0x00FFFF) << "an editable item keeps its colours";
    // Made editable again, an item keeps the grey until its sheet is rebuilt.
    n1.setReadOnly(false);
    ReadOnly2Grey(g);
    EXPECT_EQ(n1.ValueBackColor(), 0xC8C8C8);
}

class PodcastTest : public PropertySheetsTest {
protected:
    void SetUp() override
    {
        PropertySheetsTest::SetUp();
        setup().Load();
        const QString data = host(vl::core::PbTBase[0].DossierData);
        QDir().mkpath(data);
        vl::test::copyEmptyBase(data, 1);
        vl::core::PbTBase[0].NbStation = 1;
        vl::core::PervasiveOuvertureFichiers(0, 1, 1);
        ASSERT_TRUE(vl::core::PbBBaseOuverte[0]);
        vl::core::reportedErrors().clear();
    }
    void TearDown() override
    {
        vl::core::PervasiveFermetureFichiers(0, 1, vl::core::kNbStationsBTR);
        PropertySheetsTest::TearDown();
    }
    static void emission(const QString& code, const QString& libelle)
    {
        vl::core::RecordPodcastEmission& r = vl::core::Current<43>();
        r.clear();
        r.code() = code;
        r.title() = libelle;
        QString cle = code;
        vl::core::BTRieve(0, 2, cle, 0, 43, 1, QStringLiteral("Test:Emission"));
        ASSERT_EQ(vl::core::PbIStatus, 0);
    }
    static QStringList choix(const PropertyItem& i)
    {
        QStringList out;
        for (int k = 0; k < i.ChoicesIfAny()->Count(); ++k)
            out << QStringLiteral("%1=%2").arg(i.ChoicesIfAny()->Caption(k)).arg(i.ChoicesIfAny()->Data(k));
        return out;
    }
    PropertyItem& item()
    {
        PropertyGrid& g = pages().PropertyGridMus(0);
        return g.AddCategory(QStringLiteral("Podcast"))
            .AddChildItem(pg::ItemEnum, QStringLiteral("Emission"), 0);
    }
};

TEST_F(PodcastTest, WithNoShowTheOnlyChoiceIsANewOne)
{
    PropertyItem& i = item();
    PodcastLectureEmission(0, 1, i);
    EXPECT_EQ(choix(i), QStringList({"Nouvelle émission=0"}));
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty());
}

TEST_F(PodcastTest, ShowsFollowTheNewOneInTheOrderOfTheirLabelsWithTheirNumbers)
{
    emission(QStringLiteral("POD00012"), QStringLiteral("Zapping du matin"));
    emission(QStringLiteral("POD00003"), QStringLiteral("  Actualités  "));
    emission(QStringLiteral("POD00007"), QStringLiteral("Œuvres complètes"));
    emission(QStringLiteral("POD00009"), QStringLiteral("Émission du soir"));
    emission(QStringLiteral("POD00010"), QStringLiteral("bilan"));
    PropertyItem& i = item();
    PodcastLectureEmission(0, 1, i);
    // The engine's order of the label key: case folded, bytes of Windows-1252.
    EXPECT_EQ(choix(i), QStringList({"Nouvelle émission=0", "Actualités=3", "bilan=10", "Zapping du matin=12",
                                     "Œuvres complètes=7", "Émission du soir=9"}));
    i.setValue(12);
    EXPECT_EQ(i.DisplayText(), "Zapping du matin");
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty());
}

} // namespace
