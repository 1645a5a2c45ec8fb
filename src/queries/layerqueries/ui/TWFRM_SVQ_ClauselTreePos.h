#pragma once

#include "gui/TW3PropertyFrame.h"

class QButtonGroup;
class TBorlexPanel;
class TBorlexRadioButton;
class TWClass_SVQ_ClauselTreePos;

// The page of where a searched code may stand in the field's code tree: anywhere, only as a main
// code or only as an attribute of one. Beside the choice an example of a description shows where
// the code is found.
class TWFRM_SVQ_ClauselTreePos : public TW3PropertyFrame
{
public:
    explicit TWFRM_SVQ_ClauselTreePos(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The buttons by the value they write (0 to 2) and the example of each.
    TBorlexRadioButton* Button(int value) const;
    TBorlexPanel* Illustration(int value) const;

    static constexpr uint16_t ClauselTreePosChange = 781;

private:
    TWClass_SVQ_ClauselTreePos* TreePos() const;
    void ShowIllustration();

    QButtonGroup* FGroup = nullptr;
    TBorlexPanel* FIllustrations[3] = {};
};
