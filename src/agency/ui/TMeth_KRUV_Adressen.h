#pragma once

#include "gui/TBorlexMethodForm.h"

#include <memory>

class TBorlexButton;
class TBorlexCxGrid;
class TBorlexPanel;
class TAgencyAddressTables;
class TPJO_Database;

// "Adressen": the client table LX_AUFGEB of the database the object editor works on, edited in
// the data grid and written row by row. The object editor hands the database over before the
// window shows; without one the window shows an empty area. Only rows inserted while the window is
// open may be deleted.
class TMeth_KRUV_Adressen : public TBorlexMethodForm
{
public:
    explicit TMeth_KRUV_Adressen(QWidget* parent = nullptr);
    ~TMeth_KRUV_Adressen() override;

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override { return true; }
    void InitAfterShow() override;
    bool CanDestroyMethod() override;
    void DoneMethod() override;

    void SetDatabase(TPJO_Database* database) { FDbObj = database; }
    TPJO_Database* Database() const { return FDbObj; }
    TBorlexCxGrid* EditGrid() const { return FEditGrid; }

private:
    // Once, on closing: the pending edit is posted and a changed table's code list read again.
    void FinishEditing();

    void CreateGrid();

    TPJO_Database* FDbObj = nullptr;
    std::unique_ptr<TAgencyAddressTables> FTables;
    bool FFinished = false;
    TBorlexPanel* FPNGrid = nullptr;
    TBorlexCxGrid* FEditGrid = nullptr;
    TBorlexButton* FButtonOK = nullptr;
};
