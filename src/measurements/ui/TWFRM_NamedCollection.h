#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexLabel;
class TBorlexPanel;

// The frame of a collection with a name of its own (a group of sub data types, a group of
// comparison lists): the name above the collection's own frame. The name is stored with its
// trailing blanks removed; a collection that hides its name input shows only the collection.
class TWFRM_NamedCollection : public TW3PropertyFrame
{
public:
    explicit TWFRM_NamedCollection(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexPanel* PanTop() const { return FPanTop; }
    TBorlexEdit* EDName() const { return FEDName; }
    TW3PropertyFrame* CollectionFrame() const { return FCollectionFrame; }

private:
    TBorlexPanel* FPanTop = nullptr;
    TBorlexLabel* FLBName = nullptr;
    TBorlexEdit* FEDName = nullptr;
    TBorlexPanel* FPanBottom = nullptr;
    TW3PropertyFrame* FCollectionFrame = nullptr;
};
