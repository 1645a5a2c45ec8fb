/*
 * Keeps one selected entry number in step between a picture grid and a list of names. A new style
 * or table goes through Reload, which rebuilds rows and names and returns to entry 0. A user's
 * choice arrives in GridSelectCell or NameComboClick, which stores the index, moves the other view
 * and calls OnSgnChange. FSelecting is raised around the program's own grid changes, so that they
 * are not taken for a choice. The tables are stored in the grid alone and read back from there.
 */
#include "gui/TSignBox.h"

#include "gui/TSgnDrawGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

TSignBox::TSignBox(QWidget* parent) : TBorlexPanel(parent)
{
    SetPanelStyle(wps_GroupBox);
    SgnLab = new QLabel(this);
    SgnLab->setObjectName(QStringLiteral("SgnLab"));
    SgnLab->move(1, 1);
    CreateNameCombo();
    SgnGridBorder = new TBorlexPanel(this);
    SgnGridBorder->setObjectName(QStringLiteral("SgnGridBorder"));
    SgnGrid = new TSgnDrawGrid(SgnGridBorder);
    SgnLab->setBuddy(SgnGrid);
    // The signal reports the row first, GridSelectCell takes the column first.
    QObject::connect(SgnGrid, &QTableWidget::currentCellChanged, this,
                     [this](int row, int column, int previousRow, int previousColumn) {
                         GridSelectCell(column, row, previousColumn, previousRow);
                     });
    QObject::connect(SgnGrid, &QTableWidget::cellDoubleClicked, this, [this] {
        if (OnSgnDblClick)
            OnSgnDblClick();
    });
    LayoutChildren();
}

void TSignBox::CreateNameCombo()
{
    SgnCBN = new QComboBox(this);
    SgnCBN->setObjectName(QStringLiteral("SgnCBN"));
    SgnCBN->move(1, 1);
    // SetShowNames can create the box while the panel is already visible, and a child added then
    // stays hidden until it is shown.
    SgnCBN->show();
    // activated comes only from the user, so setting the current item in SelectNameItem does not
    // lead back here.
    QObject::connect(SgnCBN, &QComboBox::activated, this, [this] { NameComboClick(); });
}

TSignCellTables TSignBox::Tables() const
{
    return SgnGrid->Tables;
}

void TSignBox::LayoutChildren()
{
    // The grid takes what is left under the names or the caption: with a combo box 24 high, top is
    // 34, and a panel 200 high gives a border of 166 starting at 34.
    const int top = (FShowNames && SgnCBN ? SgnCBN->height() : SgnLab->height()) + 10;
    const int borderHeight = std::max(height() - top, 0);
    SgnGridBorder->setGeometry(1, height() - borderHeight, std::max(width() - 3, 0), borderHeight);
    SgnGrid->setGeometry(0, 0, SgnGridBorder->width(), SgnGridBorder->height());
    if (FShowNames && SgnCBN)
        SgnCBN->resize(std::max(width() - 3, 0), SgnCBN->height());
    SgnLab->setVisible(!FShowNames || !SgnCBN);
    AdjustRowHeight();
    AdjustColWidth();
}

void TSignBox::resizeEvent(QResizeEvent* event)
{
    TBorlexPanel::resizeEvent(event);
    LayoutChildren();
}

void TSignBox::AdjustColWidth()
{
    if (FColCnt <= 0)
        return;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Shares the width beside the scroll bar: a border of 200, a scroll bar of 16 and 8 columns
    // give 180 / 8 - 1 = 21. The check above prevents a division by zero.
    const int width = std::max((SgnGridBorder->width() - scrollBar - 4) / FColCnt - 1, 1);
    SgnGrid->horizontalHeader()->setDefaultSectionSize(width);
    if (SgnCBN)
        SgnCBN->resize(std::max(SgnGridBorder->width() - 1, 0), SgnCBN->height());
}

void TSignBox::AdjustRowHeight()
{
    if (FRowCnt <= 0)
        return;
    // For a height of 100 and 4 visible rows this is (100 - 4 - 4) / 4 = 23. A tiny panel still
    // gets rows of 1.
    SgnGrid->verticalHeader()->setDefaultSectionSize(
        std::max((SgnGridBorder->height() - FRowCnt - 4) / FRowCnt, 1));
}

bool TSignBox::SourceAvailable() const
{
    return IBorlexSignCells::Current().SourceAvailable(FSgnStyle, Tables());
}

int32_t TSignBox::SourceCount() const
{
    switch (FSgnStyle) {
    case sbsVector:
    case sbsSymbol:
    case sbsColor:
    case sbsUsrFill:
    case sbsUsrLine:
    case sbsUsrFont:
    case sbsUsrSymb:
    case sbsUsrColor:
        return IBorlexSignCells::Current().EntryCount(FSgnStyle, Tables());
    default:
        return 0;
    }
}

int32_t TSignBox::ListCount() const
{
    // These two styles are counted without asking whether a source is available; the others count
    // 0 when it is not.
    if (FSgnStyle == sbsBitMap || FSgnStyle == sbsLine)
        return IBorlexSignCells::Current().EntryCount(FSgnStyle, Tables());
    return SourceAvailable() ? SourceCount() : 0;
}

void TSignBox::UpdateRowCount()
{
    if (FColCnt <= 0)
        return;
    const int32_t count = ListCount();
    // Rounds up to full rows: with 8 columns, 16 entries need 2 rows and 17 need 3.
    const int needed = count > 0 ? (count - 1) / FColCnt + 1 : 0;
    // Removing rows can move the current cell, which must not count as a choice.
    FSelecting = true;
    SgnGrid->setRowCount(std::max(needed, FRowCnt + 1));
    FSelecting = false;
}

void TSignBox::FillNameList()
{
    if (FShowNames && SgnCBN) {
        QStringList names = IBorlexSignCells::Current().EntryNames(FSgnStyle, Tables());
        // After sorting, a position in the list is no longer an entry number. That is why both
        // directions go through the name: EntryName here, EntryIndexByName in NameComboClick.
        names.sort(Qt::CaseInsensitive);
        SgnCBN->clear();
        SgnCBN->addItems(names);
    }
    FSgnIndex = 0;
}

void TSignBox::SelectGridCell()
{
    int column = 0;
    int row = 0;
    const bool hasSource = FSgnStyle != sbsBitMap && FSgnStyle != sbsLine;
    // An index of 0, or one past the entries of a style with a source, falls back to the first
    // cell. Otherwise index 19 with 8 columns is column 3, row 2.
    if (FColCnt > 0 && FSgnIndex > 0 && (!hasSource || FSgnIndex < ListCount())) {
        column = FSgnIndex % FColCnt;
        row = FSgnIndex / FColCnt;
    }
    FSelecting = true;
    if (row < SgnGrid->rowCount() && column < SgnGrid->columnCount()) {
        // The grid scrolls by item, so the scroll value is a row number. The wanted row goes to
        // the top unless too few rows follow: of 10 rows with 4 visible, row 8 gives top 6.
        const int top = std::max(std::min(row, SgnGrid->rowCount() - FRowCnt), 0);
        SgnGrid->verticalScrollBar()->setValue(top);
        SgnGrid->setCurrentCell(row, column);
    }
    FSelecting = false;
}

void TSignBox::SelectNameItem()
{
    if (!FShowNames || !SgnCBN)
        return;
    const QString name = IBorlexSignCells::Current().EntryName(FSgnStyle, Tables(), FSgnIndex);
    const int item = SgnCBN->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A name that is not in the list selects the first item; an empty list has no selection.
    SgnCBN->setCurrentIndex(item >= 0 ? item : (SgnCBN->count() > 0 ? 0 : -1));
}

void TSignBox::NameComboClick()
{
    const QString name = SgnCBN ? SgnCBN->currentText() : QString();
    const int32_t index =
        name.isEmpty() ? -1 : IBorlexSignCells::Current().EntryIndexByName(FSgnStyle, Tables(), name);
    // No name, or a negative lookup result, means entry 0.
    FSgnIndex = std::max(index, 0);
    SelectGridCell();
    if (OnSgnChange)
        OnSgnChange();
}

void TSignBox::GridSelectCell(int column, int row, int previousColumn, int previousRow)
{
    // Leaves out moves made by the program and a grid that has lost its current cell, reported as
    // -1.
    if (FSelecting || column < 0 || row < 0)
        return;
    // The grid has more cells than entries: 17 entries in 3 rows of 8 leave cells 17 to 23 without
    // one. The switch below turns those down for the styles it lists.
    const int32_t index = SgnGrid->EntryAt(column, row);
    bool canSelect = index >= 0;
    switch (FSgnStyle) {
    case sbsBitMap:
    case sbsLine:
        canSelect = canSelect && index < IBorlexSignCells::Current().EntryCount(FSgnStyle, Tables());
        break;
    case sbsVector:
    case sbsSymbol:
    case sbsColor:
    case sbsUsrFill:
    case sbsUsrLine:
    case sbsUsrFont:
    case sbsUsrSymb:
    case sbsUsrColor:
        canSelect = canSelect && SourceAvailable() && index < SourceCount();
        break;
    default:
        break;
    }
    if (!canSelect) {
        // The cell stays where it was.
        FSelecting = true;
        if (previousRow >= 0 && previousColumn >= 0)
            SgnGrid->setCurrentCell(previousRow, previousColumn);
        FSelecting = false;
        return;
    }
    FSgnIndex = index;
    SelectNameItem();
    if (OnSgnChange)
        OnSgnChange();
}

void TSignBox::Reposition()
{
    SelectGridCell();
    SelectNameItem();
}

// The order matters: SelectGridCell skips cells beyond the row count, and FillNameList resets the
// index and supplies the names before Reposition uses both.
void TSignBox::Reload()
{
    UpdateRowCount();
    AdjustRowHeight();
    FillNameList();
    Reposition();
    SgnGrid->viewport()->update();
}

void TSignBox::SetSgnIndex(int32_t value)
{
    if (value == FSgnIndex)
        return;
    const int32_t count = ListCount();
    // Setting the index from the program moves both views but does not call OnSgnChange, which is
    // kept for the user's choices.
    FSgnIndex = value >= 0 && value < count ? value : 0;
    Reposition();
}

void TSignBox::SetSgnStyle(TSignStyle value)
{
    if (value == FSgnStyle)
        return;
    FSgnStyle = value;
    // The grid paints from its own copy of the style, so both have to change together.
    SgnGrid->ActSgnStyle = value;
    Reload();
}

void TSignBox::SetSgnColor(bool value)
{
    if (value == FSgnColor)
        return;
    FSgnColor = value;
    SgnGrid->ActSgnColor = value;
    SgnGrid->viewport()->update();
}

QString TSignBox::SignTable() const
{
    return SgnGrid->Tables.SignTable;
}

void TSignBox::SetSignTable(const QString& table)
{
    // There is no check for an equal value here: setting the same table again also reloads and
    // returns to entry 0.
    SgnGrid->Tables.SignTable = table;
    Reload();
}

QString TSignBox::SymbTable() const
{
    return SgnGrid->Tables.SymbTable;
}

void TSignBox::SetSymbTable(const QString& table)
{
    SgnGrid->Tables.SymbTable = table;
    Reload();
}

QString TSignBox::ColrTable() const
{
    return SgnGrid->Tables.ColrTable;
}

void TSignBox::SetColrTable(const QString& table)
{
    SgnGrid->Tables.ColrTable = table;
    Reload();
}

void TSignBox::SetUsrFTab(int32_t value)
{
    SgnGrid->ActUsrFTab = value;
    Reload();
}

void TSignBox::SetUsrLTab(int32_t value)
{
    SgnGrid->ActUsrLTab = value;
    Reload();
}

void TSignBox::SetUsrTTab(int32_t value)
{
    SgnGrid->ActUsrTTab = value;
    Reload();
}

void TSignBox::SetUsrSTab(int32_t value)
{
    SgnGrid->ActUsrSTab = value;
    Reload();
}

void TSignBox::SetColCnt(int value)
{
    if (value == FColCnt)
        return;
    FColCnt = value;
    FSelecting = true;
    SgnGrid->setColumnCount(std::max(value, 0));
    FSelecting = false;
    AdjustColWidth();
}

void TSignBox::SetRowCnt(int value)
{
    if (value == FRowCnt)
        return;
    FRowCnt = value;
    UpdateRowCount();
    AdjustRowHeight();
}

void TSignBox::SetColRowCnt(int newColCnt, int newRowCnt)
{
    // Both counts are stored first because UpdateRowCount needs them together: 17 entries at 8
    // columns need 3 rows, and 2 visible rows also ask for at least 3.
    FColCnt = newColCnt;
    FRowCnt = newRowCnt;
    FSelecting = true;
    SgnGrid->setColumnCount(std::max(newColCnt, 0));
    FSelecting = false;
    AdjustColWidth();
    UpdateRowCount();
    AdjustRowHeight();
}

void TSignBox::SetShowNames(bool value)
{
    if (value == FShowNames)
        return;
    FShowNames = value;
    if (value) {
        CreateNameCombo();
        FillNameList();
        SelectNameItem();
    } else {
        delete SgnCBN;
        // The other methods test this pointer to learn whether there is a name list, so it must
        // not outlive the box.
        SgnCBN = nullptr;
    }
    LayoutChildren();
}

QString TSignBox::LabCaption() const
{
    return SgnLab->text();
}

void TSignBox::SetLabCaption(const QString& caption)
{
    SgnLab->setText(caption);
    // The label is in no layout, so it has to be fitted to its new text here.
    SgnLab->adjustSize();
}
