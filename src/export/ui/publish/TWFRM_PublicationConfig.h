#pragma once

#include "gui/TW3PropertyFrame.h"

#include <vector>

class TBorlexCheckBox;
class TBorlexMemo;

// The page of a publication's requirements: the node kinds it is offered on (one check box per
// node class) and the condition lines its database must meet.
class TWFRM_PublicationConfig : public TW3PropertyFrame
{
public:
    explicit TWFRM_PublicationConfig(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The check box of the node class; none.
    TBorlexCheckBox* NodeClassBox(uint16_t classNumber) const;
    TBorlexMemo* MemoConditions() const { return FMemoConditions; }

private:
    struct TNodeBox
    {
        uint16_t ClassNumber;
        TBorlexCheckBox* Box;
    };
    std::vector<TNodeBox> FBoxes;
    TBorlexMemo* FMemoConditions = nullptr;
};
