/*
 * Presents the shown table view as a Qt table model: the view supplies row order, grouping,
 * colours and editability, while its data source supplies the texts and takes the edits. Two
 * numberings meet here: Qt indexes count view rows, group rows included, but the data source
 * counts records, so every access to a record translates first. SetView stores the column count,
 * whereas the row count is read live, so a change of columns needs Reload.
 */
#include "editor/ui/TBorlexCxRowsModel.h"

#include "editor/grid/TBorlexCxDataSource.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "schema/tables/TW_Record.h"

#include <QBrush>
#include <QFont>

using namespace Qt::StringLiterals;

TBorlexCxRowsModel::TBorlexCxRowsModel(QObject* parent) : QAbstractTableModel(parent) {}

void TBorlexCxRowsModel::SetView(TBorlexCxTableView* view)
{
    beginResetModel();
    // Reload passes the same view again; without this disconnect the source would be connected
    // twice and each change announced twice.
    QObject::disconnect(FSourceChanged);
    FView = view;
    TBorlexCxDataSource* source = view ? view->BorlexCxDataSource() : nullptr;
    FColumnCount = source ? source->columnCount() : 0;
    if (source)
        FSourceChanged = connect(source, &QAbstractItemModel::dataChanged, this,
                                 [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                                     // The source reports record numbers. If record 4 alone
                                     // changed and stands at row 7, both corners give 7 and the
                                     // whole of row 7 is repainted; a record with a negative row
                                     // is not announced.
                                     const int row = FView ? FView->RowOfRecordIndex(topLeft.row()) : -1;
                                     const int last = FView ? FView->RowOfRecordIndex(bottomRight.row()) : -1;
                                     if (row >= 0 && last >= row)
                                         Q_EMIT dataChanged(index(row, 0), index(last, FColumnCount - 1));
                                 });
    endResetModel();
}

void TBorlexCxRowsModel::Reload()
{
    // Setting the same view again re-reads the column count, and the model reset makes attached
    // views discard their old indexes.
    SetView(FView);
}

int TBorlexCxRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !FView || !FView->BorlexCxDataSource() ? 0 : FView->RowCount();
}

int TBorlexCxRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FColumnCount;
}

QVariant TBorlexCxRowsModel::data(const QModelIndex& index, int role) const
{
    if (!FView || !index.isValid() || index.row() >= FView->RowCount())
        return QVariant();
    const TBorlexCxRow& row = FView->Row(index.row());
    TBorlexCxDataSource* source = FView->BorlexCxDataSource();
    // Group rows are answered before any record is fetched, and ignore the column: each cell of
    // the row gives the same text.
    if (row.IsGroup) {
        switch (role) {
        case Qt::DisplayRole: {
            const TBorlexCxColumn* column = FView->ColumnByField(row.GroupFieldIndex);
            // Caption "City", group text "Bonn" and 3 records give "City: Bonn (3)"; without a
            // column it is "Bonn (3)".
            return QString((column ? column->Caption + u": "_s : QString()) + row.GroupText + u" ("_s +
                           QString::number(row.GroupRecordCount) + u')');
        }
        case GroupRowRole:
            return true;
        case GroupLevelRole:
            return row.Level;
        case Qt::FontRole: {
            QFont font;
            font.setBold(true);
            return font;
        }
        default:
            return QVariant();
        }
    }
    const TWClass_Record* record = source->GetRecord(row.RecordIndex);
    switch (role) {
    case Qt::DisplayRole:
        return source->DisplayText(record, index.column());
    case Qt::EditRole:
        return source->EditText(record, index.column());
    case Qt::ToolTipRole:
        return FView->CellHint(index.row(), index.column(), QPoint(), 0);
    case Qt::BackgroundRole:
        return QBrush(FView->CellDrawInfo(index.row(), index.column()).BackgroundColor);
    case Qt::ForegroundRole:
        return QBrush(FView->CellDrawInfo(index.row(), index.column()).TextColor);
    case GroupRowRole:
        return false;
    default:
        return QVariant();
    }
}

bool TBorlexCxRowsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!FView || !index.isValid() || role != Qt::EditRole)
        return false;
    const int recordIndex = FView->RecordIndexOfRow(index.row());
    TBorlexCxDataSource* source = FView->BorlexCxDataSource();
    // A negative record index refuses the edit before the source is touched. No dataChanged is
    // emitted here: the connection from SetView passes on the source's own.
    return recordIndex >= 0 && source->setData(source->index(recordIndex, index.column()), value, role);
}

Qt::ItemFlags TBorlexCxRowsModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (!FView || !index.isValid())
        return result;
    const TWClass_Record* record = FView->RecordOfRow(index.row());
    if (record && FView->State_CanEditCell(record, index.column()))
        result |= Qt::ItemIsEditable;
    return result;
}

QVariant TBorlexCxRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && FView) {
        // The section is a field index, not a screen position, so a moved column keeps its
        // caption.
        const TBorlexCxColumn* column = FView->ColumnByField(section);
        return column ? column->Caption : QString();
    }
    // The base class would number the rows here.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return QString();
    return QAbstractTableModel::headerData(section, orientation, role);
}
