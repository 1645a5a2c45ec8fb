#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexMemo;
class TBorlexRadioButton;

// The settings of a value with code transformation: the source table, the macro (its lines kept), the list
// the codes come from (the item's own list or a table of the code-list database, then named) and the
// condition.
class TWFRM_XML_TransformItem_Simple : public TW3PropertyFrame
{
public:
    explicit TWFRM_XML_TransformItem_Simple(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EditSourceTable() const { return FEditSourceTable; }
    TBorlexMemo* Memo1() const { return FMemo1; }
    TBorlexRadioButton* RB_Internal() const { return FRB_Internal; }
    TBorlexRadioButton* RB_DBTable() const { return FRB_DBTable; }
    TBorlexEdit* EditListName() const { return FEditListName; }
    TBorlexEdit* EditCondition() const { return FEditCondition; }

private:
    TBorlexEdit* FEditSourceTable = nullptr;
    TBorlexMemo* FMemo1 = nullptr;
    TBorlexRadioButton* FRB_Internal = nullptr;
    TBorlexRadioButton* FRB_DBTable = nullptr;
    TBorlexEdit* FEditListName = nullptr;
    TBorlexEdit* FEditCondition = nullptr;
};
