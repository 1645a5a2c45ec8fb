#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;

// One condition of the layer-query kind: the condition the data field is searched with and the
// code written when it holds (shown as the node caption).
class TWFRM_XML_TransformItem_SingleLayerQuery : public TW3PropertyFrame
{
public:
    explicit TWFRM_XML_TransformItem_SingleLayerQuery(QWidget* owner = nullptr);

    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDConditions() const { return FEDConditions; }
    TBorlexEdit* EditDestKey() const { return FEditDestKey; }

private:
    TBorlexEdit* FEDConditions = nullptr;
    TBorlexEdit* FEditDestKey = nullptr;
};
