#pragma once

#include "geotechnics/ui/UGLConfPageBindings.h"
#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexSpinEdit;

// The page of a property a ground type describes: the property's GUID and whether it is shown and
// required in main layers and in sub-layers.
class TWFRM_UGL_Conf_PropertyLink : public TW3PropertyFrame
{
public:
    explicit TWFRM_UGL_Conf_PropertyLink(QWidget* owner = nullptr);

    void SetupEdits() override;
    // The online help's picture shows sample values.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexSpinEdit* EDGUID() const { return FEDGUID; }
    TBorlexCheckBox* CBMainVis() const { return FCBMainVis; }
    TBorlexCheckBox* CBMainReq() const { return FCBMainReq; }
    TBorlexCheckBox* CBSubVis() const { return FCBSubVis; }
    TBorlexCheckBox* CBSubReq() const { return FCBSubReq; }

private:
    TUGLConfPageBindings FBindings;
    TBorlexSpinEdit* FEDGUID = nullptr;
    TBorlexCheckBox* FCBMainVis = nullptr;
    TBorlexCheckBox* FCBMainReq = nullptr;
    TBorlexCheckBox* FCBSubVis = nullptr;
    TBorlexCheckBox* FCBSubReq = nullptr;
};
