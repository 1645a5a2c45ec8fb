#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexLabel;
class TWClass_Torvid_ParameterTranslation;

// The frame of a parameter translation: the kernel's XML name of a parameter and the name shown
// for it, both naming the node.
class TWFRM_Torvid_ParameterTranslation : public TW3PropertyFrame
{
public:
    explicit TWFRM_Torvid_ParameterTranslation(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexEdit* EDXMLName() const { return FEDXMLName; }
    TBorlexEdit* EDDisplName() const { return FEDDisplName; }

private:
    TWClass_Torvid_ParameterTranslation* Edited() const;

    TBorlexEdit* FEDXMLName = nullptr;
    TBorlexEdit* FEDDisplName = nullptr;
};
