#pragma once

#include "agency/tables/TAgencyAddressTables.h"
#include "gui/TBorlexMethodForm.h"

#include <cstdint>
#include <functional>
#include <memory>

class QBoxLayout;
class QTreeWidgetItem;
class TBorlexButton;
class TBorlexCxGrid;
class TBorlexCxTableView;
class TBorlexImage;
class TBorlexLabel;
class TBorlexListView;
class TBorlexPanel;
class TWClass_Database;

// The table editors' tool buttons on the parent, added to the layout: first, previous, next and
// last record, insert, delete, save (withSave), search and search again on the grid of the moment.
void AddAgencyGridTools(QWidget* parent, QBoxLayout* layout, bool withSave,
                        const std::function<TBorlexCxGrid*()>& grid);
// The view's posts and deletions go through the tables: an edited row asks "Save changes ?" with
// the caption text, a refused deletion says why.
void WireAgencyTableView(TBorlexCxTableView& view, TAgencyAddressTables& tables, TAgencyAddressTable table,
                         uint16_t captionText);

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
