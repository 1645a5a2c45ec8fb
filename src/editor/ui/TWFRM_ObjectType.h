#pragma once

#include "gui/TW3PropertyFrame.h"

class QTreeWidgetItem;
class TBorlexCxTreeList;
class TBorlexEdit;
class TWClass_ObjectType;

// The frame of one object type: display name, descriptor and version; its option bits; the
// tables and input forms it has (shown only); and the object types it links into.
class TWFRM_ObjectType : public TW3PropertyFrame
{
public:
    explicit TWFRM_ObjectType(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    // A version that does not read as number.number.number keeps the frame invalid (8751).
    bool FrameIsValid(bool showErrorMessage) override;

    TBorlexEdit* EdDisplayName() const { return FEdDisplayName; }
    TBorlexEdit* EdDesc() const { return FEdDesc; }
    TBorlexEdit* EdVersion() const { return FEdVersion; }
    TBorlexCxTreeList* OptionsList() const { return FOptionsList; }
    TBorlexCxTreeList* TablesList() const { return FTablesList; }
    TBorlexCxTreeList* MasksList() const { return FMasksList; }
    TBorlexCxTreeList* LinkedObjectTypesList() const { return FLinkedList; }

private:
    TWClass_ObjectType* ObjectType() const;
    void FillOptions();
    void FillTables();
    void FillMasks();
    void FillLinkedObjectTypes();
    void OnNodeCheckChangedOptions(QTreeWidgetItem* node);
    void OnNodeCheckChangedLinkedObjectTypes(QTreeWidgetItem* node);

    TBorlexEdit* FEdDisplayName = nullptr;
    TBorlexEdit* FEdDesc = nullptr;
    TBorlexEdit* FEdVersion = nullptr;
    TBorlexCxTreeList* FOptionsList = nullptr;
    TBorlexCxTreeList* FTablesList = nullptr;
    TBorlexCxTreeList* FMasksList = nullptr;
    TBorlexCxTreeList* FLinkedList = nullptr;
};
