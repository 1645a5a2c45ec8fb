#pragma once

#include "graphics/elements/groups/ui/TWFRM_ChangeButtons.h"
#include "gui/TW3PropertyFrame.h"

#include <cstdint>

class TBorlexBevel;
class TBorlexButton;
class TBorlexEdit;
class TBorlexImage;
class TBorlexLabel;
class TBorlexSpeedButton;
class TWClass_Graphic;
class TWClass_GraphicBasic;
class TWClass_GraphicElementar;

// The drawing layer of an element or of the selected elements: the layer's name and a button that
// chooses another one. The graphics window moves the elements when it hears the code.
class TWFRM_OtherLayer : public TW3PropertyFrame
{
public:
    explicit TWFRM_OtherLayer(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The layer choice below the button, as the button opens it.
    void ChooseLayer();

    TBorlexLabel* LBLayerName() const { return FLBLayerName; }
    TBorlexButton* BTChange() const { return FBTChange; }

private:
    // The document of the edited element or selection; none without one.
    TWClass_Graphic* Graphic() const;
    // The layer the element or every selected element lies on; -1 when they differ.
    int32_t CurrentLayer(QString& name) const;

    TBorlexLabel* FLBLayerName = nullptr;
    TBorlexImage* FIMLegend = nullptr;
    TBorlexButton* FBTChange = nullptr;
};

// Brings the selected elements to the front or sends them to the back.
class TWFRM_ZReihenfolge : public TWFRM_ChangeButtonsFrame
{
public:
    explicit TWFRM_ZReihenfolge(QWidget* owner = nullptr);

    TBorlexSpeedButton* SBToFront() const { return Button(0); }
    TBorlexSpeedButton* SBToBack() const { return Button(1); }
};

// What every element has: its name (fixed while other elements link to it), its layer and its
// place in the drawing order.
class TWFRM_ElementarBasic : public TW3PropertyFrame
{
public:
    explicit TWFRM_ElementarBasic(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // Longest element name the edit takes.
    static constexpr int MaxNameLength = 255;

    TBorlexEdit* EDName() const { return FEDName; }
    TWFRM_OtherLayer* SubFrameLayer() const { return FSubFrameLayer; }
    TWFRM_ZReihenfolge* SubFrameZReihe() const { return FSubFrameZReihe; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_GraphicElementar* Element() const;
    TWClass_GraphicBasic* Basic() const;
    void NameChanged();
    // Why the name cannot be changed: the elements that link to this one.
    void ExplainFixedName();
    void PlaceSubFrames();

    TBorlexEdit* FEDName = nullptr;
    TBorlexBevel* FBevelName = nullptr;
    TWFRM_OtherLayer* FSubFrameLayer = nullptr;
    TBorlexBevel* FBevelLayer = nullptr;
    TWFRM_ZReihenfolge* FSubFrameZReihe = nullptr;
};
