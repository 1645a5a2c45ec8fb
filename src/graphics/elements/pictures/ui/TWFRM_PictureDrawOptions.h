#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;
class TBorlexCheckBox;
class TBorlexGDIComboBox;
class TBorlexGroupBox;
class TBorlexRadioButton;
class TWClass_PictureDrawOptions;

// How a picture is drawn: a raster image opaque, transparent or transparent in one colour, its
// proportions kept (change 201); the picture element scaled to the page (214) or to the page the
// portal resolution gives (215), which the graphics window does.
class TWFRM_PictureDrawOptions : public TW3PropertyFrame
{
public:
    static constexpr uint16_t OptionChange = 201;
    static constexpr uint16_t FitToPage = 214;
    static constexpr uint16_t FitToPortalPage = 215;

    explicit TWFRM_PictureDrawOptions(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexGroupBox* GBRastOpt() const { return FGBRastOpt; }
    TBorlexRadioButton* RBOpaque() const { return FRBOpaque; }
    TBorlexRadioButton* RBTransp() const { return FRBTransp; }
    TBorlexRadioButton* RBTC() const { return FRBTC; }
    TBorlexGDIComboBox* ColorBox() const { return FColorBox; }
    TBorlexCheckBox* CBKeep() const { return FCBKeep; }
    TBorlexButton* BTPage() const { return FBTPage; }
    TBorlexButton* BTPortal() const { return FBTPortal; }

private:
    TWClass_PictureDrawOptions* Options() const;
    void ModeClicked();

    TBorlexGroupBox* FGBRastOpt = nullptr;
    TBorlexRadioButton* FRBOpaque = nullptr;
    TBorlexRadioButton* FRBTransp = nullptr;
    TBorlexRadioButton* FRBTC = nullptr;
    TBorlexGDIComboBox* FColorBox = nullptr;
    TBorlexCheckBox* FCBKeep = nullptr;
    TBorlexButton* FBTPage = nullptr;
    TBorlexButton* FBTPortal = nullptr;
};
