#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;

// The frame of one input category of an object type: its code and its name.
class TWFRM_ObjectTypeInputCategory : public TW3PropertyFrame
{
public:
    explicit TWFRM_ObjectTypeInputCategory(QWidget* owner = nullptr);

    TBorlexEdit* EDCode() const { return FEDCode; }
    TBorlexEdit* EDName() const { return FEDName; }

private:
    TBorlexEdit* FEDCode = nullptr;
    TBorlexEdit* FEDName = nullptr;
};
