#pragma once

#include "foundation/graphics/IBorlexSignCells.h"

#include <QStyledItemDelegate>

#include <functional>

// Paints the cells of the sign grid and the items of the GDI combo box with the drawing model's
// one cell painter; the current item gets a highlight frame over its picture.
class TSignCellDelegate : public QStyledItemDelegate
{
public:
    explicit TSignCellDelegate(QObject* parent = nullptr);

    TSignStyle Style = sbsNone;
    TSignCellTables Tables;
    // Signs in their own colours.
    bool OwnColors = false;
    // The entry of the source an item shows; the row by default.
    std::function<int32_t(const QModelIndex& index)> EntryOf;
    // Items the owner paints itself (true when it did).
    std::function<bool(QPainter& painter, const QRect& rect, const QModelIndex& index)> PaintOwn;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The cell painter for one entry, white without a drawing model.
    void PaintEntry(QPainter& painter, const QRect& rect, int32_t entry) const;
};
