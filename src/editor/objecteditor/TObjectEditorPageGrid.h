#pragma once

#include "foundation/text/Ext_Units.h"

#include <QMargins>
#include <QString>

#include <functional>

class TBorlexCxGridControl;
class TBorlexCxTableView;
class TDictionaryQueryRestriction;
class TTW_ValidInfo;
class TWClass_BorlexObject;
class TWClass_IDList;
class TWClass_Record;
class TWClass_Table;
class TWClass_TableStructure;

// How the window places the page grid: its font size (0: the grid's own), its margins, and
// whether the casing tab set goes below it.
struct TObjectEditorPageGridLayout
{
    int FontSize = 0;
    QMargins GridMargins{3, 3, 3, 3};
    bool TourTabSetAtBottom = false;
    QMargins TourTabSetMargins;
};

// The data grid of an object editor page that shows a table as rows, in single-object mode: it
// sets the grid up for the table (units, field list, saved view, layout) and answers the grid's
// events with the rules of the location object (which cells may be edited, code restrictions,
// record checks, recalculation, ids of new and duplicated records, refused deletions). The window
// creates the grid widget, hands it to ShowGrid, applies Layout() and frees the widget after
// FreeGrid; the page-specific parts come back through the callbacks.
class TObjectEditorPageGrid
{
public:
    // The prefix of the saved views of the editor's grids.
    static QString ViewSettingsPrefix();
    // The name under which the views of the table are saved: all temporary and per-sequence
    // tables of one kind share one name.
    static QString ViewSettingsName(const TWClass_BorlexObject& object, const TWClass_Table& table,
                                    bool designProfiles);

    TWClass_BorlexObject* BorlexObject = nullptr;
    // The stored "EditDimension" of the editor window.
    int EditDimension = 0;
    // The data-sequence page shows design profiles.
    bool DesignProfiles = false;

    TObjectEditorPageGridLayout Layout(const TWClass_Table& table) const;
    TUnitType DisplayUnitType() const;
    // Binds the grid (not owned) to the table and wires the handlers; a grid shown before is
    // released first.
    void ShowGrid(TBorlexCxGridControl& grid, TWClass_Table& table);
    // Releases the grid's views (saving them); nothing without grid. The window frees the widget.
    void FreeGrid();
    TBorlexCxGridControl* Grid() const { return FGrid; }
    TWClass_Table* Table() const { return FTable; }

    // ---- Handlers of the grid's events
    void GGrid_OnCanEditCell(TWClass_Record* record, int fieldIndex, bool& allow) const;
    bool GGrid_OnDictionaryRestriction(TWClass_Record* record, int fieldIndex,
                                       TDictionaryQueryRestriction& restriction) const;
    void GGrid_OnRecordValidate(TWClass_Record* record, const TWClass_IDList& fields,
                                TTW_ValidInfo& validInfo) const;
    void GGrid_OnFieldContentChanged(TWClass_Record* record, int fieldIndex, TWClass_IDList& calculatedFields,
                                     TWClass_IDList& dictionaryRefreshFields,
                                     QString& calculationMessage) const;
    void GGrid_OnFocusedRecordChanged(TWClass_Record* record) const;
    void GGrid_OnFocusedItemChanged() const;
    void GGrid_OnBeforeInsertRecord(TWClass_Record* focused, bool& allow) const;
    void GGrid_OnAfterInsertRecord(TBorlexCxTableView* view, TWClass_Record* record, bool duplicated) const;
    void GGrid_OnBeforeDeleteRecord(TWClass_Record* record, bool& allow) const;
    void GGrid_OnAfterDeleteRecord() const;

    // ---- What the pages add
    // The detail editor of the filter page follows the record.
    std::function<void(TWClass_Record* record)> OnCheckFilterDetailEditor;
    // The window's command states and status line.
    std::function<void()> OnSetControlStatus;
    std::function<void()> OnSetControlText;
    // The data-sequence page's automatic depth before an insert, and its bookkeeping after a delete.
    std::function<void(TWClass_Record* focused)> OnDataSequenceBeforeInsert;
    std::function<void()> OnDataSequenceAfterDelete;
    // The link page picks a link id.
    std::function<bool(bool otherLink, QString& displayText, QString& id)> OnSelectLinkID;

private:
    TBorlexCxGridControl* FGrid = nullptr;
    TWClass_Table* FTable = nullptr;
};
