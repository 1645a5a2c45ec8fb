#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexDataGrid;
class TBorlexPanel;

// The frame of an in-memory table: its records in a data grid (display only).
class TWFRM_Table : public TW3PropertyFrame
{
public:
    explicit TWFRM_Table(QWidget* owner = nullptr);
    ~TWFRM_Table() override;

    // A new grid on the table; the previous one is released first.
    void SetupEdits() override;

    TBorlexDataGrid* EditGrid() const { return FEditGrid; }
    TBorlexPanel* GridPanel() const { return FGridPanel; }

protected:
    // The grid was made; compare views colour it.
    virtual void GridCreated() {}

private:
    void ReleaseGrid();

    TBorlexPanel* FGridPanel = nullptr;
    TBorlexDataGrid* FEditGrid = nullptr;
};
