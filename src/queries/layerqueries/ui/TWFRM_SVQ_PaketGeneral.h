#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexSpinEdit;
class TWClass_SVQ_PaketGeneral;

// The page of combining similar layer packets across the packets they enclose: the largest
// thickness of one enclosed packet, of all of them together and their largest number, each a
// condition only while its box is ticked.
class TWFRM_SVQ_PaketGeneral : public TW3PropertyFrame
{
public:
    explicit TWFRM_SVQ_PaketGeneral(QWidget* owner = nullptr);

    void SetupEdits() override;

    // The check box and the value of the condition (1 to 3).
    TBorlexCheckBox* CheckBox(int number) const { return number >= 1 && number <= 3 ? FCB[number - 1] : nullptr; }
    TBorlexSpinEdit* ValueEdit(int number) const { return number >= 1 && number <= 3 ? FRE[number - 1] : nullptr; }

    static constexpr uint16_t PaketGeneralChange = 775;

private:
    void Enable();

    TBorlexCheckBox* FCB[3] = {};
    TBorlexSpinEdit* FRE[3] = {};
};
