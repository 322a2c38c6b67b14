#pragma once
#include "platform/error/VbError.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/propertygrid/PropertyGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "support/TempRoot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTreeView>
#include <functional>

namespace vl::propertygrid::test {

// A sheet on a form of its own, on a fixed screen, with a scripted user that fails the
// test on any prompt it did not expect and a run root of its own for picture files.
class SheetTest : public ::testing::Test {
protected:
    SheetTest() : screen_(QSize(1920, 1080), 15), scope_(script)
    {
        script.onFailure = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
        form.Move(0, 0, 6000, 6000);
        grid.Move(0, 0, 5100, 6000);
    }
    ~SheetTest() override { EXPECT_TRUE(script.allAnswered()) << "prompts left: " << script.pending(); }

    // The form on the (offscreen) screen, so that the view lays its rows out.
    void show()
    {
        form.Show();
        QApplication::processEvents();
    }
    QModelIndex indexOf(const PropertyItem& item, int column = 1)
    {
        grid.settle();
        QAbstractItemModel* m = grid.model();
        std::function<QModelIndex(const QModelIndex&)> walk = [&](const QModelIndex& parent) -> QModelIndex {
            for (int r = 0; r < m->rowCount(parent); ++r) {
                const QModelIndex i = m->index(r, column, parent);
                if (i.internalPointer() == &item)
                    return i;
                if (const QModelIndex f = walk(m->index(r, 0, parent)); f.isValid())
                    return f;
            }
            return {};
        };
        return walk({});
    }
    // What the cell shows, as the view reads it.
    QString shown(const PropertyItem& item)
    {
        return grid.model()->data(indexOf(item), Qt::DisplayRole).toString();
    }
    // A left press of the mouse where the user sees `point` in the view.
    void press(const QPoint& point, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget* vp = grid.view()->viewport();
        QMouseEvent down(QEvent::MouseButtonPress, point, vp->mapToGlobal(point), button, button,
                         Qt::NoModifier);
        QApplication::sendEvent(vp, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, point, vp->mapToGlobal(point), button, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(vp, &up);
    }

    vl::interaction::ScriptedInteraction script;
    vl::test::TempRoot root;

private:
    vl::ui::ScopedScreen screen_;
    vl::interaction::ScopedInteraction scope_;

protected:
    vl::ui::Form form{QStringLiteral("FrmSheet")};
    PropertyGrid grid{form, QStringLiteral("PropertyGridMus")};
};

// The VB error number `f` raises, 0 when it raises nothing.
inline int vbErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vl::VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace vl::propertygrid::test
