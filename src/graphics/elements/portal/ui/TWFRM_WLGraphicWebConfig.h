#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexGDIComboBox;
class TBorlexButtonEdit;
class TBorlexLabel;
class TBorlexRadioButton;
class TBorlexSpinEdit;

// The portal page of a layout: picture size and format, refresh interval, HTML template,
// alignment of the picture and whether the page may be cached. Every change is stored at once.
class TWFRM_WLGraphicWebConfig : public TW3PropertyFrame
{
public:
    explicit TWFRM_WLGraphicWebConfig(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexSpinEdit* EDResolution() const { return FEDResolution; }
    TBorlexSpinEdit* EDRefresh() const { return FEDRefresh; }
    TBorlexRadioButton* RBPNG() const { return FRBPNG; }
    TBorlexRadioButton* RBJPG() const { return FRBJPG; }
    TBorlexRadioButton* RBAlign(int align) const { return FRBAlign[align - 1]; }
    TBorlexButtonEdit* EDTemp() const { return FEDTemp; }
    TBorlexGDIComboBox* BKColorBox() const { return FBKColorBox; }
    TBorlexCheckBox* CheckUseWebCache() const { return FCheckUseWebCache; }

private:
    TBorlexLabel* AddLabel(const QString& name, uint16_t text, int top);
    TBorlexSpinEdit* AddSpinEdit(const QString& name, int top, int minimum, int maximum, int step,
                                 uint8_t ident);
    // The spin edit's whole number is stored when it differs; a refused text stores nothing.
    void NumberChanged(TBorlexSpinEdit* edit, uint8_t ident);
    void ImageTypeChanged();
    void AlignChanged();
    void TemplateChanged();
    // The HTML files beside the layout, offered for the template.
    void ChooseTemplate();
    void UseWebCacheChanged();
    void BKColorChanged();

    TBorlexSpinEdit* FEDResolution = nullptr;
    TBorlexSpinEdit* FEDRefresh = nullptr;
    TBorlexRadioButton* FRBPNG = nullptr;
    TBorlexRadioButton* FRBJPG = nullptr;
    TBorlexRadioButton* FRBAlign[3] = {};
    TBorlexButtonEdit* FEDTemp = nullptr;
    TBorlexGDIComboBox* FBKColorBox = nullptr;
    TBorlexCheckBox* FCheckUseWebCache = nullptr;
};
