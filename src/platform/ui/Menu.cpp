#include "platform/ui/Menu.h"

#include "platform/interaction/Interaction.h"
#include "platform/ui/Form.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace vl::ui {

Menu::Menu(Form& form, const QString& name, const QString& caption) : name_(name), form_(&form)
{
    create(caption, nullptr);
}

Menu::Menu(Menu& parent, const QString& name, const QString& caption)
    : name_(name), form_(parent.form_), parent_(&parent)
{
    create(caption, nullptr);
}

Menu::Menu(LoadFrom, const Menu& design)
    : name_(design.name_), tag_(design.tag_), form_(design.form_), parent_(design.parent_),
      checked_(design.checked_), visible_(design.visible_), loadedElement_(true)
{
    create(design.caption_, nullptr);
    setEnabled(design.Enabled());
    setShortcut(design.Shortcut());
}

void Menu::setIndex(int index)
{
    index_ = index;
    if (!loadedElement_ || !parent_)
        return;
    // A loaded element stands after the elements of its array of lower index, before
    // those of higher index.
    QMenu* m = parent_->menu_;
    Menu* after = nullptr;
    for (Menu* c : parent_->children_)
        if (c != this && c->name_ == name_ && c->index_ < index && (!after || c->index_ > after->index_))
            after = c;
    if (!after)
        return;
    m->removeAction(action_);
    const QList<QAction*> actions = m->actions();
    const qsizetype at = actions.indexOf(after->action_);
    if (at >= 0 && at + 1 < actions.size())
        m->insertAction(actions.at(at + 1), action_);
    else
        m->addAction(action_);
}

Menu::~Menu()
{
    if (parent_)
        parent_->children_.erase(std::remove(parent_->children_.begin(), parent_->children_.end(), this),
                                 parent_->children_.end());
    for (Menu* c : children_)
        c->parent_ = nullptr;
    delete action_.data();
    delete menu_.data();
    if (!parent_ && form_)
        form_->menuBarChanged();
}

void Menu::create(const QString& caption, QAction* before)
{
    menu_ = new QMenu(form_);
    menu_->setObjectName(name_);
    action_ = new QAction(form_);
    action_->setObjectName(name_);
    QObject::connect(action_, &QAction::triggered, [this] {
        // Qt turns a checkable entry over by itself; the system's handler decides.
        action_->setChecked(checked_);
        if (Click)
            Click();
    });
    // A menu with entries is "clicked" as it opens, so that its handler can set the
    // state of the entries first.
    QObject::connect(menu_, &QMenu::aboutToShow, [this] {
        if (Click)
            Click();
    });
    setCaption(caption);
    action_->setCheckable(checked_);
    action_->setChecked(checked_);
    action_->setVisible(visible_);
    if (parent_) {
        parent_->insertChild(this, before);
    } else if (form_) {
        form_->menuBar()->addAction(action_);
        form_->menuBarChanged();
    }
}

void Menu::insertChild(Menu* child, QAction* before)
{
    children_.push_back(child);
    if (before)
        menu_->insertAction(before, child->action_);
    else
        menu_->addAction(child->action_);
    // Only a menu that has entries shows as a sub-menu.
    if (action_->menu() != menu_)
        action_->setMenu(menu_);
}

void Menu::setCaption(const QString& caption)
{
    caption_ = caption;
    action_->setSeparator(caption == QLatin1String("-"));
    action_->setText(caption);
}

void Menu::setChecked(bool checked)
{
    checked_ = checked;
    action_->setCheckable(checked || action_->isCheckable());
    action_->setChecked(checked);
}

bool Menu::Enabled() const
{
    return action_->isEnabled();
}

void Menu::setEnabled(bool enabled)
{
    action_->setEnabled(enabled);
}

void Menu::setVisible(bool visible)
{
    visible_ = visible;
    action_->setVisible(visible);
    if (!parent_ && form_)
        form_->menuBarChanged();
}

QKeySequence Menu::Shortcut() const
{
    return action_->shortcut();
}

void Menu::setShortcut(const QKeySequence& shortcut)
{
    action_->setShortcut(shortcut);
}

std::vector<Menu*> Menu::entries() const
{
    std::vector<Menu*> out;
    for (QAction* a : menu_->actions())
        for (Menu* c : children_)
            if (c->action_ == a)
                out.push_back(c);
    return out;
}

void Menu::raiseClick()
{
    if (Enabled() && Click)
        Click();
}

Menu* Menu::PopupMenu(std::optional<QPoint> globalPos)
{
    const QPoint at = globalPos ? *globalPos : QCursor::pos();
    const int chosen = interaction::current().popupMenu(menu_, at, name_);
    const QList<QAction*> actions = menu_->actions();
    if (chosen < 0 || chosen >= actions.size())
        return nullptr;
    for (Menu* c : children_)
        if (c->action_ == actions.at(chosen))
            return c;
    return nullptr;
}

} // namespace vl::ui
