#include "UiTestSupport.h"

#include "platform/ui/Form.h"
#include "platform/ui/TreeView.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QTreeWidget>

namespace vl::ui {
namespace {

using test::UiTest;
using test::vbErrorOf;

// The category tree of the music tab: categories with their sound banks under them.
class TreeViewTest : public UiTest {
protected:
    TreeViewTest()
    {
        QPixmap folder(16, 16);
        folder.fill(Qt::yellow);
        tree.addImage(QStringLiteral("Dossier"), QIcon(folder));
        tree.Add({}, tvwLast, QStringLiteral("CAT_ROCK"), QStringLiteral("Rock"), QStringLiteral("Dossier"));
        tree.Add({}, tvwLast, QStringLiteral("CAT_POP"), QStringLiteral("Pop"));
        tree.Add(QStringLiteral("CAT_ROCK"), tvwChild, QStringLiteral("BNK_R1"), QStringLiteral("Rock 70"));
        tree.Add(QStringLiteral("CAT_ROCK"), tvwChild, QStringLiteral("BNK_R2"), QStringLiteral("Rock 80"));
    }
    QStringList texts(TreeNode* first) const
    {
        QStringList out;
        for (TreeNode* n = first; n; n = n->Next())
            out << n->Text();
        return out;
    }

    Form form{QStringLiteral("Frm_Main")};
    TreeView tree{form, QStringLiteral("TreeViewCategories")};
};

TEST_F(TreeViewTest, NodesAreFoundByKeyAndPlacedByTheirRelationship)
{
    tree.Add(QStringLiteral("BNK_R2"), tvwPrevious, QStringLiteral("BNK_R15"), QStringLiteral("Rock 75"));
    tree.Add(QStringLiteral("BNK_R1"), tvwFirst, QStringLiteral("BNK_R0"), QStringLiteral("Rock 60"));
    tree.Add(QStringLiteral("BNK_R1"), tvwLast, QStringLiteral("BNK_R9"), QStringLiteral("Rock 90"));
    tree.Add(QStringLiteral("CAT_ROCK"), tvwNext, QStringLiteral("CAT_JAZZ"), QStringLiteral("Jazz"));
    tree.Add({}, tvwFirst, QStringLiteral("CAT_ALL"), QStringLiteral("Toutes"));
    TreeNode& rock = tree.Nodes(QStringLiteral("CAT_ROCK"));
    EXPECT_EQ(texts(rock.Child()), QStringList({"Rock 60", "Rock 70", "Rock 75", "Rock 80", "Rock 90"}));
    EXPECT_EQ(texts(&tree.Nodes(QStringLiteral("CAT_ALL"))), QStringList({"Toutes", "Rock", "Jazz", "Pop"}));
    EXPECT_EQ(rock.Children(), 5);
    EXPECT_EQ(tree.Nodes(QStringLiteral("BNK_R15")).Parent(), &rock);
    EXPECT_EQ(rock.Parent(), nullptr);
    EXPECT_EQ(tree.Nodes(QStringLiteral("CAT_JAZZ")).Previous(), &rock);
    EXPECT_EQ(rock.Image(), "Dossier");
    EXPECT_FALSE(rock.item()->icon(0).isNull());
    EXPECT_EQ(tree.NodeCount(), 9);
}

TEST_F(TreeViewTest, KeysAreUniqueAndMissingKeysAreReportedNotCrashed)
{
    EXPECT_EQ(vbErrorOf([&] { tree.Add({}, tvwLast, QStringLiteral("CAT_POP"), QStringLiteral("x")); }),
              err::KeyNotUnique);
    EXPECT_EQ(vbErrorOf([&] { tree.Add(QStringLiteral("CAT_NONE"), tvwChild, QStringLiteral("k"), "x"); }),
              err::ElementNotFound);
    EXPECT_EQ(vbErrorOf([&] { (void)tree.Nodes(QStringLiteral("cat_pop")); }), err::ElementNotFound)
        << "keys are exact";
    EXPECT_EQ(vbErrorOf([&] { tree.Remove(QStringLiteral("CAT_NONE")); }), err::ElementNotFound);
    EXPECT_EQ(vbErrorOf([&] { tree.Add({}, 9, QStringLiteral("k"), "x"); }), vberr::InvalidProcedureCall);
    EXPECT_EQ(tree.NodeCount(), 4);
    // Nodes without keys are allowed, as many as needed.
    tree.Add(QStringLiteral("CAT_POP"), tvwChild, {}, QStringLiteral("(vide)"));
    tree.Add(QStringLiteral("CAT_POP"), tvwChild, {}, QStringLiteral("(vide)"));
    EXPECT_EQ(tree.Nodes(QStringLiteral("CAT_POP")).Children(), 2);
}

TEST_F(TreeViewTest, RemovingANodeRemovesItsBranchAndFreesTheirKeys)
{
    tree.Remove(QStringLiteral("CAT_ROCK"));
    EXPECT_EQ(tree.NodeCount(), 1);
    EXPECT_FALSE(tree.exists(QStringLiteral("BNK_R1")));
    EXPECT_EQ(static_cast<QTreeWidget*>(tree.widget())->topLevelItemCount(), 1);
    tree.Add({}, tvwLast, QStringLiteral("BNK_R1"), QStringLiteral("again"));
    EXPECT_EQ(tree.Nodes(QStringLiteral("BNK_R1")).Text(), "again");
    tree.Clear();
    EXPECT_EQ(tree.NodeCount(), 0);
    EXPECT_EQ(tree.SelectedItem(), nullptr);
}

TEST_F(TreeViewTest, SelectionExpansionAndTheirEvents)
{
    QStringList events;
    tree.NodeClick = [&](TreeNode& Node) { events << "NodeClick:" + Node.Key(); };
    tree.Expand = [&](TreeNode& Node) { events << "Expand:" + Node.Key(); };
    tree.Collapse = [&](TreeNode& Node) { events << "Collapse:" + Node.Key(); };
    form.Show();
    TreeNode& rock = tree.Nodes(QStringLiteral("CAT_ROCK"));
    // Code selects without a click, as the system's tree does; the branch opens to show it.
    tree.Nodes(QStringLiteral("BNK_R2")).setSelected(true);
    EXPECT_TRUE(rock.Expanded());
    rock.setExpanded(false);
    EXPECT_EQ(tree.SelectedItem(), &tree.Nodes(QStringLiteral("BNK_R2")));
    EXPECT_TRUE(tree.Nodes(QStringLiteral("BNK_R2")).Selected());
    // The user moves to another node with the keyboard.
    static_cast<QTreeWidget*>(tree.widget())->setCurrentItem(tree.Nodes(QStringLiteral("CAT_POP")).item());
    rock.setExpanded(true);
    EXPECT_TRUE(rock.Expanded());
    rock.setExpanded(false);
    EXPECT_EQ(events, QStringList({"Expand:CAT_ROCK", "Collapse:CAT_ROCK", "NodeClick:CAT_POP",
                                   "Expand:CAT_ROCK", "Collapse:CAT_ROCK"}));
    form.Unload();
}

TEST_F(TreeViewTest, HitTestFindsTheNodeUnderTheMouse)
{
    form.Move(0, 0, 6000, 6000);
    tree.Move(0, 0, 4500, 4500);
    form.Show();
    QApplication::processEvents();
    auto* w = static_cast<QTreeWidget*>(tree.widget());
    const QRect pop = w->visualItemRect(tree.Nodes(QStringLiteral("CAT_POP")).item());
    ASSERT_TRUE(pop.isValid());
    const QPoint inTree = w->viewport()->mapTo(w, pop.center());
    QPointF down;
    tree.MouseDown = [&](int, int, double X, double Y) { down = QPointF(X, Y); };
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pop.center()),
                      w->viewport()->mapToGlobal(pop.center()), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w->viewport(), &press);
    EXPECT_EQ(down, QPointF(inTree.x() * 15, inTree.y() * 15)) << "mouse events are in the tree's own twips";
    EXPECT_EQ(tree.HitTest(down.x(), down.y()), &tree.Nodes(QStringLiteral("CAT_POP")));
    EXPECT_EQ(tree.HitTest(down.x(), 4400), nullptr);
    form.Unload();
}

TEST_F(TreeViewTest, CheckboxesAndTheirEvent)
{
    QStringList checked;
    tree.NodeCheck = [&](TreeNode& Node) { checked << Node.Key() + (Node.Checked() ? "+" : "-"); };
    tree.setCheckboxes(true);
    TreeNode& pop = tree.Nodes(QStringLiteral("CAT_POP"));
    EXPECT_FALSE(pop.Checked());
    pop.setChecked(true);
    EXPECT_TRUE(pop.Checked());
    pop.setChecked(false);
    EXPECT_EQ(checked, QStringList({"CAT_POP+", "CAT_POP-"}));
}

} // namespace
} // namespace vl::ui
