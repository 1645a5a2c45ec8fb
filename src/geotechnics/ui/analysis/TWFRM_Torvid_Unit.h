#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexLabel;
class TWClass_Torvid_Unit;

// The frame of a unit of the analysis configuration: its name and abbreviation, both naming the
// node.
class TWFRM_Torvid_Unit : public TW3PropertyFrame
{
public:
    explicit TWFRM_Torvid_Unit(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexEdit* EDLongName() const { return FEDLongName; }
    TBorlexEdit* EDShortName() const { return FEDShortName; }
    TBorlexLabel* LBGUID() const { return FLBGUID; }

private:
    TWClass_Torvid_Unit* Edited() const;

    TBorlexEdit* FEDLongName = nullptr;
    TBorlexEdit* FEDShortName = nullptr;
    TBorlexLabel* FLBGUID = nullptr;
};
