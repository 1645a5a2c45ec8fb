#pragma once

#include <QAbstractTableModel>
#include <QPointer>

class TBorlexCxTableView;

// The rows of the table view the grid shows, as the widget reads them: group rows and records in
// the view's order (filtered, sorted, grouped), a column per field (the column is the field
// index). Cell values come from the view's data source; colours from the view's drawing rules.
class TBorlexCxRowsModel : public QAbstractTableModel
{
public:
    enum : int
    {
        GroupRowRole = Qt::UserRole + 10,
        GroupLevelRole,
    };

    explicit TBorlexCxRowsModel(QObject* parent = nullptr);

    TBorlexCxTableView* View() const { return FView; }
    // Shows the view (none: empty); the model follows its data source.
    void SetView(TBorlexCxTableView* view);
    // The view's rows or columns changed.
    void Reload();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    TBorlexCxTableView* FView = nullptr;
    QMetaObject::Connection FSourceChanged;
    int FColumnCount = 0;
};
