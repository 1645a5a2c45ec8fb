/*
 * Registers databases, answers the dialogs that come with them and creates projects by queuing
 * window handlers on a TBorlexWindowDriver and then clicking a command in the tree's command list.
 * A handler has to be queued before the click that opens its window, because that click returns
 * only when its work is done and the window is filled from inside its own event loop. Windows
 * opened from another window get their handlers inside the outer handler. The combined steps chain
 * the simple ones: register, expect the questions, expand the database node, create the project.
 * The last two functions look up an object type and a tree path for tests to work with.
 */
#include "TBorlexWindowSteps.h"

#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"

#include "database/ui/TWDOConnectionDialog.h"
#include "database/ui/TWDOLoginDialog.h"
#include "foundation/model/TW_MetaClass.h"
#include "gui/TBorlexTreeView.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "shell/ui/database/TMethDatabaseCreateConnection.h"
#include "shell/ui/database/TMethProjectCreate.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// "Create database connection" on the databases root, on the file page: a new SQLite file or an
// existing database file.
void RegisterFileConnection(TBorlexWindowDriver& driver, const QString& name, const QString& file,
                            bool create)
{
    driver.SelectNode({u"Databases"_s});
    // The captures by reference hold because ClickCommand runs the handler while this function's
    // arguments are still alive.
    driver.OnWindow<TMethDatabaseCreateConnection>([&](TMethDatabaseCreateConnection& form) {
        driver.Type(form, u"P1_EdtDBName"_s, name);
        driver.Click(form, create ? u"RdB_DBCreate"_s : u"RdB_DBSelect"_s);
        // The file dialog opens out of the click on the next line, so its handler must be waiting
        // by then.
        driver.OnFileDialog(file);
        driver.Click(form, create ? u"Btn_DBCreate"_s : u"Btn_DBSelect"_s);
        // Pressing OK has to bring a message box that mentions the connection's name. No button
        // caption is given, so the driver presses the default button.
        driver.OnMessageBox(
            [&](const QString& text) { EXPECT_TRUE(text.contains(name)) << text.toStdString(); });
        driver.Click(form, u"BtnOK"_s);
    });
    driver.ClickCommand(u"Create database connection"_s);
    driver.ExpectAllWindowsSeen();
}

// The same path as for an existing file in RegisterFileConnection, but the message box is taken
// without looking at its text.
void RegisterReadOnlyFileConnection(TBorlexWindowDriver& driver, const QString& name, const QString& file)
{
    driver.SelectNode({u"Databases"_s});
    driver.OnWindow<TMethDatabaseCreateConnection>([&](TMethDatabaseCreateConnection& form) {
        driver.Type(form, u"P1_EdtDBName"_s, name);
        driver.Click(form, u"RdB_DBSelect"_s);
        driver.OnFileDialog(file);
        driver.Click(form, u"Btn_DBSelect"_s);
        // The space key toggles the box, so the connection becomes read-only only if the form
        // opens with the box clear.
        QWidget* readOnly = driver.Child(form, u"CBReadOnly"_s);
        readOnly->setFocus();
        QTest::keyClick(readOnly, Qt::Key_Space);
        driver.OnMessageBox({});
        driver.Click(form, u"BtnOK"_s);
    });
    driver.ClickCommand(u"Create database connection"_s);
    driver.ExpectAllWindowsSeen();
}

// The same on the connection page, the connection entered in the connection editor.
void RegisterServerConnection(TBorlexWindowDriver& driver, const QString& name, const QString& driverName,
                              const TTestServerSettings& server)
{
    driver.SelectNode({u"Databases"_s});
    driver.OnWindow<TMethDatabaseCreateConnection>([&](TMethDatabaseCreateConnection& form) {
        driver.Click(form, u"RdB_ADOConnection"_s);
        driver.Type(form, u"P2_EdtDBName"_s, name);
        // This editor opens from P2_BtnConnectionString while the form is still open, so two
        // windows are nested here: the inner handler finishes with its own BtnOK before the outer
        // one goes on to the message box.
        driver.OnWindow<TWDOConnectionDialog>([&](TWDOConnectionDialog& dialog) {
            driver.Choose(driver.Child(dialog, u"cbx_Driver"_s), driverName);
            driver.Type(dialog, u"ed_Server"_s, server.Host);
            driver.Type(dialog, u"sp_Port"_s, QString::number(server.Port));
            driver.Type(dialog, u"ed_Database"_s, server.Database);
            driver.Type(dialog, u"ed_UserName"_s, server.User);
            driver.Type(dialog, u"ed_Password"_s, server.Password);
            driver.Click(dialog, u"BtnOK"_s);
        });
        driver.Click(form, u"P2_BtnConnectionString"_s);
        driver.OnMessageBox(
            [&](const QString& text) { EXPECT_TRUE(text.contains(name)) << text.toStdString(); });
        driver.Click(form, u"BtnOK"_s);
    });
    driver.ClickCommand(u"Create database connection"_s);
    driver.ExpectAllWindowsSeen();
}

// The login dialog that opening asks with: the password typed, OK.
void ExpectLogin(TBorlexWindowDriver& driver, const QString& password)
{
    // Unlike the handlers above, this one runs after the function has returned, when a later step
    // opens the database. The password is therefore copied; the driver is held by reference and
    // has to outlive the handler.
    driver.OnWindow<TWDOLoginDialog>([&driver, password](TWDOLoginDialog& dialog) {
        driver.Type(dialog, u"Password"_s, password);
        driver.Click(dialog, u"OKButton"_s);
    });
}

// The question whether a database without the program's tables is prepared: Yes.
void ExpectPrepareQuestion(TBorlexWindowDriver& driver, const QString& name)
{
    // The name is copied for the same reason as the password in ExpectLogin. A wrong text fails
    // the test but Yes is still pressed, so the opening goes on.
    driver.OnMessageBox(
        [name](const QString& text) {
            EXPECT_TRUE(text.contains(name) && text.contains(u"Prepare"_s)) << text.toStdString();
        },
        u"Yes"_s);
}

void CreateProject(TBorlexWindowDriver& driver, const QStringList& database, const QString& name,
                   const QString& author, const QString& projectID)
{
    driver.SelectNode(database);
    driver.OnWindow<TMethProjectCreate>([&](TMethProjectCreate& form) {
        driver.Type(form, u"EDD_Name"_s, name);
        driver.Type(form, u"EDD_Autor"_s, author);
        // Without an id the box and its field stay untouched. With one, the box is ticked before
        // the id is typed.
        if (!projectID.isEmpty()) {
            driver.Click(form, u"CBUserPrjID"_s);
            driver.Type(form, u"EDD_ID"_s, projectID);
        }
        driver.Click(form, u"ButtonOK"_s);
    });
    driver.ClickCommand(u"New project"_s);
    driver.ExpectAllWindowsSeen();
}

void CreateDatabaseWithProject(TBorlexWindowDriver& driver, const QString& name, const QString& file,
                               const QString& project, const QString& projectID)
{
    RegisterFileConnection(driver, name, file, true);
    // Queued only after the registration, because RegisterFileConnection ends with
    // ExpectAllWindowsSeen and would report this handler as missed. The question comes when the
    // node is expanded on the next line.
    ExpectPrepareQuestion(driver, name);
    driver.ExpandNode({u"Databases"_s, name});
    CreateProject(driver, {u"Databases"_s, name}, project, u"Ann Field"_s, projectID);
    driver.ExpectAllWindowsSeen();
}

bool OpenDatabaseWithProject(TBorlexWindowDriver& driver, TTestBackend backend, const QString& name,
                             const QString& serverDatabase, const QString& project, const QString& projectID,
                             QString& whyNot)
{
    // SQLite needs no server, so serverDatabase and whyNot are not used and the result is true.
    if (backend == TTestBackend::SQLite) {
        CreateDatabaseWithProject(driver, name, driver.Folder() + u"site.db"_s, project, projectID);
        return true;
    }
    TTestServerSettings server;
    // Leaves before the first window step, so the caller can skip the test with whyNot and the
    // program's window is unchanged.
    if (!RecreateTestServerDatabase(backend, serverDatabase, server, whyNot))
        return false;
    RegisterServerConnection(
        driver, name, backend == TTestBackend::PostgreSQL ? u"PostgreSQL"_s : u"MySQL Server"_s, server);
    ExpectLogin(driver, server.Password);
    ExpectPrepareQuestion(driver, name);
    driver.ExpandNode({u"Databases"_s, name});
    // Checks that expanding the node brought both the login and the question, before CreateProject
    // queues a handler of its own.
    driver.ExpectAllWindowsSeen();
    CreateProject(driver, {u"Databases"_s, name}, project, u"Ann Field"_s, projectID);
    return true;
}

QString CreatableObjectType()
{
    const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    const TWClass_ObjectTypes* types = system ? system->ObjectTypes() : nullptr;
    // A missing library leaves types null, which ends the loop at once and gives the empty result.
    for (qsizetype i = 0; types && i < types->Count(); ++i) {
        const TWClass_ObjectType* type = types->ObjectType(i);
        if (type && type->IsObjectType() && type->CanCreate())
            return type->Descriptor();
    }
    return QString();
}

QStringList DictionariesFolder(TBorlexWindowDriver& driver)
{
    const QString root = driver.Window().SY_TreeView()->topLevelItem(0)->text(0);
    QTreeWidgetItem* rootItem = driver.ExpandNode({root});
    for (int i = 0; rootItem && i < rootItem->childCount(); ++i) {
        const TW_Borlex* object = TBorlexTreeView::NodeData(rootItem->child(i));
        // The folder is recognised by its class, not its caption, so the returned path carries
        // whatever caption the tree shows.
        if (object && object->ClassType().Name() == u"TWOMSY_Dictionaries"_s)
            return {root, rootItem->child(i)->text(0)};
    }
    return {};
}
