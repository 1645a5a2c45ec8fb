/*
 * Declares a property page that edits one layer object through a TUGLLayerEditor held in FEditor.
 * The overrides take in the object, set up the edits and check the input, while the private
 * methods arrange the panels, show a TUGLLayerView and react to what is typed. The flag and the
 * two parent pointers hold the context of the object shown. Accessors expose that context and most
 * controls, so outside code can use a control but cannot replace it.
 */
#pragma once

#include "geotechnics/grounddescriptions/editors/TUGLLayerEditor.h"
#include "gui/TW3PropertyFrame.h"

#include <memory>

// Forward declarations are enough because only pointers to these types appear here. Code that
// calls into a control obtained from an accessor has to include that control's own header.
class TBorlexButton;
class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexMemo;
class TBorlexPanel;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_UGL_Borehole;
class TWClass_UGL_LayerData;

// The page of a main layer, a sample layer or a sub-layer of a borehole description: its depths,
// its ground unit, its kind of interbedding and its layer text, generated or typed.
class TWFRM_UGL_Layer : public TW3PropertyFrame
{
public:
    explicit TWFRM_UGL_Layer(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;

    bool IsMainLayer() const { return FIsMainLayer; }
    TWClass_UGL_LayerData* ParentLayerData() const { return FParentLayerData; }
    TWClass_UGL_Borehole* ParentUGL_Borehole() const { return FParentUGL_Borehole; }

    // These accessors return the stored pointers as they are, so they give null until the page has
    // assigned its controls.
    TBorlexPanel* PNSub() const { return FPNSub; }
    TBorlexPanel* PNFrom() const { return FPNFrom; }
    TBorlexPanel* PNTo() const { return FPNTo; }
    TBorlexPanel* PNGUnit() const { return FPNGUnit; }
    TBorlexPanel* PNSubLayerOptions() const { return FPNSubLayerOptions; }
    TBorlexRadioButton* RBAt() const { return FRBAt; }
    TBorlexRadioButton* RBFromTo() const { return FRBFromTo; }
    TBorlexLabel* LBFrom() const { return FLBFrom; }
    TBorlexSpinEdit* EDOK() const { return FEDOK; }
    TBorlexSpinEdit* EDUK() const { return FEDUK; }
    TBorlexLabel* LBm1() const { return FLBm1; }
    TBorlexEdit* EDGroundUnit() const { return FEDGroundUnit; }
    TBorlexLabel* LBUSYM() const { return FLBUSYM; }
    TBorlexButtonEdit* EDUnitSymbol() const { return FEDUnitSymbol; }
    TBorlexButtonEdit* EDInter() const { return FEDInter; }
    TBorlexButton* BTXML() const { return FBTXML; }
    TBorlexButton* BTDesc() const { return FBTDesc; }
    TBorlexButton* BTUser() const { return FBTUser; }
    TBorlexLabel* LBAuto() const { return FLBAuto; }
    TBorlexMemo* MDescription() const { return FMDescription; }
    TBorlexCheckBox* CBPlotToGraphic() const { return FCBPlotToGraphic; }
    TBorlexCheckBox* CBTransparentGraphic() const { return FCBTransparentGraphic; }

private:
    void Arrange();
    void ShowState(const TUGLLayerView& view);
    // Takes the edit as an argument, so one handler can serve both spin edits.
    void DepthLeft(TBorlexSpinEdit* edit);
    void Changed(bool rebuildChildren = false);
    void InterbeddedTyped();
    void WriteDebugXML();

    // Starts true while both parent pointers start null, so IsMainLayer() alone does not tell
    // whether an object has been set.
    bool FIsMainLayer = true;
    // Plain pointers that the page does not delete; the objects have to outlive their use here.
    TWClass_UGL_LayerData* FParentLayerData = nullptr;
    TWClass_UGL_Borehole* FParentUGL_Borehole = nullptr;
    // Owned by the page: assigning a new editor destroys the previous one, and with it whatever
    // points into it.
    std::unique_ptr<TUGLLayerEditor> FEditor;

    TBorlexPanel* FPNDepth = nullptr;
    TBorlexPanel* FPNSub = nullptr;
    TBorlexPanel* FPNFrom = nullptr;
    TBorlexPanel* FPNTo = nullptr;
    TBorlexPanel* FPNGUnit = nullptr;
    TBorlexPanel* FPNInterbedding = nullptr;
    TBorlexPanel* FPNDescription = nullptr;
    TBorlexPanel* FPNSubLayerOptions = nullptr;
    TBorlexRadioButton* FRBAt = nullptr;
    TBorlexRadioButton* FRBFromTo = nullptr;
    TBorlexLabel* FLBFrom = nullptr;
    TBorlexSpinEdit* FEDOK = nullptr;
    TBorlexLabel* FLBm2 = nullptr;
    TBorlexLabel* FLBTo = nullptr;
    TBorlexSpinEdit* FEDUK = nullptr;
    TBorlexLabel* FLBm1 = nullptr;
    TBorlexLabel* FLBGUnit = nullptr;
    TBorlexEdit* FEDGroundUnit = nullptr;
    TBorlexLabel* FLB3 = nullptr;
    TBorlexLabel* FLBUSYM = nullptr;
    TBorlexButtonEdit* FEDUnitSymbol = nullptr;
    TBorlexButtonEdit* FEDInter = nullptr;
    TBorlexButton* FBTXML = nullptr;
    TBorlexButton* FBTDesc = nullptr;
    TBorlexButton* FBTUser = nullptr;
    TBorlexLabel* FLBAuto = nullptr;
    TBorlexMemo* FMDescription = nullptr;
    TBorlexCheckBox* FCBPlotToGraphic = nullptr;
    TBorlexCheckBox* FCBTransparentGraphic = nullptr;
};
