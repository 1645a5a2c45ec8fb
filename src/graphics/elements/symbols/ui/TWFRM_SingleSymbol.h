#pragma once

#include "gui/TW3PropertyFrame.h"

#include <cstdint>

class QSlider;
class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexLabel;
class TBorlexSpinEdit;
class TSignBox;
class TWClass_SingleSymbol;

// Which symbol of which symbol library, its angle in degrees (typed with decimals or dragged on
// the track bar) and whether a rotated symbol is scaled. The built-in marks of consistencies,
// sample types and groundwater are not rotated: their angle is disabled.
class TWFRM_SingleSymbol : public TW3PropertyFrame
{
public:
    static constexpr uint16_t RedrawChange = 201;
    // The document renews its fill definitions and redraws the element.
    static constexpr uint16_t SymbolChange = 209;

    explicit TWFRM_SingleSymbol(QWidget* owner = nullptr);

    void SetupEdits() override;
    // Symbols of the default library "BRLXDEF".
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCBDropDownList* CBSymbTabs() const { return FCBSymbTabs; }
    TSignBox* TheSymbBox() const { return FSymbBox; }
    TBorlexSpinEdit* EdAngle() const { return FEdAngle; }
    QSlider* TBAngle() const { return FTBAngle; }
    TBorlexCheckBox* CBScale() const { return FCBScale; }

private:
    TWClass_SingleSymbol* Symbol() const;
    void EnableAngle();
    void LibraryChosen();
    void SymbolPicked();
    void AngleTyped();
    void AngleDragged(int position);

    TBorlexLabel* FLB1 = nullptr;
    TBorlexCBDropDownList* FCBSymbTabs = nullptr;
    TSignBox* FSymbBox = nullptr;
    TBorlexLabel* FLBAngle = nullptr;
    TBorlexSpinEdit* FEdAngle = nullptr;
    QSlider* FTBAngle = nullptr;
    TBorlexCheckBox* FCBScale = nullptr;
};
