#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexLabel;
class TWClass_Torvid_Analyse_Norm;

// The frame of a standard of a model: its names, whether it is the default and active, and the
// parts it is exclusive for.
class TWFRM_Torvid_Analyse_Norm : public TW3PropertyFrame
{
public:
    explicit TWFRM_Torvid_Analyse_Norm(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexEdit* EDXMLName() const { return FEDXMLName; }
    TBorlexCheckBox* CBDefault() const { return FCBDefault; }
    TBorlexCheckBox* CBIsActive() const { return FCBIsActive; }
    TBorlexCheckBox* Check_Analysis() const { return FCheck_Analysis; }
    TBorlexCheckBox* Check_GroundModel() const { return FCheck_GroundModel; }
    TBorlexCheckBox* Check_Foundation() const { return FCheck_Foundation; }
    TBorlexLabel* LBGUID() const { return FLBGUID; }

private:
    TWClass_Torvid_Analyse_Norm* Edited() const;

    TBorlexEdit* FEDName = nullptr;
    TBorlexEdit* FEDXMLName = nullptr;
    TBorlexCheckBox* FCBDefault = nullptr;
    TBorlexCheckBox* FCBIsActive = nullptr;
    TBorlexCheckBox* FCheck_Analysis = nullptr;
    TBorlexCheckBox* FCheck_GroundModel = nullptr;
    TBorlexCheckBox* FCheck_Foundation = nullptr;
    TBorlexLabel* FLBGUID = nullptr;
};
