#pragma once

#include "export/ui/xml/TXMLTransformKinds.h"
#include "gui/TW3PropertyFrame.h"

#include <vector>

class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TWClass_XML_TransformItem;

// How a node or attribute gets its value: the kinds the item may choose (TXMLTransformKinds
// decides which) in a list. The chosen kind's settings are the item's node in the tree.
class TWFRM_XML_TransformItem : public TW3PropertyFrame
{
public:
    explicit TWFRM_XML_TransformItem(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCBDropDownList* CBTransformType() const { return FCBTransformType; }
    TBorlexCheckBox* CB1() const { return FCB1; }
    const std::vector<TXMLTransformKinds::TKind>& OfferedKinds() const { return FOffered; }

private:
    TWClass_XML_TransformItem* Item() const;
    void FillKinds();
    void KindChosen();

    TBorlexCBDropDownList* FCBTransformType = nullptr;
    TBorlexCheckBox* FCB1 = nullptr;
    std::vector<TXMLTransformKinds::TKind> FOffered;
};
