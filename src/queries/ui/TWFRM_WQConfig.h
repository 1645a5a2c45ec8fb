#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexMemo;

// The frame of a query's configuration: the object types and conditions the database must meet for
// the query to be offered, one per line.
class TWFRM_WQConfig : public TW3PropertyFrame
{
public:
    explicit TWFRM_WQConfig(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexMemo* EDLocTypes() const { return FEDLocTypes; }

private:
    TBorlexMemo* FEDLocTypes = nullptr;
};
