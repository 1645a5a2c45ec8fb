#pragma once

#include "gui/TW3PropertyFrame.h"

class QComboBox;
class TBorlexCheckBox;
class TWClass_VEZO_QuickSearchParams;

// The quick search of a vector layer: whether it is on, and the field of the layer it searches.
class TWFRM_VEZO_QuickSearchParams : public TW3PropertyFrame
{
public:
    explicit TWFRM_VEZO_QuickSearchParams(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    QComboBox* CB1() const { return FField; }
    TBorlexCheckBox* Check1() const { return FUse; }

private:
    TWClass_VEZO_QuickSearchParams* Params() const;

    QComboBox* FField = nullptr;
    TBorlexCheckBox* FUse = nullptr;
};
