#pragma once

#include "gui/TW3PropertyFrame.h"

#include <cstdint>

class TBorlexCBDropDownList;
class TBorlexGDIComboBox;
class TBorlexLabel;
class TBorlexPaintBox;
class TBorlexRadioButton;
class TSignBox;
class TWClass_GraphicSign;

// One vector sign of a library and its colours, with a preview: the fills of layer queries and
// of symbols. Below a layer query the library is the query's own and cannot be changed.
class TWFRM_SimpleVectorSign : public TW3PropertyFrame
{
public:
    static constexpr uint16_t RedrawChange = 201;
    // The fill of a single layer query shows in the query's whole area.
    static constexpr uint16_t AreaChange = 203;
    // The preview is drawn this many world units wide.
    static constexpr int32_t PreviewWide = 200;

    explicit TWFRM_SimpleVectorSign(QWidget* owner = nullptr);

    void SetupEdits() override;
    // Library "BRLXDEF" in vector style, user-defined colours: background 8701183, black signs.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCBDropDownList* CBSignTabs() const { return FCBSignTabs; }
    TSignBox* TheSignBox() const { return FSignBox; }
    TBorlexRadioButton* RBDefault() const { return FRBDefault; }
    TBorlexRadioButton* RBUser() const { return FRBUser; }
    TBorlexGDIComboBox* BackColBox() const { return FBackColBox; }
    TBorlexGDIComboBox* SignColBox() const { return FSignColBox; }
    TBorlexPaintBox* MonBox() const { return FMonBox; }
    // The code every change of this sign reports.
    uint16_t ChangeCode() const;

private:
    TWClass_GraphicSign* Sign() const;
    void Enable();
    void ShowSignInPicker();
    void SignPicked();
    void LibraryChosen();
    void ColorUpdate();
    void Report();

    TBorlexLabel* FLBTab = nullptr;
    TBorlexCBDropDownList* FCBSignTabs = nullptr;
    TSignBox* FSignBox = nullptr;
    TBorlexLabel* FLBColors = nullptr;
    TBorlexRadioButton* FRBDefault = nullptr;
    TBorlexRadioButton* FRBUser = nullptr;
    TBorlexLabel* FLBBack = nullptr;
    TBorlexGDIComboBox* FBackColBox = nullptr;
    TBorlexLabel* FLBSign = nullptr;
    TBorlexGDIComboBox* FSignColBox = nullptr;
    TBorlexLabel* FLBPreview = nullptr;
    TBorlexPaintBox* FMonBox = nullptr;
};
