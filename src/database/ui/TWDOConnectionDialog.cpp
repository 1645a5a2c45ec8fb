/*
 * Lets the user enter a database connection and converts between the entries and a connection
 * string in ADO or FireDAC form. The table of drivers steers it all: which dialects are offered,
 * which fields are enabled and which items are written. SettingsOf and ConnectionStringOf are each
 * other's counterpart, so an item added to one has to be added to the other. The password is never
 * written into the string; StorePassword gives it to the password store or, for a database that
 * has no name yet, holds it until TakePendingPassword. Execute runs the whole sequence.
 */
#include "database/ui/TWDOConnectionDialog.h"

#include "database/ui/DatabaseUiControls.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexCxNumericEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "sql/connection/TWDO_ConnectionHooks.h"
#include "sql/connection/TWDO_ConnectionString.h"
#include "sql/connection/TWDO_PasswordStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSqlDatabase>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWDOConnectionDialogDetail {

// A driver of the list: its dialect, the Qt Sql driver that serves it, its FireDAC driver id and
// its ADO provider (none where ADO has no provider of our own for it; Access by the file).
struct TDriverRow
{
    TSQLDialect Dialect;
    const char16_t* QtDriver;
    const char16_t* DriverID;
    const char16_t* ADOProvider;
    // The database is a file chosen by its path: server, port, user name and password do not
    // apply.
    bool FileDatabase;
};

// The order of the rows is the order in the driver list, and the first row offered is also the
// fallback selection. SQL Server, Oracle and Access share the ODBC driver, so the dialect and not
// the Qt driver identifies a row.
constexpr TDriverRow DriverRows[] = {
    {TSQLDialect::SQLite, u"QSQLITE", u"SQLite", u"OLESQLite.SQLiteSource.1", true},
    {TSQLDialect::PostgreSQL, u"QPSQL", u"PG", u"PGNP.1", false},
    {TSQLDialect::MySQL, u"QMYSQL", u"MySQL", nullptr, false},
    {TSQLDialect::MSSQLServer, u"QODBC", u"MSSQL", u"SQLOLEDB.1", false},
    {TSQLDialect::Oracle, u"QODBC", u"Ora", u"OraOLEDB.Oracle.1", false},
    {TSQLDialect::MSAccess, u"QODBC", u"MSAcc", nullptr, true},
};

// Null for a dialect without a row, Unknown among them; callers use that as the test for no valid
// driver.
const TDriverRow* RowOf(TSQLDialect dialect)
{
    for (const TDriverRow& row : DriverRows) {
        if (row.Dialect == dialect)
            return &row;
    }
    return nullptr;
}

QString Text(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

// ADO form of the read-only switch: ConnectionStringOf writes it as the Mode item and SettingsOf
// compares with it.
const QString ReadOnlyMode = u"Share Deny Write"_s;

// The host and port of a server item; port 0 without one.
void SplitServer(const QString& server, QString& host, int& port)
{
    int found = -1;
    WDO_SplitHostPort(server, host, found);
    // The start value -1 stands for no port found and becomes 0, the value the rest of the dialog
    // uses for the driver's default.
    port = std::max(found, 0);
}

// An empty value adds no item at all, so the string does not carry names without a value.
QString SetItem(const QString& text, const QString& name, const QString& value)
{
    return value.isEmpty() ? text : WDO_SetConnectionStringItem(text, name, value);
}

// A password entered before its database has a name to store it under, together with the
// connection string that identifies it.
struct TPendingPassword
{
    QString ConnectionString;
    QString Password;
};

// One slot for the whole program, created at the first call. A later dialog result replaces what
// is in it.
TPendingPassword& Pending()
{
    static TPendingPassword pending;
    return pending;
}

} // namespace TWDOConnectionDialogDetail

using namespace TWDOConnectionDialogDetail;

TWDOConnectionDialog::TWDOConnectionDialog(QWidget* parent) : TBorlexDlgForm(parent)
{
    setObjectName(u"TWDOConnectionDialog"_s);
    setWindowTitle(LocalizedString(7666));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    int row = 0;
    const auto label = [&](TBorlexLabel*& target, const QString& name, const QString& caption) {
        target = new TBorlexLabel(this);
        target->setObjectName(name);
        target->SetCaption(caption);
        grid->addWidget(target, row, 0);
    };
    const auto edit = [&](TBorlexEdit*& target, const QString& name) {
        target = new TBorlexEdit(this);
        target->setObjectName(name);
        target->setMinimumWidth(260);
        grid->addWidget(target, row, 1);
        ++row;
    };
    label(FLBDriver, u"LBDriver"_s, LocalizedStringColon(2097));
    Fcbx_Driver = new TBorlexComboBox(this);
    Fcbx_Driver->setObjectName(u"cbx_Driver"_s);
    grid->addWidget(Fcbx_Driver, row++, 1);
    label(FLBServer, u"LBServer"_s, LocalizedStringColon(9831));
    edit(Fed_Server, u"ed_Server"_s);
    label(FLBPort, u"LBPort"_s, LocalizedStringColon(5952));
    Fsp_Port = new TBorlexCxNumericEdit(this);
    Fsp_Port->setObjectName(u"sp_Port"_s);
    Fsp_Port->SetupNumericEditInteger();
    Fsp_Port->SetMinValue(0);
    Fsp_Port->SetMaxValue(65535);
    // 0 stands for the driver's own default.
    Fsp_Port->Properties().EmptyZero = true;
    grid->addWidget(Fsp_Port, row++, 1);
    label(FLBDatabase, u"LBDatabase"_s, LocalizedStringColon(2324));
    edit(Fed_Database, u"ed_Database"_s);
    auto* fileButtons = new QHBoxLayout;
    Fbtn_SelectFile = new TBorlexButton(this);
    Fbtn_SelectFile->setObjectName(u"btn_SelectFile"_s);
    Fbtn_SelectFile->setText(LocalizedString(9833));
    Fbtn_NewSQLiteFile = new TBorlexButton(this);
    Fbtn_NewSQLiteFile->setObjectName(u"btn_NewSQLiteFile"_s);
    Fbtn_NewSQLiteFile->setText(LocalizedString(9830));
    fileButtons->addWidget(Fbtn_SelectFile);
    fileButtons->addWidget(Fbtn_NewSQLiteFile);
    Fbtn_UDLFile = new TBorlexButton(this);
    Fbtn_UDLFile->setObjectName(u"btn_UDLFile"_s);
    Fbtn_UDLFile->setText(LocalizedString(3072));
    fileButtons->addWidget(Fbtn_UDLFile);
    fileButtons->addStretch(1);
    grid->addLayout(fileButtons, row++, 1);
    label(FLBUserName, u"LBUserName"_s, LocalizedStringColon(3001));
    edit(Fed_UserName, u"ed_UserName"_s);
    label(FLBPassword, u"LBPassword"_s, LocalizedStringColon(2503));
    edit(Fed_Password, u"ed_Password"_s);
    Fed_Password->setEchoMode(QLineEdit::Password);
    Fcb_ReadOnly = new TBorlexCheckBox(this);
    Fcb_ReadOnly->setObjectName(u"cb_ReadOnly"_s);
    Fcb_ReadOnly->setText(LocalizedString(1537));
    grid->addWidget(Fcb_ReadOnly, row++, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FBtnOK = new TBorlexButton(this);
    FBtnOK->setObjectName(u"BtnOK"_s);
    FBtnOK->setText(LocalizedString(1651));
    FBtnOK->setDefault(true);
    FBtnCancel = new TBorlexButton(this);
    FBtnCancel->setObjectName(u"BtnCancel"_s);
    FBtnCancel->setText(LocalizedString(1652));
    buttons->addWidget(FBtnOK);
    buttons->addWidget(FBtnCancel);
    layout->addLayout(buttons);
    connect(FBtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Each change of driver enables other fields, since these depend on the table row.
    connect(Fcbx_Driver, &QComboBox::currentIndexChanged, this, [this] { UpdateControls(); });
    connect(Fbtn_SelectFile, &QPushButton::clicked, this, [this] { SelectFileClick(); });
    connect(Fbtn_NewSQLiteFile, &QPushButton::clicked, this, [this] { NewSQLiteFileClick(); });
    connect(Fbtn_UDLFile, &QPushButton::clicked, this, [this] { UDLFileClick(); });
    // Has to stay at the end: it calls UpdateControls, which touches controls created throughout
    // the constructor.
    FillDrivers();
}

// Gives the dialects that can be used for the kind. The Qt driver has to be present, and for ADO
// the row needs a provider, with Access as the exception because its string is made from the file.
// MySQL has no provider in the table and so is offered for FireDAC but not for ADO.
QList<TSQLDialect> TWDOConnectionDialog::OfferedDialects(TWDO_DataBaseType kind)
{
    const QStringList drivers = QSqlDatabase::drivers();
    QList<TSQLDialect> dialects;
    for (const TDriverRow& row : DriverRows) {
        const QString driver = Text(row.QtDriver);
        // The MySQL row is also served when Qt lists its driver under the MariaDB name.
        const bool available =
            drivers.contains(driver) || (driver == u"QMYSQL"_s && drivers.contains(u"QMARIADB"_s));
        const bool expressible =
            kind != ADO_DataBase || row.ADOProvider || row.Dialect == TSQLDialect::MSAccess;
        if (available && expressible)
            dialects.append(row.Dialect);
    }
    return dialects;
}

void TWDOConnectionDialog::FillDrivers()
{
    // Remembered before the list is cleared, so the user's driver survives a change of kind if it
    // is still offered.
    const TSQLDialect selected = SelectedDialect();
    {
        // Without the blocker, clearing and refilling would run UpdateControls on a half-built
        // list; it is called once at the end instead.
        const QSignalBlocker blocker(Fcbx_Driver);
        Fcbx_Driver->clear();
        for (const TSQLDialect dialect : OfferedDialects(FKind))
            Fcbx_Driver->addItem(ProviderTypeDisplayName(dialect), static_cast<int>(dialect));
    }
    SelectDialect(selected);
    UpdateControls();
}

void TWDOConnectionDialog::SetConnectionKind(TWDO_DataBaseType kind)
{
    // Any kind other than ADO is handled as FireDAC.
    FKind = kind == ADO_DataBase ? ADO_DataBase : FDC_DataBase;
    FillDrivers();
}

TSQLDialect TWDOConnectionDialog::SelectedDialect() const
{
    // The dialect is kept as item data, as the position in the list depends on the drivers
    // offered.
    return Fcbx_Driver->currentIndex() < 0 ? TSQLDialect::Unknown
                                           : static_cast<TSQLDialect>(Fcbx_Driver->currentData().toInt());
}

void TWDOConnectionDialog::SelectDialect(TSQLDialect dialect)
{
    const int index = Fcbx_Driver->findData(static_cast<int>(dialect));
    // A dialect that is not offered falls back to the first entry, or to no selection in an empty
    // list. Callers that must not end up with another driver have to check beforehand, as
    // ReadUDLFile does.
    Fcbx_Driver->setCurrentIndex(index >= 0 ? index : (Fcbx_Driver->count() > 0 ? 0 : -1));
    // Called directly because the combo sends no signal when the index stays the same.
    UpdateControls();
}

void TWDOConnectionDialog::UpdateControls()
{
    const TDriverRow* row = RowOf(SelectedDialect());
    const bool file = row && row->FileDatabase;
    const bool access = row && row->Dialect == TSQLDialect::MSAccess;
    // Oracle takes its whole data source from the database field, so server and port stay disabled
    // although it is no file database.
    Fed_Server->setEnabled(row && !file && row->Dialect != TSQLDialect::Oracle);
    Fsp_Port->setEnabled(row && !file && row->Dialect != TSQLDialect::Oracle);
    Fbtn_SelectFile->setEnabled(file);
    Fbtn_NewSQLiteFile->setEnabled(row && row->Dialect == TSQLDialect::SQLite);
    Fed_UserName->setEnabled(row && !file);
    Fed_Password->setEnabled(row && !file);
    // Access files are only read: mdbtools cannot write them.
    if (access)
        Fcb_ReadOnly->setChecked(true);
    Fcb_ReadOnly->setEnabled(row && !access);
    // UDL files hold ADO connection strings, so the button follows the kind and not the driver.
    Fbtn_UDLFile->setEnabled(FKind == ADO_DataBase);
}

TWDOConnectionSettings TWDOConnectionDialog::Settings() const
{
    TWDOConnectionSettings settings;
    settings.Dialect = SelectedDialect();
    const TDriverRow* row = RowOf(settings.Dialect);
    const bool file = row && row->FileDatabase;
    // Disabled fields may still hold text from a driver chosen earlier. For a file database they
    // are skipped and the record keeps its defaults.
    if (!file) {
        settings.Server = Fed_Server->isEnabled() ? Fed_Server->text().trimmed() : QString();
        settings.Port = Fsp_Port->isEnabled() ? Fsp_Port->GetIntValue() : 0;
        // The user name loses trailing blanks only, while server and database are trimmed on both
        // sides and the password is taken exactly as typed.
        settings.UserName = Ext_TrimRightBlanks(Fed_UserName->text());
        settings.Password = Fed_Password->text();
    }
    settings.Database = Fed_Database->text().trimmed();
    settings.ReadOnly = Fcb_ReadOnly->isChecked();
    return settings;
}

void TWDOConnectionDialog::SetSettings(const TWDOConnectionSettings& settings)
{
    // The dialect comes first, since its row decides which fields apply.
    SelectDialect(settings.Dialect);
    Fed_Server->setText(settings.Server);
    Fsp_Port->SetIntValue(settings.Port);
    Fed_Database->setText(settings.Database);
    Fed_UserName->setText(settings.UserName);
    Fed_Password->setText(settings.Password);
    Fcb_ReadOnly->setChecked(settings.ReadOnly);
    // Runs again after the read-only box was set, so that Access ends up checked even if the
    // settings say otherwise.
    UpdateControls();
}

void TWDOConnectionDialog::SetConnectionString(const QString& connectionString)
{
    SetSettings(SettingsOf(connectionString, FKind));
}

QString TWDOConnectionDialog::ConnectionString() const
{
    return ConnectionStringOf(Settings(), FKind);
}

// Builds the string for the kind. The result is empty when the dialect has no row or, for ADO, no
// provider or no usable file string; the password in the settings is left out on purpose of the
// format, as it travels separately.
QString TWDOConnectionDialog::ConnectionStringOf(const TWDOConnectionSettings& settings,
                                                 TWDO_DataBaseType kind)
{
    const TDriverRow* row = RowOf(settings.Dialect);
    if (!row)
        return QString();
    const bool access = row->Dialect == TSQLDialect::MSAccess;
    // Access counts as read-only here too, because settings can be passed in without going through
    // the check box.
    const bool readOnly = settings.ReadOnly || access;
    QString text;
    if (kind == ADO_DataBase) {
        if (access) {
            text = ADOConnectionStringForFile(settings.Database, QString());
            if (text.isEmpty())
                return QString();
        } else if (!row->ADOProvider) {
            return QString();
        } else {
            text = u"Provider="_s + Text(row->ADOProvider);
            // A file database or Oracle puts the database entry into Data Source and has no
            // catalog. The others put the server there and the database into Initial Catalog.
            QString source = settings.Database;
            QString catalog;
            if (!row->FileDatabase && row->Dialect != TSQLDialect::Oracle) {
                // With server "db1" and port 1433, SQL Server gets "db1,1433"; PostgreSQL with
                // port 5432 gets "db1:5432". Port 0 leaves the plain server name, and the driver's
                // default applies.
                const QChar separator = row->Dialect == TSQLDialect::MSSQLServer ? u',' : u':';
                source = settings.Port > 0 ? settings.Server + separator + QString::number(settings.Port)
                                           : settings.Server;
                catalog = settings.Database;
            }
            text = SetItem(text, u"Data Source"_s, source);
            text = SetItem(text, u"Initial Catalog"_s, catalog);
            text = SetItem(text, u"User ID"_s, settings.UserName);
        }
        if (readOnly)
            text = WDO_SetConnectionStringItem(text, u"Mode"_s, ReadOnlyMode);
        return text;
    }
    // FireDAC keeps the port in an item of its own: server "db1" with port 5432 gives Server "db1"
    // and Port "5432", and port 0 writes no Port item.
    text = u"DriverID="_s + Text(row->DriverID);
    if (!row->FileDatabase) {
        text = SetItem(text, u"Server"_s, settings.Server);
        if (settings.Port > 0)
            text = WDO_SetConnectionStringItem(text, u"Port"_s, QString::number(settings.Port));
    }
    text = SetItem(text, u"Database"_s, settings.Database);
    if (!row->FileDatabase)
        text = SetItem(text, u"User_Name"_s, settings.UserName);
    if (readOnly)
        text = WDO_SetConnectionStringItem(text, u"ReadOnly"_s, u"True"_s);
    return text;
}

// Reads a string back into settings, using the item names of the given kind. It also takes a
// Password item if the string has one, although ConnectionStringOf does not write any.
TWDOConnectionSettings TWDOConnectionDialog::SettingsOf(const QString& connectionString,
                                                        TWDO_DataBaseType kind)
{
    TWDOConnectionSettings settings;
    const auto item = [&](const QString& name) { return WDO_ConnectionStringItem(connectionString, name); };
    settings.Password = item(u"Password"_s);
    if (kind == ADO_DataBase) {
        const QString provider = item(u"Provider"_s).toUpper();
        // Access has no provider in the table, so its providers are recognized here by the start
        // of their names, whatever version follows.
        if (provider.startsWith(u"MICROSOFT.JET.OLEDB"_s) || provider.startsWith(u"MICROSOFT.ACE.OLEDB"_s))
            settings.Dialect = TSQLDialect::MSAccess;
        for (const TDriverRow& row : DriverRows) {
            const QString rowProvider = Text(row.ADOProvider).toUpper();
            // The provider is compared without its last part, the version: "SQLOLEDB.1" is cut to
            // "SQLOLEDB" and so matches other versions too. Rows without a provider must be
            // skipped, since every text starts with an empty one.
            if (!rowProvider.isEmpty() &&
                provider.startsWith(rowProvider.left(rowProvider.lastIndexOf(u'.'))))
                settings.Dialect = row.Dialect;
        }
        const QString source = item(u"Data Source"_s);
        const TDriverRow* row = RowOf(settings.Dialect);
        // Same condition as in ConnectionStringOf: Data Source is a server with a port here and
        // the database itself otherwise.
        if (row && !row->FileDatabase && row->Dialect != TSQLDialect::Oracle) {
            SplitServer(source, settings.Server, settings.Port);
            settings.Database = item(u"Initial Catalog"_s);
        } else {
            settings.Database = source;
        }
        settings.UserName = item(u"User ID"_s);
        settings.ReadOnly = Ext_SameTextAZ(item(u"Mode"_s), ReadOnlyMode);
        return settings;
    }
    settings.Dialect = WDO_DialectOfDriverID(item(u"DriverID"_s));
    SplitServer(item(u"Server"_s), settings.Server, settings.Port);
    // A Port item of its own wins over a port found in the Server item. A missing, unreadable or
    // zero value gives no positive number and keeps the one from Server.
    if (const int port = item(u"Port"_s).toInt(); port > 0)
        settings.Port = port;
    settings.Database = item(u"Database"_s);
    settings.UserName = item(u"User_Name"_s);
    settings.ReadOnly = Ext_SameTextAZ(item(u"ReadOnly"_s), u"True"_s);
    return settings;
}

// Returns the message to show, or an empty text when the entries can be used. An empty database is
// refused for file databases but allowed for servers. The password is not tested for ";" as it
// does not become part of the string.
QString TWDOConnectionDialog::CheckEntries() const
{
    const TWDOConnectionSettings settings = Settings();
    const TDriverRow* row = RowOf(settings.Dialect);
    if (!row || (row->FileDatabase && settings.Database.isEmpty()))
        return LocalizedString(7659);
    // Connection strings have no quoting: a ";" would start an item of its own.
    for (const QString& entry : {settings.Server, settings.Database, settings.UserName}) {
        if (entry.contains(u';'))
            return LocalizedStringFmt(9835, {entry});
    }
    return QString();
}

// Reached from the OK button through the virtual accept. With a finding the dialog stays open and
// shows the message, so the user can correct the entry.
void TWDOConnectionDialog::accept()
{
    const QString finding = CheckEntries();
    if (finding.isEmpty()) {
        TBorlexDlgForm::accept();
        return;
    }
    const QPoint at = FBtnOK->GetMessagePos();
    MessageBoxTextAt(finding, windowTitle(), mtError, at.x(), at.y());
}

void TWDOConnectionDialog::CreateNewSQLiteFile(const QString& fileName)
{
    // The file is created before the controls change, so an exception thrown here leaves the
    // entries as they were.
    CreateEmptySQLiteFile(fileName);
    SelectDialect(TSQLDialect::SQLite);
    SelectDatabaseFile(fileName);
}

void TWDOConnectionDialog::SelectDatabaseFile(const QString& fileName)
{
    // Paths are kept with forward slashes, whichever form the file dialog or a caller delivers.
    Fed_Database->setText(QDir::fromNativeSeparators(fileName));
}

// Takes the entries from the first line of the "oledb" section. Throws EBorlexError when there is
// no such line or the provider cannot be used; the controls are filled after both checks and so
// are unchanged on failure.
void TWDOConnectionDialog::ReadUDLFile(const QString& fileName)
{
    const TExtIniFile udl(fileName);
    const QString line = udl.ReadSectionFirstLine(u"oledb"_s);
    if (line.isEmpty())
        throw EBorlexError::CreateResFmt(9834, {fileName});
    const TWDOConnectionSettings settings = SettingsOf(line, ADO_DataBase);
    // Without this test SelectDialect would quietly fall back to the first driver and combine it
    // with the entries of another.
    if (settings.Dialect == TSQLDialect::Unknown || !OfferedDialects(ADO_DataBase).contains(settings.Dialect))
        throw EBorlexError::CreateResFmt(8193, {WDO_ConnectionStringItem(line, u"Provider"_s)}, 7561);
    SetSettings(settings);
}

void TWDOConnectionDialog::UDLFileClick()
{
    const QString fileName = SelectUDLFile(QString());
    if (!fileName.isEmpty())
        ReadUDLFile(fileName);
}

void TWDOConnectionDialog::SelectFileClick()
{
    const bool access = SelectedDialect() == TSQLDialect::MSAccess;
    const QString filter = access ? u"*.mdb *.accdb"_s : u"*.sqlite *.db *.sqlite3"_s;
    QString fileName = Fed_Database->text();
    if (ExecuteOpenFileDialog(filter, fileName))
        SelectDatabaseFile(fileName);
}

void TWDOConnectionDialog::NewSQLiteFileClick()
{
    const QString current = Fed_Database->text();
    // The save dialog starts in the folder of the present file: "/data/a.sqlite" gives "/data/".
    QString fileName = current.isEmpty() ? QString() : QFileInfo(current).path() + u'/';
    if (ExecuteSaveFileDialog(u"*.sqlite *.db"_s, fileName, QString(), true))
        CreateNewSQLiteFile(fileName);
}

void TWDOConnectionDialog::StorePassword(const QString& databaseName) const
{
    const TWDOConnectionSettings settings = Settings();
    TPendingPassword& pending = Pending();
    // Cleared first on every path, so that a password from an earlier dialog cannot be taken for
    // this connection.
    pending = TPendingPassword();
    if (settings.Password.isEmpty())
        return;
    // Without a name there is nothing to store the password under yet. It waits with the
    // connection string until TakePendingPassword is called with that same string.
    if (databaseName.isEmpty()) {
        pending.ConnectionString = ConnectionString();
        pending.Password = settings.Password;
        return;
    }
    // Where no secret store runs the password is not kept: the login asks for it at each open.
    WDO_StorePassword(databaseName, settings.Password);
}

// Hands out the waiting password once. The string has to match exactly; on a mismatch the result
// is empty, and the slot is cleared in either case, so a second call gets nothing.
QString TWDOConnectionDialog::TakePendingPassword(const QString& connectionString)
{
    TPendingPassword& pending = Pending();
    const QString password = pending.ConnectionString == connectionString ? pending.Password : QString();
    pending = TPendingPassword();
    return password;
}

// Runs the dialog for an existing or a new connection. On cancel it returns false and leaves
// connectionString as passed in.
bool TWDOConnectionDialog::Execute(const QString& databaseName, TWDO_DataBaseType kind,
                                   QString& connectionString)
{
    auto* dialog = CreateBorlexForm<TWDOConnectionDialog>(ActiveProgramForm());
    // The kind has to be set before the string, because it decides which item names are read and
    // which drivers are listed.
    dialog->SetConnectionKind(kind);
    dialog->SetConnectionString(connectionString);
    dialog->MoveToParentCenter();
    const bool ok = dialog->exec() == QDialog::Accepted;
    if (ok) {
        connectionString = dialog->ConnectionString();
        // Both results are read from the controls, so this has to happen before the dialog is
        // deleted.
        dialog->StorePassword(databaseName);
    }
    delete dialog;
    return ok;
}
