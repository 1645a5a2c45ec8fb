/*
 * Declares the property frame that shows a user palette, fills its controls in SetupEdits and
 * writes edits back through two private handlers.
 */
#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexLabel;

// A user palette: its name and what assigning one of its fill patterns or symbols carries along.
class TWFRM_UserPalette : public TW3PropertyFrame
{
public:
    explicit TWFRM_UserPalette(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexLabel* LBName() const { return FLBName; }
    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexCheckBox* CBBackColor() const { return FCBBackColor; }
    TBorlexCheckBox* CBSignColor() const { return FCBSignColor; }
    TBorlexCheckBox* CBSignOutLine() const { return FCBSignOutLine; }

private:
    void NameChanged();
    void SwitchChanged();

    // The controls are children of the frame's panel or of a group box, and Qt deletes them with
    // their parents; these pointers must not be deleted.
    TBorlexLabel* FLBName = nullptr;
    TBorlexEdit* FEDName = nullptr;
    TBorlexGroupBox* FGB1 = nullptr;
    TBorlexCheckBox* FCBBackColor = nullptr;
    TBorlexCheckBox* FCBSignColor = nullptr;
    TBorlexGroupBox* FGB2 = nullptr;
    TBorlexCheckBox* FCBSignOutLine = nullptr;
};
