#include "platform/spread/SpreadHeaderView.h"

#include "platform/spread/Spread.h"
#include "platform/spread/SpreadTableModel.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace vl::spread {

namespace {

// Longest run looked at on each side: headers merge a handful of columns, and the
// bound keeps a pathological sheet from making every paint quadratic.
constexpr int MaxRunScan = 512;

int toPixels(double twips)
{
    return int(twips / TwipsPerPixel + 0.5);
}

void drawCaption(QPainter& p, const QWidget* w, const SpreadSheet& s, int c, int r, const QRect& rect,
                 const QString& text)
{
    QStyleOptionHeader opt;
    opt.initFrom(w);
    opt.rect = rect;
    opt.text = text;
    opt.state |= QStyle::State_Raised;
    opt.textAlignment = s.alignmentAt(c, r, HAlign::Center);
    p.save();
    p.setFont(s.fontAt(c, r, p.font()));
    w->style()->drawControl(QStyle::CE_HeaderSection, &opt, &p, w);
    if (auto back = s.backColorAt(c, r))
        p.fillRect(rect.adjusted(1, 1, -1, -1), Spread::toQColor(*back));
    if (auto fore = s.foreColorAt(c, r))
        p.setPen(Spread::toQColor(*fore));
    int flags = int(opt.textAlignment);
    if (s.attrAt(&CellAttributes::wordWrap, c, r, false))
        flags |= Qt::TextWordWrap;
    if (s.attrAt(&CellAttributes::textOrient, c, r, TextOrient::Horizontal) == TextOrient::Vertical) {
        // Turned a quarter to the left: the caption reads upwards along a tall band.
        const QRect inner = rect.adjusted(0, 3, 0, -3);
        p.translate(inner.left(), inner.bottom() + 1);
        p.rotate(-90);
        p.drawText(QRect(0, 0, inner.height(), inner.width()), flags, text);
    } else {
        p.drawText(rect.adjusted(3, 0, -3, 0), flags, text);
    }
    p.restore();
}

} // namespace

SpreadHeaderView::SpreadHeaderView(Qt::Orientation o, SpreadTableModel* model, QWidget* parent)
    : QHeaderView(o, parent), model_(model)
{
    setSectionsClickable(true);
    setHighlightSections(false);
}

std::vector<int> SpreadHeaderView::bandSizes() const
{
    const SpreadSheet& s = model_->sheet();
    std::vector<int> out;
    if (orientation() == Qt::Horizontal) {
        for (int k = 0; k < s.colHeaderRows(); ++k) {
            const int r = SpreadHeader + k;
            out.push_back(s.rowHidden(r) ? 0 : toPixels(s.rowHeightTwips(r)));
        }
    } else {
        for (int j = 0; j < s.rowHeaderCols(); ++j) {
            const int c = SpreadHeader + j;
            out.push_back(s.colHidden(c) ? 0 : toPixels(s.colWidthTwips(c)));
        }
    }
    return out;
}

QSize SpreadHeaderView::sizeHint() const
{
    // The bands' sizes across, the sections' total along. The stock hint would lay
    // out the captions of up to 200 sections to find a size along that the table
    // never reads, and the table asks for it after every change of the sections.
    int total = 0;
    for (int b : bandSizes())
        total += b;
    return orientation() == Qt::Horizontal ? QSize(length(), total) : QSize(total, length());
}

bool SpreadHeaderView::joinsPrevious(int section, int band) const
{
    const SpreadSheet& s = model_->sheet();
    if (orientation() == Qt::Horizontal)
        return s.joinsLeft(section + 1, SpreadHeader + band);
    return s.joinsAbove(SpreadHeader + band, section + 1);
}

std::pair<int, int> SpreadHeaderView::mergedRun(int section, int band) const
{
    int first = section, last = section;
    for (int n = 0; first > 0 && n < MaxRunScan && joinsPrevious(first, band); ++n)
        --first;
    for (int n = 0; last + 1 < count() && n < MaxRunScan && joinsPrevious(last + 1, band); ++n)
        ++last;
    return {first, last};
}

void SpreadHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const SpreadSheet& s = model_->sheet();
    const bool horizontal = orientation() == Qt::Horizontal;
    const std::vector<int> bands = bandSizes();
    int offset = 0;
    for (int b = 0; b < int(bands.size()); ++b) {
        const int size = bands[std::size_t(b)];
        if (size == 0)
            continue;
        // Every section of a merged run paints the whole run, so the caption is
        // right whichever part of it Qt asks to repaint.
        auto [first, last] = mergedRun(logicalIndex, b);
        int lo = horizontal ? rect.left() : rect.top();
        int hi = horizontal ? rect.right() : rect.bottom();
        for (int i = first; i <= last; ++i) {
            if (isSectionHidden(i))
                continue;
            const int pos = sectionViewportPosition(i);
            lo = std::min(lo, pos);
            hi = std::max(hi, pos + sectionSize(i) - 1);
        }
        const QRect band =
            horizontal ? QRect(QPoint(lo, rect.top() + offset), QPoint(hi, rect.top() + offset + size - 1))
                       : QRect(QPoint(rect.left() + offset, lo), QPoint(rect.left() + offset + size - 1, hi));
        const int c = horizontal ? first + 1 : SpreadHeader + b;
        const int r = horizontal ? SpreadHeader + b : first + 1;
        drawCaption(*painter, this, s, c, r, band, model_->headerText(orientation(), first, b));
        offset += size;
    }
}

void SpreadHeaderView::paintCorner(QPainter& p, QWidget* on, const SpreadTableModel& model,
                                   const std::vector<int>& rowBands, const std::vector<int>& colBands)
{
    const SpreadSheet& s = model.sheet();
    int y = 0;
    for (std::size_t k = 0; k < rowBands.size(); ++k) {
        const int h = rowBands[k];
        if (h == 0)
            continue;
        const int r = SpreadHeader + int(k);
        int x = 0;
        for (std::size_t j = 0; j < colBands.size();) {
            // Join equal neighbours along the header row.
            int w = colBands[j];
            std::size_t end = j + 1;
            while (end < colBands.size() && s.joinsLeft(SpreadHeader + int(end), r)) {
                w += colBands[end];
                ++end;
            }
            if (w > 0)
                drawCaption(p, on, s, SpreadHeader + int(j), r, QRect(x, y, w, h),
                            s.textAt(SpreadHeader + int(j), r));
            x += w;
            j = end;
        }
        y += h;
    }
}

} // namespace vl::spread
