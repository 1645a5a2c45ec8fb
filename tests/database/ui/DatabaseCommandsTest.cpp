#include "../ProjectDatabaseTestSupport.h"
#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"
#include "MessageDialogRecorder.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TW_FakeConnectionHooks.h"
#include "TW_FakeViewHandlers.h"

#include "commands/TW_MessageDialogs.h"
#include "commands/TW_MethodClasses.h"
#include "commands/TW_MethodHandler.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "database/ui/TDlgShowCopyDiffs.h"
#include "database/ui/TDlg_Allg_SelectDB.h"
#include "database/ui/TKorvaProjectFields.h"
#include "database/ui/TMethDatabaseProperties.h"
#include "database/ui/TProjectCopyContent.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/util/TW_RootFolder.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexCxMaskEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/ui/commands/TBorlexCommandWindows.h"
#include "shell/ui/database/DatabaseMethodRegistration.h"
#include "shell/ui/database/TFunc_CallBorlexProjectConvert.h"
#include "shell/ui/database/TFunc_CloseDataBase.h"
#include "shell/ui/database/TFunc_OpenDatabase.h"
#include "shell/ui/database/TFunc_ProjectClose.h"
#include "shell/ui/database/TFunc_ProjectOpen.h"
#include "shell/ui/database/TFunc_Refresh_Tree.h"
#include "shell/ui/database/TMethDatabaseConfig.h"
#include "shell/ui/database/TMethDatabaseCreateConnection.h"
#include "shell/ui/database/TMethDatabaseDeleteConnection.h"
#include "shell/ui/database/TMethProjectCopy.h"
#include "shell/ui/database/TMethProjectCopyAll.h"
#include "shell/ui/database/TMethProjectCreate.h"
#include "shell/ui/database/TMethProjectDelete.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DatabaseCommandsTestDetail {

const QString CmdKey = u"Database\\"_s;

// Every message box: its text and caption; questions get the answer set.
class TCmdDialogs : public TMessageDialogRecorder
{
public:
    // The wrapping of the dialog layer aside.
    bool Shows(const QString& text) const
    {
        const QString flat = QString(text).remove(u'\r').remove(u'\n').remove(u' ');
        for (const QString& shown : Texts()) {
            if (QString(shown).remove(u'\r').remove(u'\n').remove(u' ') == flat)
                return true;
        }
        return false;
    }
};

template <class T> struct TCmdWindow
{
    T* Form = CreateBorlexForm<T>();
    TCmdWindow() { Form->InitMethod(); }
    ~TCmdWindow() { FreeMethodForm(Form); }
    TCmdWindow(const TCmdWindow&) = delete;
    TCmdWindow& operator=(const TCmdWindow&) = delete;
};

QStringList CmdKeyValues(const QString& name)
{
    QStringList list;
    ReadRegistrySection(CmdKey, name, list);
    list.sort();
    return list;
}

// Registered databases (the given main INI text and the user's registry keys) shown in a fake
// tree, over a test folder; the user keys of the names are erased before and after.
class TDatabasesScope
{
public:
    explicit TDatabasesScope(const QString& iniText, const QStringList& userKeys = {}) : FUserKeys(userKeys)
    {
        EraseKeys();
        EXPECT_TRUE(ConfigureFromMainIni(FDir.path(), iniText));
        RefreshConfigDatabase();
        Databases = CreateBorlexApplication().Databases();
        Databases->InitConfigDataBases();
        Root = TW_Borlex::CreateRoot<TWOMDB_Databases>();
        Root->TreeViewUI_AddRootClassNode(&Tree);
        Root->Expand();
    }
    ~TDatabasesScope()
    {
        Root.reset();
        FreeBorlexApplication();
        FreeConfiguration();
        RefreshConfigDatabase();
        EraseKeys();
    }
    TDatabasesScope(const TDatabasesScope&) = delete;
    TDatabasesScope& operator=(const TDatabasesScope&) = delete;

    QString Path(const QString& name) const { return FDir.filePath(name); }
    TWOMDB_Database* Node(const QString& name) const { return Root->FindDatabaseByName(name); }

    QTemporaryDir FDir;
    TW_FakeTreeViewHandler Tree;
    TWClass_Databases* Databases = nullptr;
    std::unique_ptr<TWOMDB_Databases> Root;

private:
    void EraseKeys()
    {
        for (const QString& key : FUserKeys)
            Ext_RegEraseSection(CmdKey, key);
    }
    QStringList FUserKeys;
};

void WriteUserConnection(const QString& name, const QString& fireDAC)
{
    ExtReg_WriteString(CmdKey, name, u"FireDACConnection"_s, fireDAC);
    ExtReg_WriteString(CmdKey, name, u"ADOConnection"_s, QString());
}

} // namespace DatabaseCommandsTestDetail

using namespace DatabaseCommandsTestDetail;

// The name checks, in their order, on the page shown, in create and edit mode.
TEST(DatabaseConnectionCommands, NameChecksRefuseWithTheirMessage)
{
    TDatabasesScope scope(
        u"[SystemDataBases]\n1=Known\n[Known]\nFireDACConnection=DriverID=SQLite;Database=k.db\n"_s,
        {u"Twin"_s});
    WriteUserConnection(u"Twin"_s, u"DriverID=SQLite;Database=twin.db"_s);
    // "Twin" also in the main INI file: the user's one is registered as "Twin [1]".
    for (int i = 0; i < 2; ++i)
        scope.Root->AddNewDB(scope.Databases->AddDatabase(FDC_DataBase, u"Twin"_s, QString(), true));
    struct TCase
    {
        const char* What;
        bool OnRoot;
        QString Name;
        QString Expected;
        uint16_t Caption;
    };
    const std::vector<TCase> cases{
        {"empty", true, u"   "_s, LocalizedString(7668), 7672},
        {"colon", true, u"C:data"_s, LocalizedStringFmt(3071, {u"\\:"_s}), 7672},
        {"backslash", true, u"a\\b"_s, LocalizedStringFmt(3071, {u"\\:"_s}), 7672},
        {"in use, any case", true, u"known"_s, LocalizedString(7682), 7672},
        {"renamed onto another", false, u"Known"_s, LocalizedString(7682), 7679},
        {"duplicate kept", false, u"Twin [1]"_s, LocalizedString(3012), 7679},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TCmdDialogs dialogs;
        TCmdWindow<TMethDatabaseCreateConnection> w;
        TWOM_Elementar* node =
            c.OnRoot ? static_cast<TWOM_Elementar*>(scope.Root.get()) : scope.Node(u"Twin [1]"_s);
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(w.Form->TreeViewChange(node));
        w.Form->RdB_ADOConnection()->setChecked(true);
        w.Form->P2_EdtDBName()->setText(c.Name);
        w.Form->P2_EdtConnectionString()->setText(u"DriverID=SQLite;Database=x.db"_s);
        EXPECT_FALSE(w.Form->FormCheck());
        ASSERT_EQ(dialogs.Texts().size(), 1);
        EXPECT_TRUE(dialogs.Shows(c.Expected)) << dialogs.Texts().first().toStdString();
        EXPECT_EQ(dialogs.Captions().first(), LocalizedString(c.Caption));
    }
    // A renamed duplicate passes.
    TCmdDialogs dialogs;
    TCmdWindow<TMethDatabaseCreateConnection> w;
    ASSERT_TRUE(w.Form->TreeViewChange(scope.Node(u"Twin [1]"_s)));
    EXPECT_EQ(w.Form->Modus(), Modus_Change);
    w.Form->P2_EdtDBName()->setText(u"Twin again"_s);
    w.Form->P2_EdtConnectionString()->setText(u"DriverID=SQLite;Database=x.db"_s);
    EXPECT_TRUE(w.Form->FormCheck());
    EXPECT_TRUE(dialogs.Texts().isEmpty());
}

// A new SQLite file is registered as a FireDAC connection of the user and opens.
TEST(DatabaseConnectionCommands, NewSQLiteFileIsRegisteredAndOpens)
{
    TDatabasesScope scope(QString(), {u"Fresh"_s});
    TCmdDialogs dialogs;
    const QString file = scope.Path(u"fresh.db"_s);
    TCmdWindow<TMethDatabaseCreateConnection> w;
    ASSERT_TRUE(w.Form->TreeViewChange(scope.Root.get()));
    EXPECT_TRUE(BorlexConfigDatabase().IgnoreDefaultDatabase);
    // Nothing chosen yet.
    w.Form->P1_EdtDBName()->setText(u"Fresh"_s);
    w.Form->RdB_DBCreate()->setChecked(true);
    EXPECT_FALSE(w.Form->FormCheck());
    EXPECT_TRUE(dialogs.Shows(LocalizedString(7660)));
    w.Form->CreateSQLiteFile(file);
    EXPECT_TRUE(QFileInfo::exists(file));
    // An existing file is never overwritten.
    EXPECT_THROW(w.Form->CreateSQLiteFile(file), EBorlexError);
    EXPECT_TRUE(w.Form->IsPlaceholder(w.Form->Lab_DBCreate()->text()));
    w.Form->CreateSQLiteFile(scope.Path(u"sub/fresh2.db"_s));
    w.Form->BtnOKClick();
    ASSERT_EQ(w.Form->result(), QDialog::Accepted);
    EXPECT_TRUE(dialogs.Shows(LocalizedStringFmt(3070, {u"Fresh"_s})));
    EXPECT_EQ(CmdKeyValues(u"Fresh"_s), (QStringList{u"ADOConnection="_s, u"DBConfigFile="_s,
                                                     u"FireDACConnection=DriverID=SQLite;Database="_s +
                                                         scope.Path(u"sub/fresh2.db"_s)}));
    TWClass_Database* database = scope.Databases->FindDataBaseItem(u"Fresh"_s);
    ASSERT_NE(database, nullptr);
    EXPECT_TRUE(database->WDODatabase()->UserRegistry());
    ASSERT_NE(w.Form->DBNode(), nullptr);
    EXPECT_EQ(w.Form->DBNode(), scope.Node(u"Fresh"_s));
    scope.Databases->OpenDB(u"Fresh"_s, QString(), QString(), true);
    EXPECT_TRUE(database->WDODatabase()->IsOpen());
    database->BorlexClose();
}

// The file page: an Access file is always registered read-only, in the form of the driver chosen.
TEST(DatabaseConnectionCommands, FilePageWritesTheStringOfTheDriver)
{
    struct TCase
    {
        const char* What;
        QString File;
        bool OLEDB;
        bool ReadOnly;
        QString FireDAC;
        QString ADO;
    };
    const std::vector<TCase> cases{
        {"access, OLE-DB", u"/data/site.mdb"_s, true, false, QString(),
         u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/data/site.mdb;MODE=Share Deny Write"_s},
        {"access, FireDAC", u"/data/site.accdb"_s, false, false,
         u"DriverID=MSAcc;Database=/data/site.accdb;ReadOnly=True"_s, QString()},
        {"sqlite, read-only", u"/data/site.db"_s, false, true,
         u"DriverID=SQLite;Database=/data/site.db;ReadOnly=True"_s, QString()},
        {"sqlite, OLE-DB asked", u"/data/site.sqlite"_s, true, false,
         u"DriverID=SQLite;Database=/data/site.sqlite"_s, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TDatabasesScope scope(QString(), {u"Files"_s});
        TCmdDialogs dialogs;
        TCmdWindow<TMethDatabaseCreateConnection> w;
        ASSERT_TRUE(w.Form->TreeViewChange(scope.Root.get()));
        w.Form->P1_EdtDBName()->setText(u"Files"_s);
        (c.OLEDB ? w.Form->P1_RB_OLEDB() : w.Form->P1_RB_FireDAC())->setChecked(true);
        w.Form->SelectDatabaseFile(c.File);
        if (c.ReadOnly)
            w.Form->CBReadOnly()->setChecked(true);
        w.Form->BtnOKClick();
        ASSERT_EQ(w.Form->result(), QDialog::Accepted);
        EXPECT_EQ(ExtReg_ReadString(CmdKey, u"Files"_s, u"FireDACConnection"_s, u"-"_s), c.FireDAC);
        EXPECT_EQ(ExtReg_ReadString(CmdKey, u"Files"_s, u"ADOConnection"_s, u"-"_s), c.ADO);
    }
}

// A password typed into the string or the connection editor goes to the secret store, never
// into the settings file.
TEST(DatabaseConnectionCommands, PasswordsNeverReachTheSettingsFile)
{
    TDatabasesScope scope(QString(), {u"Server"_s, u"Server2"_s});
    TW_FakePasswordStore store;
    struct TCase
    {
        QString Name;
        QString String;
        QString EditorPassword;
    };
    for (const TCase& c :
         {TCase{u"Server"_s, u"DriverID=PG;Server=db;Database=site;User_Name=anna;Password=Geheim1"_s, {}},
          TCase{u"Server2"_s, u"DriverID=PG;Server=db;Database=site;User_Name=anna"_s, u"Geheim1"_s}}) {
        SCOPED_TRACE(c.Name.toStdString());
        TCmdDialogs dialogs;
        TCmdWindow<TMethDatabaseCreateConnection> w;
        ASSERT_TRUE(w.Form->TreeViewChange(scope.Root.get()));
        w.Form->RdB_ADOConnection()->setChecked(true);
        w.Form->P2_EdtDBName()->setText(c.Name);
        w.Form->SetConnection(c.String, c.EditorPassword);
        w.Form->BtnOKClick();
        ASSERT_EQ(w.Form->result(), QDialog::Accepted);
        EXPECT_EQ(store.Passwords.value(c.Name), u"Geheim1"_s);
        EXPECT_EQ(ExtReg_ReadString(CmdKey, c.Name, u"FireDACConnection"_s, QString()),
                  u"DriverID=PG;Server=db;Database=site;User_Name=anna"_s);
    }
    QFile file(ExtReg_RegistryFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("Geheim1"));
}

// A rename moves every value of the old key, the view properties included, and the password.
TEST(DatabaseConnectionCommands, RenameMovesEveryValue)
{
    TDatabasesScope scope(QString(), {u"Old"_s, u"New"_s});
    // Registered before the tree is built.
    scope.Root.reset();
    WriteUserConnection(u"Old"_s, u"DriverID=SQLite;Database=/data/old.db"_s);
    ExtReg_WriteInteger(CmdKey, u"Old"_s, u"ProjectListOrder"_s, 2);
    ExtReg_WriteString(CmdKey, u"Old"_s, u"ProjectListWhere"_s, u"PRJ_ID > 'A'"_s);
    scope.Databases->RefreshConfigDataBases();
    scope.Root = TW_Borlex::CreateRoot<TWOMDB_Databases>();
    scope.Root->TreeViewUI_AddRootClassNode(&scope.Tree);
    scope.Root->Expand();
    TW_FakePasswordStore store;
    store.Passwords.insert(u"Old"_s, u"pw"_s);
    TCmdDialogs dialogs;
    TCmdWindow<TMethDatabaseCreateConnection> w;
    TWOMDB_Database* node = scope.Node(u"Old"_s);
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(w.Form->TreeViewChange(node));
    EXPECT_TRUE(w.Form->RdB_AccessDB()->isChecked());
    EXPECT_EQ(w.Form->Lab_DBSelect()->text(), u"/data/old.db"_s);
    w.Form->P1_EdtDBName()->setText(u"New"_s);
    w.Form->BtnOKClick();
    ASSERT_EQ(w.Form->result(), QDialog::Accepted);
    EXPECT_TRUE(dialogs.Shows(LocalizedStringFmt(3075, {u"New"_s})));
    EXPECT_FALSE(Ext_RegSectionExists(CmdKey, u"Old"_s));
    EXPECT_EQ(CmdKeyValues(u"New"_s),
              (QStringList{u"ADOConnection="_s, u"DBConfigFile="_s,
                           u"FireDACConnection=DriverID=SQLite;Database=/data/old.db"_s,
                           u"ProjectListOrder=2"_s, u"ProjectListWhere=PRJ_ID > 'A'"_s}));
    EXPECT_EQ(ExtReg_ReadInteger(CmdKey, u"New"_s, u"ProjectListOrder"_s, 0), 2);
    EXPECT_EQ(store.Passwords.value(u"New"_s), u"pw"_s);
    EXPECT_EQ(scope.Databases->FindDataBaseItem(u"Old"_s), nullptr);
    TWClass_Database* renamed = scope.Databases->FindDataBaseItem(u"New"_s);
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(renamed->WDODatabase()->DatabaseName(), u"New"_s);
    EXPECT_EQ(node->GetUserClassName(), u"New"_s);
}

// Delete: the file question, the reports of the file deletion, and the registry key gone.
TEST(DatabaseConnectionCommands, DeleteAsksAndReportsTheFile)
{
    struct TCase
    {
        const char* What;
        bool FileExists;
        bool TickDelete;
        int Answer;
        bool Deleted;
        uint16_t Report;
    };
    const std::vector<TCase> cases{
        {"deleted", true, true, mrYes, true, 7687},
        {"missing file", false, true, mrYes, true, 7685},
        {"answer no", true, true, mrNo, false, 0},
        {"keep the file", true, false, mrYes, true, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TDatabasesScope scope(QString(), {u"Gone"_s});
        scope.Root.reset();
        const QString file = scope.Path(u"gone.db"_s);
        if (c.FileExists) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        WriteUserConnection(u"Gone"_s, u"DriverID=SQLite;Database="_s + file);
        scope.Databases->RefreshConfigDataBases();
        scope.Root = TW_Borlex::CreateRoot<TWOMDB_Databases>();
        scope.Root->TreeViewUI_AddRootClassNode(&scope.Tree);
        scope.Root->Expand();
        TCmdDialogs dialogs;
        dialogs.Answer = c.Answer;
        TCmdWindow<TMethDatabaseDeleteConnection> w;
        ASSERT_TRUE(w.Form->TreeViewChange(scope.Node(u"Gone"_s)));
        EXPECT_EQ(w.Form->LabFilename()->text(), file);
        w.Form->CBxDeleteFile()->setChecked(c.TickDelete);
        w.Form->BtnOKClick();
        if (c.TickDelete) {
            ASSERT_FALSE(dialogs.Texts().isEmpty());
            EXPECT_TRUE(
                dialogs.Shows(LocalizedStringFmt(4630, {file}) + u"\r\n\r\n"_s + LocalizedString(2102)));
            EXPECT_EQ(dialogs.Captions().first(), LocalizedString(7683));
        }
        EXPECT_EQ(w.Form->result() == QDialog::Accepted, c.Deleted);
        EXPECT_EQ(Ext_RegSectionExists(CmdKey, u"Gone"_s), !c.Deleted);
        EXPECT_EQ(scope.Databases->FindDataBaseItem(u"Gone"_s) == nullptr, c.Deleted);
        EXPECT_EQ(scope.Node(u"Gone"_s) == nullptr, c.Deleted);
        if (c.Report != 0) {
            EXPECT_TRUE(dialogs.Shows(LocalizedString(c.Report)));
            EXPECT_EQ(dialogs.Captions().last(), LocalizedString(7677));
        }
        EXPECT_EQ(QFileInfo::exists(file), c.FileExists && !(c.Deleted && c.TickDelete));
    }
}

// A server connection has no file: neither the question nor the box shows.
TEST(DatabaseConnectionCommands, DeletingAServerConnectionHidesTheFileQuestion)
{
    TDatabasesScope scope(QString(), {u"Remote"_s});
    scope.Root.reset();
    WriteUserConnection(u"Remote"_s, u"DriverID=PG;Server=db;Database=site"_s);
    scope.Databases->RefreshConfigDataBases();
    scope.Root = TW_Borlex::CreateRoot<TWOMDB_Databases>();
    scope.Root->TreeViewUI_AddRootClassNode(&scope.Tree);
    scope.Root->Expand();
    TCmdWindow<TMethDatabaseDeleteConnection> w;
    const int height = w.Form->height();
    ASSERT_TRUE(w.Form->TreeViewChange(scope.Node(u"Remote"_s)));
    EXPECT_TRUE(w.Form->DBFile().isEmpty());
    EXPECT_TRUE(w.Form->CBxDeleteFile()->isHidden());
    EXPECT_LT(w.Form->height(), height);
}

// Test opens the string once: 3074 on success, the open error otherwise.
TEST(DatabaseConnectionCommands, TestShowsSuccessOrRaisesTheOpenError)
{
    TDatabasesScope scope{QString()};
    TCmdDialogs dialogs;
    TCmdWindow<TMethDatabaseCreateConnection> w;
    ASSERT_TRUE(w.Form->TreeViewChange(scope.Root.get()));
    w.Form->RdB_ADOConnection()->setChecked(true);
    w.Form->P2_EdtDBName()->setText(u"Probe"_s);
    {
        QFile probe(scope.Path(u"probe.db"_s));
        ASSERT_TRUE(probe.open(QIODevice::WriteOnly));
    }
    w.Form->P2_EdtConnectionString()->setText(u"DriverID=SQLite;Database="_s + scope.Path(u"probe.db"_s));
    w.Form->BtnTestClick();
    EXPECT_TRUE(dialogs.Shows(LocalizedString(3074)));
    EXPECT_EQ(dialogs.Captions().last(), LocalizedString(3073));
    w.Form->P2_EdtConnectionString()->setText(u"DriverID=SQLite;Database="_s +
                                              scope.Path(u"no/such/dir/x.db"_s) + u";ReadOnly=True"_s);
    EXPECT_THROW(w.Form->BtnTestClick(), EBorlexError);
    // Nothing was registered by the test.
    EXPECT_FALSE(Ext_RegSectionExists(CmdKey, u"Probe"_s));
}

// The configuration display masks passwords; the selection dialog lists the connection kinds only.
TEST(DatabaseConnectionCommands, ConfigurationDisplayAndDatabaseSelection)
{
    TDatabasesScope scope(u"[SystemDataBases]\n1=Alpha\n2=Beta\n3=Web\n[Alpha]\nFireDACConnection=DriverID="
                          u"SQLite;Database=a.db;Password=Secret9\n"
                          u"[Beta]\nADOConnection=Provider=Microsoft.Jet.OLEDB.4.0;Data Source=b.mdb\n"_s);
    scope.Databases->AddDatabase(REM_DataBase, u"Web"_s, QString(), true);
    {
        TCmdWindow<TMethDatabaseConfig> w;
        ASSERT_TRUE(w.Form->TreeViewChange(scope.Node(u"Alpha"_s)));
        const QString text = w.Form->MemoParams()->toPlainText();
        EXPECT_TRUE(text.contains(u"DriverID=SQLite"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"Password=*****"_s)) << text.toStdString();
        EXPECT_FALSE(text.contains(u"Secret9"_s));
        EXPECT_FALSE(w.Form->TreeViewChange(scope.Root.get()));
    }
    TDlg_Allg_SelectDB dialog;
    dialog.FillDatabases();
    QStringList listed;
    for (int i = 0; i < dialog.DBListView()->topLevelItemCount(); ++i)
        listed.append(dialog.DBListView()->topLevelItem(i)->text(0));
    EXPECT_EQ(listed, (QStringList{u"Alpha"_s, u"Beta"_s}));
    EXPECT_FALSE(dialog.ButtonOk()->isEnabled());
    dialog.DBListView()->topLevelItem(1)->setSelected(true);
    EXPECT_TRUE(dialog.ButtonOk()->isEnabled());
    dialog.ButtonOkClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.SelectedDatabase(), u"Beta"_s);
}

// The converter: by language, refused while command windows are open, reported when missing.
TEST(DatabaseTreeCommands, ProjectConverterIsFoundByLanguage)
{
    QTemporaryDir dir;
    TProgramDataFolderScope folder(dir.path());
    const TResourceLanguage language = UserLanguage();
    SetUserLanguageValue(gstr_german);
    const QString german = TFunc_CallBorlexProjectConvert::ConverterFileName();
    SetUserLanguageValue(gstr_english);
    const QString english = TFunc_CallBorlexProjectConvert::ConverterFileName();
    SetUserLanguageValue(language);
    EXPECT_TRUE(german.endsWith(u"ProjectConvert/BIN/BorlexProjectConvertDEU.exe"_s));
    EXPECT_TRUE(english.endsWith(u"ProjectConvert/BIN/BorlexProjectConvertENG.exe"_s));
    EXPECT_TRUE(english.startsWith(QDir::fromNativeSeparators(dir.path())));
    TCmdDialogs dialogs;
    TCmdWindow<TFunc_CallBorlexProjectConvert> w;
    bool treeFocus = false;
    w.Form->ExecuteModalOK(treeFocus);
    EXPECT_TRUE(
        dialogs.Shows(LocalizedStringFmt(4593, {TFunc_CallBorlexProjectConvert::ConverterFileName()})));
    EXPECT_EQ(dialogs.Captions().last(), LocalizedString(7798));
    EXPECT_FALSE(treeFocus);
}

// ---- Projects, on SQLite and PostgreSQL

class DatabaseProjectCommands : public ::testing::TestWithParam<TTestBackend>
{
protected:
    QTemporaryDir FDir;
};

namespace DatabaseCommandsTestDetail {

// "One" on the backend with the system tables and the project "P00001"; false (with the reason)
// when the backend cannot be reached.
bool PrepareOne(TTestBackend backend, const QString& folder, QString& whyNot)
{
    TPJO_Database setup(FDC_DataBase, u"Setup"_s);
    if (!OpenTestConnection(setup, backend, folder, whyNot))
        return false;
    DropTestTables(setup, setup.OneTableSetPrefix());
    DropTestTable(setup, u"LOCPRMGR"_s);
    setup.WDO_CloseDataBase();
    return true;
}

// Ends the test when the backend cannot be reached: FAIL when servers are required, else SKIP.
#define BORLEX_COMMANDS_BACKEND()                                                                            \
    {                                                                                                        \
        QString borlexWhyNot;                                                                                \
        if (!PrepareOne(GetParam(), FDir.path(), borlexWhyNot))                                              \
            BORLEX_END_UNREACHABLE(GetParam(), borlexWhyNot);                                                \
    }

// The rows of the project manager: id|name|author|alias, sorted; with guids the GUID appended.
QStringList ProjectRows(TPJO_Database& database, bool guids = false)
{
    auto list = TW_Borlex::CreateRoot<TWClass_ProjectList>();
    database.PRJMAN_ReadProjectList(*list, true, true);
    QStringList rows;
    for (qsizetype i = 0; i < list->Count(); ++i) {
        const auto* p = dynamic_cast<const TWClass_ProjectParams*>(list->At(i));
        rows.append(p->PrjID() + u'|' + p->PrjName() + u'|' + p->PrjAuthor() + u'|' + p->PrjAlias() +
                    (guids ? u'|' + p->PrjGUID() : QString()));
    }
    rows.sort();
    return rows;
}

} // namespace DatabaseCommandsTestDetail

TEST_P(DatabaseProjectCommands, ProjectWindowCreatesEditsAndTheTreeOpensAndCloses)
{
    BORLEX_COMMANDS_BACKEND();
    TDatabasesScope scope(u"[SystemDataBases]\n1=One\n[One]\nFireDACConnection="_s +
                          TestConnectionString(GetParam(), FDir.path()) + u"\nProjectAliasFormat=>LL00\n"_s);
    TWOMDB_Database* one = scope.Node(u"One"_s);
    ASSERT_NE(one, nullptr);
    // Open through the tree command; the system tables are made on open.
    {
        TCmdWindow<TFunc_OpenDatabase> open;
        ASSERT_TRUE(open.Form->TreeViewChange(one));
        bool treeFocus = false;
        open.Form->ExecuteModalOK(treeFocus);
        EXPECT_TRUE(treeFocus);
    }
    TPJO_Database& physical = *one->PPJO_Database();
    ASSERT_TRUE(physical.IsOpen());
    physical.TABLES_CheckSystemTables(true);
    const QStringList before = ProjectRows(physical);

    struct TCase
    {
        const char* What;
        QString ID;
        QString Name;
        QString Author;
        QString Alias;
        QString Refusal;
    };
    const std::vector<TCase> refusals{
        {"no name", {}, u"  "_s, u"anna"_s, u"AB12"_s, LocalizedString(2007)},
        {"no author", {}, u"Site"_s, QString(), u"AB12"_s, LocalizedString(2008)},
        {"bad id", u"AB"_s, u"Site"_s, u"anna"_s, u"AB12"_s, LocalizedString(2005)},
        {"incomplete alias", {}, u"Site"_s, u"anna"_s, u"AB"_s, LocalizedString(1637)},
    };
    for (const TCase& c : refusals) {
        SCOPED_TRACE(c.What);
        TCmdDialogs dialogs;
        TCmdWindow<TMethProjectCreate> w;
        ASSERT_TRUE(w.Form->TreeViewChange(one));
        EXPECT_EQ(w.Form->MethodMode(), mpem_Create);
        if (!c.ID.isEmpty()) {
            w.Form->CBUserPrjID()->setChecked(true);
            w.Form->EDD_ID()->setText(c.ID);
        }
        w.Form->EDD_Name()->setText(c.Name);
        w.Form->EDD_Autor()->setText(c.Author);
        w.Form->EDD_Alias()->setText(c.Alias);
        w.Form->ButtonOKClick();
        EXPECT_NE(w.Form->result(), QDialog::Accepted);
        EXPECT_TRUE(dialogs.Shows(c.Refusal)) << dialogs.Texts().join(u'|').toStdString();
        EXPECT_EQ(ProjectRows(physical), before);
    }
    {
        TCmdDialogs dialogs;
        TCmdWindow<TMethProjectCreate> w;
        ASSERT_TRUE(w.Form->TreeViewChange(one));
        w.Form->CBUserPrjID()->setChecked(true);
        w.Form->EDD_ID()->setText(u"NEW001"_s);
        w.Form->EDD_Name()->setText(u"Harbour"_s);
        w.Form->EDD_Autor()->setText(u"anna"_s);
        w.Form->EDD_Alias()->setText(u"HB12"_s);
        w.Form->ButtonOKClick();
        ASSERT_EQ(w.Form->result(), QDialog::Accepted) << dialogs.Texts().join(u'|').toStdString();
    }
    EXPECT_TRUE(ProjectRows(physical).contains(u"NEW001|Harbour|anna|HB12"_s));
    TWOMDB_Project* project = one->SearchProjektKnoten(u"NEW001"_s);
    ASSERT_NE(project, nullptr);
    // Edit: the row changes, the id stays.
    {
        TCmdDialogs dialogs;
        TCmdWindow<TMethProjectCreate> w;
        ASSERT_TRUE(w.Form->TreeViewChange(project));
        EXPECT_EQ(w.Form->MethodMode(), mpem_Update);
        EXPECT_EQ(w.Form->EDD_Name()->text(), u"Harbour"_s);
        EXPECT_FALSE(w.Form->CBUserPrjID()->isEnabled());
        w.Form->EDD_Name()->setText(u"Harbour North"_s);
        w.Form->ButtonOKClick();
        ASSERT_EQ(w.Form->result(), QDialog::Accepted) << dialogs.Texts().join(u'|').toStdString();
    }
    EXPECT_TRUE(ProjectRows(physical).contains(u"NEW001|Harbour North|anna|HB12"_s));
    EXPECT_EQ(project->ProjectParams()->PrjName(), u"Harbour North"_s);
    // Close and open from the project node.
    {
        TCmdWindow<TFunc_ProjectClose> close;
        ASSERT_TRUE(close.Form->TreeViewChange(project));
        bool treeFocus = false;
        close.Form->ExecuteModalOK(treeFocus);
    }
    EXPECT_FALSE(project->IsProjectOpen());
    {
        TCmdWindow<TFunc_ProjectOpen> open;
        ASSERT_TRUE(open.Form->TreeViewChange(project));
        bool treeFocus = false;
        open.Form->ExecuteModalOK(treeFocus);
    }
    EXPECT_TRUE(project->IsProjectOpen());
    {
        TCmdWindow<TFunc_ProjectOpen> wrong;
        EXPECT_FALSE(wrong.Form->TreeViewChange(one));
    }
    // Close the database through the tree command.
    {
        TCmdWindow<TFunc_CloseDataBase> close;
        ASSERT_TRUE(close.Form->TreeViewChange(one));
        bool treeFocus = false;
        close.Form->ExecuteModalOK(treeFocus);
    }
    EXPECT_FALSE(physical.IsOpen());
}

BORLEX_INSTANTIATE_BACKEND_TESTS(DatabaseProjectCommands);

namespace DatabaseCommandsTestDetail {

// The content requests the copy commands hand on.
class TContentRecorder
{
public:
    TContentRecorder()
    {
        FOld =
            SetProjectCopyContentHook([this](const TProjectCopyContentRequest& r) { Requests.push_back(r); });
    }
    ~TContentRecorder() { SetProjectCopyContentHook(FOld); }
    TContentRecorder(const TContentRecorder&) = delete;
    TContentRecorder& operator=(const TContentRecorder&) = delete;
    std::vector<TProjectCopyContentRequest> Requests;

private:
    TProjectCopyContentHook FOld;
};

// "One" on the backend with the project "SRC001", "Two" an empty SQLite file with the extra
// INI lines; both shown in the tree, "One" open.
struct TCopyScope
{
    TCopyScope(TTestBackend backend, const QString& folder, const QString& twoLines)
    {
        {
            QFile two(folder + u"/two.db"_s);
            two.remove();
            two.open(QIODevice::WriteOnly);
        }
        Scope = std::make_unique<TDatabasesScope>(
            u"[SystemDataBases]\n1=One\n2=Two\n[One]\nFireDACConnection="_s +
            TestConnectionString(backend, folder) +
            u"\n[Two]\nFireDACConnection=DriverID=SQLite;Database="_s + folder + u"/two.db\n"_s + twoLines);
        One = Scope->Node(u"One"_s);
        Two = Scope->Node(u"Two"_s);
        One->Expand();
        One->PPJO_Database()->TABLES_CheckSystemTables(true);
        QString error;
        One->CreateProject(u"SRC001"_s, u"Quarry"_s, u"anna"_s, u"QA"_s, {}, {}, {}, {}, {}, {}, {}, false,
                           error);
        Source = One->SearchProjektKnoten(u"SRC001"_s);
    }
    std::unique_ptr<TDatabasesScope> Scope;
    TWOMDB_Database* One = nullptr;
    TWOMDB_Database* Two = nullptr;
    TWOMDB_Project* Source = nullptr;
};

} // namespace DatabaseCommandsTestDetail

// The refusals of a single copy and its two outcomes: beside the source (a new GUID) and into
// another database (the GUID kept).
TEST_P(DatabaseProjectCommands, CopyProjectRefusesWhereItMustAndCopiesTheEntry)
{
    struct TCase
    {
        const char* What;
        QString TwoLines;
        QString Destination;
        QString TypedID;
        bool UserID;
        int Answer;
        QString Message;
        bool Copied;
    };
    const std::vector<TCase> cases{
        {"write protected",
         u"StatusFlag=32\n"_s,
         u"Two"_s,
         {},
         false,
         mrYes,
         LocalizedStringFmt(2623, {u"Two"_s}),
         false},
        {"unique location ids",
         u"UniqueLocationID=1\n"_s,
         u"Two"_s,
         {},
         false,
         mrYes,
         LocalizedStringFmt(1777, {u"Two"_s}),
         false},
        {"same database, no", {}, u"One"_s, {}, false, mrNo, LocalizedString(2553), false},
        {"id of the source",
         {},
         u"Two"_s,
         u"SRC001"_s,
         true,
         mrYes,
         LocalizedStringFmt(1986, {u"SRC001"_s}),
         false},
        {"same database, yes", {}, u"One"_s, {}, false, mrYes, LocalizedString(2553), true},
        {"other database", {}, u"Two"_s, u"CPY001"_s, true, mrYes, QString(), true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        BORLEX_COMMANDS_BACKEND();
        TCopyScope copy(GetParam(), FDir.path(), c.TwoLines);
        ASSERT_NE(copy.Source, nullptr);
        const QString sourceGUID = copy.Source->ProjectParams()->PrjGUID();
        TContentRecorder content;
        TCmdDialogs dialogs;
        dialogs.Answer = c.Answer;
        TCmdWindow<TMethProjectCopy> w;
        ASSERT_TRUE(w.Form->TreeViewChange(copy.Source));
        w.Form->InitAfterShow();
        EXPECT_EQ(w.Form->DBCBox()->currentText(), u"One"_s) << "the source database comes preselected";
        EXPECT_EQ(w.Form->EPrjName()->text(), LocalizedString(2362) + u" Quarry"_s);
        EXPECT_EQ(w.Form->EPrjAutor()->text(), u"anna"_s);
        EXPECT_TRUE(w.Form->OptionNodeVersions()->isHidden());
        w.Form->SelectDestination(c.Destination);
        w.Form->CBUserPrjID()->setChecked(c.UserID);
        w.Form->EPrjID()->setText(c.TypedID);
        w.Form->ButtonOKClick();
        if (!c.Message.isEmpty()) {
            EXPECT_TRUE(dialogs.Shows(c.Message)) << dialogs.Texts().join(u'|').toStdString();
        }
        EXPECT_EQ(w.Form->result() == QDialog::Accepted, c.Copied);
        ASSERT_EQ(content.Requests.size(), c.Copied ? 1u : 0u);
        TPJO_Database& destination = *(c.Destination == u"One"_s ? copy.One : copy.Two)->PPJO_Database();
        if (!c.Copied) {
            if (destination.IsOpen() && c.Destination == u"One"_s) {
                EXPECT_EQ(ProjectRows(destination).size(), 1);
            }
            continue;
        }
        const QString newID = w.Form->NewProjectID();
        EXPECT_EQ(content.Requests[0].SourceProjectID, u"SRC001"_s);
        EXPECT_EQ(content.Requests[0].DestinationProjectID, newID);
        EXPECT_EQ(content.Requests[0].Options, CopyMeasurementOptions);
        const QStringList rows = ProjectRows(destination, true);
        const QString row = newID + u'|' + LocalizedString(2362) + u" Quarry|anna|QA|"_s;
        if (c.Destination == u"One"_s) {
            EXPECT_NE(newID, u"SRC001"_s);
            EXPECT_EQ(rows.size(), 2);
            EXPECT_FALSE(rows.contains(row + sourceGUID)) << "a copy beside the source gets its own GUID";
        } else {
            EXPECT_EQ(newID, u"CPY001"_s);
            EXPECT_EQ(rows, QStringList{row + sourceGUID});
        }
    }
}

// Copy-all keeps the ids, copies every project and reports the count; both databases close.
TEST_P(DatabaseProjectCommands, CopyAllCopiesEveryProjectAndReportsTheCount)
{
    BORLEX_COMMANDS_BACKEND();
    TCopyScope copy(GetParam(), FDir.path(), QString());
    QString error;
    ASSERT_TRUE(copy.One->CreateProject(u"SRC002"_s, u"Pit"_s, u"ben"_s, QString(), {}, {}, {}, {}, {}, {},
                                        {}, false, error));
    const QStringList sourceRows = ProjectRows(*copy.One->PPJO_Database(), true);
    TContentRecorder content;
    TCmdDialogs dialogs;
    // Only an open database that takes new projects is offered as the destination.
    copy.Two->Expand();
    TCmdWindow<TMethProjectCopyAll> w;
    ASSERT_TRUE(w.Form->TreeViewChange(copy.One));
    EXPECT_FALSE(w.Form->ButtonOK()->isEnabled());
    ASSERT_EQ(w.Form->DBListView()->topLevelItemCount(), 1);
    EXPECT_EQ(w.Form->DBListView()->topLevelItem(0)->text(0), u"Two"_s);
    w.Form->SelectDestination(u"Two"_s);
    EXPECT_TRUE(w.Form->ButtonOK()->isEnabled());
    w.Form->CBxMES()->setChecked(false);
    w.Form->ButtonOKClick();
    ASSERT_EQ(w.Form->result(), QDialog::Accepted) << dialogs.Texts().join(u'|').toStdString();
    EXPECT_TRUE(dialogs.Shows(LocalizedStringFmt(2565, {2})));
    EXPECT_EQ(dialogs.Captions().last(), LocalizedString(2558));
    ASSERT_EQ(content.Requests.size(), 2u);
    for (const TProjectCopyContentRequest& r : content.Requests) {
        EXPECT_EQ(r.SourceProjectID, r.DestinationProjectID);
        EXPECT_EQ(r.Options, 0) << "measurement values off";
        EXPECT_TRUE(r.SourceObjectTypes.isEmpty());
    }
    EXPECT_TRUE(content.Requests[0].FirstProject);
    EXPECT_FALSE(content.Requests[1].FirstProject);
    EXPECT_FALSE(copy.One->PPJO_Database()->IsOpen());
    EXPECT_FALSE(copy.Two->PPJO_Database()->IsOpen());
    copy.Two->Expand();
    EXPECT_EQ(ProjectRows(*copy.Two->PPJO_Database(), true), sourceRows);
}

// The extended project manager: its own name check, the LTP standard required, and the codes of
// the chosen long texts stored with the project.
TEST_P(DatabaseProjectCommands, ExtendedProjectManagerStoresTheCodesOfTheChosenTexts)
{
    BORLEX_COMMANDS_BACKEND();
    LoadDictionaryRegistration(QFileInfo(QStringLiteral(BORLEX_UNITCONVERSION_FILE)).absolutePath());
    ASSERT_NE(DictionaryRegistration(), nullptr);
    struct TFreeDictionaries
    {
        ~TFreeDictionaries() { FreeDictionaryRegistration(); }
    } freeDictionaries;
    if (!DictionaryRegistration()->HasRegistrationItem(u"W1GEOZON"_s))
        DictionaryRegistration()->AddRegistrationItem(u"W1GEOZON"_s, u"Geological zones"_s, QString(), 1, 0,
                                                      QString());
    const QStringList zones{u"GZ1\tZone one"_s, u"GZ2\tZone two"_s};
    DictionaryRegistration()->CreateInMemDic(u"W1GEOZON"_s, u"Geological zones"_s, &zones, 0);
    TDatabasesScope scope(u"[SystemDataBases]\n1=One\n[One]\nFireDACConnection="_s +
                          TestConnectionString(GetParam(), FDir.path()) +
                          u"\n[Database]\nGeotechnicalProjectDialog=true\n"_s);
    TWOMDB_Database* one = scope.Node(u"One"_s);
    ASSERT_NE(one, nullptr);
    one->Expand();
    one->PPJO_Database()->TABLES_CheckSystemTables(true);
    struct TCase
    {
        const char* What;
        QString Name;
        bool WithLTP;
        QString Refusal;
    };
    for (const TCase& c : {TCase{"no number", QString(), true, LocalizedString(5296)},
                           TCase{"no LTP dictionary", u"K-17"_s, false, LocalizedString(9339)},
                           TCase{"complete", u"K-17"_s, true, QString()}}) {
        SCOPED_TRACE(c.What);
        if (c.WithLTP) {
            const QStringList standards{u"L1\tStandard one"_s};
            DictionaryRegistration()->CreateInMemDic(u"CUWALTP"_s, u"LTP"_s, &standards, 0);
        } else {
            DictionaryRegistration()->UnLoadDictionary(u"CUWALTP"_s);
        }
        TCmdDialogs dialogs;
        TCmdWindow<TMethProjectCreate> w;
        ASSERT_TRUE(w.Form->TreeViewChange(one));
        ASSERT_TRUE(w.Form->UsesKorva());
        TKorvaProjectFields& k = w.Form->Korva();
        EXPECT_FALSE(k.GBKorva->isHidden());
        EXPECT_EQ(k.EDF_BB_LTP->isEnabled(), c.WithLTP);
        EXPECT_FALSE(k.EDF_BB_Client->isEnabled()) << "no client dictionary";
        k.EDF_Name->setText(c.Name);
        k.EDF_Autor->setText(u"anna"_s);
        k.EDF_Report->setText(u"R-9"_s);
        k.EDF_GeoPos->setCurrentIndex(k.EDF_GeoPos->findText(u"Zone two"_s));
        if (c.WithLTP)
            k.EDF_BB_LTP->setCurrentIndex(k.EDF_BB_LTP->findText(u"Standard one"_s));
        w.Form->ButtonOKClick();
        if (!c.Refusal.isEmpty()) {
            EXPECT_NE(w.Form->result(), QDialog::Accepted);
            EXPECT_TRUE(dialogs.Shows(c.Refusal)) << dialogs.Texts().join(u'|').toStdString();
            continue;
        }
        ASSERT_EQ(w.Form->result(), QDialog::Accepted) << dialogs.Texts().join(u'|').toStdString();
    }
    auto list = TW_Borlex::CreateRoot<TWClass_ProjectList>();
    one->PPJO_Database()->PRJMAN_ReadProjectList(*list, true, true);
    ASSERT_EQ(list->Count(), 1);
    const auto* stored = dynamic_cast<const TWClass_ProjectParams*>(list->At(0));
    EXPECT_EQ(stored->PrjName(), u"K-17"_s);
    const TWClass_StringList* items = stored->EnhancedProjectParams();
    ASSERT_GE(items->Count(), 7);
    EXPECT_EQ(items->GetString(0).trimmed(), u"R-9"_s);
    EXPECT_EQ(items->GetString(3).trimmed(), u"GZ2"_s);
    EXPECT_EQ(items->GetString(6).trimmed(), u"L1"_s);
}

// The windows are registered for their commands and run through the command handler.
TEST_P(DatabaseProjectCommands, CommandsRunThroughTheHandler)
{
    BORLEX_COMMANDS_BACKEND();
    struct TCase
    {
        TMethodIdent Ident;
        std::function<bool(TBorlexMethodForm*)> IsItsClass;
    };
    const auto is = [](auto* typed) {
        return [](TBorlexMethodForm* f) { return dynamic_cast<decltype(typed)>(f) != nullptr; };
    };
    const std::vector<TCase> cases{
        {CWT_DBConnectionCreate, is(static_cast<TMethDatabaseCreateConnection*>(nullptr))},
        {CWT_DBConnectionDelete, is(static_cast<TMethDatabaseDeleteConnection*>(nullptr))},
        {CWT_DBPropertys, is(static_cast<TMethDatabaseProperties*>(nullptr))},
        {CWT_DatabaseConfig, is(static_cast<TMethDatabaseConfig*>(nullptr))},
        {CWT_Refresh, is(static_cast<TFunc_Refresh_Tree*>(nullptr))},
        {CWT_OpenDatabase, is(static_cast<TFunc_OpenDatabase*>(nullptr))},
        {CWT_CloseDatabase, is(static_cast<TFunc_CloseDataBase*>(nullptr))},
        {CWT_ProjectConvert, is(static_cast<TFunc_CallBorlexProjectConvert*>(nullptr))},
        {CWT_ProjectCreate, is(static_cast<TMethProjectCreate*>(nullptr))},
        {CWT_ProjectCopy, is(static_cast<TMethProjectCopy*>(nullptr))},
        {CWT_ProjectCopyAll, is(static_cast<TMethProjectCopyAll*>(nullptr))},
        {CWT_ProjectOpen, is(static_cast<TFunc_ProjectOpen*>(nullptr))},
        {CWT_ProjectClose, is(static_cast<TFunc_ProjectClose*>(nullptr))},
        {CWT_ProjectDelete, is(static_cast<TMethProjectDelete*>(nullptr))},
    };
    UnRegisterMethodClasses();
    RegisterMethodClasses(nullptr);
    DatabaseUi_RegisterMethodForms();
    struct TUnregister
    {
        const std::vector<TCase>& Cases;
        ~TUnregister()
        {
            for (const TCase& c : Cases)
                BorlexMethodHandler().UnregisterMethodForm(c.Ident);
            UnRegisterMethodClasses();
            TMethDatabaseProperties::SetDatabaseOfNodeHook({});
            TMethDatabaseProperties::SetRefreshNodeHook({});
        }
    } unregister{cases};
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Ident));
        const TMethodFormCreator* creator = BorlexMethodHandler().FindMethodVCLForm(c.Ident);
        ASSERT_NE(creator, nullptr);
        TBorlexMethodForm* form = (*creator)();
        EXPECT_TRUE(c.IsItsClass(form));
        FreeMethodForm(form);
    }
    TBorlexCommandWindows windows;
    TDatabasesScope scope(u"[SystemDataBases]\n1=One\n[One]\nFireDACConnection="_s +
                          TestConnectionString(GetParam(), FDir.path()) + u"\n"_s);
    TWOMDB_Database* one = scope.Node(u"One"_s);
    ASSERT_NE(one, nullptr);
    ShowBorlexMethod(CWT_OpenDatabase, -1, QPoint(), ewpt_Ignore, one);
    ASSERT_TRUE(one->PPJO_Database()->IsOpen());
    one->PPJO_Database()->TABLES_CheckSystemTables(true);
    // With an object type the database is a table set, whose node lists its projects.
    {
        auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        AddTestObjectType(*source, u"TESTA"_s);
        AddTestTable(*source, u"TESTA"_s, u"TESTHEAD"_s, 1);
        one->PPJO_Database()->LOCTYPE_AddToDatabase(u"TESTA"_s, *source);
    }
    ShowBorlexMethod(CWT_CloseDatabase, -1, QPoint(), ewpt_Ignore, one);
    EXPECT_FALSE(one->PPJO_Database()->IsOpen());
    EXPECT_EQ(one->Count(), 0);
    ShowBorlexMethod(CWT_OpenDatabase, -1, QPoint(), ewpt_Ignore, one);
    ASSERT_TRUE(one->PPJO_Database()->IsOpen());
    // A project made behind the tree's back shows after the refresh command.
    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    QString error;
    ASSERT_TRUE(one->PPJO_Database()->PRJMAN_PrepareProjectParams(
        *params, u"REF001"_s, error, false, {}, {}, {}, {}, {}, {}, {}, {}, u"anna"_s, u"Behind"_s));
    one->Database()->PROJECT_Create(*params);
    EXPECT_EQ(one->SearchProjektKnoten(u"REF001"_s), nullptr);
    const qsizetype before = one->Count();
    ShowBorlexMethod(CWT_Refresh, -1, QPoint(), ewpt_Ignore, one);
    EXPECT_GT(before, 0);
    TWOMDB_Project* project = one->SearchProjektKnoten(u"REF001"_s);
    ASSERT_NE(project, nullptr);
    ShowBorlexMethod(CWT_ProjectOpen, -1, QPoint(), ewpt_Ignore, project);
    EXPECT_TRUE(project->IsProjectOpen());
    ShowBorlexMethod(CWT_ProjectClose, -1, QPoint(), ewpt_Ignore, project);
    EXPECT_FALSE(project->IsProjectOpen());
    ShowBorlexMethod(CWT_CloseDatabase, -1, QPoint(), ewpt_Ignore, one);
    EXPECT_FALSE(one->PPJO_Database()->IsOpen());
}

// Objects sharing GUIDs with the target stop the copy; the dialog lists each pair.
TEST_P(DatabaseProjectCommands, SharedGUIDsStopTheCopyAndAreListed)
{
    BORLEX_COMMANDS_BACKEND();
    TCopyScope copy(GetParam(), FDir.path(), QString());
    QStringList listed;
    const TShowCopyDiffsHook old = SetShowCopyDiffsHook([&listed](TDlgShowCopyDiffs& dialog) {
        for (int i = 0; i < dialog.OTList()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = dialog.OTList()->topLevelItem(i);
            listed.append(item->text(0) + u'>' + item->text(1) + u'#' +
                          item->data(0, Qt::UserRole).toString());
        }
    });
    struct TRestore
    {
        TShowCopyDiffsHook Old;
        ~TRestore() { SetShowCopyDiffsHook(Old); }
    } restore{old};
    TContentRecorder content;
    for (const QString& id : {u"CPY001"_s, u"CPY002"_s}) {
        SCOPED_TRACE(id.toStdString());
        TCmdDialogs dialogs;
        TCmdWindow<TMethProjectCopy> w;
        ASSERT_TRUE(w.Form->TreeViewChange(copy.Source));
        w.Form->SelectDestination(u"Two"_s);
        w.Form->CBUserPrjID()->setChecked(true);
        w.Form->EPrjID()->setText(id);
        w.Form->ButtonOKClick();
        // The first copy keeps the project's GUID; the second finds it in the target.
        EXPECT_EQ(w.Form->result() == QDialog::Accepted, id == u"CPY001"_s);
    }
    EXPECT_EQ(content.Requests.size(), 1u);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_TRUE(listed.first().endsWith(u"#99"_s)) << listed.first().toStdString();
    EXPECT_EQ(ProjectRows(*copy.Two->PPJO_Database()).size(), 1);
}

// A project with documents asks before it is copied into a database without document tables.
TEST_P(DatabaseProjectCommands, DocumentsTheTargetCannotStoreAreAskedFor)
{
    BORLEX_COMMANDS_BACKEND();
    const QStringList documentTables{u"ADC_ADCDATA"_s, u"ADC_ADCLINK"_s, u"ADC_ADCSTRUC"_s,
                                     u"ADC_ADCALIAS"_s};
    for (const int answer : {int(mrNo), int(mrYes)}) {
        SCOPED_TRACE(answer);
        BORLEX_COMMANDS_BACKEND();
        TCopyScope copy(GetParam(), FDir.path(), QString());
        TPJO_Database& one = *copy.One->PPJO_Database();
        for (const QString& table : documentTables)
            DropTestTable(one, one.WDO_GetPrefixTabName(table));
        one.HasADCTabs = false;
        copy.One->Database()->DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
        ASSERT_TRUE(one.HasADCTabs);
        one.ExecuteSQL(u"INSERT INTO "_s + one.WDO_GetPrefixTabName(u"ADC_ADCLINK"_s) +
                       u" (ADC_ID, PRJ_ID) VALUES (1, 'SRC001')"_s);
        TContentRecorder content;
        TCmdDialogs dialogs;
        dialogs.Answer = answer;
        TCmdWindow<TMethProjectCopy> w;
        ASSERT_TRUE(w.Form->TreeViewChange(copy.Source));
        w.Form->InitAfterShow();
        EXPECT_TRUE(w.Form->OptionNodeADC()->text(0).contains(LocalizedString(2970)));
        EXPECT_EQ(w.Form->OptionNodeADC()->checkState(0), Qt::Checked);
        w.Form->SelectDestination(u"Two"_s);
        w.Form->ButtonOKClick();
        EXPECT_TRUE(dialogs.Shows(LocalizedString(2971))) << dialogs.Texts().join(u'|').toStdString();
        EXPECT_EQ(dialogs.Captions().first(), LocalizedString(2968));
        ASSERT_EQ(content.Requests.size(), answer == mrYes ? 1u : 0u);
        if (answer == mrYes) {
            EXPECT_TRUE(content.Requests[0].Options & CopyOptionBit(cpop_Documents));
        }
        for (const QString& table : documentTables)
            DropTestTable(one, one.WDO_GetPrefixTabName(table));
    }
}

// The page and the buttons follow the options at every change.
TEST(DatabaseConnectionCommands, PagesAndButtonsFollowTheOptions)
{
    TDatabasesScope scope{QString()};
    TCmdWindow<TMethDatabaseCreateConnection> w;
    ASSERT_TRUE(w.Form->TreeViewChange(scope.Root.get()));
    TMethDatabaseCreateConnection& f = *w.Form;
    EXPECT_TRUE(f.RdB_AccessDB()->isChecked());
    EXPECT_TRUE(f.RdB_DBSelect()->isChecked());
    struct TCase
    {
        const char* What;
        std::function<void()> Click;
        bool FilePage;
        bool SelectEnabled;
        bool UdlEnabled;
    };
    const std::vector<TCase> cases{
        {"string page", [&] { f.RdB_ADOConnection()->setChecked(true); }, false, true, false},
        {"OLE-DB", [&] { f.P2_RB_OLEDB()->setChecked(true); }, false, true, true},
        {"file page", [&] { f.RdB_AccessDB()->setChecked(true); }, true, true, true},
        {"new file", [&] { f.RdB_DBCreate()->setChecked(true); }, true, false, true},
        {"FireDAC", [&] { f.P2_RB_FireDAC()->setChecked(true); }, true, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        c.Click();
        EXPECT_EQ(!f.Pan_AccessDB()->isHidden(), c.FilePage);
        EXPECT_EQ(!f.Pan_ADOConnection()->isHidden(), !c.FilePage);
        EXPECT_EQ(f.Btn_DBSelect()->isEnabled(), c.SelectEnabled);
        EXPECT_EQ(f.Btn_DBCreate()->isEnabled(), !c.SelectEnabled);
        EXPECT_EQ(f.P2_BtnUdl()->isEnabled(), c.UdlEnabled);
    }
    EXPECT_EQ(f.GetHelpID(), 1072);
    f.RdB_ADOConnection()->setChecked(true);
    EXPECT_EQ(f.GetHelpID(), 1062);
    // An Access file is read-only, whatever the box said.
    f.RdB_AccessDB()->setChecked(true);
    f.CBReadOnly()->setChecked(false);
    f.SelectDatabaseFile(u"/data/site.MDB"_s);
    EXPECT_TRUE(f.CBReadOnly()->isChecked());
    EXPECT_FALSE(f.CBReadOnly()->isEnabled());
}
