#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QStringList>

class QCheckBox;
class QListWidget;
class TBorlexButton;
class TWClass_Table;

// Asks which groups of records taken at the same moment (and, when asked, with the same sample
// name) are to be combined: the groups are collected from the loaded table on the button, and
// groups the user removes stay apart. Each group is a line of sample ids separated by "|", the
// first record of the group first.
class TFrmCompact : public TBorlexDlgForm
{
public:
    TFrmCompact(const TWClass_Table& dataTable, QWidget* parent = nullptr);

    // The groups left in the list.
    const QStringList& MultiList() const { return FMultiList; }

    QCheckBox* UseSmpNameBox() const { return FCBxUseSmpName; }
    TBorlexButton* CollectButton() const { return FBtnCollect; }
    TBorlexButton* RemoveButton() const { return FBtnRemove; }
    QListWidget* GroupList() const { return FList; }
    TBorlexButton* OKButton() const { return FBtOK; }
    TBorlexButton* CancelButton() const { return FBtCancel; }
    TBorlexButton* HelpButton() const { return FBtHelp; }
    int32_t GetHelpID() const override { return 3827; }

private:
    void BtnRecordsForCompactClick();
    void RemoveClick();
    void SetControlStatus();

    const TWClass_Table& FDataTable;
    QStringList FMultiList;
    QCheckBox* FCBxUseSmpName = nullptr;
    TBorlexButton* FBtnCollect = nullptr;
    TBorlexButton* FBtnRemove = nullptr;
    QListWidget* FList = nullptr;
    TBorlexButton* FBtOK = nullptr;
    TBorlexButton* FBtCancel = nullptr;
    TBorlexButton* FBtHelp = nullptr;
};

// On OK the groups left in the list are appended to groupList and true is returned.
bool ExecuteCompactDialog(QWidget* parent, QStringList& groupList, const TWClass_Table& table);
