#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexMemo;

// The page of a flocculant of the grain-size configuration: its name and the formulas of its
// density and viscosity, in which "$T$" stands for the temperature.
class TWFRM_GrainConfDispersion : public TW3PropertyFrame
{
public:
    explicit TWFRM_GrainConfDispersion(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexEdit* TbxName() const { return FTbxName; }
    TBorlexMemo* MemDensity() const { return FMemDensity; }
    TBorlexMemo* MemToughness() const { return FMemToughness; }

private:
    TBorlexEdit* FTbxName = nullptr;
    TBorlexMemo* FMemDensity = nullptr;
    TBorlexMemo* FMemToughness = nullptr;
};
