/*
 * Provides the fakes and the prepared database that the object manager tests share. The window
 * fake and the message recorder put themselves in a global place when constructed and restore the
 * previous occupant when destroyed, so nested instances must end in reverse order. In between they
 * answer from public fields and note the calls they get. PrepareDatabaseOne fills a database with
 * a schema, an object type and a project and leaves it closed for the test to open.
 */
#include "ObjectManagerTestSupport.h"

#include "commands/TW_MethodClasses.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <QCoreApplication>
#include <QFile>

using namespace Qt::StringLiterals;

// ---- Window side

TW_FakeWOMOpenMethods::TW_FakeWOMOpenMethods() : FPrevious(SetWOMOpenMethods(this)) {}

TW_FakeWOMOpenMethods::~TW_FakeWOMOpenMethods()
{
    // If a fake created later outlived this one, it would in turn restore a pointer to a destroyed
    // object.
    SetWOMOpenMethods(FPrevious);
}

void TW_FakeWOMOpenMethods::WOMClassDestroy(TWOM_Elementar* node)
{
    // The node is about to vanish: entries may be compared with known addresses but not
    // dereferenced.
    Destroyed.push_back(node);
}

void TW_FakeWOMOpenMethods::WOMClassExpanded(TWOM_Elementar* /*node*/)
{
    Log.append(u"Expanded"_s);
}

bool TW_FakeWOMOpenMethods::CanChangeNode(bool /*showMessage*/)
{
    // Logged before answering, so a test can see that the node asked even when the answer is no.
    Log.append(u"CanChangeNode"_s);
    return AllowNodeChange;
}

bool TW_FakeWOMOpenMethods::HasMethodForm(TMethodIdent ident) const
{
    return OpenForms.count(ident) > 0;
}

bool TW_FakeWOMOpenMethods::MethodHandleWOMClass(TMethodIdent ident, const TWOM_Elementar* node) const
{
    // Both parts must match. OpenForms is not consulted, so a test that wants a window both open
    // and bound has to fill both fields.
    for (const auto& [formIdent, formNode] : BoundForms) {
        if (formIdent == ident && formNode == node)
            return true;
    }
    return false;
}

bool TW_FakeWOMOpenMethods::ADCCanDatabaseClose(const QString& databaseName)
{
    Log.append(u"ADCCanDatabaseClose "_s + databaseName);
    return AllowDatabaseClose;
}

void TW_FakeWOMOpenMethods::DatabaseOpenEvent(const QString& databaseName)
{
    Log.append(u"DatabaseOpenEvent "_s + databaseName);
}

void TW_FakeWOMOpenMethods::AddStartupMethod(uint16_t code, int32_t param)
{
    StartupQueue.emplace_back(code, param);
}

// The hook holds `this`, so the recorder must stay at its address until the destructor has
// replaced the hook.
TW_MessageRecorder::TW_MessageRecorder()
    : FPrevious(SetBorlexMessageHook(
          [this](const TBorlexMessage& message) { Messages.emplace_back(message.Code, message.Param); }))
{
}

TW_MessageRecorder::~TW_MessageRecorder()
{
    SetBorlexMessageHook(FPrevious);
}

void TW_MessageRecorder::Flush()
{
    // The second pass delivers what handlers of the first pass may have posted.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QStringList MethodIdents(const TW3_Methods& methods)
{
    QStringList idents;
    for (const TW3_Method& method : methods)
        idents.append(QString::number(method.MethodIdent) +
                      (method.MethodCallType == MCT_Popup ? u":popup"_s : QString()));
    return idents;
}

// ---- Databases

bool ObjectManagerDatabaseTest::OpenBackend(TWDODatabase& database, QString& whyNot) const
{
    return OpenTestConnection(database, GetParam(), FDir.path(), whyNot);
}

void ObjectManagerDatabaseTest::PrepareDatabaseOne(TWClass_Databases& databases)
{
    databases.InitConfigDataBases();
    TWClass_Database& database = *databases.OpenDB(u"One"_s, QString(), QString(), true);
    TPJO_Database& physical = *database.WDODatabase();
    // The system tables come first, because the object type and the project are stored in them.
    physical.TABLES_CheckSystemTables(true);
    // A definition held in memory only; LOCTYPE_AddToDatabase below brings it into the database.
    auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* objectType = source->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    objectType->SetDescriptor(u"TESTA"_s);
    objectType->SetDisplayNameCLDefault(u"Test boreholes"_s);
    auto* structure = source->TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    structure->Description()->SetTab_Desc(u"TESTHEAD"_s);
    structure->Description()->SetTab_Type(1);
    structure->Description()->SetIsMainTab(true);
    // Borrows the fields of the system's LOCHEAD, so the test's main table need not spell them
    // out.
    structure->FieldDefs()->AppendFields(*SystemStructures().GetSystemStructure(u"LOCHEAD"_s)->FieldDefs(),
                                         {});
    // Type and structure are linked by this name alone, so it must equal the description's
    // Tab_Desc.
    objectType->TableNames()->AddString(u"TESTHEAD"_s);
    physical.LOCTYPE_AddToDatabase(u"TESTA"_s, *source);
    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    QString message;
    // Fills the parameters that PROJECT_Create needs, so it has to run before it.
    physical.PRJMAN_PrepareProjectParams(*params, u"P00001"_s, message, false, QString(), QString(),
                                         QString(), QString(), QString(), QString(), QString(), QString(),
                                         u"anna"_s, u"Site"_s);
    database.PROJECT_Create(*params);
    // Drops the projects and closes the database, so a test's tree starts from an unopened one.
    databases.RemoveAllProjects();
    database.BorlexClose();
}
