#include "platform/spread/SpreadTableModel.h"

#include "platform/spread/Spread.h"

#include <QFont>
#include <QLocale>

namespace vl::spread {

namespace {

bool isNumberType(CellType t)
{
    switch (t) {
    case CellType::Number:
    case CellType::Float:
    case CellType::Integer:
    case CellType::Currency:
    case CellType::Percent:
        return true;
    default:
        return false;
    }
}

bool isEditableType(CellType t)
{
    switch (t) {
    case CellType::StaticText:
    case CellType::CheckBox:
    case CellType::Button:
    case CellType::Picture:
    case CellType::Pic:
    case CellType::Owner:
        return false;
    default:
        return true;
    }
}

int defaultDecimals(CellType t)
{
    return t == CellType::Integer ? 0 : 2;
}

} // namespace

QString columnLetters(int col)
{
    QString s;
    for (int n = col; n > 0; n = (n - 1) / 26)
        s.prepend(QChar(u'A' + (n - 1) % 26));
    return s;
}

QString formatNumber(const QString& text, int decimals, bool thousands)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    bool ok = false;
    QLocale sys = QLocale::system();
    double v = sys.toDouble(t, &ok);
    if (!ok)
        v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        return text; // not a number: shown as typed
    sys.setNumberOptions(thousands ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
    return sys.toString(v, 'f', std::max(0, decimals));
}

SpreadTableModel::SpreadTableModel(Spread* owner) : QAbstractTableModel(owner), owner_(owner) {}

const SpreadSheet& SpreadTableModel::sheet() const
{
    return owner_->sheets_[std::size_t(owner_->activeSheet_ - 1)]->data;
}

const SheetOptions& SpreadTableModel::options() const
{
    return owner_->sheets_[std::size_t(owner_->activeSheet_ - 1)]->options;
}

void SpreadTableModel::resetTo(int rows, int cols)
{
    beginResetModel();
    rows_ = rows;
    cols_ = cols;
    endResetModel();
}

void SpreadTableModel::growRows(int rows)
{
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
}

int SpreadTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int SpreadTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols_;
}

namespace {

bool answered(int role)
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::CheckStateRole:
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::TextAlignmentRole:
    case Qt::FontRole:
    case Qt::ToolTipRole:
        return true;
    default:
        return role >= SpreadTableModel::CellTypeRole && role <= SpreadTableModel::ComboMaxDropRole;
    }
}

} // namespace

QVariant SpreadTableModel::data(const QModelIndex& index, int role) const
{
    // Roles the grid never answers cost nothing: the view asks for them per cell.
    if (!answered(role) || !index.isValid())
        return {};
    const SpreadSheet& s = sheet();
    const int c = index.column() + 1, r = index.row() + 1;
    // While repainting is off the view may still know older counts.
    if (c > s.maxCols() || r > s.maxRows())
        return {};
    return answer(s, c, r, role, s.cellTypeAt(c, r));
}

void SpreadTableModel::multiData(const QModelIndex& index, QModelRoleDataSpan roles) const
{
    // What the view asks to paint one cell, answered with one look at the cell.
    const SpreadSheet& s = sheet();
    const int c = index.column() + 1, r = index.row() + 1;
    const bool inside = index.isValid() && c <= s.maxCols() && r <= s.maxRows();
    const CellType t = inside ? s.cellTypeAt(c, r) : CellType::Edit;
    for (QModelRoleData& d : roles) {
        if (inside && answered(d.role())) {
            QVariant v = answer(s, c, r, d.role(), t);
            // Most answers are "nothing to say": a slot already empty is left alone.
            if (v.isValid() || d.data().isValid())
                d.data() = std::move(v);
        } else if (d.data().isValid()) {
            d.clearData();
        }
    }
}

QVariant SpreadTableModel::answer(const SpreadSheet& s, int c, int r, int role, CellType t) const
{
    switch (role) {
    case Qt::DisplayRole: {
        if (t == CellType::CheckBox || t == CellType::Picture)
            return {};
        if (isNumberType(t))
            return formatNumber(s.textAt(c, r),
                                s.attrAt(&CellAttributes::numberDecPlaces, c, r, defaultDecimals(t)),
                                s.attrAt(&CellAttributes::numberShowSep, c, r, false));
        return s.textAt(c, r);
    }
    case Qt::EditRole:
        return s.textAt(c, r);
    case Qt::CheckStateRole: {
        if (t != CellType::CheckBox)
            return {};
        const QString& v = s.textAt(c, r);
        if (v == u"1")
            return Qt::Checked;
        if (v == u"2" && s.attrAt(&CellAttributes::checkType, c, r, 0) == 1)
            return Qt::PartiallyChecked;
        return Qt::Unchecked;
    }
    case Qt::BackgroundRole: {
        const SheetOptions& o = options();
        if (o.lockBackColor && o.protect && s.attrAt(&CellAttributes::lock, c, r, false))
            return Spread::toQColor(*o.lockBackColor);
        if (auto col = s.backColorAt(c, r))
            return Spread::toQColor(*col);
        return {};
    }
    case Qt::ForegroundRole: {
        const SheetOptions& o = options();
        if (o.lockForeColor && o.protect && s.attrAt(&CellAttributes::lock, c, r, false))
            return Spread::toQColor(*o.lockForeColor);
        if (auto col = s.foreColorAt(c, r))
            return Spread::toQColor(*col);
        return {};
    }
    case Qt::TextAlignmentRole: {
        const HAlign fallback = t == CellType::CheckBox ? HAlign::Center
                                : isNumberType(t)       ? HAlign::Right
                                                        : HAlign::Left;
        const Qt::Alignment a = s.alignmentAt(c, r, fallback);
        if (a == (Qt::AlignLeft | Qt::AlignVCenter))
            return {}; // the view's own default: nothing to say for most cells
        return int(a);
    }
    case Qt::FontRole: {
        const CellAttributes& a = s.attrs();
        if (a.fontName.empty() && a.fontSize.empty() && a.fontBold.empty() && a.fontItalic.empty())
            return {};
        return s.fontAt(c, r, owner_->font());
    }
    case Qt::ToolTipRole: {
        if (s.attrs().note.empty())
            return {};
        const QString n = s.attrAt(&CellAttributes::note, c, r, QString());
        return n.isEmpty() ? QVariant() : QVariant(n);
    }
    case CellTypeRole:
        return int(t);
    case ComboListRole:
        return s.attrAt(&CellAttributes::comboList, c, r, QString());
    case ComboMaxDropRole:
        return s.attrAt(&CellAttributes::comboMaxDrop, c, r, 8);
    case ComboEditableRole:
        return s.attrAt(&CellAttributes::comboEditable, c, r, false);
    case CheckCenterRole:
        return s.attrAt(&CellAttributes::checkCenter, c, r, false);
    case CheckTextRole:
        return s.attrAt(&CellAttributes::checkText, c, r, QString());
    case PictureRole:
        if (t != CellType::Picture || s.attrs().picture.empty())
            return {};
        return s.attrAt(&CellAttributes::picture, c, r, QPixmap());
    case PictureFitRole:
        return (s.attrAt(&CellAttributes::pictStretch, c, r, false) ? 1 : 0) |
               (s.attrAt(&CellAttributes::pictMaintainScale, c, r, false) ? 2 : 0) |
               (s.attrAt(&CellAttributes::pictCenter, c, r, false) ? 4 : 0);
    case WordWrapRole:
        return s.attrAt(&CellAttributes::wordWrap, c, r, false);
    case DecPlacesRole: {
        return s.attrAt(&CellAttributes::numberDecPlaces, c, r, defaultDecimals(t));
    }
    default:
        return {};
    }
}

Qt::ItemFlags SpreadTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const SpreadSheet& s = sheet();
    const SheetOptions& o = options();
    const int c = index.column() + 1, r = index.row() + 1;
    if (c > s.maxCols() || r > s.maxRows() || o.operationMode != OperationMode::Normal)
        return f;
    if (o.protect && s.attrAt(&CellAttributes::lock, c, r, false))
        return f;
    const CellType t = s.cellTypeAt(c, r);
    if (t == CellType::CheckBox)
        f |= Qt::ItemIsUserCheckable;
    else if (isEditableType(t))
        f |= Qt::ItemIsEditable;
    return f;
}

bool SpreadTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rows_ || index.column() >= cols_)
        return false;
    const int c = index.column() + 1, r = index.row() + 1;
    if (role == Qt::CheckStateRole) {
        if (!(flags(index) & Qt::ItemIsUserCheckable))
            return false;
        owner_->userToggled(c, r, value.toInt() == Qt::Checked);
        return true;
    }
    if (role == Qt::EditRole) {
        if (!(flags(index) & Qt::ItemIsEditable))
            return false;
        owner_->userEdited(c, r, value.toString());
        return true;
    }
    return false;
}

QString SpreadTableModel::headerText(Qt::Orientation o, int section, int band) const
{
    const SpreadSheet& s = sheet();
    const SheetOptions& opt = options();
    const int line = section + 1;
    QString t;
    if (o == Qt::Horizontal) {
        if (line > s.maxCols() || band >= s.headerRowSlots())
            return {};
        t = s.textAt(line, SpreadHeader + band);
        // The automatic caption sits on the header row nearest the cells.
        if (t.isEmpty() && band == std::max(1, s.colHeaderRows()) - 1) {
            if (opt.colHeadersAutoText == HeaderAutoText::Letters)
                t = columnLetters(line);
            else if (opt.colHeadersAutoText == HeaderAutoText::Numbers)
                t = QString::number(line);
        }
    } else {
        if (line > s.maxRows() || band >= s.headerColSlots())
            return {};
        t = s.textAt(SpreadHeader + band, line);
        if (t.isEmpty() && band == std::max(1, s.rowHeaderCols()) - 1) {
            if (opt.rowHeadersAutoText == HeaderAutoText::Numbers)
                t = QString::number(line);
            else if (opt.rowHeadersAutoText == HeaderAutoText::Letters)
                t = columnLetters(line);
        }
    }
    return t;
}

QVariant SpreadTableModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return headerText(o, section, 0);
}

} // namespace vl::spread
