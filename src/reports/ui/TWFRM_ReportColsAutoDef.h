#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexRadioButton;

// The options of columns made from the data source's fields: the heading taken from the field
// name or its long name, and the formats of texts, numbers, dates and timestamps.
class TWFRM_ReportColsAutoDef : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportColsAutoDef(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexRadioButton* RBShort() const { return FRBShort; }
    TBorlexRadioButton* RBLong() const { return FRBLong; }
    TBorlexCheckBox* CBRemoveTableNames() const { return FCBRemoveTableNames; }
    // Text, number, date, timestamp.
    TBorlexEdit* EDFormat(int kind) const { return FEDFormat[size_t(kind)]; }

private:
    void UpdateEnabling();

    TBorlexRadioButton* FRBShort = nullptr;
    TBorlexRadioButton* FRBLong = nullptr;
    TBorlexCheckBox* FCBRemoveTableNames = nullptr;
    std::array<TBorlexEdit*, 4> FEDFormat{};
};
