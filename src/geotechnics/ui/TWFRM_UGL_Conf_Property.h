#pragma once

#include "geotechnics/ui/UGLConfPageBindings.h"
#include "gui/TW3PropertyFrame.h"

class TBorlexButtonEdit;
class TBorlexButton;
class TBorlexEdit;
class TBorlexSpinEdit;

// The page of a property of a coding standard: its GUID and name, its code list and the separators
// between the codes of a value.
class TWFRM_UGL_Conf_Property : public TW3PropertyFrame
{
public:
    explicit TWFRM_UGL_Conf_Property(QWidget* owner = nullptr);

    void SetupEdits() override;
    // The online help's picture shows sample values.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexSpinEdit* EDGUID() const { return FEDGUID; }
    TBorlexButtonEdit* EDName() const { return FEDName; }
    TBorlexEdit* EDDictionary() const { return FEDDictionary; }
    TBorlexEdit* EDDelis() const { return FEDDelis; }
    TBorlexButton* BTCreate() const { return FBTCreate; }

private:
    TUGLConfPageBindings FBindings;
    TBorlexSpinEdit* FEDGUID = nullptr;
    TBorlexButtonEdit* FEDName = nullptr;
    TBorlexEdit* FEDDictionary = nullptr;
    TBorlexEdit* FEDDelis = nullptr;
    TBorlexButton* FBTCreate = nullptr;
};
