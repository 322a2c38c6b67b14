#pragma once
// A property sheet as a text, for golden files: every category and item in order with what
// it shows and how.
#include "grids/ReglagesTableur.h"
#include "platform/propertygrid/PropertyGrid.h"

#include <QStringList>
#include <map>

namespace vl::test {

namespace pg = vl::propertygrid;
using vl::grids::reglagesLook;
using vl::propertygrid::PropertyItem;

inline QString genre(int kind)
{
    static const std::map<int, const char*> noms{{-1, "category"},           {pg::ItemString, "text"},
                                                 {pg::ItemNumber, "number"}, {pg::ItemBool, "bool"},
                                                 {pg::ItemDate, "date"},     {pg::ItemEnum, "choice"},
                                                 {pg::ItemGroup, "group"},   {pg::ItemPicture, "picture"}};
    const auto it = noms.find(kind);
    return it == noms.end() ? QString::number(kind) : QString::fromLatin1(it->second);
}

inline void ligne(QStringList& out, const PropertyItem& i, int niveau)
{
    QStringList l;
    l << QString(niveau * 2, u' ') + u'"' + i.Caption() + u'"';
    if (i.Id())
        l << QStringLiteral("#%1").arg(i.Id());
    l << genre(i.Kind());
    if (!i.IsCategory())
        l << QStringLiteral("= \"%1\"").arg(i.DisplayText());
    if (i.ReadOnly())
        l << QStringLiteral("ro");
    if (i.Hidden())
        l << QStringLiteral("hidden");
    if (i.Expanded())
        l << QStringLiteral("open");
    if (i.ReadOnly() && i.CaptionBackColor() == int32_t(reglagesLook().ColorPickerFond18))
        l << QStringLiteral("grey");
    if (const pg::EditMask* m = i.Mask())
        l << QStringLiteral("mask %1 %2").arg(m->mask(), m->literal());
    if (i.MaxLength())
        l << QStringLiteral("max %1").arg(i.MaxLength());
    if (i.MultiLine())
        l << QStringLiteral("lines %1/%2").arg(i.RowHeight()).arg(i.LineCount());
    if (i.Range() != pg::RangeStyle::None)
        l << QStringLiteral("range %1..%2").arg(i.Min()).arg(i.Max());
    l << QStringLiteral("edit=%1").arg(i.Flags());
    if (i.CaptionForeColor() != -1 && !i.ReadOnly())
        l << QStringLiteral("captionColours=%1/%2").arg(i.CaptionForeColor()).arg(i.CaptionBackColor());
    if (i.ValueForeColor() != -1 && !i.ReadOnly())
        l << QStringLiteral("valueColour=%1").arg(i.ValueForeColor());
    if (i.ValueBackColor() != -1 && !i.ReadOnly())
        l << QStringLiteral("valueBack=%1").arg(i.ValueBackColor());
    if (const pg::InplaceButtons* b = i.ButtonsIfAny())
        for (int k = 0; k < b->Count(); ++k)
            l << QStringLiteral("[%1 \"%2\" \"%3\"%4]")
                     .arg((*b)[k].Id())
                     .arg((*b)[k].Caption(), (*b)[k].ToolTip(),
                          (*b)[k].ShowAlways() ? QStringLiteral(" always") : QString());
    if (const pg::Constraints* c = i.ChoicesIfAny(); c && c->Count()) {
        QStringList choix;
        for (int k = 0; k < c->Count(); ++k)
            choix << QStringLiteral("%1=%2").arg(c->Caption(k)).arg(c->Data(k));
        l << u'{' + choix.join(QStringLiteral(", ")) + u'}';
    }
    if (!i.Description().isEmpty())
        l << QStringLiteral("help \"%1\"").arg(i.Description());
    out << l.join(u' ');
    for (int k = 0; k < i.ChildCount(); ++k)
        ligne(out, i.Child(k), niveau + 1);
}

// The sheet as a text: every category and item in order with what it shows and how.
inline QString dump(const vl::propertygrid::PropertyGrid& g)
{
    QStringList out;
    for (int c = 0; c < g.CategoryCount(); ++c)
        ligne(out, g.Category(c), 0);
    return out.join(u'\n') + u'\n';
}

} // namespace vl::test
