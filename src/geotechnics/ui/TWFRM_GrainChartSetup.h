#pragma once

#include "gui/TW3PropertyFrame.h"

#include <memory>

class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexSpinEdit;
class TGrainChartSetupEditor;

// The chart setup of a grain-size analysis: the soil classification rule and the area curves of
// the catalogue, the bedding type after Beyer and the curve's type and quality. The rules are
// TGrainChartSetupEditor's.
class TWFRM_GrainChartSetup : public TW3PropertyFrame
{
public:
    explicit TWFRM_GrainChartSetup(QWidget* owner = nullptr);
    ~TWFRM_GrainChartSetup() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCBDropDownList* DdlRegulation() const { return FDdlRegulation; }
    TBorlexCheckBox* CbxShowCurveAreas() const { return FCbxShowCurveAreas; }
    TBorlexCBDropDownList* DdlCurveAreas() const { return FDdlCurveAreas; }
    TBorlexCBDropDownList* DdlStorageTypeBeyer() const { return FDdlStorageTypeBeyer; }
    TBorlexCBDropDownList* DdlCurveType() const { return FDdlCurveType; }
    TBorlexSpinEdit* EDQ() const { return FEDQ; }

private:
    // The curve's change, as the frame handler hears it.
    void CurveChanged();

    std::unique_ptr<TGrainChartSetupEditor> FEditor;
    TBorlexCBDropDownList* FDdlRegulation = nullptr;
    TBorlexCheckBox* FCbxShowCurveAreas = nullptr;
    TBorlexCBDropDownList* FDdlCurveAreas = nullptr;
    TBorlexCBDropDownList* FDdlStorageTypeBeyer = nullptr;
    TBorlexCBDropDownList* FDdlCurveType = nullptr;
    TBorlexSpinEdit* FEDQ = nullptr;
};
