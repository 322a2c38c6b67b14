#pragma once
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

#include <QAction>
#include <QMenu>

#include <QKeySequence>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace vl::ui {

// A menu of a form: a top-level menu of its menu bar or an entry of another menu,
// with Caption ("&" marks the access key, "-" makes a separator), Checked, Enabled,
// Visible and a shortcut. An entry's Click comes when the user chooses it. A menu
// shown as a pop-up goes through the interaction service.
class Menu {
public:
    Menu(Form& form, const QString& name, const QString& caption);
    Menu(Menu& parent, const QString& name, const QString& caption);
    // An element of a menu array, placed after the elements of lower index.
    Menu(LoadFrom, const Menu& design);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    const QString& Name() const { return name_; }
    int Index() const { return index_; }
    void setIndex(int index);
    const QString& Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    Form* parentForm() const { return form_.data(); }
    Menu* parentMenu() const { return parent_; }

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool Checked() const { return checked_; }
    void setChecked(bool checked);
    bool Enabled() const;
    void setEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    QKeySequence Shortcut() const;
    void setShortcut(const QKeySequence& shortcut);

    // The entries of this menu, in the order they show.
    std::vector<Menu*> entries() const;
    QAction* action() const { return action_; }
    QMenu* menu() const { return menu_; }

    std::function<void()> Click;
    // Runs Click as a user's choice would (a disabled entry does nothing).
    void raiseClick();

    // Shows this menu's entries as a pop-up at `globalPos` (the mouse position when
    // none) and answers the entry chosen, after its Click has run; nullptr when the
    // user dismissed the menu.
    Menu* PopupMenu(std::optional<QPoint> globalPos = {});

private:
    void create(const QString& caption, QAction* before);
    void insertChild(Menu* child, QAction* before);

    QString name_;
    int index_ = -1;
    QString tag_;
    QPointer<Form> form_;
    Menu* parent_ = nullptr;
    QPointer<QMenu> menu_;     // holds this menu's entries
    QPointer<QAction> action_; // this menu's place in its parent
    QString caption_;
    bool checked_ = false;
    bool visible_ = true;
    bool loadedElement_ = false;
    std::vector<Menu*> children_;
};

} // namespace vl::ui
