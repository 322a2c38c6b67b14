#include "platform/spread/Spread.h"

#include "platform/error/VbError.h"
#include "platform/spread/SpreadDelegate.h"
#include "platform/spread/SpreadHeaderView.h"
#include "platform/spread/SpreadTableModel.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

namespace vl::spread {

namespace {

[[noreturn]] void badIndex()
{
    raiseVbError(vberr::SubscriptOutOfRange);
}

[[noreturn]] void badValue()
{
    raiseVbError(vberr::InvalidPropertyValue);
}

int toPixels(double twips)
{
    return int(std::nearbyint(twips / TwipsPerPixel));
}

// The system colours, as a Windows 10 desktop draws them by default: the grid's
// look asks for some of them by number (the inactive border in greyed mode).
constexpr uint32_t SystemColors[31] = {
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xD77800, 0xF0F0F0,
};

constexpr Color DefaultCellBack = 0x80000005;  // the window colour
constexpr Color DefaultCellFore = 0x80000008;  // the window text colour

}  // namespace

QColor Spread::toQColor(Color c)
{
    if (c & 0x80000000u) {
        const uint32_t i = c & 0xFF;
        c = i < std::size(SystemColors) ? SystemColors[i] : 0;
    }
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

Spread::Spread(QWidget* parent) : QWidget(parent)
{
    sheets_.push_back(std::make_unique<SheetState>());
    model_ = new SpreadTableModel(this);
    view_ = new QTableView(this);
    hHeader_ = new SpreadHeaderView(Qt::Horizontal, model_, view_);
    vHeader_ = new SpreadHeaderView(Qt::Vertical, model_, view_);
    view_->setHorizontalHeader(hHeader_);
    view_->setVerticalHeader(vHeader_);
    view_->setModel(model_);
    view_->setItemDelegate(new SpreadDelegate(this));
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    view_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view_->setWordWrap(false);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    for (QHeaderView* h : {static_cast<QHeaderView*>(hHeader_), static_cast<QHeaderView*>(vHeader_)})
        h->setMinimumSectionSize(0);
    tabs_ = new QTabBar(this);
    tabs_->setShape(QTabBar::RoundedSouth);
    tabs_->setVisible(false);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(view_);
    box->addWidget(tabs_);

    connect(view_, &QTableView::clicked, this, [this](const QModelIndex& i) {
        emit Click(i.column() + 1, i.row() + 1);
    });
    connect(view_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        emit DblClick(i.column() + 1, i.row() + 1);
    });
    connect(view_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const QModelIndex i = view_->indexAt(p);
        const QPoint at = view_->viewport()->mapTo(this, p);
        emit RightClick(1, i.isValid() ? i.column() + 1 : -1, i.isValid() ? i.row() + 1 : -1,
                        at.x(), at.y());
    });
    connect(hHeader_, &QHeaderView::sectionClicked, this, [this](int s) {
        emit Click(s + 1, 0);
        userSorts(s + 1);
    });
    connect(vHeader_, &QHeaderView::sectionClicked, this, [this](int s) { emit Click(0, s + 1); });
    connect(hHeader_, &QHeaderView::sectionResized, this, [this](int s, int, int size) {
        // A width the user drags stays with the column, in twips.
        if (syncing_ || !view_ || !addressedIsShown())
            return;
        SpreadSheet& d = sheets_[std::size_t(activeSheet_ - 1)]->data;
        if (s + 1 <= d.maxCols() && !d.colHidden(s + 1))
            d.setColWidthTwips(s + 1, double(size) * TwipsPerPixel);
    });
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex&) {
                if (!syncing_ && view_ && now.isValid())
                    onCurrentChanged(now.column() + 1, now.row() + 1);
            });
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (syncing_ || !view_)
            return;
        SheetState& s = *sheets_[std::size_t(activeSheet_ - 1)];
        s.selectedRows.clear();
        for (const QModelIndex& i : view_->selectionModel()->selectedRows())
            s.selectedRows.insert(i.row() + 1);
        // The user's block is the one the clipboard verbs work on.
        const QItemSelection sel = view_->selectionModel()->selection();
        if (sel.isEmpty()) {
            s.blockCol = s.blockRow = s.blockCol2 = s.blockRow2 = 0;
        } else {
            const QItemSelectionRange& r = sel.first();
            s.blockCol = r.left() + 1;
            s.blockRow = r.top() + 1;
            s.blockCol2 = r.right() + 1;
            s.blockRow2 = r.bottom() + 1;
        }
    });
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        emitTopLeftIfMoved();
        // Rows beyond those given their spans came into view.
        if (spanLast_ > 0 && !syncing_ && redraw_) {
            const int top = shownTopRow();
            if (top < spanFirst_ + kSpanMargin / 2 || top > spanLast_ - kSpanMargin / 2)
                applySpans();
        }
    });
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { emitTopLeftIfMoved(); });
    connect(tabs_, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i < 0 || i + 1 == activeSheet_)
            return;
        const int old = activeSheet_;
        setActiveSheet(i + 1);
        emit SheetChanged(old, i + 1);
    });
    if (auto* corner = view_->findChild<QAbstractButton*>())
        corner->installEventFilter(this);
    view_->installEventFilter(this);
    view_->viewport()->installEventFilter(this);
    syncView();
}

Spread::~Spread()
{
    // The view asks the sheets for its header sizes while it goes away: it must
    // go before them.
    // Forgotten before it goes, so that the events it sends while going are not
    // taken for the user's.
    QTableView* view = view_;
    view_ = nullptr;
    delete view;
}

// ---------------------------------------------------------------- geometry

void Spread::setLeft(int twips)
{
    left_ = twips;
    move(toPixels(left_), toPixels(top_));
}

void Spread::setTop(int twips)
{
    top_ = twips;
    move(toPixels(left_), toPixels(top_));
}

void Spread::setWidth(int twips)
{
    if (twips < 0)
        badValue();
    width_ = twips;
    resize(toPixels(width_), toPixels(height_));
}

void Spread::setHeight(int twips)
{
    if (twips < 0)
        badValue();
    height_ = twips;
    resize(toPixels(width_), toPixels(height_));
}

void Spread::Move(int left, int top, int width, int height)
{
    if (width < 0 || height < 0)
        badValue();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

int Spread::Width() const noexcept
{
    // Sized by someone else than our twips setters (a layout, the user): the
    // twips follow, so fits read the real width.
    return toPixels(width_) == width() ? width_ : width() * TwipsPerPixel;
}

int Spread::Height() const noexcept
{
    return toPixels(height_) == height() ? height_ : height() * TwipsPerPixel;
}

void Spread::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A bigger view may show the rows the sheet asked to have on top.
    if (view_ && !settling_ && !(dirty_ & Structure)) {
        const bool was = syncing_;
        syncing_ = true;
        applyScroll();
        syncing_ = was;
    }
}

int Spread::vbShift(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

int Spread::vbKeyCode(int key)
{
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) ||
        key == Qt::Key_Space)
        return key;  // the same codes
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return key < 256 ? key : 0;
    }
}

bool Spread::eventFilter(QObject* watched, QEvent* e)
{
    if (view_ && watched == view_ && e->type() == QEvent::Show && !settling_) {
        // Shown for the first time (or again): the view gets its real size in this
        // turn of the event loop, and only then can it scroll to the sheet's rows.
        settling_ = true;
        QMetaObject::invokeMethod(this, [this] {
            settling_ = false;
            if (!(dirty_ & Structure)) {
                syncing_ = true;
                applyScroll();
                syncing_ = false;
            }
            lastTop_ = shownTopRow();
            lastLeft_ = shownLeftCol();
        }, Qt::QueuedConnection);
        return false;
    }
    if (view_ && watched == view_ && e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        emit KeyDown(vbKeyCode(ke->key()), vbShift(ke->modifiers()));
        return false;
    }
    if (view_ && watched == view_->viewport()) {
        auto button = [](Qt::MouseButton b) {
            return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 0;
        };
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(e);
            const QPoint at = view_->viewport()->mapTo(this, me->position().toPoint());
            if (e->type() == QEvent::MouseButtonPress)
                emit MouseDown(button(me->button()), vbShift(me->modifiers()), at.x() * TwipsPerPixel,
                               at.y() * TwipsPerPixel);
            else
                emit MouseUp(button(me->button()), vbShift(me->modifiers()), at.x() * TwipsPerPixel,
                             at.y() * TwipsPerPixel);
            return false;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove:
            if (oleDropMode_ != 1)
                return false;
            static_cast<QDropEvent*>(e)->acceptProposedAction();
            return true;
        case QEvent::Drop: {
            if (oleDropMode_ != 1)
                return false;
            auto* de = static_cast<QDropEvent*>(e);
            const QPoint p = de->position().toPoint();
            const QModelIndex i = view_->indexAt(p);
            const QPoint at = view_->viewport()->mapTo(this, p);
            de->acceptProposedAction();
            emit OLEDragDrop(de->mimeData(), i.isValid() ? i.column() + 1 : -1,
                             i.isValid() ? i.row() + 1 : -1, at.x() * TwipsPerPixel, at.y() * TwipsPerPixel);
            return true;
        }
        default:
            return false;
        }
    }
    if (view_ && e->type() == QEvent::Paint && watched == view_->findChild<QAbstractButton*>()) {
        auto* w = static_cast<QWidget*>(watched);
        QPainter p(w);
        p.fillRect(w->rect(), w->palette().button());
        SpreadHeaderView::paintCorner(p, w, *model_, hHeader_->bandSizes(), vHeader_->bandSizes());
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

// ---------------------------------------------------------------- sheets

Spread::SheetState& Spread::cur()
{
    return *sheets_[std::size_t(sheet_ - 1)];
}

const Spread::SheetState& Spread::cur() const
{
    return *sheets_[std::size_t(sheet_ - 1)];
}

const SpreadSheet& Spread::sheetData(int sheet) const
{
    if (sheet < 1 || sheet > SheetCount())
        badIndex();
    return sheets_[std::size_t(sheet - 1)]->data;
}

const SheetOptions& Spread::sheetOptions(int sheet) const
{
    if (sheet < 1 || sheet > SheetCount())
        badIndex();
    return sheets_[std::size_t(sheet - 1)]->options;
}

void Spread::Reset()
{
    sheets_.clear();
    sheets_.push_back(std::make_unique<SheetState>());
    sheet_ = activeSheet_ = 1;
    col_ = row_ = col2_ = row2_ = 1;
    blockMode_ = false;
    tabStripPolicy_ = 0;
    dirty_ |= Structure;
    if (redraw_)
        syncView();
}

void Spread::setSheetCount(int n)
{
    if (n < 1 || n > 1000)
        badValue();
    while (int(sheets_.size()) > n)
        sheets_.pop_back();
    while (int(sheets_.size()) < n)
        sheets_.push_back(std::make_unique<SheetState>());
    sheet_ = std::min(sheet_, n);
    if (activeSheet_ > n) {
        activeSheet_ = n;
        dirty_ |= Structure;
    }
    if (redraw_)
        syncView();
    else
        updateTabs();
}

void Spread::setSheet(int n)
{
    if (n < 1 || n > SheetCount())
        badIndex();
    sheet_ = n;
}

void Spread::setActiveSheet(int n)
{
    if (n < 1 || n > SheetCount())
        badIndex();
    if (n == activeSheet_)
        return;
    SheetState& old = *sheets_[std::size_t(activeSheet_ - 1)];
    old.topRow = shownTopRow();
    old.leftCol = shownLeftCol();
    activeSheet_ = n;
    dirty_ |= Structure;
    if (redraw_)
        syncView();
}

void Spread::setTabStripPolicy(int policy)
{
    if (policy < 0 || policy > 2)
        badValue();
    tabStripPolicy_ = policy;
    updateTabs();
}

QString Spread::SheetName() const
{
    return cur().data.name();
}

void Spread::setSheetName(const QString& name)
{
    cur().data.setName(name);
    updateTabs();
}

bool Spread::SheetVisible() const
{
    return cur().data.visible();
}

void Spread::setSheetVisible(bool visible)
{
    cur().data.setVisible(visible);
    updateTabs();
}

void Spread::updateTabs()
{
    const bool show = tabStripPolicy_ == 1 || (tabStripPolicy_ == 0 && SheetCount() > 1);
    const bool was = tabs_->blockSignals(true);
    while (tabs_->count() > SheetCount())
        tabs_->removeTab(tabs_->count() - 1);
    while (tabs_->count() < SheetCount())
        tabs_->addTab(QString());
    for (int i = 0; i < SheetCount(); ++i) {
        const SpreadSheet& d = sheets_[std::size_t(i)]->data;
        tabs_->setTabText(i, d.name().isEmpty() ? QStringLiteral("Sheet%1").arg(i + 1) : d.name());
        tabs_->setTabVisible(i, d.visible());
    }
    tabs_->setCurrentIndex(activeSheet_ - 1);
    tabs_->blockSignals(was);
    tabs_->setVisible(show);
}

// ---------------------------------------------------------------- counts, position

int Spread::MaxCols() const
{
    return cur().data.maxCols();
}

void Spread::setMaxCols(int n)
{
    cur().data.setMaxCols(n);
    col_ = std::min(col_, n);
    col2_ = std::min(col2_, n);
    changed(Structure);
}

int Spread::MaxRows() const
{
    return cur().data.maxRows();
}

void Spread::setMaxRows(int n)
{
    const int before = cur().data.maxRows();
    cur().data.setMaxRows(n);
    row_ = std::min(row_, n);
    row2_ = std::min(row2_, n);
    SheetState& s = cur();
    s.selectedRows.erase(s.selectedRows.upper_bound(n), s.selectedRows.end());
    rowsGrew(before, n);
}

void Spread::setRowsHint(int n)
{
    cur().data.setRowsHint(n);
}

int Spread::ColHeaderRows() const
{
    return cur().data.colHeaderRows();
}

void Spread::setColHeaderRows(int n)
{
    cur().data.setColHeaderRows(n);
    changed(Geometry | Paint);
}

int Spread::RowHeaderCols() const
{
    return cur().data.rowHeaderCols();
}

void Spread::setRowHeaderCols(int n)
{
    cur().data.setRowHeaderCols(n);
    changed(Geometry | Paint);
}

void Spread::setCol(int col)
{
    cur().data.normCol(col, true);
    col_ = col;
}

void Spread::setRow(int row)
{
    cur().data.normRow(row, true);
    row_ = row;
}

void Spread::setCol2(int col)
{
    cur().data.normCol(col, true);
    col2_ = col;
}

void Spread::setRow2(int row)
{
    cur().data.normRow(row, true);
    row2_ = row;
}

int Spread::curCol(bool allowAll) const
{
    return cur().data.normCol(col_, allowAll);
}

int Spread::curRow(bool allowAll) const
{
    return cur().data.normRow(row_, allowAll);
}

// ---------------------------------------------------------------- texts

QString Spread::Text() const
{
    if (col_ == -1 || row_ == -1)
        return {};
    return cur().data.text(col_, row_);
}

void Spread::setText(const QString& text)
{
    SpreadSheet& d = cur().data;
    const int c1 = curCol(), r1 = curRow();
    if (c1 != -1 && r1 != -1 && !blockMode_) {
        d.setText(col_, row_, text);
    } else {
        // A range: every cell of it, data cells only where -1 stands for "all".
        const int c2 = blockMode_ && c1 != -1 ? d.normCol(col2_) : c1;
        const int r2 = blockMode_ && r1 != -1 ? d.normRow(row2_) : r1;
        const int cLo = c1 == -1 ? 1 : std::min(c1, c2), cHi = c1 == -1 ? d.maxCols() : std::max(c1, c2);
        const int rLo = r1 == -1 ? 1 : std::min(r1, r2), rHi = r1 == -1 ? d.maxRows() : std::max(r1, r2);
        for (int c = cLo; c <= cHi; ++c)
            for (int r = rLo; r <= rHi; ++r)
                if (d.validCol(c) && d.validRow(r))
                    d.setText(c, r, text);
    }
    changed(d.anyMerge() ? unsigned(Paint | Spans) : unsigned(Paint));
}

QString Spread::Value() const
{
    const QString t = Text();
    if (col_ == -1 || row_ == -1 || t.isEmpty())
        return t;
    const SpreadSheet& d = cur().data;
    switch (d.cellTypeAt(curCol(false), curRow(false))) {
    case vl::spread::CellType::Number: case vl::spread::CellType::Float:
    case vl::spread::CellType::Integer: case vl::spread::CellType::Currency:
    case vl::spread::CellType::Percent: {
        // The value without the user's separators, as code reads numbers back.
        bool ok = false;
        double v = QLocale::system().toDouble(t.trimmed(), &ok);
        if (!ok)
            v = QLocale::c().toDouble(t.trimmed(), &ok);
        return ok ? QString::number(v, 'g', 15) : t;
    }
    default:
        return t;
    }
}

void Spread::setValue(const QString& value)
{
    setText(value);
}

bool Spread::SetText(int col, int row, const QString& text)
{
    SpreadSheet& d = cur().data;
    d.setText(col, row, text);
    const unsigned what = d.anyMerge() ? unsigned(Paint | Spans) : unsigned(Paint);
    if (redraw_)
        changed(what);
    else if (addressedIsShown())
        dirty_ |= what;  // all changed() would do with repainting off
    return true;
}

QString Spread::GetText(int col, int row) const
{
    return cur().data.text(col, row);
}

int Spread::DataRowCnt() const
{
    return cur().data.lastDataRow();
}

int Spread::SearchCol(int col, int row, int row2, const QString& text) const
{
    const SpreadSheet& d = cur().data;
    if (col < 1 || col > d.maxCols() || row < 0)
        raiseVbError(vberr::SubscriptOutOfRange);
    const int last = row2 < 0 ? d.maxRows() : std::min(row2, d.maxRows());
    for (int r = std::max(row, 1); r <= last; ++r)
        if (d.text(col, r).compare(text, Qt::CaseInsensitive) >= 0)
            return r;
    return -1;
}

// ---------------------------------------------------------------- sizes

UnitType Spread::unitType() const
{
    return cur().options.unitType;
}

void Spread::setUnitType(UnitType u)
{
    if (int(u) < 0 || int(u) > 2)
        badValue();
    cur().options.unitType = u;
}

double Spread::widthUnitTwips() const
{
    return cur().options.unitType == UnitType::Twips ? 1.0 : TwipsPerColUnit;
}

double Spread::heightUnitTwips() const
{
    return cur().options.unitType == UnitType::Twips ? 1.0 : TwipsPerRowUnit;
}

double Spread::ColWidth(int col) const
{
    return cur().data.colWidthTwips(col) / widthUnitTwips();
}

void Spread::setColWidth(int col, double width)
{
    if (!(width >= 0))
        badValue();
    cur().data.setColWidthTwips(col, width * widthUnitTwips());
    columnChanged(cur().data.normCol(col, true));
}

double Spread::RowHeight(int row) const
{
    return cur().data.rowHeightTwips(row) / heightUnitTwips();
}

void Spread::setRowHeight(int row, double height)
{
    if (!(height >= 0))
        badValue();
    cur().data.setRowHeightTwips(row, height * heightUnitTwips());
    changed(Geometry);
}

int Spread::ColWidthToTwips(double width) const
{
    if (!(width >= 0))
        badValue();
    return int(std::nearbyint(width * TwipsPerColUnit));
}

double Spread::TwipsToColWidth(int twips) const
{
    if (twips < 0)
        badValue();
    return twips / TwipsPerColUnit;
}

int Spread::RowHeightToTwips(double height) const
{
    if (!(height >= 0))
        badValue();
    return int(std::nearbyint(height * TwipsPerRowUnit));
}

double Spread::TwipsToRowHeight(int twips) const
{
    if (twips < 0)
        badValue();
    return twips / TwipsPerRowUnit;
}

double Spread::MaxTextColWidth(int col) const
{
    const SpreadSheet& d = cur().data;
    const int c = d.normCol(col);
    const QFontMetrics fm(view_->font());
    int widest = 0;
    for (int r = 1; r <= d.maxRows(); ++r) {
        const QString& t = d.textAt(c, r);
        if (!t.isEmpty())
            widest = std::max(widest, fm.horizontalAdvance(t));
    }
    return widest * double(TwipsPerPixel) / widthUnitTwips();
}

double Spread::MaxTextCellWidth() const
{
    if (row_ == -1)
        return MaxTextColWidth(col_ == -1 ? 1 : col_);
    const QFontMetrics fm(view_->font());
    return fm.horizontalAdvance(Text()) * double(TwipsPerPixel) / widthUnitTwips();
}

bool Spread::ColHidden() const
{
    return cur().data.colHidden(col_ == -1 ? 1 : col_);
}

void Spread::setColHidden(bool hidden)
{
    SpreadSheet& d = cur().data;
    if (blockMode_ && col_ != -1) {
        const int lo = std::min(d.normCol(col_), d.normCol(col2_));
        const int hi = std::max(d.normCol(col_), d.normCol(col2_));
        for (int c = lo; c <= hi; ++c)
            if (d.validCol(c))
                d.setColHidden(c, hidden);
    } else {
        d.setColHidden(col_, hidden);
        columnChanged(d.normCol(col_, true));
        return;
    }
    changed(Geometry);
}

bool Spread::RowHidden() const
{
    return cur().data.rowHidden(row_ == -1 ? 1 : row_);
}

void Spread::setRowHidden(bool hidden)
{
    SpreadSheet& d = cur().data;
    if (blockMode_ && row_ != -1) {
        const int lo = std::min(d.normRow(row_), d.normRow(row2_));
        const int hi = std::max(d.normRow(row_), d.normRow(row2_));
        for (int r = lo; r <= hi; ++r)
            if (d.validRow(r))
                d.setRowHidden(r, hidden);
    } else {
        d.setRowHidden(row_, hidden);
    }
    changed(Geometry);
}

// ---------------------------------------------------------------- merging

MergeMode Spread::ColMerge() const
{
    return cur().data.colMerge(col_ == -1 ? 1 : col_);
}

void Spread::setColMerge(MergeMode m)
{
    if (int(m) < 0 || int(m) > 2)
        badValue();
    cur().data.setColMerge(col_, m);
    changed(Spans | Paint);
}

MergeMode Spread::RowMerge() const
{
    return cur().data.rowMerge(row_ == -1 ? 1 : row_);
}

void Spread::setRowMerge(MergeMode m)
{
    if (int(m) < 0 || int(m) > 2)
        badValue();
    cur().data.setRowMerge(row_, m);
    changed(Spans | Paint);
}

bool Spread::IsMergedAbove(int col, int row) const
{
    const SpreadSheet& d = cur().data;
    return d.joinsAbove(d.normCol(col), d.normRow(row));
}

bool Spread::IsMergedLeft(int col, int row) const
{
    const SpreadSheet& d = cur().data;
    return d.joinsLeft(d.normCol(col), d.normRow(row));
}

// ---------------------------------------------------------------- attributes

template <class T>
void Spread::applyAttr(Layered<T> CellAttributes::*which, const T& v)
{
    SpreadSheet& d = cur().data;
    if (blockMode_)
        d.apply(which, col_, row_, col2_, row2_, v);
    else
        d.apply(which, col_, row_, col_, row_, v);
    changed(Paint);
}

template <class T>
T Spread::readAttr(Layered<T> CellAttributes::*which, const T& fallback) const
{
    const SpreadSheet& d = cur().data;
    const int c = curCol(), r = curRow();
    const auto* e = (c == -1 || r == -1) ? (d.attrs().*which).exact(c, r) : (d.attrs().*which).resolve(c, r);
    return e ? e->value : fallback;
}

CellType Spread::CellType() const
{
    return readAttr(&CellAttributes::cellType, vl::spread::CellType::Edit);
}

void Spread::setCellType(int type)
{
    if (!isValidCellType(type))
        badValue();
    applyAttr(&CellAttributes::cellType, vl::spread::CellType(type));
}

HAlign Spread::TypeHAlign() const
{
    return readAttr(&CellAttributes::hAlign, HAlign::Left);
}

void Spread::setTypeHAlign(int align)
{
    if (align < 0 || align > 2)
        badValue();
    applyAttr(&CellAttributes::hAlign, HAlign(align));
}

VAlign Spread::TypeVAlign() const
{
    return readAttr(&CellAttributes::vAlign, VAlign::Center);
}

void Spread::setTypeVAlign(int align)
{
    if (align < 0 || align > 2)
        badValue();
    applyAttr(&CellAttributes::vAlign, VAlign(align));
}

bool Spread::Lock() const
{
    return readAttr(&CellAttributes::lock, false);
}

void Spread::setLock(bool lock)
{
    applyAttr(&CellAttributes::lock, lock);
}

bool Spread::Protect() const
{
    return cur().options.protect;
}

void Spread::setProtect(bool protect)
{
    cur().options.protect = protect;
    changed(Paint);
}

QString Spread::FontName() const
{
    return readAttr(&CellAttributes::fontName, view_->font().family());
}

void Spread::setFontName(const QString& name)
{
    applyAttr(&CellAttributes::fontName, name);
}

double Spread::FontSize() const
{
    return readAttr(&CellAttributes::fontSize, float(view_->font().pointSizeF()));
}

void Spread::setFontSize(double points)
{
    if (!(points > 0) || points > 1638)
        badValue();
    applyAttr(&CellAttributes::fontSize, float(points));
}

bool Spread::FontBold() const
{
    return readAttr(&CellAttributes::fontBold, false);
}

void Spread::setFontBold(bool bold)
{
    applyAttr(&CellAttributes::fontBold, bold);
}

bool Spread::FontItalic() const
{
    return readAttr(&CellAttributes::fontItalic, false);
}

void Spread::setFontItalic(bool italic)
{
    applyAttr(&CellAttributes::fontItalic, italic);
}

Color Spread::BackColor() const
{
    const SpreadSheet& d = cur().data;
    const int c = curCol(), r = curRow();
    if (c == -1 || r == -1)
        return readAttr(&CellAttributes::backColor, DefaultCellBack);
    return d.backColorAt(c, r).value_or(DefaultCellBack);
}

void Spread::setBackColor(Color c)
{
    applyAttr(&CellAttributes::backColor, c);
}

Color Spread::ForeColor() const
{
    const SpreadSheet& d = cur().data;
    const int c = curCol(), r = curRow();
    if (c == -1 || r == -1)
        return readAttr(&CellAttributes::foreColor, DefaultCellFore);
    return d.foreColorAt(c, r).value_or(DefaultCellFore);
}

void Spread::setForeColor(Color c)
{
    applyAttr(&CellAttributes::foreColor, c);
}

Color Spread::CellBackColor(int col, int row) const
{
    const SpreadSheet& d = cur().data;
    return d.backColorAt(d.normCol(col), d.normRow(row)).value_or(DefaultCellBack);
}

Color Spread::CellForeColor(int col, int row) const
{
    const SpreadSheet& d = cur().data;
    return d.foreColorAt(d.normCol(col), d.normRow(row)).value_or(DefaultCellFore);
}

QString Spread::TypeComboBoxList() const
{
    return readAttr(&CellAttributes::comboList, QString());
}

void Spread::setTypeComboBoxList(const QString& tabSeparated)
{
    applyAttr(&CellAttributes::comboList, tabSeparated);
}

bool Spread::TypeComboBoxEditable() const
{
    return readAttr(&CellAttributes::comboEditable, false);
}

void Spread::setTypeComboBoxEditable(bool on)
{
    applyAttr(&CellAttributes::comboEditable, on);
}

int Spread::TypeComboBoxCurSel() const
{
    if (col_ == -1 || row_ == -1)
        return -1;
    return comboItems(TypeComboBoxList()).indexOf(Text());
}

void Spread::setTypeComboBoxCurSel(int index)
{
    const QStringList items = comboItems(TypeComboBoxList());
    if (index < -1 || index >= items.size())
        badValue();
    setText(index == -1 ? QString() : items[index]);
}

int Spread::TypeComboBoxMaxDrop() const
{
    return readAttr(&CellAttributes::comboMaxDrop, 8);
}

void Spread::setTypeComboBoxMaxDrop(int items)
{
    if (items < 1)
        badValue();
    applyAttr(&CellAttributes::comboMaxDrop, items);
}

int Spread::TypeNumberDecPlaces() const
{
    return readAttr(&CellAttributes::numberDecPlaces, 2);
}

void Spread::setTypeNumberDecPlaces(int places)
{
    if (places < 0 || places > 14)
        badValue();
    applyAttr(&CellAttributes::numberDecPlaces, places);
}

bool Spread::TypeNumberShowSep() const
{
    return readAttr(&CellAttributes::numberShowSep, false);
}

void Spread::setTypeNumberShowSep(bool on)
{
    applyAttr(&CellAttributes::numberShowSep, on);
}

bool Spread::TypeCheckCenter() const
{
    return readAttr(&CellAttributes::checkCenter, false);
}

void Spread::setTypeCheckCenter(bool on)
{
    applyAttr(&CellAttributes::checkCenter, on);
}

int Spread::TypeCheckType() const
{
    return readAttr(&CellAttributes::checkType, 0);
}

void Spread::setTypeCheckType(int type)
{
    if (type < 0 || type > 1)
        badValue();
    applyAttr(&CellAttributes::checkType, type);
}

QString Spread::TypeCheckText() const
{
    return readAttr(&CellAttributes::checkText, QString());
}

void Spread::setTypeCheckText(const QString& text)
{
    applyAttr(&CellAttributes::checkText, text);
}

QPixmap Spread::TypePictPicture() const
{
    return readAttr(&CellAttributes::picture, QPixmap());
}

void Spread::setTypePictPicture(const QPixmap& picture)
{
    applyAttr(&CellAttributes::picture, picture);
}

bool Spread::TypePictStretch() const
{
    return readAttr(&CellAttributes::pictStretch, false);
}

void Spread::setTypePictStretch(bool on)
{
    applyAttr(&CellAttributes::pictStretch, on);
}

bool Spread::TypePictMaintainScale() const
{
    return readAttr(&CellAttributes::pictMaintainScale, false);
}

void Spread::setTypePictMaintainScale(bool on)
{
    applyAttr(&CellAttributes::pictMaintainScale, on);
}

bool Spread::TypePictCenter() const
{
    return readAttr(&CellAttributes::pictCenter, false);
}

void Spread::setTypePictCenter(bool on)
{
    applyAttr(&CellAttributes::pictCenter, on);
}

bool Spread::TypeTextWordWrap() const
{
    return readAttr(&CellAttributes::wordWrap, false);
}

void Spread::setTypeTextWordWrap(bool on)
{
    applyAttr(&CellAttributes::wordWrap, on);
}

TextOrient Spread::TypeTextOrient() const
{
    return readAttr(&CellAttributes::textOrient, TextOrient::Horizontal);
}

void Spread::setTypeTextOrient(int orient)
{
    if (orient != int(TextOrient::Horizontal) && orient != int(TextOrient::Vertical))
        badValue();
    applyAttr(&CellAttributes::textOrient, TextOrient(orient));
}

void Spread::SetOddEvenRowColor(Color oddBack, Color oddFore, Color evenBack, Color evenFore)
{
    cur().data.setOddEven(oddBack, oddFore, evenBack, evenFore);
    changed(Paint);
}

// ---------------------------------------------------------------- sheet options

OperationMode Spread::operationMode() const
{
    return cur().options.operationMode;
}

void Spread::setOperationMode(int mode)
{
    if (mode < 0 || mode > 5)
        badValue();
    cur().options.operationMode = OperationMode(mode);
    if (addressedIsShown())
        applyOptions();
}

bool Spread::AllowMultiBlocks() const
{
    return cur().options.allowMultiBlocks;
}

void Spread::setAllowMultiBlocks(bool on)
{
    cur().options.allowMultiBlocks = on;
    if (addressedIsShown())
        applyOptions();
}

HeaderAutoText Spread::ColHeadersAutoText() const
{
    return cur().options.colHeadersAutoText;
}

void Spread::setColHeadersAutoText(int v)
{
    if (v < 0 || v > 2)
        badValue();
    cur().options.colHeadersAutoText = HeaderAutoText(v);
    changed(Paint);
}

HeaderAutoText Spread::RowHeadersAutoText() const
{
    return cur().options.rowHeadersAutoText;
}

void Spread::setRowHeadersAutoText(int v)
{
    if (v < 0 || v > 2)
        badValue();
    cur().options.rowHeadersAutoText = HeaderAutoText(v);
    changed(Paint);
}

bool Spread::DisplayColHeaders() const
{
    return cur().options.displayColHeaders;
}

void Spread::setDisplayColHeaders(bool on)
{
    cur().options.displayColHeaders = on;
    changed(Geometry);
}

bool Spread::DisplayRowHeaders() const
{
    return cur().options.displayRowHeaders;
}

void Spread::setDisplayRowHeaders(bool on)
{
    cur().options.displayRowHeaders = on;
    changed(Geometry);
}

ScrollBars Spread::scrollBars() const
{
    return cur().options.scrollBars;
}

void Spread::setScrollBars(int v)
{
    if (v < 0 || v > 3)
        badValue();
    cur().options.scrollBars = vl::spread::ScrollBars(v);
    if (addressedIsShown())
        applyOptions();
}

bool Spread::ScrollBarExtMode() const
{
    return cur().options.scrollBarExtMode;
}

void Spread::setScrollBarExtMode(bool on)
{
    cur().options.scrollBarExtMode = on;
    if (addressedIsShown())
        applyOptions();
}

UserResize Spread::userResize() const
{
    return cur().options.userResize;
}

void Spread::setUserResize(int v)
{
    if (v < 0 || v > 3)
        badValue();
    cur().options.userResize = vl::spread::UserResize(v);
    if (addressedIsShown())
        applyOptions();
}

Color Spread::SelBackColor() const
{
    return cur().options.selBackColor;
}

void Spread::setSelBackColor(Color c)
{
    cur().options.selBackColor = c;
    if (addressedIsShown())
        applyOptions();
}

Color Spread::SelForeColor() const
{
    return cur().options.selForeColor;
}

void Spread::setSelForeColor(Color c)
{
    cur().options.selForeColor = c;
    if (addressedIsShown())
        applyOptions();
}

Color Spread::GrayAreaBackColor() const
{
    return cur().options.grayAreaBackColor;
}

void Spread::setGrayAreaBackColor(Color c)
{
    cur().options.grayAreaBackColor = c;
    if (addressedIsShown())
        applyOptions();
}

Color Spread::LockBackColor() const
{
    return cur().options.lockBackColor.value_or(DefaultCellBack);
}

void Spread::setLockBackColor(Color c)
{
    cur().options.lockBackColor = c;
    changed(Paint);
}

Color Spread::LockForeColor() const
{
    return cur().options.lockForeColor.value_or(DefaultCellFore);
}

void Spread::setLockForeColor(Color c)
{
    cur().options.lockForeColor = c;
    changed(Paint);
}

void Spread::applyOptions()
{
    const SheetOptions& o = sheets_[std::size_t(activeSheet_ - 1)]->options;
    using V = QAbstractItemView;
    switch (o.operationMode) {
    case OperationMode::Normal:
        view_->setSelectionBehavior(V::SelectItems);
        view_->setSelectionMode(o.allowMultiBlocks ? V::ExtendedSelection : V::ContiguousSelection);
        break;
    case OperationMode::ReadOnly:
        view_->setSelectionBehavior(V::SelectItems);
        view_->setSelectionMode(V::SingleSelection);
        break;
    case OperationMode::RowMode:
    case OperationMode::SingleSelect:
        view_->setSelectionBehavior(V::SelectRows);
        view_->setSelectionMode(V::SingleSelection);
        break;
    case OperationMode::MultiSelect:
        view_->setSelectionBehavior(V::SelectRows);
        view_->setSelectionMode(V::MultiSelection);
        break;
    case OperationMode::ExtendedSelect:
        view_->setSelectionBehavior(V::SelectRows);
        view_->setSelectionMode(V::ExtendedSelection);
        break;
    }
    const bool edits = o.operationMode == OperationMode::Normal || o.operationMode == OperationMode::RowMode;
    view_->setEditTriggers(edits ? V::DoubleClicked | V::EditKeyPressed | V::AnyKeyPressed
                                 : V::NoEditTriggers);
    const Qt::ScrollBarPolicy on = o.scrollBarExtMode ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
    using SB = vl::spread::ScrollBars;
    const bool h = o.scrollBars == SB::Horizontal || o.scrollBars == SB::Both;
    const bool v = o.scrollBars == SB::Vertical || o.scrollBars == SB::Both;
    view_->setHorizontalScrollBarPolicy(h ? on : Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(v ? on : Qt::ScrollBarAlwaysOff);
    using UR = vl::spread::UserResize;
    const bool cols = o.userResize == UR::Cols || o.userResize == UR::Both;
    const bool rows = o.userResize == UR::Rows || o.userResize == UR::Both;
    hHeader_->setSectionResizeMode(cols ? QHeaderView::Interactive : QHeaderView::Fixed);
    vHeader_->setSectionResizeMode(rows ? QHeaderView::Interactive : QHeaderView::Fixed);
    QPalette pal = view_->palette();
    pal.setColor(QPalette::Highlight, toQColor(o.selBackColor));
    pal.setColor(QPalette::HighlightedText, toQColor(o.selForeColor));
    pal.setColor(QPalette::Base, toQColor(o.grayAreaBackColor));
    view_->setPalette(pal);
}

// ---------------------------------------------------------------- repainting

void Spread::setReDraw(bool on)
{
    redraw_ = on;
    view_->setUpdatesEnabled(on);
    if (on && dirty_)
        Refresh();
}

void Spread::Refresh()
{
    if (dirty_ & Structure) {
        syncView();
        return;
    }
    syncing_ = true;
    if (dirty_ & Geometry)
        applyGeometry();
    if (dirty_ & Spans)
        applySpans();
    syncing_ = false;
    dirty_ = 0;
    view_->viewport()->update();
    hHeader_->viewport()->update();
    vHeader_->viewport()->update();
}

void Spread::changed(unsigned what)
{
    // Changes to a sheet nobody sees cost nothing now: it is brought up to date
    // when it is shown.
    if (!addressedIsShown())
        return;
    dirty_ |= what;
    if (!redraw_)
        return;
    if (dirty_ & (Structure | Geometry)) {
        Refresh();
        return;
    }
    if ((dirty_ & Spans) && !spansQueued_) {
        // Equal neighbours are looked for once per burst of changes, not per cell.
        spansQueued_ = true;
        QMetaObject::invokeMethod(this, [this] {
            spansQueued_ = false;
            if (redraw_ && (dirty_ & Spans))
                Refresh();
        }, Qt::QueuedConnection);
    }
    view_->viewport()->update();
    hHeader_->viewport()->update();
    vHeader_->viewport()->update();
    dirty_ &= ~unsigned(Paint);
}

void Spread::columnChanged(int c)
{
    // One data column's width or flag: the layouts set them one by one, often
    // with repainting on, so only that column is brought up to date.
    if (c < 1 || !addressedIsShown() || !redraw_ || (dirty_ & (Structure | Geometry)) ||
        c > model_->columnCount()) {
        changed(Geometry);
        return;
    }
    const SpreadSheet& d = cur().data;
    const bool was = syncing_;
    syncing_ = true;
    hHeader_->resizeSection(c - 1, toPixels(d.colWidthTwips(c)));
    view_->setColumnHidden(c - 1, d.colHidden(c));
    syncing_ = was;
}

void Spread::rowsGrew(int before, int after)
{
    if (!addressedIsShown())
        return;
    if (!redraw_ || (dirty_ & Structure)) {
        dirty_ |= Structure;
        if (redraw_)
            syncView();
        return;
    }
    // Rows added or cut at the end: the view learns it without a full reset.
    syncing_ = true;
    model_->growRows(after);
    if (after < before) {
        for (auto it = appliedHiddenRows_.upper_bound(after); it != appliedHiddenRows_.end();)
            it = appliedHiddenRows_.erase(it);
        for (auto it = appliedRowHeights_.upper_bound(after); it != appliedRowHeights_.end();)
            it = appliedRowHeights_.erase(it);
    }
    syncing_ = false;
    if (cur().data.anyMerge())
        changed(Spans);
}

void Spread::syncView()
{
    syncing_ = true;
    SheetState& s = *sheets_[std::size_t(activeSheet_ - 1)];
    const SpreadSheet& d = s.data;
    model_->resetTo(d.maxRows(), d.maxCols());
    appliedHiddenRows_.clear();
    appliedRowHeights_.clear();
    applyOptions();
    applyGeometry();
    applySpans();
    applySelection();
    if (s.activeRow >= 1 && s.activeRow <= d.maxRows() && s.activeCol >= 1 && s.activeCol <= d.maxCols())
        view_->selectionModel()->setCurrentIndex(model_->index(s.activeRow - 1, s.activeCol - 1),
                                                 QItemSelectionModel::NoUpdate);
    updateTabs();
    dirty_ = 0;
    applyScroll();
    syncing_ = false;
    lastTop_ = shownTopRow();
    lastLeft_ = shownLeftCol();
    view_->viewport()->update();
}

void Spread::applyScroll()
{
    SheetState& s = *sheets_[std::size_t(activeSheet_ - 1)];
    const SpreadSheet& d = s.data;
    s.topRow = std::clamp(s.topRow, 1, std::max(1, d.maxRows()));
    s.leftCol = std::clamp(s.leftCol, 1, std::max(1, d.maxCols()));
    // The ranges of the scroll bars must know the new counts first.
    QMetaObject::invokeMethod(view_, "updateGeometries");
    view_->verticalScrollBar()->setValue(s.topRow - 1 - d.hiddenRowsBefore(s.topRow));
    int hiddenBefore = 0;
    for (int c = 1; c < s.leftCol && c <= d.maxCols(); ++c)
        hiddenBefore += d.colHidden(c);
    view_->horizontalScrollBar()->setValue(s.leftCol - 1 - hiddenBefore);
}

void Spread::applyGeometry()
{
    const SpreadSheet& d = sheets_[std::size_t(activeSheet_ - 1)]->data;
    const bool was = syncing_;
    syncing_ = true;
    const int cols = std::min(d.maxCols(), model_->columnCount());
    for (int c = 1; c <= cols; ++c) {
        hHeader_->resizeSection(c - 1, toPixels(d.colWidthTwips(c)));
        view_->setColumnHidden(c - 1, d.colHidden(c));
    }
    const int rows = std::min(d.maxRows(), model_->rowCount());
    vHeader_->setDefaultSectionSize(toPixels(12 * TwipsPerRowUnit));
    // Rows keep their default unless a height or a hidden flag was given: only
    // those, and those given before, are touched.
    for (auto& [r, h] : appliedRowHeights_)
        if (r <= rows && !d.rowHeights().count(r))
            vHeader_->resizeSection(r - 1, vHeader_->defaultSectionSize());
    for (auto& [r, h] : d.rowHeights())
        if (r <= rows)
            vHeader_->resizeSection(r - 1, toPixels(h));
    appliedRowHeights_ = d.rowHeights();
    for (auto& [r, h] : appliedHiddenRows_)
        if (r <= rows && !d.hiddenRows().count(r))
            view_->setRowHidden(r - 1, false);
    for (auto& [r, h] : d.hiddenRows())
        if (r <= rows)
            view_->setRowHidden(r - 1, true);
    appliedHiddenRows_ = d.hiddenRows();
    const SheetOptions& o = sheets_[std::size_t(activeSheet_ - 1)]->options;
    hHeader_->setVisible(d.colHeaderRows() > 0 && o.displayColHeaders);
    vHeader_->setVisible(d.rowHeaderCols() > 0 && o.displayRowHeaders);
    QMetaObject::invokeMethod(view_, "updateGeometries");
    syncing_ = was;
}

void Spread::applySpans()
{
    const SpreadSheet& d = sheets_[std::size_t(activeSheet_ - 1)]->data;
    view_->clearSpans();
    spanFirst_ = spanLast_ = 0;
    if (!d.anyMerge())
        return;
    const int rows = std::min(d.maxRows(), model_->rowCount());
    const int cols = std::min(d.maxCols(), model_->columnCount());
    std::set<std::pair<int, int>> covered;
    for (int c = 1; c <= cols; ++c) {
        if (d.colMerge(c) == MergeMode::None)
            continue;
        for (int r = 1; r <= rows;) {
            int end = r;
            while (end + 1 <= rows && d.joinsAbove(c, end + 1))
                ++end;
            if (end > r) {
                view_->setSpan(r - 1, c - 1, end - r + 1, 1);
                for (int i = r; i <= end; ++i)
                    covered.emplace(c, i);
            }
            r = end + 1;
        }
    }
    // Rows merge their equal neighbours one row at a time: only the rows around those on
    // view get their spans, the others when the view comes to them. A list of 100 000
    // merged rows would otherwise hold spans by the million.
    const int top = shownTopRow();
    spanFirst_ = std::max(1, top - kSpanMargin);
    spanLast_ = std::min(rows, top + kSpanMargin + std::max(1, view_->viewport()->height() / 8));
    const auto& merges = d.rowMerges();
    for (auto it = merges.lower_bound(spanFirst_); it != merges.end() && it->first <= spanLast_; ++it) {
        const int r = it->first;
        for (int c = 1; c <= cols;) {
            int end = c;
            while (end + 1 <= cols && d.joinsLeft(end + 1, r) &&
                   (covered.empty() || (!covered.count({end + 1, r}) && !covered.count({c, r}))))
                ++end;
            if (end > c)
                view_->setSpan(r - 1, c - 1, 1, end - c + 1);
            c = end + 1;
        }
    }
}

void Spread::applySelection()
{
    const SheetState& s = *sheets_[std::size_t(activeSheet_ - 1)];
    QItemSelection sel;
    const int cols = model_->columnCount();
    auto it = s.selectedRows.begin();
    while (it != s.selectedRows.end()) {
        // Contiguous rows go in as one range.
        const int first = *it;
        int last = first;
        for (++it; it != s.selectedRows.end() && *it == last + 1; ++it)
            ++last;
        if (last <= model_->rowCount() && cols > 0)
            sel.select(model_->index(first - 1, 0), model_->index(last - 1, cols - 1));
    }
    // A block set by code while the sheet was not on view shows now.
    if (s.blockCol >= 1 && s.blockRow >= 1 && s.blockCol2 <= cols && s.blockRow2 <= model_->rowCount() &&
        s.selectedRows.empty())
        sel.select(model_->index(s.blockRow - 1, s.blockCol - 1),
                   model_->index(s.blockRow2 - 1, s.blockCol2 - 1));
    view_->selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
}

// ---------------------------------------------------------------- active cell, selection, scrolling

int Spread::ActiveCol() const
{
    return cur().activeCol;
}

int Spread::ActiveRow() const
{
    return cur().activeRow;
}

void Spread::SetActiveCell(int col, int row)
{
    const SpreadSheet& d = cur().data;
    if (d.normCol(col) < 1 || d.normRow(row) < 1)
        badIndex();
    cur().activeCol = col;
    cur().activeRow = row;
    if (addressedIsShown() && redraw_ && !(dirty_ & Structure)) {
        syncing_ = true;
        view_->selectionModel()->setCurrentIndex(model_->index(row - 1, col - 1),
                                                 QItemSelectionModel::NoUpdate);
        syncing_ = false;
    }
}

void Spread::onCurrentChanged(int newCol, int newRow)
{
    SheetState& s = *sheets_[std::size_t(activeSheet_ - 1)];
    const int oldCol = s.activeCol, oldRow = s.activeRow;
    s.activeCol = newCol;
    s.activeRow = newRow;
    if (oldCol != newCol || oldRow != newRow)
        emit LeaveCell(oldCol, oldRow, newCol, newRow);
    if (oldRow != newRow)
        emit LeaveRow(oldRow, newRow);
}

bool Spread::SelModeSelected() const
{
    const int r = curRow();
    return r >= 1 && cur().selectedRows.count(r) != 0;
}

void Spread::setSelModeSelected(bool selected)
{
    SheetState& s = cur();
    const int r = curRow();
    if (r == -1) {
        s.selectedRows.clear();
        if (selected)
            for (int i = 1; i <= s.data.maxRows(); ++i)
                s.selectedRows.emplace_hint(s.selectedRows.end(), i);
    } else if (r >= 1) {
        if (selected)
            s.selectedRows.insert(r);
        else
            s.selectedRows.erase(r);
    } else {
        badIndex();  // a header row cannot be selected
    }
    if (addressedIsShown() && redraw_ && !(dirty_ & Structure)) {
        syncing_ = true;
        applySelection();
        syncing_ = false;
    }
}

int Spread::SelModeSelCount() const
{
    return int(cur().selectedRows.size());
}

void Spread::ClearSelection()
{
    cur().selectedRows.clear();
    if (addressedIsShown()) {
        syncing_ = true;
        view_->selectionModel()->clearSelection();
        syncing_ = false;
    }
}

int Spread::shownTopRow() const
{
    // Off screen the view has no real size yet: the sheet's own value holds.
    const SheetState& s = *sheets_[std::size_t(activeSheet_ - 1)];
    if (view_ && view_->isVisible() && !settling_ && !(dirty_ & Structure) && model_->rowCount() > 0) {
        const int i = vHeader_->logicalIndexAt(0);
        if (i >= 0 && view_->viewport()->height() > 0)
            return i + 1;
    }
    return s.topRow;
}

int Spread::shownLeftCol() const
{
    const SheetState& s = *sheets_[std::size_t(activeSheet_ - 1)];
    if (view_ && view_->isVisible() && !settling_ && !(dirty_ & Structure) && model_->columnCount() > 0) {
        const int i = hHeader_->logicalIndexAt(0);
        if (i >= 0 && view_->viewport()->width() > 0)
            return i + 1;
    }
    return s.leftCol;
}

int Spread::TopRow() const
{
    return addressedIsShown() ? shownTopRow() : cur().topRow;
}

void Spread::setTopRow(int row)
{
    SheetState& s = cur();
    if (s.data.normRow(row) < 1)
        badIndex();
    s.topRow = row;
    if (addressedIsShown() && !(dirty_ & Structure))
        applyScroll();
}

int Spread::LeftCol() const
{
    return addressedIsShown() ? shownLeftCol() : cur().leftCol;
}

void Spread::setLeftCol(int col)
{
    SheetState& s = cur();
    if (s.data.normCol(col) < 1)
        badIndex();
    s.leftCol = col;
    if (addressedIsShown() && !(dirty_ & Structure))
        applyScroll();
}

void Spread::ShowCell(int col, int row, ShowPosition position)
{
    const SpreadSheet& d = cur().data;
    if (d.normCol(col) < 1 || d.normRow(row) < 1)
        badIndex();
    if (int(position) < 0 || int(position) > 9)
        badValue();
    if (!addressedIsShown() || (dirty_ & Structure)) {
        cur().topRow = row;
        cur().leftCol = col;
        return;
    }
    using V = QAbstractItemView;
    V::ScrollHint hint = V::EnsureVisible;
    switch (position) {
    case ShowPosition::UpperLeft: case ShowPosition::UpperCenter: case ShowPosition::UpperRight:
        hint = V::PositionAtTop;
        break;
    case ShowPosition::CenterLeft: case ShowPosition::Center: case ShowPosition::CenterRight:
        hint = V::PositionAtCenter;
        break;
    case ShowPosition::BottomLeft: case ShowPosition::BottomCenter: case ShowPosition::BottomRight:
        hint = V::PositionAtBottom;
        break;
    case ShowPosition::Nearest:
        break;
    }
    view_->scrollTo(model_->index(row - 1, col - 1), hint);
}

void Spread::emitTopLeftIfMoved()
{
    if (syncing_ || settling_ || !view_)
        return;
    const int top = shownTopRow(), left = shownLeftCol();
    if (top == lastTop_ && left == lastLeft_)
        return;
    const int oldTop = lastTop_, oldLeft = lastLeft_;
    lastTop_ = top;
    lastLeft_ = left;
    SheetState& s = *sheets_[std::size_t(activeSheet_ - 1)];
    s.topRow = top;
    s.leftCol = left;
    emit TopLeftChange(oldLeft, oldTop, left, top);
}

// ---------------------------------------------------------------- rows, columns, blocks

void Spread::InsertRows(int row, int count)
{
    SheetState& s = cur();
    s.data.insertRows(row, count);
    std::set<int> moved;
    for (int r : s.selectedRows)
        if (int n = r < row ? r : r + count; n <= s.data.maxRows())
            moved.insert(n);
    s.selectedRows.swap(moved);
    changed(Structure);
}

SortOrder Spread::ColUserSortIndicator(int col) const
{
    const SheetState& s = cur();
    return s.lastUserSortCol == col ? s.lastUserSort : SortOrder::None;
}

void Spread::DeleteRows(int row, int count)
{
    SheetState& s = cur();
    s.data.deleteRows(row, count);
    std::set<int> moved;
    for (int r : s.selectedRows) {
        if (r < row)
            moved.insert(r);
        else if (r >= row + count)
            moved.insert(r - count);
    }
    s.selectedRows.swap(moved);
    changed(Structure);
}

void Spread::InsertCols(int col, int count)
{
    cur().data.insertCols(col, count);
    changed(Structure);
}

void Spread::DeleteCols(int col, int count)
{
    cur().data.deleteCols(col, count);
    changed(Structure);
}

void Spread::ClearRange(int col, int row, int col2, int row2, bool dataOnly)
{
    cur().data.clearRange(col, row, col2, row2, dataOnly);
    changed(Paint | Spans);
}

void Spread::Sort(int col, int row, int col2, int row2, const std::vector<int>& keys,
                  const std::vector<SortOrder>& orders)
{
    cur().data.sortRows(col, row, col2, row2, keys, orders);
    changed(Structure);
}

// ---------------------------------------------------------------- notes, blocks, clipboard

QString Spread::CellNote() const
{
    return readAttr(&CellAttributes::note, QString());
}

void Spread::setCellNote(const QString& note)
{
    applyAttr(&CellAttributes::note, note);
}

void Spread::SetSelection(int col, int row, int col2, int row2)
{
    SheetState& s = cur();
    const SpreadSheet& d = s.data;
    const int c1 = d.normCol(col, true), r1 = d.normRow(row, true);
    const int c2 = d.normCol(col2, true), r2 = d.normRow(row2, true);
    if ((c1 != -1 && c1 < 1) || (r1 != -1 && r1 < 1) || (c2 != -1 && c2 < 1) || (r2 != -1 && r2 < 1))
        badIndex();  // headers are not selected
    s.blockCol = c1 == -1 ? 1 : std::min(c1, c2 == -1 ? c1 : c2);
    s.blockCol2 = c1 == -1 ? d.maxCols() : std::max(c1, c2 == -1 ? c1 : c2);
    s.blockRow = r1 == -1 ? 1 : std::min(r1, r2 == -1 ? r1 : r2);
    s.blockRow2 = r1 == -1 ? d.maxRows() : std::max(r1, r2 == -1 ? r1 : r2);
    if (addressedIsShown() && redraw_ && !(dirty_ & Structure) && s.blockCol2 >= 1 && s.blockRow2 >= 1) {
        syncing_ = true;
        view_->selectionModel()->select(
            QItemSelection(model_->index(s.blockRow - 1, s.blockCol - 1),
                           model_->index(s.blockRow2 - 1, s.blockCol2 - 1)),
            QItemSelectionModel::ClearAndSelect);
        syncing_ = false;
    }
}

int Spread::SelBlockCol() const
{
    return cur().blockCol ? cur().blockCol : cur().activeCol;
}

int Spread::SelBlockRow() const
{
    return cur().blockRow ? cur().blockRow : cur().activeRow;
}

int Spread::SelBlockCol2() const
{
    return cur().blockCol2 ? cur().blockCol2 : cur().activeCol;
}

int Spread::SelBlockRow2() const
{
    return cur().blockRow2 ? cur().blockRow2 : cur().activeRow;
}

void Spread::ClipboardCopy()
{
    const SpreadSheet& d = cur().data;
    const int c2 = std::min(SelBlockCol2(), d.maxCols()), r2 = std::min(SelBlockRow2(), d.maxRows());
    QString out;
    for (int r = SelBlockRow(); r <= r2; ++r) {
        for (int c = SelBlockCol(); c <= c2; ++c) {
            if (c > SelBlockCol())
                out += u'\t';
            out += d.textAt(c, r);
        }
        out += u'\n';
    }
    QGuiApplication::clipboard()->setText(out);
}

void Spread::ClipboardPaste()
{
    SpreadSheet& d = cur().data;
    QString in = QGuiApplication::clipboard()->text();
    in.remove(u'\r');
    QStringList lines = in.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const int top = SelBlockRow(), left = SelBlockCol();
    for (int i = 0; i < lines.size() && top + i <= d.maxRows(); ++i) {
        const QStringList cells = lines[i].split(u'\t');
        for (int j = 0; j < cells.size() && left + j <= d.maxCols(); ++j)
            d.setText(left + j, top + i, cells[j]);
    }
    changed(d.anyMerge() ? unsigned(Paint | Spans) : unsigned(Paint));
}

bool Spread::GetCellPos(int col, int row, int& left, int& top, int& width, int& height) const
{
    const SpreadSheet& d = cur().data;
    const int c = d.normCol(col), r = d.normRow(row);
    if (!addressedIsShown() || !view_->isVisible() || (dirty_ & Structure) || c < 1 || r < 1 ||
        d.colHidden(c) || d.rowHidden(r))
        return false;
    const QRect cell(view_->columnViewportPosition(c - 1), view_->rowViewportPosition(r - 1),
                     view_->columnWidth(c - 1), view_->rowHeight(r - 1));
    if (cell.isEmpty() || !view_->viewport()->rect().intersects(cell))
        return false;
    const QPoint at = view_->viewport()->mapTo(this, cell.topLeft());
    left = at.x() * TwipsPerPixel;
    top = at.y() * TwipsPerPixel;
    width = cell.width() * TwipsPerPixel;
    height = cell.height() * TwipsPerPixel;
    return true;
}

// ---------------------------------------------------------------- user actions

void Spread::setUserColAction(int action)
{
    if (action < 0 || action > 1)
        badValue();
    userColAction_ = action;
}

void Spread::setOLEDropMode(int mode)
{
    if (mode < 0 || mode > 1)
        badValue();
    oleDropMode_ = mode;
    view_->setAcceptDrops(mode == 1);
    view_->viewport()->setAcceptDrops(mode == 1);
}

void Spread::setMousePointer(int pointer)
{
    if (pointer != 0 && pointer != 1 && pointer != 99)
        badValue();
    mousePointer_ = pointer;
    applyPointer();
}

void Spread::setMouseIcon(const QPixmap& picture)
{
    mouseIcon_ = picture;
    applyPointer();
}

void Spread::applyPointer()
{
    QWidget* v = view_->viewport();
    if (mousePointer_ == 99 && !mouseIcon_.isNull())
        v->setCursor(QCursor(mouseIcon_));
    else if (mousePointer_ == 1)
        v->setCursor(Qt::ArrowCursor);
    else
        v->unsetCursor();
}

void Spread::setBorderStyle(int style)
{
    if (style < 0 || style > 1)
        badValue();
    borderStyle_ = style;
    view_->setFrameShape(style == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
}

void Spread::userSorts(int col)
{
    if (userColAction_ != 1)
        return;
    SheetState& s = *sheets_[std::size_t(activeSheet_ - 1)];
    if (col < 1 || col > s.data.maxCols())
        return;
    bool cancel = false;
    emit BeforeUserSort(col, &cancel);
    if (cancel)
        return;
    // A second click on the same column turns the order round.
    const SortOrder order = s.lastUserSortCol == col && s.lastUserSort == SortOrder::Ascending
                                ? SortOrder::Descending
                                : SortOrder::Ascending;
    s.data.sortRows(-1, -1, -1, -1, {col}, {order});
    s.lastUserSortCol = col;
    s.lastUserSort = order;
    const int keep = sheet_;
    sheet_ = activeSheet_;
    changed(Structure);
    sheet_ = keep;
    emit AfterUserSort(col);
}

// ---------------------------------------------------------------- the user's edits

void Spread::userEdited(int col, int row, const QString& text)
{
    SheetState& s = *sheets_[std::size_t(activeSheet_ - 1)];
    s.data.setText(col, row, text);
    view_->viewport()->update();
    if (s.data.anyMerge()) {
        const int keep = sheet_;
        sheet_ = activeSheet_;
        changed(Spans);
        sheet_ = keep;
    }
    emit Change(col, row);
}

void Spread::userToggled(int col, int row, bool checked)
{
    SheetState& s = *sheets_[std::size_t(activeSheet_ - 1)];
    s.data.setText(col, row, checked ? QStringLiteral("1") : QStringLiteral("0"));
    view_->viewport()->update();
    emit ButtonClicked(col, row, checked ? 1 : 0);
}

}  // namespace vl::spread
