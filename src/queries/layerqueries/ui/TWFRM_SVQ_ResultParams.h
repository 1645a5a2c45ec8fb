#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexMemo;
class TWClass_SVQ_ResultParams;

// The page of a result: the formula of the value written for each hit and the parameters the
// formula may use, one "name=value" a line.
class TWFRM_SVQ_ResultParams : public TW3PropertyFrame
{
public:
    explicit TWFRM_SVQ_ResultParams(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDFormel() const { return FEDFormel; }
    TBorlexMemo* EDParams() const { return FEDParams; }

    static constexpr uint16_t ResultParamsChange = 772;

private:
    TWClass_SVQ_ResultParams* Result() const;

    TBorlexEdit* FEDFormel = nullptr;
    TBorlexMemo* FEDParams = nullptr;
};
