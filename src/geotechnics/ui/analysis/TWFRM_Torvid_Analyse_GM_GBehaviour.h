#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCBDropDownList;
class TBorlexSpinEdit;
class TWClass_Torvid_Analyse_GM_GBehaviour;

// The frame of a ground behaviour of a ground model: chosen by its long text from the
// configuration's code list of ground behaviours, and its place in the display order.
class TWFRM_Torvid_Analyse_GM_GBehaviour : public TW3PropertyFrame
{
public:
    explicit TWFRM_Torvid_Analyse_GM_GBehaviour(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexCBDropDownList* CBGroundBehaviour() const { return FCBGroundBehaviour; }
    TBorlexSpinEdit* EDOrder() const { return FEDOrder; }

private:
    TWClass_Torvid_Analyse_GM_GBehaviour* Edited() const;

    TBorlexCBDropDownList* FCBGroundBehaviour = nullptr;
    TBorlexSpinEdit* FEDOrder = nullptr;
};
