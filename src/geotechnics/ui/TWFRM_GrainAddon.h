#pragma once

#include "geotechnics/grainsize/editors/TGrainMainEditor.h"
#include "gui/TW3PropertyFrame.h"

class QLineEdit;
class TBorlexButtonEdit;
class TBorlexCBDropDown;
class TBorlexEdit;
class TBorlexSpinEdit;

// The derived values of a grain-size analysis: the filter values after W 113 (main grain size,
// filter factor, their product and the grain group) and the soil group after DIN 18196 with the
// liquid and plastic limits. The rules are TGrainAddonEditor's.
class TWFRM_GrainAddon : public TW3PropertyFrame
{
public:
    explicit TWFRM_GrainAddon(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexButtonEdit* TbxDg() const { return FTbxDg; }
    TBorlexButtonEdit* TbxFg() const { return FTbxFg; }
    TBorlexEdit* TbxDs() const { return FTbxDs; }
    TBorlexCBDropDown* DdlKorngrp() const { return FDdlKorngrp; }
    TBorlexSpinEdit* TbxFlow() const { return FTbxFlow; }
    TBorlexSpinEdit* TbxRoll() const { return FTbxRoll; }
    TBorlexButtonEdit* TbxDIN18196() const { return FTbxDIN18196; }

private:
    TGrainAddonEditor Editor();
    void NumberTyped(QLineEdit* edit, bool dg);

    TBorlexButtonEdit* FTbxDg = nullptr;
    TBorlexButtonEdit* FTbxFg = nullptr;
    TBorlexEdit* FTbxDs = nullptr;
    TBorlexCBDropDown* FDdlKorngrp = nullptr;
    TBorlexSpinEdit* FTbxFlow = nullptr;
    TBorlexSpinEdit* FTbxRoll = nullptr;
    TBorlexButtonEdit* FTbxDIN18196 = nullptr;
    const QLineEdit* FTyping = nullptr;
};
