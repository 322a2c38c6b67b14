#pragma once
#include "platform/propertygrid/EditMask.h"

#include <QImage>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vl::propertygrid {

class PropertyGrid;
class PropertyItem;

// How an item shows and edits its value, as the sheets number them.
enum ItemKind : int {
    ItemString = 0,  // text (also numbers and dates kept as text)
    ItemNumber = 1,  // whole number, 32 bits
    ItemBool = 2,    // yes/no
    ItemColor = 3,   // a colour as the system stores it: 0x00BBGGRR
    ItemDate = 6,    // date
    ItemPicture = 7, // the path of a picture file
    ItemEnum = 8,    // one of the choices: the value is the chosen choice's data
    ItemGroup = 10,  // a row without a value that groups yes/no children
    ItemOption = 12, // the choices as check boxes: the value is the sum of the ticked data
};
bool isKnownKind(int kind);

// What the user may do in the value cell, as a sum: 1 type, 2 a "..." button (button 1 of
// the item), 4 the drop-down of the choices. 0 is no in-place editing at all: the value
// changes only through the item's other buttons or by code. An item starts with the usual
// editing of its kind.
enum EditFlags : int { EditNone = 0, EditText = 1, EditButton = 2, EditCombo = 4 };

// How a number item offers its range.
enum class RangeStyle : int { None = 0, Spin = 1, Slider = 2 };

// The choices of an enum, option or text item: a caption and the number stored when it
// is chosen. Captions need not be unique; the value tells the choices apart.
class Constraints {
public:
    void Add(const QString& caption, int32_t data);
    int Count() const { return int(entries_.size()); }
    // Choice `i` from 0; error 9 outside.
    const QString& Caption(int i) const;
    int32_t Data(int i) const;
    // The first choice of that data, -1 when there is none.
    int IndexOfData(int32_t data) const;
    void Clear();

private:
    friend class PropertyItem;
    explicit Constraints(PropertyItem& item) : item_(&item) {}
    struct Entry {
        QString caption;
        int32_t data;
    };
    PropertyItem* item_;
    std::vector<Entry> entries_;
};

// A button drawn in an item's value cell. Its id is its place among the item's buttons,
// from 1; the "..." of EditButton is always button 1.
class InplaceButton {
public:
    int Id() const { return id_; }
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    const QString& ToolTip() const { return toolTip_; }
    void setToolTip(const QString& toolTip) { toolTip_ = toolTip; }
    // Shown on every row, not only on the selected one.
    bool ShowAlways() const { return showAlways_; }
    void setShowAlways(bool on);
    PropertyItem& Item() const { return *item_; }

private:
    friend class InplaceButtons;
    friend class PropertyItem;
    friend class PropertyGrid;
    InplaceButton(PropertyItem& item, QString caption, QString toolTip, bool showAlways)
        : item_(&item), caption_(std::move(caption)), toolTip_(std::move(toolTip)), showAlways_(showAlways)
    {
    }
    PropertyItem* item_;
    int id_ = 0;
    QString caption_;
    QString toolTip_;
    bool showAlways_ = false;
    bool expand_ = false; // the "..." that EditButton gives
};

class InplaceButtons {
public:
    InplaceButton& Add(const QString& caption, const QString& toolTip = {}, bool showAlways = false);
    int Count() const { return int(buttons_.size()); }
    // Button `i` from 0; error 9 outside.
    InplaceButton& operator[](int i) const;
    InplaceButton* Find(int id) const;
    void Clear();

private:
    friend class PropertyItem;
    explicit InplaceButtons(PropertyItem& item) : item_(&item) {}
    void renumber();
    PropertyItem* item_;
    std::vector<std::unique_ptr<InplaceButton>> buttons_;
};

// A category or an item of a sheet. Items are made by their category or parent and live
// until the sheet is emptied; a reference taken in an event handler stays good until the
// handler returns, even when it rebuilds the sheet.
//
// Values written by code raise no event. Bad input is refused with the run time's errors:
// an unknown kind, an id outside 16 bits, a colour that is neither 0x00BBGGRR nor a system
// colour is 380; a value of the wrong type 13; a picture that cannot be read 481 (53 for a
// missing file), the item keeping no picture.
class PropertyItem {
public:
    PropertyItem(const PropertyItem&) = delete;
    PropertyItem& operator=(const PropertyItem&) = delete;
    ~PropertyItem();

    bool IsCategory() const { return kind_ == kCategory; }
    // The kind of an item; -1 for a category.
    int Kind() const { return kind_; }
    PropertyGrid& Grid() const { return *grid_; }
    // The category or item that holds this one; nullptr for a category.
    PropertyItem* Parent() const;
    int ChildCount() const { return int(children_.size()); }
    // Child `i` from 0; error 9 outside.
    PropertyItem& Child(int i) const;
    PropertyItem& AddChildItem(int kind, const QString& caption, const QVariant& value = {});

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    // The value in the type of the kind: QString, int32, bool, int32 colour, QDate,
    // QString path, int32 data, int32 bit sum; a group has an empty text.
    QVariant Value() const;
    void setValue(const QVariant& value);
    // The text the value cell shows.
    QString DisplayText() const;
    int Id() const { return id_; }
    void setId(int id);
    const QString& Description() const { return description_; }
    void setDescription(const QString& text);
    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool on);
    bool Hidden() const { return hidden_; }
    void setHidden(bool on);
    bool Expanded() const { return expanded_; }
    void setExpanded(bool on);
    bool Selected() const;
    void Select();

    int Flags() const { return flags_; }
    // A sum of EditFlags (0 to 7); 380 otherwise.
    void setFlags(int flags);
    bool Password() const { return extra_ && extra_->password; }
    void setPassword(bool on);
    bool MultiLine() const { return extra_ && extra_->lines > 0; }
    int RowHeight() const { return extra_ ? extra_->rowHeight : 0; }
    int LineCount() const { return extra_ ? extra_->lines : 0; }
    // A taller row (pixels) showing up to `lines` lines of the text; 0 lines for one line.
    void setMultiLine(int rowHeight, int lines);
    // The most characters a user may type in a text value; 0 for no limit. A value written
    // by code is kept whole.
    int MaxLength() const { return extra_ ? extra_->maxLength : 0; }
    void setMaxLength(int characters);
    // A text of the builder's own, carried with the item and never shown.
    QString Tag() const { return extra_ ? extra_->tag : QString(); }
    void setTag(const QString& tag) { extra().tag = tag; }
    const EditMask* Mask() const { return extra_ && !extra_->mask.isEmpty() ? &extra_->mask : nullptr; }
    void setMask(const QString& mask, const QString& literal = {});
    RangeStyle Range() const { return extra_ ? extra_->range : RangeStyle::None; }
    int32_t Min() const { return extra_ ? extra_->min : INT32_MIN; }
    int32_t Max() const { return extra_ ? extra_->max : INT32_MAX; }
    void setRange(int32_t min, int32_t max, RangeStyle style = RangeStyle::Spin);
    Constraints& Choices();
    const Constraints* ChoicesIfAny() const { return extra_ ? &extra_->constraints : nullptr; }
    InplaceButtons& Buttons();
    const InplaceButtons* ButtonsIfAny() const { return extra_ ? &extra_->buttons : nullptr; }
    // A picture item's file: the path becomes its value whether or not the file is there;
    // with `load` its picture is read (the errors of setValue, the path staying), without it
    // the item shows no picture. Any other kind: 380.
    void setPictureFile(const QString& path, bool load);
    // The decoded copy of a picture item's file, empty when there is none.
    QImage Picture() const { return extra_ ? extra_->picture : QImage(); }

    // Colours as the system stores them; -1 reads as "the sheet's own".
    int32_t CaptionForeColor() const { return captionFore_; }
    void setCaptionForeColor(int32_t color);
    int32_t CaptionBackColor() const { return captionBack_; }
    void setCaptionBackColor(int32_t color);
    int32_t ValueForeColor() const { return valueFore_; }
    void setValueForeColor(int32_t color);
    int32_t ValueBackColor() const { return valueBack_; }
    void setValueBackColor(int32_t color);

private:
    friend class PropertyGrid;
    friend class PropertyModel;
    friend class PropertyDelegate;
    friend class PropertyTreeView;
    friend class Constraints;
    friend class InplaceButtons;
    friend class InplaceButton;
    static constexpr int kCategory = -1;
    static constexpr int kRoot = -2;

    PropertyItem(PropertyGrid& grid, PropertyItem* parent, int kind);
    struct Extra {
        explicit Extra(PropertyItem& item) : constraints(item), buttons(item) {}
        Constraints constraints;
        InplaceButtons buttons;
        EditMask mask;
        QImage picture;
        bool password = false;
        int rowHeight = 0;
        int lines = 0;
        RangeStyle range = RangeStyle::None;
        int32_t min = INT32_MIN;
        int32_t max = INT32_MAX;
        int maxLength = 0;
        QString tag;
    };
    Extra& extra();
    // The value in the type of the kind, or error 13.
    QVariant coerce(const QVariant& value) const;
    // A user's edit: the value is set and ValueChanged raised when it changed.
    void userEdit(const QVariant& value);
    void changed();          // what the row shows changed
    void structureChanged(); // rows appear or go
    // Children shown by the view (not hidden), in order; kept until a child is added or
    // hidden.
    const std::vector<PropertyItem*>& shown() const;
    int shownRow() const { return shownRow_; }
    PropertyItem& root() const;

    PropertyGrid* grid_;
    PropertyItem* parent_;
    std::vector<std::unique_ptr<PropertyItem>> children_;
    mutable std::vector<PropertyItem*> shown_;
    mutable bool shownDirty_ = true;
    mutable int shownRow_ = -1;
    QString caption_;
    QString description_;
    QVariant value_;
    std::unique_ptr<Extra> extra_;
    int id_ = 0;
    int kind_;
    int flags_;
    int32_t captionFore_ = -1;
    int32_t captionBack_ = -1;
    int32_t valueFore_ = -1;
    int32_t valueBack_ = -1;
    bool readOnly_ = false;
    bool hidden_ = false;
    bool expanded_ = false;
    bool detached_ = false; // taken off the sheet; kept until nothing can reach it
};

} // namespace vl::propertygrid
