/*
 * Builds the ground an object editor test stands on: a driven main window with a database, a
 * project and a borehole, reached through the same dialogs and tree nodes a user would use. A
 * TEditorSite comes first, since the registration helpers and the object helpers work on its
 * Physical database and its Database entry. Opening an editor runs from an object id to a tree
 * path, then to a command click, then to a search of the live forms. The field helpers then go
 * from the editor to its mask, from the mask to an item and from the item to a widget. Failures
 * are recorded with gtest's non-fatal macros and signalled by null or empty results, so callers
 * must check what they get.
 */
#include "ObjectEditorTestSupport.h"

#include "ObjectTestSupport.h"
#include "TBorlexWindowSteps.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "editor/masks/TMaskEditorController.h"
#include "editor/masks/TW_InputMaskAndFilterLoaders.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItems.h"
#include "editor/masks/TW_MaskPage.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "schema/tables/TW_Table.h"
#include "editor/objecteditor/TObjectEditorTypes.h"
#include "gui/TBorlexMethodForm.h"
#include "gui/TBorlexSpeedButton.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectEditorTestSupport {

// Works on a local SQLite file in the driver's folder. If the database does not open, the failure
// is recorded and the constructor returns without a borehole, leaving Physical null. Members that
// dereference Physical, such as AddBorehole and Stored, must not be called then.
TEditorSite::TEditorSite()
{
    // The program registers the loading of the input masks in its main function.
    static const bool registered = [] {
        // The static initializer runs this once per process, however many sites a test program
        // creates. The other constructor has its own static, so a program using both constructors
        // registers twice.
        RegisterInputMaskAndFilterLoaders();
        return true;
    }();
    (void)registered;
    Driver.Start();
    DatabaseFile = Driver.Folder() + u"site.db"_s;
    CreateDatabaseWithProject(Driver, u"Site A"_s, DatabaseFile, u"Pit 7"_s, ProjectID);
    // The entry is looked up by caption, so the name must match the one given to
    // CreateDatabaseWithProject just above.
    Database = BorlexApplication()->Databases()->FindDataBaseItem(u"Site A"_s);
    Physical = Database ? Database->WDODatabase() : nullptr;
    if (!Physical) {
        ADD_FAILURE() << "the database did not open";
        return;
    }
    AddBorehole(u"BH 1"_s);
}

// Recreates the test database on the server, then walks the program's own dialogs: connection,
// login, preparation, project. It returns false only when the server database cannot be recreated;
// a dialog that goes wrong later shows up as a test failure through the driver instead.
bool CreateServerDatabaseWithProject(TBorlexWindowDriver& driver, TTestBackend backend,
                                     const QString& databaseName, QString& whyNot)
{
    TTestServerSettings server;
    if (!RecreateTestServerDatabase(backend, databaseName, server, whyNot))
        return false;
    // The connection editor offers MariaDB as a MySQL server.
    RegisterServerConnection(driver, u"Site A"_s,
                             backend == TTestBackend::MariaDB ? u"MySQL Server"_s
                                                              : QString::fromLatin1(TestBackendName(backend)),
                             server);
    // Both answers are queued before the node is expanded, because expanding it is what brings up
    // the login and the question about preparing the database.
    ExpectLogin(driver, server.Password);
    ExpectPrepareQuestion(driver, u"Site A"_s);
    driver.ExpandNode({u"Databases"_s, u"Site A"_s});
    CreateProject(driver, {u"Databases"_s, u"Site A"_s}, u"Pit 7"_s, u"Ann Field"_s, ProjectID);
    // Checks that the announced login and preparation windows really appeared; without it a
    // skipped dialog would go unnoticed.
    driver.ExpectAllWindowsSeen();
    return true;
}

// Unlike the default constructor, this one records no test failure of its own when the database is
// missing. It fills WhyNot and leaves Physical null, so the test can decide whether to skip.
// DatabaseFile is set for SQLite only and stays empty for a server.
TEditorSite::TEditorSite(TTestBackend backend)
{
    static const bool registered = [] {
        RegisterInputMaskAndFilterLoaders();
        return true;
    }();
    (void)registered;
    Driver.Start();
    if (backend == TTestBackend::SQLite) {
        DatabaseFile = Driver.Folder() + u"site.db"_s;
        CreateDatabaseWithProject(Driver, u"Site A"_s, DatabaseFile, u"Pit 7"_s, ProjectID);
    } else {
        if (!CreateServerDatabaseWithProject(Driver, backend, u"borlex_test_editor_site"_s, WhyNot))
            return;
    }
    Database = BorlexApplication()->Databases()->FindDataBaseItem(u"Site A"_s);
    Physical = Database ? Database->WDODatabase() : nullptr;
    if (!Physical) {
        WhyNot = u"the database did not open"_s;
        return;
    }
    AddBorehole(u"BH 1"_s);
}

// Members go in reverse order of declaration, so the installed fixture types are released while
// Driver is still alive.
TEditorSite::~TEditorSite() = default;

void TEditorSite::InstallFixtureType(const TWClass_ObjectTypeDefinitions& definitions,
                                     const QString& objectType)
{
    // Held by pointer in the vector, so the installation lasts until the site is destroyed, not
    // just until the end of this call.
    FInstalledTypes.push_back(std::make_unique<TInstalledFixtureType>(definitions, objectType));
}

// Creates the object first, because its id is needed to address the general data, then replaces
// those data with the single entry LONGNAME=<name>. The constructors call it once for "BH 1", so a
// test's own calls add further objects.
int32_t TEditorSite::AddBorehole(const QString& longName)
{
    TObjectDatabaseAccess access(*Physical, Database);
    const int32_t id = access.OBJECT_AddNewToProject(ObjectType, ProjectID);
    access.OBJECT_ReplaceObjectGeneralData(ProjectID, id, {u"LONGNAME="_s + longName});
    return id;
}

// Finds the path level by level from the captions shown, expanding each level before reading its
// children. A complete result has six parts: Databases, Site A, the project, its objects node, the
// "All" node and the object. An empty list means that a level was missing, and the failure is
// already recorded.
QStringList TEditorSite::ObjectPath(int32_t objectID)
{
    QStringList path{u"Databases"_s, u"Site A"_s};
    for (const QString& caption : Driver.ChildCaptions(path))
        if (caption.contains(u"Pit 7"_s))
            path.append(caption);
    Driver.ExpandNode(path);
    // Leaving out the first letter lets both "Objects" and a caption with a lower-case "objects"
    // match.
    for (const QString& caption : Driver.ChildCaptions(path))
        if (caption.contains(u"bject"_s))
            path.append(caption);
    if (path.size() == 4)
        Driver.ExpandNode(path);
    QStringList all = path;
    for (const QString& caption : Driver.ChildCaptions(path))
        if (caption.startsWith(u"All"_s))
            all.append(caption);
    // Exactly one "All" node must have been found: with a path of 4 parts, all must have 5. None
    // or two of them would make the path ambiguous and end here.
    if (all.size() != path.size() + 1) {
        ADD_FAILURE() << "no \"All objects\" below " << path.join(u" / "_s).toStdString();
        return {};
    }
    Driver.ExpandNode(all);
    const std::unique_ptr<TWClass_BorlexObject> object = Stored(objectID);
    // The name is read from the database, so a renamed object is searched by its stored name. The
    // first caption containing it wins, so names within one site should not contain one another:
    // "BH 1" would also match "BH 10".
    const QString name = object ? object->GENDATA_GetLongName() : QString();
    for (const QString& caption : Driver.ChildCaptions(all))
        if (caption.contains(name))
            return all + QStringList{caption};
    ADD_FAILURE() << "no node of " << name.toStdString() << " in "
                  << Driver.ChildCaptions(all).join(u", "_s).toStdString();
    return {};
}

// Asks the program's list of live forms rather than keeping a pointer, so the answer stays right
// after a test has closed the editor and opened another.
TBAS_EDITOR* TEditorSite::EditorWindow()
{
    for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
        if (auto* editor = dynamic_cast<TBAS_EDITOR*>(form))
            return editor;
    return nullptr;
}

// An empty command stands for the caption of resource 2314. The object's node must be selected
// before the click, since the command list acts on the selection. Null is returned both when the
// path was not found and when no editor came up; each case has recorded a failure.
TBAS_EDITOR* TEditorSite::OpenEditor(int32_t objectID, const QString& command)
{
    const QStringList path = ObjectPath(objectID);
    if (path.isEmpty())
        return nullptr;
    Driver.SelectNode(path);
    Driver.ClickCommand(command.isEmpty() ? LocalizedString(2314) : command);
    Driver.Settle();
    TBAS_EDITOR* editor = EditorWindow();
    EXPECT_NE(editor, nullptr) << "the editor opened";
    return editor;
}

// Loads into a new object on each call, so the result shows what was really written and not the
// copy the editor holds in memory. That is how the tests tell a saved edit from one that is merely
// displayed.
std::unique_ptr<TWClass_BorlexObject> TEditorSite::Stored(int32_t objectID)
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    TObjectDatabaseAccess access(*Physical, Database);
    access.OBJECT_LoadData(*object, ProjectID, objectID);
    return object;
}

// Searches the pages in order and returns the first edit item bound to the field, ignoring case.
// Items of other kinds fail the cast and are passed over. The item stays owned by the mask, so the
// pointer must not outlive a rebuilt page.
TWClass_MaskItem_Edit* FieldItem(TMaskEditorController& mask, const QString& fieldName)
{
    for (int page = 0; page < mask.PageCount(); ++page) {
        for (const auto& entry : mask.Page(page)->MaskItems()->Items()) {
            auto* item = dynamic_cast<TWClass_MaskItem_Edit*>(entry->AsBorlex());
            if (item && item->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
                return item;
        }
    }
    return nullptr;
}

// Handles both shapes a control can have: a line edit itself, or a composite widget with a line
// edit inside. Null can mean no mask, no such field, no control or no line edit, so a test should
// check it before typing.
QLineEdit* FieldEdit(TBAS_EDITOR& editor, const QString& fieldName)
{
    TBorlexMaskEditor* mask = editor.MaskEditor();
    if (!mask)
        return nullptr;
    TWClass_MaskItem_Edit* item = FieldItem(mask->Controller(), fieldName);
    QWidget* control = item ? mask->ControlOf(item) : nullptr;
    if (!control)
        return nullptr;
    if (auto* line = qobject_cast<QLineEdit*>(control))
        return line;
    return control->findChild<QLineEdit*>();
}

// A missing mask or field gives the same empty string as an empty field. A test expecting an empty
// text should therefore also know that the field exists.
QString FieldText(TBAS_EDITOR& editor, const QString& fieldName)
{
    TBorlexMaskEditor* mask = editor.MaskEditor();
    TWClass_MaskItem_Edit* item = mask ? FieldItem(mask->Controller(), fieldName) : nullptr;
    return item ? mask->ControlText(item) : QString();
}

void ClickButton(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, int32_t tag)
{
    driver.Click(editor.Button(tag));
    driver.Settle();
}

// The order matters: the type is described and installed in the system library first, then the
// configurations are loaded from that library, then their dictionaries are registered, and only
// then is the type prepared in the project. Preparation itself is told not to load dictionaries.
void RegisterGroundBoreholeType(TEditorSite& site, const QString& objectType)
{
    // The program's start installs the ground descriptions; here for the run.
    InstallGroundDescriptions();
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* type = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(objectType);
    type->SetDisplayNameCLDefault(u"Described borehole"_s);
    AddObjectTestTable(*definitions, objectType, u"BHHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s});
    AddObjectTestTable(*definitions, objectType, u"W1GROUND"_s, 2, u"LOCDEPTH"_s, QString())
        ->Description()
        ->SetIsClassData(true);
    site.InstallFixtureType(*definitions, objectType);
    SystemObjectTypeDefinitions()->LoadUGLConfigs(BorlexConfig()->ConfigSystem()->SyslibFolder());
    // The configurations register their code lists, as at the start.
    if (TWClass_DictionaryRegistration* registration = DictionaryRegistration())
        registration->UGL_AddDictionaries();
    TObjectDatabaseAccess(*site.Physical, site.Database)
        .OBJECT_PrepareObjectType(objectType, definitions.get(), ProjectID,
                                  TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
}

// Installs the program-wide configuration and then assigns the content read from the XML to it.
// Since there is one configuration for the whole program, two such scopes must not overlap: the
// first to end would free it for both.
TAnalysisConfigurationScope::TAnalysisConfigurationScope(const QString& classXml)
{
    // The input values ask the program's configuration for their units.
    InstallAnalysisConfiguration();
    auto loaded = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    loaded->LoadFromClassXMLString(classXml);
    AnalysisConfiguration().AssignClass(loaded.get());
}

TAnalysisConfigurationScope::~TAnalysisConfigurationScope()
{
    FreeAnalysisConfiguration();
}

// Both tables are described before the installation, so the installed type and the one prepared in
// the project have the same structure. The head table's descriptor equals the type's name, which
// AddAnalysisObject relies on when it looks for the class data.
void RegisterAnalysisObjectType(TEditorSite& site, const QString& objectType,
                                const std::function<void(TWClass_ObjectTypeDefinitions&)>& more)
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* type = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(objectType);
    type->SetDisplayNameCLDefault(objectType);
    AddObjectTestTable(*definitions, objectType, u"W1GROOPT"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"OBJECTGUID"_s, u"OBJECTOPT"_s, u"RESOBJNAME"_s, u"PARENTGUID"_s, u"ANTYPEGUID"_s});
    // The parameter defaults to an empty function, and calling an empty std::function throws.
    if (more)
        more(*definitions);
    AddObjectTestTable(*definitions, objectType, objectType, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s, u"SHORTNAME"_s})
        ->Description()
        ->SetIsClassData(true);
    site.InstallFixtureType(*definitions, objectType);
    TObjectDatabaseAccess(*site.Physical, site.Database)
        .OBJECT_PrepareObjectType(objectType, definitions.get(), ProjectID,
                                  TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
}

// The type must have been registered with RegisterAnalysisObjectType, as its table is looked up
// under the type's name. On a missing object or missing class data the failure is recorded and the
// id returned without saving, so a returned id alone does not prove success.
int32_t AddAnalysisObject(TEditorSite& site, const QString& objectType, const std::function<void(TW_Borlex&)>& fill)
{
    // Made as the program makes a new object (its class data prepared at creation), filled and
    // then saved for the first time: every row is written once.
    TObjectDatabaseAccess access(*site.Physical, site.Database);
    QString project = ProjectID;
    std::unique_ptr<TWClass_BorlexObject> object;
    const int32_t id =
        access.OBJECT_AddNew(objectType, project, tuc_metric, false, QString(), QString(), false, {}, &object);
    EXPECT_NE(object, nullptr);
    if (!object)
        return id;
    TWClass_Table* table = object->TABLES_TableNeeded(objectType);
    TW_Borlex* data = table ? table->TableClassData() : nullptr;
    EXPECT_NE(data, nullptr);
    if (!data)
        return id;
    fill(*data);
    // The fill function writes into the class data directly, so the tables are marked for update
    // before the save; this must come after fill and before OBJECT_SaveData.
    object->TABLES_SetAllUpdStatus();
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    // The project's list of objects names it as its data does.
    access.OBJECT_LOCREGCmd(tecmd_update, *object);
    return id;
}

} // namespace ObjectEditorTestSupport
