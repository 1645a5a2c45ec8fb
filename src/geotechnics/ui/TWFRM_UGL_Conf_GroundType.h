#pragma once

#include "geotechnics/ui/UGLConfPageBindings.h"
#include "gui/TW3PropertyFrame.h"

class TBorlexButtonEdit;
class TBorlexEdit;
class TBorlexSpinEdit;

// The page of a ground type of a coding standard: its GUID, name and code, and the text macro that
// names its descriptions in the tree.
class TWFRM_UGL_Conf_GroundType : public TW3PropertyFrame
{
public:
    explicit TWFRM_UGL_Conf_GroundType(QWidget* owner = nullptr);

    void SetupEdits() override;
    // The online help's picture shows sample values.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexSpinEdit* EDGUID() const { return FEDGUID; }
    TBorlexButtonEdit* EDName() const { return FEDName; }
    TBorlexEdit* EDCode() const { return FEDCode; }
    TBorlexEdit* EDMacro() const { return FEDMacro; }

private:
    TUGLConfPageBindings FBindings;
    TBorlexSpinEdit* FEDGUID = nullptr;
    TBorlexButtonEdit* FEDName = nullptr;
    TBorlexEdit* FEDCode = nullptr;
    TBorlexEdit* FEDMacro = nullptr;
};
