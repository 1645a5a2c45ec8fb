#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexRadioButton;
class TWClass_InputPropertyFileName;

// The frame of a file-name definition: an existing file is chosen or an output file named, the
// filter of the file dialog (stored without the blanks around it) and whether it may stay empty.
class TWFRM_InputPropertyFileName : public TW3PropertyFrame
{
public:
    explicit TWFRM_InputPropertyFileName(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexRadioButton* RBIn() const { return FRBIn; }
    TBorlexRadioButton* RBOut() const { return FRBOut; }
    TBorlexLabel* LBExt() const { return FLBExt; }
    TBorlexEdit* EDExt() const { return FEDExt; }
    TBorlexCheckBox* CBNoValue() const { return FCBNoValue; }

private:
    TWClass_InputPropertyFileName* Definition() const;

    TBorlexRadioButton* FRBIn = nullptr;
    TBorlexRadioButton* FRBOut = nullptr;
    TBorlexLabel* FLBExt = nullptr;
    TBorlexEdit* FEDExt = nullptr;
    TBorlexCheckBox* FCBNoValue = nullptr;
};
