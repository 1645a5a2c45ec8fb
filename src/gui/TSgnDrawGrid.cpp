/*
 * Shows numbered pictures in a table without headers, filled row by row. Cells hold no picture
 * data: the delegate asks the grid for the entry number of a cell, and each paint first hands it
 * the current style, tables and colour flag.
 */
#include "gui/TSgnDrawGrid.h"

#include "gui/TSignCellDelegate.h"

#include <QHeaderView>

TSgnDrawGrid::TSgnDrawGrid(QWidget* parent) : TBorlexDrawGrid(parent)
{
    setObjectName(QStringLiteral("SgnGrid"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Allows sections as small as one pixel, the lower limit to which TSignBox computes its cells.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setShowGrid(true);
    setTabKeyNavigation(false);
    FDelegate = new TSignCellDelegate(this);
    // The number is worked out at paint time, so a changed column count takes effect at once.
    FDelegate->EntryOf = [this](const QModelIndex& index) { return EntryAt(index.column(), index.row()); };
    setItemDelegate(FDelegate);
}

void TSgnDrawGrid::SyncDelegate()
{
    FDelegate->Style = ActSgnStyle;
    FDelegate->Tables = Tables;
    FDelegate->OwnColors = ActSgnColor;
}

QRect TSgnDrawGrid::CellRect(int32_t entry) const
{
    const int columns = columnCount();
    if (columns <= 0 || entry < 0)
        return QRect();
    // Reverses EntryAt: with 3 columns, entry 7 is row 2, column 1, as 1 + 2 x 3 = 7. An entry
    // past the last row has no valid index and gives an empty rectangle.
    return visualRect(model()->index(entry / columns, entry % columns));
}

void TSgnDrawGrid::paintEvent(QPaintEvent* event)
{
    SyncDelegate();
    TBorlexDrawGrid::paintEvent(event);
}
