#include "platform/ui/SftTabs.h"

#include "platform/error/VbError.h"
#include "platform/ui/ResizeArea.h"
#include "platform/ui/Screen.h"
#include "platform/ui/VbColor.h"

#include <QCoreApplication>
#include <QIcon>
#include <QStyle>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QTabBar>
#include <algorithm>

namespace vl::ui {

namespace {

// The tab control's area keeps the row of tabs as wide as itself, and frames the part
// under the row when the control asks for a client-area border.
class TabsArea : public ResizeArea {
public:
    TabsArea(QWidget* parent, const SftTabs& owner) : ResizeArea(parent), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ResizeArea::paintEvent(event);
        if (owner_.ClientAreaBorder() < 1)
            return;
        QPainter p(this);
        p.setPen(palette().color(QPalette::Dark));
        const int top = Screen::toPixelsY(SftTabs::TabRowHeight) - 1;
        p.drawRect(QRect(0, top, width() - 1, height() - 1 - top));
    }

private:
    const SftTabs& owner_;
};

// The row of tabs. With the platform's themes it is the platform's own; without them
// it draws each tab with the colours the control holds for it.
class TabsBar : public QTabBar {
public:
    TabsBar(QWidget* parent, const SftTabs& owner) : QTabBar(parent), owner_(owner) {}

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = largeur(index);
        if (owner_.Fixed()) {
            for (int i = 0; i < count(); ++i)
                if (i != index && isTabVisible(i))
                    size.setWidth(std::max(size.width(), largeur(i).width()));
        }
        return size;
    }

    void paintEvent(QPaintEvent* event) override
    {
        if (owner_.UseThemes()) {
            QTabBar::paintEvent(event);
            return;
        }
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, false);
        const QColor trait = palette().color(QPalette::Dark);
        const int current = owner_.Current();
        for (int i = 0; i < count(); ++i) {
            if (!isTabVisible(i))
                continue;
            const QRect r = tabRect(i);
            if (r.isEmpty())
                continue;
            const bool actif = i == current;
            QPainterPath forme;
            if (owner_.Style() == 36) {
                // Rounded top corners, square bottom ones.
                const qreal rayon = 4;
                forme.moveTo(r.left(), r.bottom() + 1);
                forme.lineTo(r.left(), r.top() + rayon);
                forme.quadTo(r.left(), r.top(), r.left() + rayon, r.top());
                forme.lineTo(r.right() + 1 - rayon, r.top());
                forme.quadTo(r.right() + 1, r.top(), r.right() + 1, r.top() + rayon);
                forme.lineTo(r.right() + 1, r.bottom() + 1);
                forme.closeSubpath();
            } else {
                forme.addRect(QRectF(r));
            }
            p.fillPath(forme, remplissage(i, actif, r));
            p.setPen(trait);
            p.drawPath(forme);
            QFont police = font();
            police.setBold(actif && owner_.BoldActive());
            p.setFont(police);
            p.setPen(palette().color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled,
                                     QPalette::ButtonText));
            p.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic, tabText(i));
        }
        if (drawBase()) {
            // The base line under the row, open under the current tab.
            p.setPen(trait);
            const int y = height() - 1;
            const QRect actif = current >= 0 && current < count() ? tabRect(current) : QRect();
            if (actif.isEmpty()) {
                p.drawLine(0, y, width() - 1, y);
            } else {
                p.drawLine(0, y, actif.left(), y);
                p.drawLine(actif.right(), y, width() - 1, y);
            }
        }
    }

private:
    // A tab's own width; drawn by the control with bold captions, every tab has room for
    // its caption in bold, so that the row does not move as the current tab changes.
    QSize largeur(int index) const
    {
        QSize size = QTabBar::tabSizeHint(index);
        if (!owner_.UseThemes() && owner_.BoldActive()) {
            QFont gras = font();
            gras.setBold(true);
            size.rwidth() += QFontMetrics(gras).horizontalAdvance(tabText(index)) -
                             QFontMetrics(font()).horizontalAdvance(tabText(index));
        }
        return size;
    }

    // A gradient from the tab's start colour at its top to its end colour at its
    // bottom; a tab given one colour only is filled with it; none, the palette's.
    QBrush remplissage(int i, bool actif, const QRect& r) const
    {
        int32_t debut = actif ? owner_.TabBackColorActiveStart(i) : owner_.TabBackColorStart(i);
        int32_t fin = actif ? owner_.TabBackColorActiveEnd(i) : owner_.TabBackColorEnd(i);
        if (actif && (debut == -1 || fin == -1) && owner_.TabBackColorActive(i) != -1)
            debut = fin = owner_.TabBackColorActive(i);
        if (debut == -1 && fin == -1)
            return palette().color(actif ? QPalette::Window : QPalette::Button);
        if (debut == -1)
            debut = fin;
        if (fin == -1)
            fin = debut;
        QLinearGradient degrade(r.topLeft(), QPointF(r.left(), r.bottom() + 1));
        degrade.setColorAt(0, colorFromVb(debut));
        degrade.setColorAt(1, colorFromVb(fin));
        return degrade;
    }

    const SftTabs& owner_;
};

} // namespace

SftTabs::SftTabs(Container& container, const QString& name) : Control(container, name)
{
    auto* area = new TabsArea(container.containerWidget(), *this);
    bar_ = new TabsBar(area, *this);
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
    Tab t;
    t.caption = caption;
    t.tag = tag;
    tabs_.push_back(t);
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

int SftTabs::TabPicture(int tab) const
{
    checkTab(tab);
    return tabs_[size_t(tab)].picture;
}

void SftTabs::setTabPicture(int tab, int mark)
{
    checkTab(tab);
    tabs_[size_t(tab)].picture = mark;
    bar_->setTabIcon(tab, mark == 0 ? QIcon() : bar_->style()->standardIcon(QStyle::SP_DialogApplyButton));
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

void SftTabs::lookChanged(bool sizes)
{
    if (sizes) {
        // The row measures its tabs again, as after a change of font.
        QEvent e(QEvent::FontChange);
        QCoreApplication::sendEvent(bar_, &e);
    }
    bar_->update();
    if (widget())
        widget()->update();
}

void SftTabs::setUseThemes(bool on)
{
    useThemes_ = on;
    lookChanged(true);
}

void SftTabs::setStyle(int style)
{
    style_ = style;
    lookChanged(false);
}

void SftTabs::setBoldActive(bool on)
{
    boldActive_ = on;
    lookChanged(true);
}

void SftTabs::setFixed(bool on)
{
    fixed_ = on;
    lookChanged(true);
}

void SftTabs::setClientAreaBorder(int border)
{
    clientAreaBorder_ = border;
    lookChanged(false);
}

int32_t& SftTabs::tabColor(int tab, int32_t Tab::*field)
{
    checkTab(tab);
    return tabs_[size_t(tab)].*field;
}

int32_t SftTabs::TabBackColorStart(int tab) const
{
    checkTab(tab);
    return tabs_[size_t(tab)].backColorStart;
}

void SftTabs::setTabBackColorStart(int tab, int32_t vbColor)
{
    tabColor(tab, &Tab::backColorStart) = vbColor;
    lookChanged(false);
}

int32_t SftTabs::TabBackColorEnd(int tab) const
{
    checkTab(tab);
    return tabs_[size_t(tab)].backColorEnd;
}

void SftTabs::setTabBackColorEnd(int tab, int32_t vbColor)
{
    tabColor(tab, &Tab::backColorEnd) = vbColor;
    lookChanged(false);
}

int32_t SftTabs::TabBackColorActiveStart(int tab) const
{
    checkTab(tab);
    return tabs_[size_t(tab)].backColorActiveStart;
}

void SftTabs::setTabBackColorActiveStart(int tab, int32_t vbColor)
{
    tabColor(tab, &Tab::backColorActiveStart) = vbColor;
    lookChanged(false);
}

int32_t SftTabs::TabBackColorActiveEnd(int tab) const
{
    checkTab(tab);
    return tabs_[size_t(tab)].backColorActiveEnd;
}

void SftTabs::setTabBackColorActiveEnd(int tab, int32_t vbColor)
{
    tabColor(tab, &Tab::backColorActiveEnd) = vbColor;
    lookChanged(false);
}

int32_t SftTabs::TabBackColorActive(int tab) const
{
    checkTab(tab);
    return tabs_[size_t(tab)].backColorActive;
}

void SftTabs::setTabBackColorActive(int tab, int32_t vbColor)
{
    tabColor(tab, &Tab::backColorActive) = vbColor;
    lookChanged(false);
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
    bar_->update();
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
