// What the sheet shows around its items: the row the user was at, the columns, the help.
#include "PropertyGridTestSupport.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>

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
