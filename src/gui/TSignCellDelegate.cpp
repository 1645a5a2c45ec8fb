/*
 * Paints a cell as a numbered picture with a frame around the selected one. Style, tables and
 * colour flag must be set from outside before painting; the two callbacks can replace the drawing
 * or the numbering.
 */
#include "gui/TSignCellDelegate.h"

#include <QPainter>

TSignCellDelegate::TSignCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void TSignCellDelegate::PaintEntry(QPainter& painter, const QRect& rect, int32_t entry) const
{
    IBorlexSignCells::Current().DrawCell(painter, Style, rect, OwnColors, entry, Tables);
}

void TSignCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    const QRect rect = option.rect;
    painter->save();
    // PaintOwn returns true when it has drawn the cell itself. Otherwise EntryOf gives the entry,
    // and without it the row number serves, as in a list of one column.
    if (!PaintOwn || !PaintOwn(*painter, rect, index))
        PaintEntry(*painter, rect, EntryOf ? EntryOf(index) : index.row());
    if (option.state & QStyle::State_Selected) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(option.palette.highlight(), 2));
        // Drawn one pixel inside, so that the pen of width 2 stays within the cell.
        painter->drawRect(rect.adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

QSize TSignCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Rows are at least 18 high; the width stays as the base class gives it.
    size.setHeight(std::max(size.height(), 18));
    return size;
}
