#pragma once

#include <QString>

#include <cstdint>

class TObjectEditorController;
class TWClass_Record;
class TWClass_Table;

// The tags of the well-construction page's toolbar: one tab button per table type, the takeover
// of another object's construction and the agency input form.
enum TWellPageTag : int32_t
{
    TB_ASBStm = 160,
    TB_ASBBl = 161,
    TB_ASBSp = 162,
    TB_ASBVf = 163,
    TB_ASBRo = 164,
    TB_ASBFi = 165,
    TB_ASBSe = 166,
    TB_ASBGet = 167,
    TB_ASBFUMT = 168,
};

// The well-construction page of the object data editor: one well-construction table of the object
// at a time, the title and filter tables in the mask editor, the others in the page grid, the
// casing split into its nine categories under a tab set. The page also takes the construction over
// from another object and opens the agency input form. It works on the editor's controller, whose
// page machinery (mask editor, page grid, edit mode) it uses.
class TWellPageController
{
public:
    explicit TWellPageController(TObjectEditorController& editor);

    // The measuring point whose filter record the filter table shows.
    QString ASBActInvID;
    // 1-based record of the mask editor.
    int32_t ASBNoteDSNr = 0;
    int32_t ASBStartRow = 1;
    // The version shown (-1: the object's first) and the 1-based row of its title record.
    int32_t ActASBVersion = -1;
    int32_t ASBTitDSNr = 1;
    // The category tab set below the casing grid: shown, and its tab (0 to 8).
    bool TourTabSetShown = false;
    int32_t TourTabIndex = 0;
    // The page is on: its toolbar is shown.
    bool ToolbarShown = false;

    // The well-construction table shown ("LastUsedWellTable" of the mask registration).
    QString LastUsedWellTable() const;
    void BuildPage();
    // The table to show for the category tab (casing) or the shown table; sets the table type.
    TWClass_Table* WellTableByTab(int32_t index);
    // The tab buttons.
    void SwitchWellTable(uint16_t tableType);
    // The page's part of posting the edits (the editor's UpdateObjFromMethod on this page).
    void PostPage();
    // Set while a table switch posts: the casing grid is not shown again.
    bool ClearAfterUpdate = false;
    // The category tab set; false when the change was refused.
    bool TourTabSetChange(int32_t newTab);
    void SetTourTab(int32_t nr);
    // 0, or 98 for a category that holds data.
    int32_t TourTabImageIndex(int32_t tab) const;
    // The grid's focused casing record: the filter button follows its measuring-point code.
    void CheckFilterDetailEditor(TWClass_Record* record);
    void TakeOverWellConstruction();
    void OpenAgencyWellForm();
    // The mask button on the title and filter tables.
    void SelectMaskCommand();

    // The tab button of the table type and back; 0 for none.
    static int32_t TagOfTableType(uint16_t tableType);
    static uint16_t TableTypeOfTag(int32_t tag);
    // The tab button that is down.
    int32_t DownTag() const;
    bool IsWellMaskTab() const;
    // The title button leads the toolbar (with versions) or follows the table buttons.
    bool TitleButtonFirst() const;
    uint16_t TitleButtonHint() const { return TitleButtonFirst() ? 2308 : 2598; }
    // The toolbar's buttons, the record buttons' hints on this page (0: the button's own).
    bool ControlVisible(int32_t tag) const;
    bool ControlStatus(int32_t tag) const;
    uint16_t ButtonHint(int32_t tag) const;

private:
    TWClass_Table* ShowWellVersion();
    void ShowGrid(TWClass_Table* table);
    int32_t FilterRecordPosition(const QString& table) const;
    bool FilterButtonEnabled = false;
    TObjectEditorController& FEditor;
};
