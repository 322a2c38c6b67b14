#pragma once
#include <QAbstractTableModel>

namespace vl::spread {

class Spread;
class SpreadSheet;
enum class CellType : int;
struct SheetOptions;

// The view's window on the sheet the user sees: answers the table view from the
// compact sheet, one cell at a time, and turns the user's edits into the grid's
// own changes and events. Model row r is the sheet's data row r + 1.
class SpreadTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        CellTypeRole = Qt::UserRole + 1,
        ComboListRole,
        ComboEditableRole,
        CheckCenterRole,
        CheckTextRole,
        DecPlacesRole,
        WordWrapRole,
        PictureRole,  // the picture of a picture cell
        PictureFitRole,  // bit 1 stretch, 2 keep proportions, 4 centre
        ComboMaxDropRole,
    };

    explicit SpreadTableModel(Spread* owner);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    void multiData(const QModelIndex& index, QModelRoleDataSpan roles) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

    // The text a header cell shows: its own, else the automatic caption.
    QString headerText(Qt::Orientation o, int section, int band) const;
    const SpreadSheet& sheet() const;
    const SheetOptions& options() const;

    // The counts the view knows; they move only when the view is brought up to date.
    void resetTo(int rows, int cols);
    void growRows(int rows);

private:
    QVariant answer(const SpreadSheet& s, int c, int r, int role, CellType t) const;

    Spread* owner_;
    int rows_ = 0;
    int cols_ = 0;
};

// The caption a number gives a column when the control writes it itself: A..Z, AA...
QString columnLetters(int col);
// A cell's text as a number cell shows it.
QString formatNumber(const QString& text, int decimals, bool thousands);

}  // namespace vl::spread
