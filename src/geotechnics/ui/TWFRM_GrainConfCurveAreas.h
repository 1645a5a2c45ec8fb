#pragma once

#include "gui/TW3PropertyFrame.h"

#include <memory>

class TBorlexCBDropDownList;
class TBorlexDataGrid;
class TBorlexEdit;
class TBorlexSpeedButton;
class TBorlexSpinEdit;
class TGrainConfigGrid;

// The page of a set of area curves of the grain-size configuration: its name, the curve type and
// quality its curves are drawn with, and its points (grain diameter, lower and upper share) in a
// grid. Leaving the page takes the grid's points, smallest diameter first.
class TWFRM_GrainConfCurveAreas : public TW3PropertyFrame
{
public:
    explicit TWFRM_GrainConfCurveAreas(QWidget* owner = nullptr);
    ~TWFRM_GrainConfCurveAreas() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;

    TBorlexEdit* TbxName() const { return FTbxName; }
    TBorlexCBDropDownList* DdlInterpolation() const { return FDdlInterpolation; }
    TBorlexSpinEdit* TbxQual() const { return FTbxQual; }
    TBorlexSpeedButton* SbDel() const;
    TBorlexDataGrid* Grid() const;

private:
    TBorlexEdit* FTbxName = nullptr;
    TBorlexCBDropDownList* FDdlInterpolation = nullptr;
    TBorlexSpinEdit* FTbxQual = nullptr;
    std::unique_ptr<TGrainConfigGrid> FGrid;
};
