#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;

// The page of one code pair of a transformation list: the data field content and the code written for it.
class TWFRM_XML_TransformNode : public TW3PropertyFrame
{
public:
    explicit TWFRM_XML_TransformNode(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EditSourceKey() const { return FEditSourceKey; }
    TBorlexEdit* EditDestKey() const { return FEditDestKey; }

private:
    TBorlexEdit* FEditSourceKey = nullptr;
    TBorlexEdit* FEditDestKey = nullptr;
};
