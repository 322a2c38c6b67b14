#include "platform/ui/DTPicker.h"

#include "platform/error/VbError.h"

#include <QDateEdit>

namespace vl::ui {

DTPicker::DTPicker(Container& container, const QString& name) : Control(container, name)
{
    build(container);
}

DTPicker::DTPicker(LoadFrom, const DTPicker& design)
    : Control(LoadFrom{}, design), min_(design.min_), max_(design.max_), value_(design.value_)
{
    build(*design.container());
}

void DTPicker::build(Container& container)
{
    edit_ = new QDateEdit(container.containerWidget());
    edit_->setCalendarPopup(true);
    edit_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    QObject::connect(edit_, &QDateEdit::dateChanged, [this](QDate day) {
        if (updating_ || day == value_)
            return;
        value_ = day;
        fire(Change);
    });
    setWidget(edit_);
    show();
}

void DTPicker::show()
{
    updating_ = true;
    edit_->setDateRange(min_, max_);
    edit_->setDate(value_);
    updating_ = false;
}

void DTPicker::setValue(const QDate& day)
{
    if (!day.isValid() || day < min_ || day > max_)
        raiseVbError(vberr::InvalidPropertyValue);
    if (day == value_)
        return;
    value_ = day;
    show();
    fire(Change);
}

void DTPicker::setMinDate(const QDate& day)
{
    if (!day.isValid() || day > max_)
        raiseVbError(vberr::InvalidPropertyValue);
    min_ = day;
    if (value_ < min_)
        value_ = min_;
    show();
}

void DTPicker::setMaxDate(const QDate& day)
{
    if (!day.isValid() || day < min_)
        raiseVbError(vberr::InvalidPropertyValue);
    max_ = day;
    if (value_ > max_)
        value_ = max_;
    show();
}

} // namespace vl::ui
