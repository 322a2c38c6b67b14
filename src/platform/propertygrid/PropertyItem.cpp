#include "platform/propertygrid/PropertyItem.h"

#include "platform/error/VbError.h"
#include "platform/propertygrid/PictureFile.h"
#include "platform/propertygrid/PropertyGrid.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace vl::propertygrid {

namespace {

[[noreturn]] void badValue()
{
    raiseVbError(vberr::InvalidPropertyValue);
}

[[noreturn]] void mismatch()
{
    raiseVbError(vberr::TypeMismatch);
}

[[noreturn]] void outOfRange()
{
    raiseVbError(vberr::SubscriptOutOfRange);
}

// The height of a decoded picture: a thumbnail of the row, with room for a taller one.
constexpr int kThumbHeight = 64;

int defaultFlags(int kind)
{
    switch (kind) {
    case ItemString:
    case ItemNumber:
        return EditText;
    case ItemDate:
        return EditText | EditCombo;
    case ItemBool:
    case ItemEnum:
    case ItemOption:
        return EditCombo;
    case ItemColor:
    case ItemPicture:
        return EditButton;
    default:
        return EditNone;
    }
}

bool isNumeric(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// A whole number from a value of any numeric type or a text holding one, within bounds.
int64_t wholeNumber(const QVariant& v, int64_t low, int64_t high)
{
    if (!v.isValid() || v.isNull())
        return 0;
    double d = 0;
    if (isNumeric(v)) {
        d = v.typeId() == QMetaType::Bool ? (v.toBool() ? -1 : 0) : v.toDouble();
    } else if (v.canConvert<QString>()) {
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return 0;
        bool ok = false;
        d = s.toDouble(&ok);
        if (!ok)
            mismatch();
    } else {
        mismatch();
    }
    d = std::nearbyint(d);
    if (!std::isfinite(d) || d < double(low) || d > double(high))
        raiseVbError(vberr::Overflow);
    return int64_t(d);
}

QChar passwordChar()
{
    return QChar(char16_t(QApplication::style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter)));
}

} // namespace

bool isKnownKind(int kind)
{
    switch (kind) {
    case ItemString:
    case ItemNumber:
    case ItemBool:
    case ItemColor:
    case ItemDate:
    case ItemPicture:
    case ItemEnum:
    case ItemGroup:
    case ItemOption:
        return true;
    default:
        return false;
    }
}

// ---- Constraints

void Constraints::Add(const QString& caption, int32_t data)
{
    // The option list shows one line per choice: its height changes with them.
    if (item_->kind_ == ItemOption)
        item_->structureChanged();
    entries_.push_back({caption, data});
    item_->changed();
}

const QString& Constraints::Caption(int i) const
{
    if (i < 0 || i >= Count())
        outOfRange();
    return entries_[size_t(i)].caption;
}

int32_t Constraints::Data(int i) const
{
    if (i < 0 || i >= Count())
        outOfRange();
    return entries_[size_t(i)].data;
}

int Constraints::IndexOfData(int32_t data) const
{
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].data == data)
            return int(i);
    return -1;
}

void Constraints::Clear()
{
    if (entries_.empty())
        return;
    if (item_->kind_ == ItemOption)
        item_->structureChanged();
    entries_.clear();
    item_->changed();
}

// ---- In-place buttons

void InplaceButton::setCaption(const QString& caption)
{
    caption_ = caption;
    item_->changed();
}

void InplaceButton::setShowAlways(bool on)
{
    showAlways_ = on;
    item_->changed();
}

InplaceButton& InplaceButtons::Add(const QString& caption, const QString& toolTip, bool showAlways)
{
    buttons_.push_back(
        std::unique_ptr<InplaceButton>(new InplaceButton(*item_, caption, toolTip, showAlways)));
    renumber();
    item_->changed();
    return *buttons_.back();
}

InplaceButton& InplaceButtons::operator[](int i) const
{
    if (i < 0 || i >= Count())
        outOfRange();
    return *buttons_[size_t(i)];
}

InplaceButton* InplaceButtons::Find(int id) const
{
    for (const auto& b : buttons_)
        if (b->id_ == id)
            return b.get();
    return nullptr;
}

void InplaceButtons::Clear()
{
    // The "..." belongs to the item's flags, not to the list the builders fill.
    std::erase_if(buttons_, [](const std::unique_ptr<InplaceButton>& b) { return !b->expand_; });
    renumber();
    item_->changed();
}

void InplaceButtons::renumber()
{
    std::stable_partition(buttons_.begin(), buttons_.end(),
                          [](const std::unique_ptr<InplaceButton>& b) { return b->expand_; });
    for (size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->id_ = int(i) + 1;
}

// ---- Items

PropertyItem::PropertyItem(PropertyGrid& grid, PropertyItem* parent, int kind)
    : grid_(&grid), parent_(parent), kind_(kind), flags_(defaultFlags(kind))
{
    switch (kind) {
    case ItemString:
    case ItemGroup:
    case ItemPicture:
        value_ = QString();
        break;
    case ItemBool:
        value_ = false;
        break;
    case ItemDate:
        value_ = QDate();
        break;
    case ItemNumber:
    case ItemColor:
    case ItemEnum:
    case ItemOption:
        value_ = int32_t(0);
        break;
    default:
        break;
    }
    if (flags_ & EditButton) {
        auto& b = extra().buttons;
        b.buttons_.push_back(
            std::unique_ptr<InplaceButton>(new InplaceButton(*this, QStringLiteral("..."), {}, false)));
        b.buttons_.back()->expand_ = true;
        b.renumber();
    }
}

PropertyItem::~PropertyItem() = default;

PropertyItem::Extra& PropertyItem::extra()
{
    if (!extra_)
        extra_ = std::make_unique<Extra>(*this);
    return *extra_;
}

PropertyItem* PropertyItem::Parent() const
{
    return parent_ && parent_->kind_ != kRoot ? parent_ : nullptr;
}

PropertyItem& PropertyItem::Child(int i) const
{
    if (i < 0 || i >= ChildCount())
        outOfRange();
    return *children_[size_t(i)];
}

PropertyItem& PropertyItem::AddChildItem(int kind, const QString& caption, const QVariant& value)
{
    if (!isKnownKind(kind))
        badValue();
    structureChanged();
    children_.push_back(std::unique_ptr<PropertyItem>(new PropertyItem(*grid_, this, kind)));
    shownDirty_ = true;
    PropertyItem& child = *children_.back();
    child.caption_ = caption;
    // A value the kind refuses leaves the item in place with its empty value.
    if (value.isValid())
        child.setValue(value);
    return child;
}

void PropertyItem::setCaption(const QString& caption)
{
    caption_ = caption;
    changed();
}

QVariant PropertyItem::Value() const
{
    return kind_ == ItemGroup ? QVariant(QString()) : value_;
}

QVariant PropertyItem::coerce(const QVariant& v) const
{
    switch (kind_) {
    case ItemString: {
        if (!v.isValid() || v.isNull())
            return QString();
        if (!v.canConvert<QString>())
            mismatch();
        const QString s = v.toString();
        if (const EditMask* m = Mask())
            return m->read(m->fill(s));
        return s;
    }
    case ItemNumber:
    case ItemEnum:
        return int32_t(wholeNumber(v, INT32_MIN, INT32_MAX));
    case ItemOption:
        // A set of 16 bits: the system's Integer -1 is every bit.
        return int32_t(wholeNumber(v, -32768, 65535) & 0xFFFF);
    case ItemColor:
        return checkedColor(int32_t(wholeNumber(v, INT32_MIN, UINT32_MAX)));
    case ItemBool: {
        if (!v.isValid() || v.isNull())
            return false;
        if (isNumeric(v))
            return v.typeId() == QMetaType::Bool ? v.toBool() : v.toDouble() != 0;
        const QString s = v.toString().trimmed().toLower();
        if (s == u"true" || s == u"vrai")
            return true;
        if (s == u"false" || s == u"faux")
            return false;
        return wholeNumber(v, INT64_MIN / 2, INT64_MAX / 2) != 0;
    }
    case ItemDate: {
        if (!v.isValid() || v.isNull())
            return QDate();
        if (v.typeId() == QMetaType::QDate)
            return v.toDate();
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().date();
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString().trimmed();
            if (s.isEmpty())
                return QDate();
            for (const QString& f : {QStringLiteral("dd/MM/yyyy"), QStringLiteral("yyyy-MM-dd")})
                if (const QDate d = QDate::fromString(s, f); d.isValid())
                    return d;
        }
        mismatch();
    }
    case ItemPicture:
        if (!v.isValid() || v.isNull())
            return QString();
        if (!v.canConvert<QString>())
            mismatch();
        return v.toString().trimmed();
    default:
        return QString();
    }
}

void PropertyItem::setValue(const QVariant& value)
{
    if (IsCategory() || kind_ == kRoot)
        return;
    QVariant v = coerce(value);
    if (kind_ == ItemPicture) {
        // The picture is read before anything changes: a file that cannot be read leaves
        // the item empty, and says why.
        QImage image;
        try {
            image = readPicture(v.toString(), kThumbHeight);
        } catch (...) {
            value_ = QString();
            if (extra_)
                extra_->picture = QImage();
            changed();
            throw;
        }
        extra().picture = image;
    }
    value_ = v;
    changed();
}

void PropertyItem::setPictureFile(const QString& path, bool load)
{
    if (kind_ != ItemPicture)
        badValue();
    value_ = path;
    extra().picture = QImage();
    changed();
    if (load) {
        extra().picture = readPicture(path, kThumbHeight);
        changed();
    }
}

void PropertyItem::userEdit(const QVariant& value)
{
    QVariant v = coerce(value);
    if (kind_ == ItemString && MaxLength() > 0 && v.toString().size() > MaxLength())
        v = v.toString().left(MaxLength());
    if (kind_ == ItemPicture) {
        // A picture the user picked that cannot be read changes nothing.
        extra().picture = readPicture(v.toString(), kThumbHeight);
    }
    if (v == value_)
        return;
    value_ = v;
    changed();
    grid_->raiseValueChanged(*this);
}

QString PropertyItem::DisplayText() const
{
    switch (kind_) {
    case ItemString: {
        const QString s = value_.toString();
        if (Password())
            return QString(s.size(), passwordChar());
        if (const EditMask* m = Mask())
            return m->display(s);
        return s;
    }
    case ItemNumber:
        return QString::number(value_.toInt());
    case ItemBool:
        return value_.toBool() ? QStringLiteral("Oui") : QStringLiteral("Non");
    case ItemColor: {
        const QColor c = sheetColor(value_.toInt());
        return QStringLiteral("%1; %2; %3").arg(c.red()).arg(c.green()).arg(c.blue());
    }
    case ItemDate: {
        const QDate d = value_.toDate();
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    }
    case ItemPicture: {
        const QString p = value_.toString();
        const qsizetype slash = std::max(p.lastIndexOf(u'\\'), p.lastIndexOf(u'/'));
        return p.mid(slash + 1);
    }
    case ItemEnum: {
        const Constraints* c = ChoicesIfAny();
        const int i = c ? c->IndexOfData(value_.toInt()) : -1;
        return i < 0 ? QString() : c->Caption(i);
    }
    case ItemOption: {
        QStringList ticked;
        if (const Constraints* c = ChoicesIfAny())
            for (int i = 0; i < c->Count(); ++i)
                if (c->Data(i) != 0 && (value_.toInt() & c->Data(i)) == c->Data(i))
                    ticked << c->Caption(i);
        return ticked.join(QStringLiteral(", "));
    }
    default:
        return QString();
    }
}

void PropertyItem::setId(int id)
{
    if (id < -32768 || id > 32767)
        badValue();
    id_ = id;
}

void PropertyItem::setDescription(const QString& text)
{
    description_ = text;
    changed();
}

void PropertyItem::setReadOnly(bool on)
{
    readOnly_ = on;
    changed();
}

void PropertyItem::setHidden(bool on)
{
    if (hidden_ == on)
        return;
    structureChanged();
    hidden_ = on;
    if (parent_)
        parent_->shownDirty_ = true;
}

void PropertyItem::setExpanded(bool on)
{
    expanded_ = on;
    grid_->expandChanged(*this);
}

bool PropertyItem::Selected() const
{
    return grid_->SelectedItem() == this;
}

void PropertyItem::Select()
{
    grid_->selectionMoved(this);
}

void PropertyItem::setFlags(int flags)
{
    if (flags < 0 || flags > (EditText | EditButton | EditCombo))
        badValue();
    flags_ = flags;
    auto& list = extra().buttons.buttons_;
    const bool has = !list.empty() && list.front()->expand_;
    if ((flags & EditButton) && !has) {
        list.insert(list.begin(), std::unique_ptr<InplaceButton>(
                                      new InplaceButton(*this, QStringLiteral("..."), {}, false)));
        list.front()->expand_ = true;
    } else if (!(flags & EditButton) && has) {
        list.erase(list.begin());
    }
    extra().buttons.renumber();
    changed();
}

void PropertyItem::setPassword(bool on)
{
    extra().password = on;
    changed();
}

void PropertyItem::setMultiLine(int rowHeight, int lines)
{
    if (rowHeight < 0 || rowHeight > 2000 || lines < 0 || lines > 100)
        badValue();
    structureChanged();
    extra().rowHeight = rowHeight;
    extra().lines = lines;
}

void PropertyItem::setMaxLength(int characters)
{
    if (characters < 0)
        badValue();
    extra().maxLength = characters;
}

void PropertyItem::setMask(const QString& mask, const QString& literal)
{
    extra().mask = EditMask(mask, literal);
    if (kind_ == ItemString)
        value_ = coerce(value_);
    changed();
}

void PropertyItem::setRange(int32_t min, int32_t max, RangeStyle style)
{
    if (min > max)
        badValue();
    auto& e = extra();
    e.min = min;
    e.max = max;
    e.range = style;
    changed();
}

Constraints& PropertyItem::Choices()
{
    return extra().constraints;
}

InplaceButtons& PropertyItem::Buttons()
{
    return extra().buttons;
}

void PropertyItem::setCaptionForeColor(int32_t color)
{
    captionFore_ = checkedColor(color);
    changed();
}

void PropertyItem::setCaptionBackColor(int32_t color)
{
    captionBack_ = checkedColor(color);
    changed();
}

void PropertyItem::setValueForeColor(int32_t color)
{
    valueFore_ = checkedColor(color);
    changed();
}

void PropertyItem::setValueBackColor(int32_t color)
{
    valueBack_ = checkedColor(color);
    changed();
}

void PropertyItem::changed()
{
    if (!detached_ && kind_ != kRoot)
        grid_->rowChanged(*this);
}

void PropertyItem::structureChanged()
{
    if (!detached_)
        grid_->structureChanging();
}

const std::vector<PropertyItem*>& PropertyItem::shown() const
{
    if (shownDirty_) {
        shown_.clear();
        for (const auto& c : children_)
            if (!c->hidden_) {
                c->shownRow_ = int(shown_.size());
                shown_.push_back(c.get());
            } else {
                c->shownRow_ = -1;
            }
        shownDirty_ = false;
    }
    return shown_;
}

} // namespace vl::propertygrid
