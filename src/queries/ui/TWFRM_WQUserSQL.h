#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexMemo;

// The frame of a user's own statement, over the whole frame.
class TWFRM_WQUserSQL : public TW3PropertyFrame
{
public:
    explicit TWFRM_WQUserSQL(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexMemo* EDSQL() const { return FEDSQL; }

private:
    TBorlexMemo* FEDSQL = nullptr;
};
