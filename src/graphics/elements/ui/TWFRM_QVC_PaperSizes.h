#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCBDropDownList;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexRadioButton;
class TWClass_PageParams;
class TWClass_PaperSize;
class TWClass_PaperSizes;

// The paper of a quick layout chosen in its quick configuration: one of the formats the list offers
// and, when the layout allows it, the orientation. Every choice goes straight into the page's paper
// and reports 263; turning reports only when the paper was turned.
class TWFRM_QVC_PaperSizes : public TW3PropertyFrame
{
public:
    explicit TWFRM_QVC_PaperSizes(QWidget* owner = nullptr);
    ~TWFRM_QVC_PaperSizes() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexLabel* LblPaperSizes() const { return FLblPaperSizes; }
    TBorlexCBDropDownList* DdlPaperSizes() const { return FDdlPaperSizes; }
    TBorlexGroupBox* GBAlign() const { return FGBAlign; }
    TBorlexRadioButton* RbtAlignPortrait() const { return FRbtAlignPortrait; }
    TBorlexRadioButton* RbtAlignLandscape() const { return FRbtAlignLandscape; }

protected:
    // Taken away, the page leaves the list an ordinary one again.
    void hideEvent(QHideEvent* event) override;

private:
    TWClass_PaperSizes* List() const;
    TWClass_PaperSize* Paper() const;
    void PaperSizeChosen(int index);
    void OrientationChosen(bool landscape);

    TWClass_PageParams* FParentPageParams = nullptr;
    TBorlexLabel* FLblPaperSizes = nullptr;
    TBorlexCBDropDownList* FDdlPaperSizes = nullptr;
    TBorlexGroupBox* FGBAlign = nullptr;
    TBorlexRadioButton* FRbtAlignPortrait = nullptr;
    TBorlexRadioButton* FRbtAlignLandscape = nullptr;
};
