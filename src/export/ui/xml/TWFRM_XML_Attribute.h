#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;

// The page of an attribute of a template node: its name (shown as the node caption) and its content.
class TWFRM_XML_Attribute : public TW3PropertyFrame
{
public:
    explicit TWFRM_XML_Attribute(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EditAttributeName() const { return FEditAttributeName; }
    TBorlexEdit* EditAttributeContent() const { return FEditAttributeContent; }

private:
    TBorlexEdit* FEditAttributeName = nullptr;
    TBorlexEdit* FEditAttributeContent = nullptr;
};
