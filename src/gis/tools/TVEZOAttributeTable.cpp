/*
 * Serves a vector layer to Qt views as a read-only text table. Refresh copies the undeleted
 * fields' indexes and the shapes' uids into two lists, and row and column numbers are positions in
 * those lists. The cell texts are not copied but fetched from the layer when asked for, so the
 * table's size stays fixed until the next Refresh while its texts follow the layer.
 */
#include "gis/tools/TVEZOAttributeTable.h"

#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisShape.h"

using namespace Qt::StringLiterals;

TVEZOAttributeTable::TVEZOAttributeTable(QObject* parent) : QAbstractTableModel(parent) {}

void TVEZOAttributeTable::SetLayer(TW_GisLayerVector* layer)
{
    FLayer = layer;
    Refresh();
}

void TVEZOAttributeTable::Refresh()
{
    // Both lists change only between the begin and the end of the reset, so that attached views
    // drop their old indexes and read the new counts.
    beginResetModel();
    FFields.clear();
    FUids.clear();
    if (FLayer) {
        // The layer's own index is kept: of fields 0 to 2 with 1 deleted, FFields becomes {0, 2}
        // and column 2 shows field 2.
        for (qsizetype i = 0; i < FLayer->FieldCount(); ++i)
            if (!FLayer->Field(i).Deleted)
                FFields.push_back(i);
        FLayer->ForEachShape(nullptr, TGisExtent(), [this](TW_GisShape& shape) {
            FUids.push_back(shape.Uid());
            return true;
        });
    }
    endResetModel();
}

int64_t TVEZOAttributeTable::UidOfRow(int row) const
{
    return row >= 0 && row < rowCount() ? FUids[static_cast<size_t>(row)] : -1;
}

int TVEZOAttributeTable::FindText(int column, int start, bool forward, const QString& text) const
{
    if (column < 0 || column >= columnCount())
        return -1;
    for (int row = start; row >= 0 && row < rowCount(); row += forward ? 1 : -1)
        if (Text(row, column).contains(text, Qt::CaseInsensitive))
            return row;
    return -1;
}

int TVEZOAttributeTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(FUids.size());
}

int TVEZOAttributeTable::columnCount(const QModelIndex& parent) const
{
    // Column 0 is the uid, hence the one more here and the "- 1" wherever a column is turned into
    // a field.
    return parent.isValid() || !FLayer ? 0 : static_cast<int>(FFields.size()) + 1;
}

QString TVEZOAttributeTable::Text(int row, int column) const
{
    const int64_t uid = UidOfRow(row);
    if (uid < 0 || !FLayer)
        return QString();
    if (column == 0)
        return QString::number(uid);
    // Looked up by uid for each cell, so a shape the layer no longer finds gives an empty text.
    const TW_GisShape* shape = FLayer->ShapeByUid(uid);
    return shape ? FLayer->ValueText(*shape, FFields[static_cast<size_t>(column - 1)]) : QString();
}

QVariant TVEZOAttributeTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return Text(index.row(), index.column());
}

QVariant TVEZOAttributeTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? u"GIS_UID"_s : FLayer->Field(FFields[static_cast<size_t>(section - 1)]).Name;
}
