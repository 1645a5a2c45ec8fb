#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TWFRM_Collection;

// The page of a template node: its tag (shown as the node caption), its text and below them the
// list of its sub-nodes.
class TWFRM_XML_Node : public TW3PropertyFrame
{
public:
    explicit TWFRM_XML_Node(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EditXMLTag() const { return FEditXMLTag; }
    TBorlexEdit* EditXMLText() const { return FEditXMLText; }
    TWFRM_Collection* CollectionFrame() const { return FCollectionFrame; }

private:
    TBorlexEdit* FEditXMLTag = nullptr;
    TBorlexEdit* FEditXMLText = nullptr;
    TWFRM_Collection* FCollectionFrame = nullptr;
};
