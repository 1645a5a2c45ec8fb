#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexLabel;
class TWClass_Torvid_UnitSystem;

// The frame of a unit system of the analysis configuration: its name, a comment and what it is
// valid for.
class TWFRM_Torvid_UnitSystem : public TW3PropertyFrame
{
public:
    explicit TWFRM_Torvid_UnitSystem(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexEdit* EDComment() const { return FEDComment; }
    TBorlexCheckBox* CBGM() const { return FCBGM; }
    TBorlexCheckBox* CBFD() const { return FCBFD; }
    TBorlexCheckBox* CBAN() const { return FCBAN; }
    TBorlexLabel* LBGUID() const { return FLBGUID; }

private:
    TWClass_Torvid_UnitSystem* Edited() const;

    TBorlexEdit* FEDName = nullptr;
    TBorlexEdit* FEDComment = nullptr;
    TBorlexCheckBox* FCBGM = nullptr;
    TBorlexCheckBox* FCBFD = nullptr;
    TBorlexCheckBox* FCBAN = nullptr;
    TBorlexLabel* FLBGUID = nullptr;
};
