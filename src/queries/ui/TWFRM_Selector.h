#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButtonEdit;
class TBorlexEdit;
class TBorlexImage;
class TBorlexMemo;

// The frame of a selector: its name, the data type whose records it selects (typed as an entry
// of the data-type list, "name [code]", or chosen from the list) and its selection expression.
class TWFRM_Selector : public TW3PropertyFrame
{
public:
    explicit TWFRM_Selector(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexButtonEdit* EDObject() const { return FEDObject; }
    TBorlexMemo* TextMemo() const { return FTextMemo; }

private:
    void ObjectTyped();
    void ChooseDataType();
    void ShowObject();

    TBorlexEdit* FEDName = nullptr;
    TBorlexButtonEdit* FEDObject = nullptr;
    TBorlexImage* FLegend = nullptr;
    TBorlexMemo* FTextMemo = nullptr;
};
