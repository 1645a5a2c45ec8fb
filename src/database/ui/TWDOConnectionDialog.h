#pragma once

#include "gui/TBorlexDlgForm.h"
#include "sql/TSQLDialect.h"
#include "sql/connection/TWDODatabase.h"

#include <QString>
#include <QStringList>

class TBorlexButton;
class TBorlexCheckBox;
class TBorlexComboBox;
class TBorlexCxNumericEdit;
class TBorlexEdit;
class TBorlexLabel;

// What a connection to a database is made of, whichever string form (ADO or FireDAC) carries it.
struct TWDOConnectionSettings
{
    TSQLDialect Dialect = TSQLDialect::Unknown;
    QString Server;
    // 0: the driver's default port.
    int Port = 0;
    // The file of a file database, the database (or Oracle net service name) of a server.
    QString Database;
    QString UserName;
    QString Password;
    bool ReadOnly = false;
};

// The editor of a connection: the driver (among the Qt Sql drivers this program runs, as
// QSqlDatabase::drivers() lists them), server, port, database, user, password and read-only. It
// stands in for the platform's connection editors and writes the ADO or FireDAC string the
// connection definition keeps.
//
// A password never goes into the string: with a database name it goes to the secret store (where
// one runs; elsewhere it is asked for at each open), without one it waits for the caller that
// registers the connection (TakePendingPassword). SQLite files can be created new (an empty file
// is an empty database); Access files are read through mdbtools, which cannot write them, so they
// are always registered read-only. The database-server kind, which is never connected, is not
// offered.
class TWDOConnectionDialog : public TBorlexDlgForm
{
public:
    explicit TWDOConnectionDialog(QWidget* parent = nullptr);

    // The kind of string the dialog writes (ADO or FireDAC); any other kind counts as FireDAC.
    void SetConnectionKind(TWDO_DataBaseType kind);
    TWDO_DataBaseType ConnectionKind() const { return FKind; }
    // Fills the controls from a string of the kind.
    void SetConnectionString(const QString& connectionString);
    // The string of the controls, without the password.
    QString ConnectionString() const;
    TWDOConnectionSettings Settings() const;
    void SetSettings(const TWDOConnectionSettings& settings);

    // The dialects the driver list offers, in list order: those whose Qt driver is available and
    // which the kind can express (ADO has no MySQL provider).
    static QList<TSQLDialect> OfferedDialects(TWDO_DataBaseType kind);
    // The string of the settings in the form of the kind, without the password; empty for a
    // dialect the kind cannot express.
    static QString ConnectionStringOf(const TWDOConnectionSettings& settings, TWDO_DataBaseType kind);
    // The settings a string of the kind holds (the password too, when it has one).
    static TWDOConnectionSettings SettingsOf(const QString& connectionString, TWDO_DataBaseType kind);

    // Creates the file as an empty SQLite database (an existing file is refused with 10105, a
    // file that cannot be made with 1709) and selects it as the SQLite database.
    void CreateNewSQLiteFile(const QString& fileName);
    // The database file chosen for the selected driver.
    void SelectDatabaseFile(const QString& fileName);
    // Takes the connection of a data-link file (".udl", INI text: the first line of its section
    // "oledb"); a file without one is refused with 9834, a provider without a driver here with 8193.
    // ADO strings only.
    void ReadUDLFile(const QString& fileName);

    // Modal; on OK the edited string replaces connectionString and the password goes to the secret
    // store of the database (or waits, without a database name); Cancel changes nothing.
    static bool Execute(const QString& databaseName, TWDO_DataBaseType kind, QString& connectionString);
    // The password typed for exactly that string in the last run without a database name; empty
    // when there is none. It is handed out once.
    static QString TakePendingPassword(const QString& connectionString);
    // Hands the password of the accepted dialog on (secret store or pending).
    void StorePassword(const QString& databaseName) const;

    TBorlexComboBox* cbx_Driver() const { return Fcbx_Driver; }
    TBorlexEdit* ed_Server() const { return Fed_Server; }
    TBorlexCxNumericEdit* sp_Port() const { return Fsp_Port; }
    TBorlexEdit* ed_Database() const { return Fed_Database; }
    TBorlexButton* btn_SelectFile() const { return Fbtn_SelectFile; }
    TBorlexButton* btn_NewSQLiteFile() const { return Fbtn_NewSQLiteFile; }
    TBorlexButton* btn_UDLFile() const { return Fbtn_UDLFile; }
    TBorlexEdit* ed_UserName() const { return Fed_UserName; }
    TBorlexEdit* ed_Password() const { return Fed_Password; }
    TBorlexCheckBox* cb_ReadOnly() const { return Fcb_ReadOnly; }
    TBorlexButton* BtnOK() const { return FBtnOK; }
    TBorlexButton* BtnCancel() const { return FBtnCancel; }

    // What keeps OK from closing the dialog: no driver, or no file for a file database (7659), or an entry
    // with
    // ";", which would split into items of its own (9835); empty when the entries are fine.
    QString CheckEntries() const;
    // OK closes the dialog only with fine entries; else the finding is shown.
    void accept() override;

    // The dialect of the selected driver.
    TSQLDialect SelectedDialect() const;
    void SelectDialect(TSQLDialect dialect);

private:
    void FillDrivers();
    // Which controls apply to the selected driver.
    void UpdateControls();
    void SelectFileClick();
    void NewSQLiteFileClick();
    void UDLFileClick();

    TWDO_DataBaseType FKind = FDC_DataBase;
    TBorlexLabel* FLBDriver = nullptr;
    TBorlexComboBox* Fcbx_Driver = nullptr;
    TBorlexLabel* FLBServer = nullptr;
    TBorlexEdit* Fed_Server = nullptr;
    TBorlexLabel* FLBPort = nullptr;
    TBorlexCxNumericEdit* Fsp_Port = nullptr;
    TBorlexLabel* FLBDatabase = nullptr;
    TBorlexEdit* Fed_Database = nullptr;
    TBorlexButton* Fbtn_SelectFile = nullptr;
    TBorlexButton* Fbtn_NewSQLiteFile = nullptr;
    TBorlexButton* Fbtn_UDLFile = nullptr;
    TBorlexLabel* FLBUserName = nullptr;
    TBorlexEdit* Fed_UserName = nullptr;
    TBorlexLabel* FLBPassword = nullptr;
    TBorlexEdit* Fed_Password = nullptr;
    TBorlexCheckBox* Fcb_ReadOnly = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
};
