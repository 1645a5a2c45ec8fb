#pragma once

#include "foundation/graphics/IBorlexSignCells.h"
#include "gui/TBorlexPanel.h"

#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class TSgnDrawGrid;

// A picker of a sign, a symbol, a colour, a line type, a plain fill or a user palette entry by its
// picture: a grid of picture cells and, above it, the entry names in a drop-down list (or a caption).
// Every change of the style or a table rebuilds the rows and the names and selects entry 0.
class TSignBox : public TBorlexPanel
{
public:
    explicit TSignBox(QWidget* parent = nullptr);

    TSignStyle SgnStyle() const { return FSgnStyle; }
    void SetSgnStyle(TSignStyle value);
    int32_t SgnIndex() const { return FSgnIndex; }
    // An index outside the style's entries selects entry 0.
    void SetSgnIndex(int32_t value);
    bool SgnColor() const { return FSgnColor; }
    void SetSgnColor(bool value);
    bool ShowNames() const { return FShowNames; }
    void SetShowNames(bool value);
    int RowCnt() const { return FRowCnt; }
    void SetRowCnt(int value);
    int ColCnt() const { return FColCnt; }
    void SetColCnt(int value);
    void SetColRowCnt(int newColCnt, int newRowCnt);
    QString LabCaption() const;
    void SetLabCaption(const QString& caption);

    QString SignTable() const;
    void SetSignTable(const QString& table);
    QString SymbTable() const;
    void SetSymbTable(const QString& table);
    QString ColrTable() const;
    void SetColrTable(const QString& table);
    void SetUsrFTab(int32_t value);
    void SetUsrLTab(int32_t value);
    void SetUsrTTab(int32_t value);
    void SetUsrSTab(int32_t value);

    // The user chose an entry (grid cell or name), and double-clicked a cell.
    std::function<void()> OnSgnChange;
    std::function<void()> OnSgnDblClick;

    TSgnDrawGrid* Grid() const { return SgnGrid; }
    // None while the names are not shown.
    QComboBox* NameCombo() const { return SgnCBN; }
    QLabel* Label() const { return SgnLab; }

    // The rows the grid needs for the style's entries, at least RowCnt + 1.
    void UpdateRowCount();
    void Reload();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateNameCombo();
    void AdjustColWidth();
    void AdjustRowHeight();
    bool SourceAvailable() const;
    int32_t SourceCount() const;
    // The entries the index may address: the brush styles, the line types or the source's.
    int32_t ListCount() const;
    void FillNameList();
    void SelectGridCell();
    void SelectNameItem();
    void NameComboClick();
    void GridSelectCell(int column, int row, int previousColumn, int previousRow);
    void Reposition();
    void LayoutChildren();
    TSignCellTables Tables() const;

    TBorlexPanel* SgnGridBorder = nullptr;
    TSgnDrawGrid* SgnGrid = nullptr;
    QComboBox* SgnCBN = nullptr;
    QLabel* SgnLab = nullptr;
    bool FShowNames = true;
    int FRowCnt = 0;
    int FColCnt = 0;
    TSignStyle FSgnStyle = sbsNone;
    int32_t FSgnIndex = 0;
    bool FSgnColor = false;
    // The program moves the grid's current cell: no choice of the user.
    bool FSelecting = false;
};
