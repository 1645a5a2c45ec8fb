#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexMemo;

// The settings of a value without code transformation: the macro (its lines kept) and its condition.
class TWFRM_XML_TransformItem_Macro : public TW3PropertyFrame
{
public:
    explicit TWFRM_XML_TransformItem_Macro(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexMemo* Memo1() const { return FMemo1; }
    TBorlexEdit* EditCondition() const { return FEditCondition; }

private:
    TBorlexMemo* FMemo1 = nullptr;
    TBorlexEdit* FEditCondition = nullptr;
};
