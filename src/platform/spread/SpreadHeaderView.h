#pragma once
#include <QHeaderView>

namespace vl::spread {

class SpreadTableModel;

// A header of the grid: several header rows (or row-header columns) stacked in one
// Qt header, each band drawing runs of equal neighbours as one caption when the
// grid merges them.
class SpreadHeaderView : public QHeaderView {
    Q_OBJECT
public:
    SpreadHeaderView(Qt::Orientation o, SpreadTableModel* model, QWidget* parent);

    // Band sizes in pixels (header rows for the column header, header columns for
    // the row header); hidden bands have size 0.
    std::vector<int> bandSizes() const;
    // The first and last section drawn as one caption with `section` on a band.
    std::pair<int, int> mergedRun(int section, int band) const;
    // Paints the corner cells where header rows meet header columns.
    static void paintCorner(QPainter& p, QWidget* on, const SpreadTableModel& model,
                            const std::vector<int>& rowBands, const std::vector<int>& colBands);

protected:
    QSize sizeHint() const override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    bool joinsPrevious(int section, int band) const;
    SpreadTableModel* model_;
};

}  // namespace vl::spread
