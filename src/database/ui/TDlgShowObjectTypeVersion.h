#pragma once

#include "gui/TBorlexDlgForm.h"

class TBorlexButton;
class TBorlexCxTreeList;
class TBorlexLabel;
class TBorlexPanel;
class TWClass_ObjectTypeVersionOptionSets;

// The list of a database's outdated object types, shown after the database was opened: object
// type, error or warning, both versions and the hint text in the user's language.
class TDlgShowObjectTypeVersion : public TBorlexDlgForm
{
public:
    explicit TDlgShowObjectTypeVersion(QWidget* parent = nullptr);

    // The columns of the list.
    enum TColumn : int
    {
        col_ObjectType,
        col_ErrorType,
        col_DBVersion,
        col_SysVersion,
        col_Hint,
    };

    // The list shown; not owned.
    const TWClass_ObjectTypeVersionOptionSets* ObjectTypeVersionOptionSets = nullptr;
    // One root node per set, in list order.
    void FillTV();

    TBorlexCxTreeList* OTList() const { return FOTList; }
    TBorlexLabel* lbl_Hint() const { return Flbl_Hint; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }

private:
    TBorlexPanel* Fpan_OT = nullptr;
    TBorlexPanel* FPanel_Bottom = nullptr;
    TBorlexPanel* FBorlexPanel1 = nullptr;
    TBorlexLabel* Flbl_Hint = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexCxTreeList* FOTList = nullptr;
};

// The dialog, modal, centred over the active window; installed as the database opening's version
// dialog.
void ShowObjectTypeVersionDialogModal(const TWClass_ObjectTypeVersionOptionSets& sets);
