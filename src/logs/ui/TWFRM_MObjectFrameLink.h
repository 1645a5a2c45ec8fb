#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButtonEdit;
class TBorlexGroupBox;
class TBorlexImage;
class TBorlexLabel;
class TBorlexSpinEdit;
class TWClass_GraphicElementar;
class TWClass_GraphicObjectLink;

// Which object of its multi-object frame an element shows (counted from 1) and which frame
// query it reads its fields from.
class TWFRM_MObjectFrameLink : public TW3PropertyFrame
{
public:
    explicit TWFRM_MObjectFrameLink(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The query picker, as the button of the query field opens it.
    void ChooseQuery();

    TBorlexGroupBox* GBMultiFrame() const { return FGBMultiFrame; }
    TBorlexSpinEdit* EDIndex() const { return FEDIndex; }
    TBorlexButtonEdit* EDQuery() const { return FEDQuery; }

private:
    TWClass_GraphicObjectLink* Link() const;
    void ShowIndexHint();
    void IndexChanged();
    void QueryChanged();

    TWClass_GraphicElementar* FGraphicElementar = nullptr;
    TBorlexGroupBox* FGBMultiFrame = nullptr;
    TBorlexLabel* FLBIndex = nullptr;
    TBorlexSpinEdit* FEDIndex = nullptr;
    TBorlexImage* FLeg1 = nullptr;
    TBorlexButtonEdit* FEDQuery = nullptr;
};
