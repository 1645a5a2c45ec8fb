#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCBDropDownList;
class TBorlexEdit;
class TBorlexMemo;

// The settings of the search for common parent nodes: the macro (its lines joined), the separators of the
// codes, the dictionary whose code tree is searched and the code list.
class TWFRM_XML_TransformItem_TreeMatch : public TW3PropertyFrame
{
public:
    explicit TWFRM_XML_TransformItem_TreeMatch(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexMemo* Memo1() const { return FMemo1; }
    TBorlexEdit* EditSeparator() const { return FEditSeparator; }
    TBorlexCBDropDownList* CbxDictionary() const { return FCbxDictionary; }
    TBorlexEdit* EditListName() const { return FEditListName; }

private:
    TBorlexMemo* FMemo1 = nullptr;
    TBorlexEdit* FEditSeparator = nullptr;
    TBorlexCBDropDownList* FCbxDictionary = nullptr;
    TBorlexEdit* FEditListName = nullptr;
};
