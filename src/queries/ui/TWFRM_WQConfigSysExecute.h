#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class TBorlexCheckBox;
class TBorlexMemo;
class TBorlexRadioButton;
class TBorlexSpinEdit;

// The frame of where an executable system query shows in the object manager: the kind of node it
// stands below, the conditions of that node, whether it shows only with results, and its place
// among the queries there.
class TWFRM_WQConfigSysExecute : public TW3PropertyFrame
{
public:
    explicit TWFRM_WQConfigSysExecute(QWidget* owner = nullptr);

    void SetupEdits() override;

    // RB1 to RB6: database, database queries, project, project queries, object, measuring point.
    TBorlexRadioButton* NodeTypeButton(int index) const { return FNodeTypes.at(static_cast<size_t>(index)); }
    TBorlexMemo* EDCondition() const { return FEDCondition; }

private:
    std::array<TBorlexRadioButton*, 6> FNodeTypes{};
    TBorlexMemo* FEDCondition = nullptr;
    TBorlexCheckBox* FCBResE = nullptr;
    TBorlexSpinEdit* FEDSortOrder = nullptr;
};
