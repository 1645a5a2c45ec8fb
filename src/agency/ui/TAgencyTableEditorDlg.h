#pragma once

#include "agency/tables/TAgencyAddressTables.h"
#include "gui/TBorlexMethodForm.h"

#include <memory>

class QTreeWidgetItem;
class TBorlexButton;
class TBorlexCxGrid;
class TBorlexCxTableView;
class TBorlexImage;
class TBorlexLabel;
class TBorlexListView;
class TBorlexPanel;
class TWClass_Database;

// The firm and the staff editor of the dictionaries node: first a database is chosen (one that has
// the editor's tables), then its tables are edited in the data grid and written row by row.
class TAgencyTableEditorDlg : public TBorlexMethodForm
{
public:
    TAgencyTableEditorDlg(TAgencyAddressEditor editor, QWidget* parent);
    ~TAgencyTableEditorDlg() override;

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override { return true; }
    bool CanDestroyMethod() override;
    void DoneMethod() override;

    TBorlexCxGrid* EditGrid() const { return FEditGrid; }
    TBorlexListView* DBListView() const { return FDBListView; }
    TBorlexButton* BtnDBOk() const { return FBtnDBOk; }
    TAgencyAddressTables* Tables() const { return FTables.get(); }
    TWClass_Database* QuellDB() const { return FQuellDB; }

private:
    // Once, on closing: the pending edit is posted and a changed table's code list read again.
    void FinishEditing();

    void FillDatabases();
    void DBListViewClick(const QString& databaseName);
    void BtnDBOkClick();
    void WireView(TBorlexCxTableView& view, TAgencyAddressTable table);
    uint16_t CaptionText() const;

    TAgencyAddressEditor FEditor;
    std::unique_ptr<TAgencyAddressTables> FTables;
    TWClass_Database* FQuellDB = nullptr;
    bool FOpenedHere = false;
    bool FFinished = false;
    TBorlexImage* FIcon = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    TBorlexPanel* FPanDBSelect = nullptr;
    TBorlexListView* FDBListView = nullptr;
    TBorlexButton* FBtnDBOk = nullptr;
    TBorlexPanel* FPanEditor = nullptr;
    TBorlexPanel* FGridPanel = nullptr;
    TBorlexCxGrid* FEditGrid = nullptr;
};
