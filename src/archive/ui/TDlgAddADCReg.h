#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QString>

class QListWidget;
class TBorlexButton;
class TBorlexLabel;
class TWClass_Database;

// Registers document descriptions in a database: the system's description types on the left, the
// database's on the right; "Register" copies the selected one into the database with its tables.
class TDlgAddADCReg : public TBorlexDlgForm
{
public:
    explicit TDlgAddADCReg(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    int32_t GetHelpID() const override { return 2023; }
    void SetHelpCtrlClassMode(int32_t helpCtrlClassMode) override;

    // The database and the descriptors offered (a comma list; empty: all); the lists are filled.
    void Setup(TWClass_Database* database, const QString& visibleTypes);
    void FillLists();
    // Registers the selected system type; a registered one is refused with 2851.
    void Register();

    QListWidget* SysTypes() const { return FSysTypes; }
    QListWidget* DBTypes() const { return FDBTypes; }
    TBorlexButton* BTReg() const { return FBTReg; }
    TBorlexButton* BTInstall() const { return FBTInstall; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }

private:
    TWClass_Database* FDatabase = nullptr;
    QString FVisibleTypes;
    TBorlexLabel* FLBSys = nullptr;
    TBorlexLabel* FLBDB = nullptr;
    QListWidget* FSysTypes = nullptr;
    QListWidget* FDBTypes = nullptr;
    TBorlexButton* FBTReg = nullptr;
    TBorlexButton* FBTInstall = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};

// The registration dialog, modal, centred on the parent; true when a type was registered.
bool ExecuteRegisterDocDescDialog(TWClass_Database& database, const QString& visibleTypes, QWidget* parent);
