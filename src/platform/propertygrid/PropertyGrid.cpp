#include "platform/propertygrid/PropertyGrid.h"

#include "platform/error/VbError.h"
#include "platform/interaction/Interaction.h"
#include "platform/propertygrid/PropertyView.h"
#include "platform/ui/Screen.h"
#include "platform/ui/VbColor.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace vl::propertygrid {

// ---- Colours

int32_t checkedColor(int32_t stored)
{
    const auto u = static_cast<uint32_t>(stored);
    if (u <= 0xFFFFFFu)
        return stored;
    QPalette::ColorRole role;
    if (vl::ui::paletteRoleOfVb(stored, role))
        return stored;
    raiseVbError(vberr::InvalidPropertyValue);
}

QColor sheetColor(int32_t stored)
{
    return vl::ui::colorFromVb(checkedColor(stored));
}

QString plainToolTip(const QString& text)
{
    if (text.isEmpty())
        return text;
    // A tool tip that looks like markup is shown as markup: give it as escaped markup.
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

// ---- Verbs

Verb& Verbs::Add(const QString& caption, int id)
{
    verbs_.push_back(std::unique_ptr<Verb>(new Verb(id, caption)));
    grid_->verbsChanged();
    return *verbs_.back();
}

Verb& Verbs::operator[](int i) const
{
    if (i < 0 || i >= Count())
        raiseVbError(vberr::SubscriptOutOfRange);
    return *verbs_[size_t(i)];
}

void Verbs::Clear()
{
    verbs_.clear();
    grid_->verbsChanged();
}

// ---- What watches the view for the grid

namespace {

// Brings the view up to date before it handles anything, and follows what the user does
// to the parts Qt signals nothing of.
class Watcher : public QObject {
public:
    Watcher(PropertyGrid& grid, QObject* parent) : QObject(parent), grid_(grid) {}
    std::function<void()> shown;
    std::function<void()> resized;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        grid_.settle();
        if (event->type() == QEvent::Show && shown)
            shown();
        else if (event->type() == QEvent::Resize && resized)
            resized();
        return QObject::eventFilter(watched, event);
    }

private:
    PropertyGrid& grid_;
};

} // namespace

// ---- The control

PropertyGrid::PropertyGrid(vl::ui::Container& container, const QString& name)
    : vl::ui::Control(container, name), root_(new PropertyItem(*this, nullptr, PropertyItem::kRoot)),
      verbs_(*this), parts_(std::make_unique<GridParts>()), categoryFore_(vl::ui::vbButtonText),
      lineColor_(vl::ui::vbButtonFace), viewFore_(vl::ui::vbWindowText),
      viewBack_(vl::ui::vbWindowBackground), helpFore_(vl::ui::vbButtonText), helpBack_(vl::ui::vbButtonFace)
{
    GridParts& p = *parts_;
    p.outer = new QWidget(container.containerWidget());
    auto* layout = new QVBoxLayout(p.outer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    p.view = new PropertyTreeView(*this, p.outer);
    p.model = new PropertyModel(*this, p.outer);
    p.delegate = new PropertyDelegate(*this, p.outer);
    p.view->setModel(p.model);
    p.view->setItemDelegate(p.delegate);
    layout->addWidget(p.view, 1);

    p.verbs = new QLabel(p.outer);
    p.verbs->setTextFormat(Qt::RichText);
    p.verbs->setWordWrap(true);
    p.verbs->setContentsMargins(4, 2, 4, 2);
    p.verbs->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    p.verbs->setVisible(false);
    QObject::connect(p.verbs, &QLabel::linkActivated, p.verbs, [this](const QString& link) {
        bool ok = false;
        const int i = link.toInt(&ok);
        if (ok && i >= 0 && i < verbs_.Count())
            clickVerb(verbs_[i]);
    });
    layout->addWidget(p.verbs);

    p.help = new QFrame(p.outer);
    p.help->setFrameShape(QFrame::StyledPanel);
    p.help->setAutoFillBackground(true);
    auto* helpLayout = new QVBoxLayout(p.help);
    helpLayout->setContentsMargins(4, 2, 4, 2);
    helpLayout->setSpacing(1);
    p.helpCaption = new QLabel(p.help);
    p.helpCaption->setTextFormat(Qt::PlainText);
    QFont bold = p.helpCaption->font();
    bold.setBold(true);
    p.helpCaption->setFont(bold);
    p.helpText = new QLabel(p.help);
    p.helpText->setTextFormat(Qt::PlainText);
    p.helpText->setWordWrap(true);
    p.helpText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    helpLayout->addWidget(p.helpCaption);
    helpLayout->addWidget(p.helpText, 1);
    layout->addWidget(p.help);

    auto* watcher = new Watcher(*this, p.outer);
    p.watcher = watcher;
    watcher->shown = [this] { QTimer::singleShot(0, parts_->watcher, [this] { applyTop(); }); };
    watcher->resized = [this] { applyColumns(); };
    p.view->installEventFilter(watcher);
    p.view->viewport()->installEventFilter(watcher);

    QObject::connect(p.view, &QTreeView::expanded, p.outer, [this](const QModelIndex& i) {
        PropertyItem* item = PropertyModel::item(i);
        if (applying_ || !item || item->expanded_)
            return;
        item->expanded_ = true;
        raise([&] {
            if (ItemExpandChanged)
                ItemExpandChanged(*item);
        });
    });
    QObject::connect(p.view, &QTreeView::collapsed, p.outer, [this](const QModelIndex& i) {
        PropertyItem* item = PropertyModel::item(i);
        if (applying_ || !item || !item->expanded_)
            return;
        item->expanded_ = false;
        raise([&] {
            if (ItemExpandChanged)
                ItemExpandChanged(*item);
        });
    });
    QObject::connect(p.view->verticalScrollBar(), &QScrollBar::valueChanged, p.outer, [this](int v) {
        if (!applying_ && !batch_ && parts_->view->isVisible())
            topIndex_ = v;
    });
    // The control has the focus while any of its parts has it.
    QObject::connect(qApp, &QApplication::focusChanged, p.outer, [this](QWidget* old, QWidget* now) {
        QWidget* outer = parts_->outer;
        const bool was = old && (old == outer || outer->isAncestorOf(old));
        const bool is = now && (now == outer || outer->isAncestorOf(now));
        if (!was && is && GotFocus)
            GotFocus();
        else if (was && !is && LostFocus)
            LostFocus();
    });

    setWidget(p.outer);
    listenTo(p.view);
    listenTo(p.view->viewport());
    applyLook();
    applyHelp();
}

PropertyGrid::~PropertyGrid()
{
    // The widgets go with their parent; nothing of theirs may reach the items after this.
    if (parts_->outer) {
        QObject::disconnect(qApp, nullptr, parts_->outer, nullptr);
        parts_->view->setModel(nullptr);
        delete parts_->outer;
    }
    parts_->outer = nullptr;
}

QTreeView* PropertyGrid::view() const
{
    return parts_->view;
}

QAbstractItemModel* PropertyGrid::model() const
{
    return parts_->model;
}

// ---- the sheet

PropertyItem& PropertyGrid::AddCategory(const QString& caption)
{
    structureChanging();
    root_->children_.push_back(
        std::unique_ptr<PropertyItem>(new PropertyItem(*this, root_.get(), PropertyItem::kCategory)));
    root_->shownDirty_ = true;
    PropertyItem& c = *root_->children_.back();
    c.caption_ = caption;
    return c;
}

int PropertyGrid::CategoryCount() const
{
    return root_->ChildCount();
}

PropertyItem& PropertyGrid::Category(int i) const
{
    return root_->Child(i);
}

void PropertyGrid::RemoveAllCategories()
{
    structureChanging();
    for (auto& c : root_->children_) {
        itemDetached(*c);
        detached_.push_back(std::move(c));
    }
    root_->children_.clear();
    root_->shownDirty_ = true;
    selected_ = nullptr;
    topIndex_ = 0;
    applyHelp();
}

void PropertyGrid::Reset()
{
    RemoveAllCategories();
    verbs_.Clear();
    categoryFore_ = vl::ui::vbButtonText;
    lineColor_ = vl::ui::vbButtonFace;
    viewFore_ = vl::ui::vbWindowText;
    viewBack_ = vl::ui::vbWindowBackground;
    helpFore_ = vl::ui::vbButtonText;
    helpBack_ = vl::ui::vbButtonFace;
    helpVisible_ = true;
    helpHeight_ = 60;
    splitter_ = 0.5;
    settle();
    applyLook();
    applyHelp();
    applyColumns();
}

void PropertyGrid::itemDetached(PropertyItem& item)
{
    item.detached_ = true;
    for (auto& c : item.children_)
        itemDetached(*c);
}

PropertyItem* PropertyGrid::FindItem(int id) const
{
    std::function<PropertyItem*(PropertyItem&)> walk = [&](PropertyItem& parent) -> PropertyItem* {
        for (auto& c : parent.children_) {
            if (c->id_ == id)
                return c.get();
            if (PropertyItem* found = walk(*c))
                return found;
        }
        return nullptr;
    };
    return walk(*root_);
}

PropertyItem* PropertyGrid::SelectedItem() const
{
    return selected_;
}

// ---- keeping the view with the sheet

void PropertyGrid::structureChanging()
{
    if (batch_)
        return;
    // The row the user sees is kept through the change; a builder puts it back itself.
    if (!applying_ && parts_->view->isVisible()) {
        parts_->view->layoutNow();
        topIndex_ = parts_->view->verticalScrollBar()->value();
    }
    batch_ = true;
    parts_->model->beginReset();
    QTimer::singleShot(0, parts_->watcher, [this] { settle(); });
}

void PropertyGrid::settle() const
{
    if (!batch_)
        return;
    auto* self = const_cast<PropertyGrid*>(this);
    GridParts& p = *parts_;
    batch_ = false;
    applying_ = true;
    p.model->endReset();
    std::function<void(const PropertyItem&, const QModelIndex&)> sync = [&](const PropertyItem& parent,
                                                                            const QModelIndex& at) {
        const auto& rows = parent.shown();
        for (size_t r = 0; r < rows.size(); ++r) {
            const PropertyItem& c = *rows[r];
            if (c.children_.empty())
                continue;
            const QModelIndex i = p.model->index(int(r), 0, at);
            if (c.expanded_)
                p.view->setExpanded(i, true);
            sync(c, i);
        }
    };
    sync(*root_, QModelIndex());
    if (selected_ && !selected_->detached_) {
        const QModelIndex i = p.model->indexOf(*selected_, 1);
        if (i.isValid())
            p.view->setCurrentIndex(i);
    }
    applying_ = false;
    self->applyTop();
    self->applyHelp();
    if (raising_ == 0)
        self->freeDetached();
}

void PropertyGrid::freeDetached()
{
    detached_.clear();
}

void PropertyGrid::rowChanged(PropertyItem& item)
{
    if (&item == selected_)
        applyHelp();
    if (batch_)
        return;
    parts_->model->rowChanged(item);
}

void PropertyGrid::expandChanged(PropertyItem& item)
{
    if (batch_ || item.detached_)
        return;
    const QModelIndex i = parts_->model->indexOf(item, 0);
    if (!i.isValid())
        return;
    applying_ = true;
    parts_->view->setExpanded(i, item.expanded_);
    applying_ = false;
}

void PropertyGrid::selectionMoved(PropertyItem* item)
{
    if (item && item->detached_)
        item = nullptr;
    if (item && !item->detached_ && item != selected_ && !applying_) {
        // Asked by code (Select): show it without opening its editor.
        settle();
        const QModelIndex i = parts_->model->indexOf(*item, 1);
        if (i.isValid() && parts_->view->currentIndex().internalPointer() != item) {
            applying_ = true;
            parts_->view->setCurrentIndex(i);
            applying_ = false;
        }
    }
    selected_ = item;
    applyHelp();
}

template <class F> void PropertyGrid::raise(F&& call)
{
    // A handler may rebuild the sheet: the items it was given stay alive until it returns.
    struct Depth {
        PropertyGrid& g;
        explicit Depth(PropertyGrid& grid) : g(grid) { ++g.raising_; }
        ~Depth()
        {
            if (--g.raising_ == 0) {
                g.settle();
                if (!g.batch_)
                    g.freeDetached();
            }
        }
    } depth(*this);
    call();
}

void PropertyGrid::raiseValueChanged(PropertyItem& item)
{
    raise([&] {
        if (ValueChanged)
            ValueChanged(item);
    });
}

void PropertyGrid::pressButton(InplaceButton& button)
{
    PropertyItem& item = button.Item();
    if (item.detached_)
        return;
    if (button.expand_) {
        const KindDelegate& kind = parts_->delegate->of(item);
        if (kind.hasOwnButton()) {
            if (item.ReadOnly())
                return;
            const std::optional<QVariant> v = kind.ownButton(item);
            if (!v)
                return;
            try {
                item.userEdit(*v);
            } catch (const VbError& e) {
                vl::interaction::current().msgBox(e.description() + QStringLiteral("\n\n") + v->toString(),
                                                  vl::interaction::vbExclamation, item.Caption());
            }
            return;
        }
    }
    raise([&] {
        if (InplaceButtonDown)
            InplaceButtonDown(button);
    });
}

void PropertyGrid::clickVerb(Verb& verb)
{
    raise([&] {
        if (VerbClick)
            VerbClick(verb);
    });
}

void PropertyGrid::rightClick(PropertyItem& item)
{
    if (item.detached_)
        return;
    settle();
    QPoint at;
    const QModelIndex i = parts_->model->indexOf(item, 0);
    if (i.isValid())
        at = parts_->view->viewport()->mapTo(parts_->outer, parts_->view->visualRect(i).center());
    selectionMoved(&item);
    raise([&] {
        if (ItemRightClick)
            ItemRightClick(item, vl::ui::Screen::toTwipsX(at.x()), vl::ui::Screen::toTwipsY(at.y()));
    });
}

// ---- the view

int PropertyGrid::TopIndex() const
{
    settle();
    QTreeView* v = parts_->view;
    if (!applying_ && v->isVisible()) {
        parts_->view->layoutNow();
        topIndex_ = v->verticalScrollBar()->value();
    }
    return topIndex_;
}

void PropertyGrid::setTopIndex(int row)
{
    if (row < 0)
        raiseVbError(vberr::InvalidPropertyValue);
    topIndex_ = row;
    // A sheet being built keeps the row for the view, which takes it when it catches up
    // with the sheet: putting it back must not show the sheet half built.
    if (batch_)
        return;
    applyTop();
}

void PropertyGrid::applyTop()
{
    QTreeView* v = parts_->view;
    if (batch_ || !v->isVisible())
        return;
    applying_ = true;
    parts_->view->layoutNow();
    v->verticalScrollBar()->setValue(topIndex_);
    applying_ = false;
}

void PropertyGrid::setSplitterPos(double share)
{
    if (!(share > 0.0 && share < 1.0))
        raiseVbError(vberr::InvalidPropertyValue);
    splitter_ = share;
    applyColumns();
}

void PropertyGrid::applyColumns()
{
    QTreeView* v = parts_->view;
    const int width = v->viewport()->width();
    v->header()->resizeSection(0, std::max(16, int(width * splitter_)));
    v->viewport()->update();
}

void PropertyGrid::setHelpVisible(bool on)
{
    helpVisible_ = on;
    applyHelp();
}

void PropertyGrid::setHelpHeight(int pixels)
{
    if (pixels < 0 || pixels > 10000)
        raiseVbError(vberr::InvalidPropertyValue);
    helpHeight_ = pixels;
    applyHelp();
}

void PropertyGrid::applyHelp()
{
    GridParts& p = *parts_;
    if (!p.help)
        return;
    p.help->setFixedHeight(helpHeight_);
    p.help->setVisible(helpVisible_);
    const PropertyItem* s = selected_ && !selected_->detached_ ? selected_ : nullptr;
    p.helpCaption->setText(s ? s->Caption() : QString());
    p.helpText->setText(s ? s->Description() : QString());
}

void PropertyGrid::verbsChanged()
{
    QStringList links;
    for (int i = 0; i < verbs_.Count(); ++i)
        links << QStringLiteral("<a href=\"%1\">%2</a>").arg(i).arg(verbs_[i].Caption().toHtmlEscaped());
    parts_->verbs->setText(links.join(QStringLiteral(" &nbsp; ")));
    parts_->verbs->setVisible(!links.isEmpty());
}

void PropertyGrid::setCategoryForeColor(int32_t color)
{
    categoryFore_ = checkedColor(color);
    applyLook();
}

void PropertyGrid::setLineColor(int32_t color)
{
    lineColor_ = checkedColor(color);
    applyLook();
}

void PropertyGrid::setViewForeColor(int32_t color)
{
    viewFore_ = checkedColor(color);
    applyLook();
}

void PropertyGrid::setViewBackColor(int32_t color)
{
    viewBack_ = checkedColor(color);
    applyLook();
}

void PropertyGrid::setHelpForeColor(int32_t color)
{
    helpFore_ = checkedColor(color);
    applyLook();
}

void PropertyGrid::setHelpBackColor(int32_t color)
{
    helpBack_ = checkedColor(color);
    applyLook();
}

void PropertyGrid::applyLook()
{
    GridParts& p = *parts_;
    QPalette view = p.view->palette();
    view.setColor(QPalette::Base, sheetColor(viewBack_));
    view.setColor(QPalette::Text, sheetColor(viewFore_));
    view.setColor(QPalette::Window, sheetColor(lineColor_));
    p.view->setPalette(view);
    QPalette help = p.help->palette();
    help.setColor(QPalette::Window, sheetColor(helpBack_));
    help.setColor(QPalette::WindowText, sheetColor(helpFore_));
    p.help->setPalette(help);
    p.helpCaption->setPalette(help);
    p.helpText->setPalette(help);
    QPalette verbs = p.verbs->palette();
    verbs.setColor(QPalette::Window, sheetColor(helpBack_));
    verbs.setColor(QPalette::WindowText, sheetColor(helpFore_));
    p.verbs->setAutoFillBackground(true);
    p.verbs->setPalette(verbs);
    p.view->viewport()->update();
}

} // namespace vl::propertygrid
