#pragma once

#include "foundation/graphics/IBorlexSignCells.h"
#include "gui/TBorlexDrawGrid.h"

#include <cstdint>

class TSignCellDelegate;

// The grid of picture cells of a sign box: cell (column, row) shows entry column + row x columns
// of the style's source through the cell painter.
class TSgnDrawGrid : public TBorlexDrawGrid
{
public:
    explicit TSgnDrawGrid(QWidget* parent = nullptr);

    TSignStyle ActSgnStyle = sbsNone;
    TSignCellTables Tables;
    // The user palette tables are kept only.
    int32_t ActUsrFTab = 0;
    int32_t ActUsrLTab = 0;
    int32_t ActUsrTTab = 0;
    int32_t ActUsrSTab = 0;
    // Signs in their own colours.
    bool ActSgnColor = false;

    // The delegate takes the grid's style and tables before every paint.
    void SyncDelegate();
    TSignCellDelegate* Delegate() const { return FDelegate; }
    // The entry a cell shows.
    int32_t EntryAt(int column, int row) const { return column + row * columnCount(); }
    // The rectangle of the entry's cell in the viewport.
    QRect CellRect(int32_t entry) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TSignCellDelegate* FDelegate = nullptr;
};
