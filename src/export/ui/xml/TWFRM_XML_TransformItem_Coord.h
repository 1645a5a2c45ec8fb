#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexRadioButton;

// The settings of the coordinate transformation: the EPSG codes of source and target, the macros of the
// three coordinates, the code list and whether Z is transformed too.
class TWFRM_XML_TransformItem_Coord : public TW3PropertyFrame
{
public:
    explicit TWFRM_XML_TransformItem_Coord(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EditSourceEPSGMacro() const { return FEditSourceEPSGMacro; }
    TBorlexEdit* EditDestEPSGMacro() const { return FEditDestEPSGMacro; }
    TBorlexEdit* EditXCoordMacro() const { return FEditXCoordMacro; }
    TBorlexEdit* EditYCoordMacro() const { return FEditYCoordMacro; }
    TBorlexEdit* EditZCoordMacro() const { return FEditZCoordMacro; }
    TBorlexEdit* EditListName() const { return FEditListName; }
    TBorlexRadioButton* RB_Use3D() const { return FRB_Use3D; }
    TBorlexRadioButton* RB_Use2D() const { return FRB_Use2D; }

private:
    TBorlexEdit* FEditSourceEPSGMacro = nullptr;
    TBorlexEdit* FEditDestEPSGMacro = nullptr;
    TBorlexEdit* FEditXCoordMacro = nullptr;
    TBorlexEdit* FEditYCoordMacro = nullptr;
    TBorlexEdit* FEditZCoordMacro = nullptr;
    TBorlexEdit* FEditListName = nullptr;
    TBorlexRadioButton* FRB_Use3D = nullptr;
    TBorlexRadioButton* FRB_Use2D = nullptr;
};
