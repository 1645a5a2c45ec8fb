#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

class TBorlexButton;
class TBorlexCheckBox;
class TBorlexLabel;
class TWOMDB_Database;

// Removes a user-registered database connection: its tree node, its entry in the registered
// databases and its registry key. A file database can also lose its file; failing to delete the
// file is only reported.
class TMethDatabaseDeleteConnection : public TBorlexMethodForm
{
public:
    explicit TMethDatabaseDeleteConnection(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    int32_t GetHelpID() const override { return 576; }
    void SetHelpCtrlClassMode(int32_t helpCtrlClassMode) override;

    void BtnOKClick();
    // Deletes the database file and reports the outcome (7685, 7686 or 7687).
    void DeleteDBFile();

    QString DBName() const { return FDBName; }
    QString DBFile() const { return FDBFile; }
    TBorlexLabel* LabFilename() const { return FLabFilename; }
    TBorlexCheckBox* CBxDeleteFile() const { return FCBxDeleteFile; }
    TBorlexButton* BtnOK() const { return FBtnOK; }

private:
    TWOMDB_Database* FDBNode = nullptr;
    QString FDBName;
    QString FOriName;
    QString FDBFile;

    TBorlexLabel* FLBHelp = nullptr;
    TBorlexLabel* FLabDBName = nullptr;
    TBorlexLabel* FLabDeleteFile = nullptr;
    TBorlexLabel* FLabFilename = nullptr;
    TBorlexCheckBox* FCBxDeleteFile = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
