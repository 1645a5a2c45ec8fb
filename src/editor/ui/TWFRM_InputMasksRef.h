#pragma once

#include "gui/TW3PropertyFrame.h"

class QTreeWidgetItem;
class TBorlexCxTreeList;
class TWClass_InputMaskRegistration;
class TWClass_InputMasksRef;

// The input forms of an object type or a table: every registered form with a check box, enabled
// when the owner may use its kind, checked when the owner's mask list holds it. Checking adds the
// form to the list, unchecking removes it.
class TWFRM_InputMasksRef : public TW3PropertyFrame
{
public:
    explicit TWFRM_InputMasksRef(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;

    TBorlexCxTreeList* MasksList() const { return FMasksList; }

private:
    void FillMasks();
    void OnNodeCheckChanged(QTreeWidgetItem* node);

    TBorlexCxTreeList* FMasksList = nullptr;
    TWClass_InputMaskRegistration* FRegistration = nullptr;
};
