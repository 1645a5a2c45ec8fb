#pragma once

#include "export/ui/xml/TXMLTransformKinds.h"
#include "gui/TW3PropertyFrame.h"

#include <vector>

class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TWClass_XML_TransformItem;

// How a node or attribute gets its value: the kinds the item may choose (TXMLTransformKinds
// decides which) in a list, and below it the page of the chosen kind's settings.
class TWFRM_XML_TransformItem : public TW3PropertyFrame
{
public:
    explicit TWFRM_XML_TransformItem(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCBDropDownList* CBTransformType() const { return FCBTransformType; }
    TBorlexCheckBox* CB1() const { return FCB1; }
    // The page of the chosen kind's settings; none for the kinds without settings.
    TW3PropertyFrame* SettingsFrame() const { return FSettingsFrame; }
    const std::vector<TXMLTransformKinds::TKind>& OfferedKinds() const { return FOffered; }

private:
    TWClass_XML_TransformItem* Item() const;
    void FillKinds();
    void KindChosen();
    // The settings page of the current kind, made anew.
    void MakeSettingsFrame();

    TBorlexCBDropDownList* FCBTransformType = nullptr;
    TBorlexCheckBox* FCB1 = nullptr;
    TW3PropertyFrame* FSettingsFrame = nullptr;
    std::vector<TXMLTransformKinds::TKind> FOffered;
};
