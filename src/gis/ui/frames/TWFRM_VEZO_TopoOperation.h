#pragma once

#include "gui/TW3PropertyFrame.h"

#include <memory>

class TBorlexCBDropDownList;
class TBorlexEdit;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TW_GisLayerVector;
class TW_GisViewer;
class TW_MapCanvas;
class TWClass_VEZO_TopoOperation;

// The page of one topology operation: its name, the operation, the buffer size (only for a
// buffer) and a preview of what the operation does, schematic on fixed polygons or on the real
// data of its sources.
class TWFRM_VEZO_TopoOperation : public TW3PropertyFrame
{
public:
    explicit TWFRM_VEZO_TopoOperation(QWidget* owner = nullptr);
    ~TWFRM_VEZO_TopoOperation() override;

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexCBDropDownList* CBOperation() const { return FCBOperation; }
    TBorlexPanel* PNParams() const { return FPNParams; }
    TBorlexSpinEdit* EDSize() const { return FEDSize; }
    TBorlexRadioButton* RBSchematic() const { return FRBSchematic; }
    TBorlexRadioButton* RBRealData() const { return FRBRealData; }
    TW_MapCanvas* PreviewCanvas() const { return FPreviewCanvas; }
    TW_GisViewer& PreviewViewer() const { return *FPreview; }
    // How often the preview was built anew.
    int PreviewCount() const { return FPreviewCount; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TWClass_VEZO_TopoOperation* Operation() const;
    void UpdateParamPanel();
    void UpdatePreview();
    void AddSchematic(TW_GisLayerVector& input, TW_GisLayerVector& result);
    void AddRealData(TW_GisLayerVector& result);
    void PlacePreview();

    TBorlexEdit* FEDName = nullptr;
    TBorlexCBDropDownList* FCBOperation = nullptr;
    TBorlexPanel* FPNParams = nullptr;
    TBorlexSpinEdit* FEDSize = nullptr;
    TBorlexPanel* FPNPreview = nullptr;
    TBorlexRadioButton* FRBSchematic = nullptr;
    TBorlexRadioButton* FRBRealData = nullptr;
    TW_MapCanvas* FPreviewCanvas = nullptr;
    std::unique_ptr<TW_GisViewer> FPreview;
    int FPreviewCount = 0;
};
