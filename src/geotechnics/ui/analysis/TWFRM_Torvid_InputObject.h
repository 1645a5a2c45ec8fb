#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexRadioButton;
class TWClass_Torvid_InputObject;

// The frame of an input object of an analysis: where the object is chosen from.
class TWFRM_Torvid_InputObject : public TW3PropertyFrame
{
public:
    explicit TWFRM_Torvid_InputObject(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The button of the stored choice 0 (same analysis) to 2 (same database).
    TBorlexRadioButton* SelectedFromButton(int from) const { return FButtons[from]; }

private:
    TWClass_Torvid_InputObject* InputObject() const;

    TBorlexRadioButton* FButtons[3] = {};
};
