#include "platform/ui/SftTabs.h"

#include "platform/error/VbError.h"
#include "platform/ui/ResizeArea.h"
#include "platform/ui/Screen.h"

#include <QResizeEvent>
#include <QTabBar>
#include <algorithm>

namespace vl::ui {

namespace {

// The tab control's area keeps the row of tabs as wide as itself.
using TabsArea = ResizeArea;

} // namespace

SftTabs::SftTabs(Container& container, const QString& name) : Control(container, name)
{
    auto* area = new TabsArea(container.containerWidget());
    bar_ = new QTabBar(area);
    bar_->setObjectName(name + QStringLiteral(".tabs"));
    bar_->setDrawBase(true);
    bar_->setExpanding(false);
    area->resized = [this] { layoutBar(); };
    QObject::connect(bar_, &QTabBar::currentChanged, [this](int index) {
        if (!updatingBar_)
            switchTo(index);
    });
    // With no tab current the bar still marks one; a click on it must make it current.
    QObject::connect(bar_, &QTabBar::tabBarClicked, [this](int index) {
        if (!updatingBar_ && index >= 0 && index != current_ && tabs_[size_t(index)].enabled)
            switchTo(index);
    });
    setWidget(area);
    layoutBar();
}

SftTabs::~SftTabs()
{
    for (Control* c : members_)
        c->tabOwner_ = nullptr;
    members_.clear();
}

void SftTabs::layoutBar()
{
    if (widget())
        bar_->setGeometry(0, 0, widget()->width(), Screen::toPixelsY(TabRowHeight));
}

void SftTabs::checkTab(int tab) const
{
    if (tab < 0 || tab >= TabCount())
        raiseVbError(vberr::InvalidPropertyArrayIndex);
}

int SftTabs::addTab(const QString& caption, const QString& tag)
{
    tabs_.push_back(Tab{caption, tag, {}, true, true});
    updatingBar_ = true;
    bar_->addTab(caption);
    bar_->setCurrentIndex(current_);
    updatingBar_ = false;
    return TabCount() - 1;
}

QString SftTabs::TabCaption(int tab) const
{
    checkTab(tab);
    return tabs_[size_t(tab)].caption;
}

void SftTabs::setTabCaption(int tab, const QString& caption)
{
    checkTab(tab);
    tabs_[size_t(tab)].caption = caption;
    bar_->setTabText(tab, caption);
}

QString SftTabs::TabTag(int tab) const
{
    checkTab(tab);
    return tabs_[size_t(tab)].tag;
}

void SftTabs::setTabTag(int tab, const QString& tag)
{
    checkTab(tab);
    tabs_[size_t(tab)].tag = tag;
}

bool SftTabs::TabVisible(int tab) const
{
    checkTab(tab);
    return tabs_[size_t(tab)].visible;
}

void SftTabs::setTabVisible(int tab, bool visible)
{
    checkTab(tab);
    tabs_[size_t(tab)].visible = visible;
    updatingBar_ = true;
    bar_->setTabVisible(tab, visible);
    updatingBar_ = false;
    if (!visible && tab == current_) {
        // The current tab went away: the next visible tab after it, else before it.
        int next = -1;
        for (int i = tab + 1; i < TabCount() && next < 0; ++i)
            if (tabs_[size_t(i)].visible)
                next = i;
        for (int i = tab - 1; i >= 0 && next < 0; --i)
            if (tabs_[size_t(i)].visible)
                next = i;
        switchTo(next);
    }
}

bool SftTabs::TabEnabled(int tab) const
{
    checkTab(tab);
    return tabs_[size_t(tab)].enabled;
}

void SftTabs::setTabEnabled(int tab, bool enabled)
{
    checkTab(tab);
    tabs_[size_t(tab)].enabled = enabled;
    bar_->setTabEnabled(tab, enabled);
}

QString SftTabs::TabToolTip(int tab) const
{
    checkTab(tab);
    return tabs_[size_t(tab)].tip;
}

void SftTabs::setTabToolTip(int tab, const QString& tip)
{
    checkTab(tab);
    tabs_[size_t(tab)].tip = tip;
    bar_->setTabToolTip(tab, tip);
}

void SftTabs::setCurrent(int tab)
{
    if (tab < -1 || tab >= TabCount())
        raiseVbError(vberr::InvalidPropertyValue);
    switchTo(tab);
}

void SftTabs::switchTo(int tab)
{
    if (tab == current_)
        return;
    current_ = tab;
    updatingBar_ = true;
    if (bar_->currentIndex() != tab && tab >= 0)
        bar_->setCurrentIndex(tab);
    updatingBar_ = false;
    // A copy: a member may go away while the others are shown.
    const auto members = members_;
    for (Control* c : members)
        c->applyVisibility();
    fire(Switched);
}

void SftTabs::place(Control& control, int tab)
{
    if (tab < -1 || tab >= TabCount())
        raiseVbError(vberr::InvalidPropertyValue);
    if (control.container() != this)
        control.setContainer(*this);
    if (control.tabOwner_ && control.tabOwner_ != this)
        control.tabOwner_->forget(&control);
    if (std::find(members_.begin(), members_.end(), &control) == members_.end())
        members_.push_back(&control);
    control.setTabMembership(this, tab);
}

void SftTabs::forget(Control* control)
{
    members_.erase(std::remove(members_.begin(), members_.end(), control), members_.end());
    if (control->tabOwner_ == this)
        control->setTabMembership(nullptr, -1);
}

} // namespace vl::ui
