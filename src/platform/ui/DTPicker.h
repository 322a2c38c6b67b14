#pragma once
#include "platform/ui/Control.h"

#include <QDate>
#include <functional>

class QDateEdit;

namespace vl::ui {

// A date picker: Value is a day between MinDate and MaxDate (outside them is error
// 380), shown as "dd/MM/yyyy" with a calendar to choose from. Change comes with
// every new Value, chosen by the user or set by code.
class DTPicker : public Control {
public:
    DTPicker(Container& container, const QString& name);
    DTPicker(LoadFrom, const DTPicker& design);
    QString TypeName() const override { return QStringLiteral("DTPicker"); }

    QDate Value() const { return value_; }
    void setValue(const QDate& day);
    QDate MinDate() const { return min_; }
    void setMinDate(const QDate& day);
    QDate MaxDate() const { return max_; }
    void setMaxDate(const QDate& day);

    std::function<void()> Change;

private:
    void build(Container& container);
    void show();

    QDateEdit* edit_ = nullptr;
    // The range of the system's date pickers.
    QDate min_{1601, 1, 1};
    QDate max_{9999, 12, 31};
    QDate value_ = QDate::currentDate();
    bool updating_ = false;
};

} // namespace vl::ui
