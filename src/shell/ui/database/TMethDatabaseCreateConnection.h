#pragma once

#include "gui/TBorlexMethodForm.h"
#include "sql/connection/TWDODatabase.h"

#include <QString>

class TBorlexButton;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexPanel;
class TBorlexRadioButton;
class TPJO_Database;
class TWClass_Database;
class TWOMDB_Database;
class TWOMDB_Databases;

enum TDBDlgModus : uint8_t
{
    Modus_Create,
    Modus_Change,
};

// Creates a user-registered database connection (on the databases root node) or edits one (on a
// database node). The file page registers a database file: an existing SQLite or Access file (an
// Access file always read-only, it cannot be written here) or a new, empty SQLite file. The
// connection-string page takes any connection through the connection editor. The settings go
// into the user's registry key "Database\<name>"; a password never goes there: it moves to the
// secret store of the connection.
class TMethDatabaseCreateConnection : public TBorlexMethodForm
{
public:
    explicit TMethDatabaseCreateConnection(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    void InitMethod() override;
    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
    void SetHelpCtrlClassMode(int32_t helpCtrlClassMode) override;
    int32_t GetHelpID() const override;

    // The checks of OK and Test: the name, then the chosen file or the connection string. Each
    // failure shows its message and puts the focus on the entry.
    bool FormCheck();
    // Writes the connection into the registry (moving a renamed key) and returns its kind.
    TWDO_DataBaseType WriteRegistry();
    void BtnOKClick();
    // Opens the connection string of the page once, shows 3074 on success; an open failure raises.
    void BtnTestClick();
    // The file page: an existing database file, or a new empty SQLite file (refused when the file
    // exists), which the page then shows as its chosen file.
    void SelectDatabaseFile(const QString& fileName);
    void CreateSQLiteFile(const QString& fileName);
    // The configuration file of the visible page; empty clears it.
    void SetConfigFile(const QString& fileName);
    // The connection string of the connection-string page with the password typed for it in the
    // connection editor (kept in memory until OK).
    void SetConnection(const QString& connectionString, const QString& password);
    // Whether a label shows one of the placeholders (nothing chosen).
    bool IsPlaceholder(const QString& text) const;

    TDBDlgModus Modus() const { return FModus; }
    TWOMDB_Database* DBNode() const { return FDBNode; }
    QString DBName() const { return FDBName; }

    TBorlexRadioButton* RdB_AccessDB() const { return FRdB_AccessDB; }
    TBorlexRadioButton* RdB_ADOConnection() const { return FRdB_ADOConnection; }
    TBorlexPanel* Pan_AccessDB() const { return FPan_AccessDB; }
    TBorlexPanel* Pan_ADOConnection() const { return FPan_ADOConnection; }
    TBorlexEdit* P1_EdtDBName() const { return FP1_EdtDBName; }
    TBorlexRadioButton* RdB_DBSelect() const { return FRdB_DBSelect; }
    TBorlexRadioButton* RdB_DBCreate() const { return FRdB_DBCreate; }
    TBorlexButton* Btn_DBSelect() const { return FBtn_DBSelect; }
    TBorlexButton* Btn_DBCreate() const { return FBtn_DBCreate; }
    TBorlexLabel* Lab_DBSelect() const { return FLab_DBSelect; }
    TBorlexLabel* Lab_DBCreate() const { return FLab_DBCreate; }
    TBorlexCheckBox* CBReadOnly() const { return FCBReadOnly; }
    TBorlexRadioButton* P1_RB_OLEDB() const { return FP1_RB_OLEDB; }
    TBorlexRadioButton* P1_RB_FireDAC() const { return FP1_RB_FireDAC; }
    TBorlexEdit* P2_EdtDBName() const { return FP2_EdtDBName; }
    TBorlexEdit* P2_EdtConnectionString() const { return FP2_EdtConnectionString; }
    TBorlexButton* P2_BtnUdl() const { return FP2_BtnUdl; }
    TBorlexButton* P2_BtnTest() const { return FP2_BtnTest; }
    TBorlexRadioButton* P2_RB_OLEDB() const { return FP2_RB_OLEDB; }
    TBorlexRadioButton* P2_RB_FireDAC() const { return FP2_RB_FireDAC; }
    TBorlexButton* BtnOK() const { return FBtnOK; }

private:
    void SetPanels();
    void SetState();
    void SetTitles(bool editMode);
    // The name check on the page's name edit.
    bool CheckName(TBorlexEdit* edit);
    bool FailCheck(uint16_t textId, QWidget* focus, TMsgDlgType type = mtError);
    // The chosen file is an Access file (registered read-only).
    bool IsAccessFile(const QString& fileName) const;
    void Btn_DBSelectClick();
    void Btn_DBCreateClick();
    void IniFileClick(TBorlexLabel* label);
    void P2_BtnConnectionStringClick();
    void P2_BtnUdlClick();

    TDBDlgModus FModus = Modus_Create;
    TWOMDB_Databases* FDBTree = nullptr;
    TWOMDB_Database* FDBNode = nullptr;
    TWClass_Database* FDataBase = nullptr;
    QString FDBBefore;
    QString FOriName;
    QString FDBName;
    QString FEnterpriseCon;
    // Typed in the connection editor for the current string; never written to the registry.
    QString FPassword;
    QString FNotSelected;
    QString FNoConfigFile;

    TBorlexLabel* FLBHelp = nullptr;
    TBorlexGroupBox* FGBx_Database = nullptr;
    TBorlexRadioButton* FRdB_AccessDB = nullptr;
    TBorlexRadioButton* FRdB_ADOConnection = nullptr;
    TBorlexPanel* FPan_AccessDB = nullptr;
    TBorlexEdit* FP1_EdtDBName = nullptr;
    TBorlexRadioButton* FRdB_DBSelect = nullptr;
    TBorlexButton* FBtn_DBSelect = nullptr;
    TBorlexLabel* FLab_DBSelect = nullptr;
    TBorlexRadioButton* FRdB_DBCreate = nullptr;
    TBorlexButton* FBtn_DBCreate = nullptr;
    TBorlexLabel* FLab_DBCreate = nullptr;
    TBorlexCheckBox* FCBReadOnly = nullptr;
    TBorlexRadioButton* FP1_RB_OLEDB = nullptr;
    TBorlexRadioButton* FP1_RB_FireDAC = nullptr;
    TBorlexLabel* FP1_LabIniFile = nullptr;
    TBorlexPanel* FPan_ADOConnection = nullptr;
    TBorlexEdit* FP2_EdtDBName = nullptr;
    TBorlexEdit* FP2_EdtConnectionString = nullptr;
    TBorlexButton* FP2_BtnConnectionString = nullptr;
    TBorlexButton* FP2_BtnUdl = nullptr;
    TBorlexButton* FP2_BtnTest = nullptr;
    TBorlexRadioButton* FP2_RB_OLEDB = nullptr;
    TBorlexRadioButton* FP2_RB_FireDAC = nullptr;
    TBorlexLabel* FP2_LabIniFile = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
