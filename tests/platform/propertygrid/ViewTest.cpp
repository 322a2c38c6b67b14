// What the sheet shows around its items: the row the user was at, the columns, the help.
#include "PropertyGridTestSupport.h"

#include <QDate>
#include <QDir>
#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QThread>

namespace vl::propertygrid {
namespace {

using test::SheetTest;

class ViewTest : public SheetTest {
protected:
    // The builder contract: remember the first row, empty, add again, put the row back.
    void build(int hiddenEvery = 0)
    {
        const int top = grid.TopIndex();
        grid.RemoveAllCategories();
        for (int c = 0; c < 4; ++c) {
            PropertyItem& cat = grid.AddCategory(QStringLiteral("Catégorie %1").arg(c));
            for (int i = 0; i < 20; ++i) {
                PropertyItem& it = cat.AddChildItem(ItemString, QStringLiteral("Item %1.%2").arg(c).arg(i),
                                                    QStringLiteral("Valeur %1").arg(i));
                it.setId(c * 100 + i);
                it.setDescription(QStringLiteral("Aide de l'item %1.%2").arg(c).arg(i));
                if (hiddenEvery && i % hiddenEvery == 0)
                    it.setHidden(true);
            }
            cat.setExpanded(c != 2);
        }
        grid.setTopIndex(top);
    }
    QString firstShown()
    {
        return grid.model()->data(grid.view()->indexAt(QPoint(5, 5)).siblingAtColumn(0)).toString();
    }
};

TEST_F(ViewTest, ARebuildLeavesTheViewOnTheRowItWasOn)
{
    build();
    show();
    grid.setTopIndex(30);
    EXPECT_EQ(grid.TopIndex(), 30);
    EXPECT_EQ(firstShown(), "Item 1.8") << "rows: category 0, 20 items, category 1, ...";
    for (int round = 0; round < 3; ++round) {
        build();
        EXPECT_EQ(grid.TopIndex(), 30) << round;
        EXPECT_EQ(firstShown(), "Item 1.8") << round;
    }
    // The user scrolls; the next rebuild keeps that place.
    grid.view()->verticalScrollBar()->setValue(45);
    build();
    EXPECT_EQ(grid.TopIndex(), 45);
    EXPECT_EQ(firstShown(), "Item 3.1") << "category 2 is closed: its items take no rows";
}

TEST_F(ViewTest, TheFirstRowIsKeptForASheetBuiltWhileHidden)
{
    build();
    grid.setTopIndex(30);
    build();
    EXPECT_EQ(grid.TopIndex(), 30);
    show();
    QApplication::processEvents();
    EXPECT_EQ(firstShown(), "Item 1.8");
}

TEST_F(ViewTest, HiddenItemsTakeNoRow)
{
    build(5);
    show();
    grid.setTopIndex(0);
    const QAbstractItemModel* m = grid.model();
    EXPECT_EQ(m->rowCount(m->index(0, 0)), 16);
    grid.FindItem(5)->setHidden(false);
    grid.settle();
    EXPECT_EQ(m->rowCount(m->index(0, 0)), 17);
    EXPECT_EQ(m->data(m->index(4, 0, m->index(0, 0))).toString(), "Item 0.5");
}

TEST_F(ViewTest, TheSplitterShareHoldsThroughResizesAndRebuilds)
{
    build();
    show();
    QHeaderView* h = grid.view()->header();
    for (double share : {0.45, 0.35, 0.25}) {
        grid.setSplitterPos(share);
        const int width = grid.view()->viewport()->width();
        EXPECT_NEAR(h->sectionSize(0), width * share, 1.0) << share;
        build();
        EXPECT_NEAR(h->sectionSize(0), width * share, 1.0) << share;
    }
    grid.Move(0, 0, 3000, 6000);
    QApplication::processEvents();
    EXPECT_NEAR(h->sectionSize(0), grid.view()->viewport()->width() * 0.25, 1.0);
    EXPECT_DOUBLE_EQ(grid.SplitterPos(), 0.25);
}

TEST_F(ViewTest, TheHelpPaneShowsTheSelectedItemAndFollowsItsSettings)
{
    build();
    show();
    QFrame* help = nullptr;
    for (QFrame* f :
         grid.view()->parentWidget()->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
        if (f != grid.view() && !qobject_cast<QLabel*>(f))
            help = f;
    ASSERT_TRUE(help);
    grid.FindItem(103)->Select();
    EXPECT_EQ(grid.SelectedItem(), grid.FindItem(103));
    QStringList texts;
    for (QLabel* l : help->findChildren<QLabel*>())
        texts << l->text();
    EXPECT_EQ(texts, QStringList({"Item 1.3", "Aide de l'item 1.3"}));
    for (QLabel* l : help->findChildren<QLabel*>())
        EXPECT_EQ(l->textFormat(), Qt::PlainText);

    grid.setHelpVisible(false);
    grid.setHelpHeight(80);
    EXPECT_FALSE(help->isVisible());
    grid.setHelpHeight(60);
    grid.setHelpVisible(true);
    QApplication::processEvents();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->height(), 60);
    build();
    EXPECT_EQ(grid.SelectedItem(), nullptr) << "a rebuilt sheet has nothing selected";
}

} // namespace
} // namespace vl::propertygrid

namespace vl::propertygrid {
namespace {

// A sheet with one item of each kind, saved as a picture for a person to look at.
TEST_F(SheetTest, PictureOfEveryKindWhenAsked)
{
    const QString dossier = qEnvironmentVariable("VL_SHEET_SHOTS");
    if (dossier.isEmpty())
        GTEST_SKIP() << "VL_SHEET_SHOTS not set";
    QDir().mkpath(dossier);
    QDir().mkpath(root.hostPath(QStringLiteral("C/Images")));
    QImage pochette(120, 120, QImage::Format_RGB32);
    pochette.fill(QColor(40, 90, 160));
    for (int y = 30; y < 90; ++y)
        for (int x = 30; x < 90; ++x)
            pochette.setPixelColor(x, y, QColor(240, 200, 40));
    ASSERT_TRUE(pochette.save(root.hostPath(QStringLiteral("C/Images/pochette.png"))));

    form.Move(0, 0, 7200, 9600);
    grid.Move(0, 0, 7200, 9600);
    grid.setFont(QFont(QStringLiteral("Arial"), 10));
    grid.setCategoryForeColor(11726847);
    grid.setLineColor(12490355);
    grid.setViewForeColor(0);
    grid.setViewBackColor(16777215);
    grid.setHelpForeColor(0);
    grid.setHelpBackColor(12490355);
    grid.setSplitterPos(0.45);
    grid.setHelpHeight(60);

    PropertyItem& general = grid.AddCategory(QStringLiteral("Général"));
    PropertyItem& titre =
        general.AddChildItem(ItemString, QStringLiteral("Titre"), QStringLiteral("Le jour <se> lève"));
    titre.setDescription(QStringLiteral("Titre du morceau, tel qu'il est annoncé"));
    titre.setFlags(3);
    general.AddChildItem(ItemNumber, QStringLiteral("Année"), 1969).setRange(1900, 2100);
    general.AddChildItem(ItemBool, QStringLiteral("Actif"), true);
    general.AddChildItem(ItemColor, QStringLiteral("Couleur"), 0x2080F0);
    general.AddChildItem(ItemDate, QStringLiteral("Date de création"), QDate(2024, 3, 5));
    general.AddChildItem(ItemPicture, QStringLiteral("Pochette"), QStringLiteral("C:\\Images\\pochette.png"));
    PropertyItem& voix = general.AddChildItem(ItemEnum, QStringLiteral("Voix"), 2);
    for (int k = 0; k < 4; ++k)
        voix.Choices().Add(k == 0 ? QStringLiteral("Aucune") : QStringLiteral("Voix %1").arg(k), k);
    PropertyItem& tel = general.AddChildItem(ItemString, QStringLiteral("Téléphone"), QStringLiteral("0612"));
    tel.setMask(QStringLiteral("00-00-00-00-00"), QStringLiteral("__-__-__-__-__"));
    general.AddChildItem(ItemString, QStringLiteral("Mot de passe"), QStringLiteral("secret"))
        .setPassword(true);
    PropertyItem& code = general.AddChildItem(ItemString, QStringLiteral("Code"), QStringLiteral("ABC01"));
    code.setReadOnly(true);
    code.setCaptionBackColor(13158600);
    code.setValueBackColor(13158600);
    general.setExpanded(true);

    PropertyItem& validite = grid.AddCategory(QStringLiteral("Validité"));
    PropertyItem& stations = validite.AddChildItem(ItemOption, QStringLiteral("Stations"), 5);
    for (int k = 0; k < 3; ++k)
        stations.Choices().Add(QStringLiteral("Radio %1").arg(k + 1), 1 << k);
    PropertyItem& jours = validite.AddChildItem(ItemGroup, QStringLiteral("Jours"));
    jours.AddChildItem(ItemBool, QStringLiteral("Lundi"), true);
    jours.AddChildItem(ItemBool, QStringLiteral("Mardi"), false);
    jours.setExpanded(true);
    PropertyItem& liste = validite.AddChildItem(ItemString, QStringLiteral("Codes non adjacents"),
                                                QStringLiteral("Rock, Pop, Jazz, Blues, Soul, Funk, Disco"));
    liste.setMultiLine(40, 4);
    liste.setFlags(0);
    liste.Buttons().Add(QStringLiteral("Saisie"), QStringLiteral("Saisie des codes"), true);
    liste.Buttons().Add(QStringLiteral("RAZ"), {}, true);
    validite.setExpanded(true);
    grid.SheetVerbs().Add(QStringLiteral("Stratégie 1"), 1);
    grid.SheetVerbs().Add(QStringLiteral("Stratégie 2"), 2);

    show();
    titre.Select();
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    ASSERT_TRUE(form.grab().save(dossier + QStringLiteral("/pg-kinds.png")));
}

} // namespace
} // namespace vl::propertygrid
