#pragma once

#include <QAbstractTableModel>

#include <cstdint>
#include <vector>

class TW_GisLayerVector;

// The attribute table of a vector layer: the uid ("GIS_UID") and the layer's fields, one row per
// shape the layer's scope condition holds, read-only.
class TVEZOAttributeTable : public QAbstractTableModel
{
public:
    explicit TVEZOAttributeTable(QObject* parent = nullptr);

    // The layer shown (not owned); none empties the table.
    void SetLayer(TW_GisLayerVector* layer);
    TW_GisLayerVector* Layer() const { return FLayer; }
    // The rows read again (after the scope condition changed).
    void Refresh();
    // The uid of the row's shape; -1 for no row.
    int64_t UidOfRow(int row) const;
    // The next row from start (itself included) whose value in the column holds the text (ignoring
    // case), forwards or backwards, without wrapping; -1 when none does.
    int FindText(int column, int start, bool forward, const QString& text) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString Text(int row, int column) const;

    TW_GisLayerVector* FLayer = nullptr;
    // The layer's fields shown (deleted ones left out).
    std::vector<qsizetype> FFields;
    std::vector<int64_t> FUids;
};
