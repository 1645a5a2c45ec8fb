/*
 * Object paths, lists of steps naming a class and optionally an identifier, are walked from the
 * application to read or insert objects, and the tests check both the result and the state left on
 * the steps. PathOf builds a path from strings and StatesOf reads the states back. The first three
 * tests run on an application without databases. The last one runs per backend: it stores a
 * project, restarts the application and reaches the project again by path alone. The application
 * and the system object type definitions are global, so a test has to free what it set up before
 * another one starts.
 */
#include "BorlexTestSupport.h"
#include "ProjectDatabaseTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_Databases.h"
#include "database/model/TW_SystemConfiguration.h"
#include "database/schema/TW_DatabaseProjects.h"
#include "database/schema/TW_PathItemOptionsDatabase.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/model/TW_BorlexObjectPath.h"
#include "foundation/model/TW_BorlexObjectPathItem.h"
#include "foundation/text/TW_Variant.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace AutomationPathsTest {

// A path of steps "Class" or "Class:identifier".
std::unique_ptr<TWClass_BorlexObjectPath> PathOf(const QStringList& steps)
{
    // The caller owns the path; an empty list gives a path without items.
    auto path = TW_Borlex::CreateRoot<TWClass_BorlexObjectPath>();
    for (const QString& step : steps) {
        // Only the first colon separates, so "A:b:c" becomes class "A" with identifier "b:c".
        const qsizetype colon = step.indexOf(u':');
        if (colon < 0)
            path->AddPathItem(step);
        else
            path->AddPathItem(step.left(colon), step.mid(colon + 1), false);
    }
    return path;
}

// The states come in path order, one for each step, so comparing the list also checks how many
// steps the path has after a call.
QList<TBorlexObjectPathItemState> StatesOf(const TWClass_BorlexObjectPath& path)
{
    QList<TBorlexObjectPathItemState> states;
    for (qsizetype i = 0; i < path.PathItemCount(); ++i)
        states.append(path.PathItem(i)->PathItemState());
    return states;
}

// The application root alone, with no database registered.
struct TApplicationRoot
{
    // Declared first in a test, the root is destroyed last, after the paths whose steps may still
    // hold run-time objects.
    TWClass_BorlexApplication& Application = CreateBorlexApplication();
    // The destructor also frees the global application when a failed ASSERT leaves the test early.
    ~TApplicationRoot() { FreeBorlexApplication(); }
};

TEST(AutomationPaths, TheFirstStepMustNameTheApplication)
{
    TApplicationRoot root;
    struct TCase
    {
        QStringList Steps;
        bool Expected;
        // Number of steps after the check. It exceeds the input for the empty path, which gains
        // one step to carry the error state.
        qsizetype StepsAfter;
        TBorlexObjectPathItemState FirstState;
    };
    // The class name is compared without regard to case, so "borlexapplication" passes, but a part
    // of the name such as "Application" does not.
    const TCase cases[] = {
        {{}, false, 1, cpts_InvalidClassName},
        {{u"BorlexApplication"_s}, true, 1, cpts_Successful},
        {{u"borlexapplication"_s, u"Databases"_s}, true, 2, cpts_Successful},
        {{u"Application"_s}, false, 1, cpts_InvalidClassName},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Steps.join(u'/').toStdString());
        auto path = PathOf(c.Steps);
        EXPECT_EQ(root.Application.API_CheckApplicationPath(path.get()), c.Expected);
        ASSERT_EQ(path->PathItemCount(), c.StepsAfter);
        EXPECT_EQ(path->PathItem(0)->PathItemState(), c.FirstState);
        // A fresh path is used because the check above has already changed the first one. It is a
        // temporary that dies with the statement, so the result is only compared with null.
        EXPECT_EQ(root.Application.API_ReadObject(PathOf(c.Steps).get()) != nullptr, c.Expected);
    }
    // The application alone: a new application object that the step holds.
    auto path = PathOf({u"BorlexApplication"_s});
    // The named path must outlive the use of the object, since its step holds it.
    TW_Borlex* object = root.Application.API_ReadObject(path.get());
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object, &root.Application);
    EXPECT_NE(dynamic_cast<TWClass_BorlexApplication*>(object), nullptr);
    EXPECT_EQ(path->PathItem(0)->RuntimeObject(), object);
}

TEST(AutomationPaths, InsertingNeedsAKnownClassAndAParentThatTakesIt)
{
    TApplicationRoot root;
    // The application alone: a step is added and marked.
    auto single = PathOf({u"BorlexApplication"_s});
    // With no second step there is no class to insert; the added step reports this while the
    // application step still succeeds.
    root.Application.API_InsertObject(single.get(), TWVariant());
    EXPECT_EQ(StatesOf(*single), (QList{cpts_Successful, cpts_InvalidClassName}));
    // An unknown class: the step stays last and says so.
    auto unknown = PathOf({u"BorlexApplication"_s, u"Databases"_s, u"NoSuchClassAnywhere"_s});
    // The last step names the class to insert and the steps before it lead to the parent, so
    // "Databases" succeeds although the insertion fails.
    root.Application.API_InsertObject(unknown.get(), TWVariant());
    ASSERT_EQ(unknown->PathItemCount(), 3);
    EXPECT_EQ(unknown->PathItem(2)->BorlexClassName(), u"NoSuchClassAnywhere"_s);
    EXPECT_EQ(unknown->PathItem(2)->PathItemState(), cpts_InvalidClassName);
    EXPECT_EQ(unknown->PathItem(1)->PathItemState(), cpts_Successful);
    // A known class the parent does not insert.
    auto refused = PathOf({u"BorlexApplication"_s, u"Databases"_s, u"Database"_s});
    // The class name is valid here, so the refusal has its own state, distinct from an unknown
    // class, and the list stays empty.
    root.Application.API_InsertObject(refused.get(), TWVariant(u"<x/>"_s));
    ASSERT_EQ(refused->PathItemCount(), 3);
    EXPECT_EQ(refused->PathItem(2)->PathItemState(), cpts_InvalidInsertObject);
    EXPECT_EQ(root.Application.Databases()->Count(), 0);
}

TEST(AutomationPaths, SystemDefinitionsThroughTheSystemConfiguration)
{
    TApplicationRoot root;
    const QStringList start = {u"BorlexApplication"_s, u"SystemConfiguration"_s};
    // Not loaded: not reachable.
    FreeSystemObjectTypeDefinitions();
    // The class name itself is accepted; with no definitions loaded the step fails as an
    // identifier without an object.
    auto missing = PathOf(start + QStringList{u"ObjectTypeDefinitions"_s});
    EXPECT_EQ(root.Application.API_ReadObject(missing.get()), nullptr);
    EXPECT_EQ(missing->PathItem(2)->PathItemState(), cpts_InvalidObjectIdentifier);

    auto system = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    AddTestObjectType(*system, u"TESTA"_s);
    // Ownership moves to the global, so the expected pointer below is taken from its accessor and
    // no longer from the local variable.
    SetSystemObjectTypeDefinitions(std::move(system));
    auto path = PathOf(start + QStringList{u"ObjectTypeDefinitions"_s});
    // The path yields the global definitions themselves, not a copy.
    EXPECT_EQ(root.Application.API_ReadObject(path.get()), SystemObjectTypeDefinitions());
    EXPECT_EQ(path->PathItem(2)->PathItemState(), cpts_Successful);
    FreeSystemObjectTypeDefinitions();

    // No ground-description standard is known.
    auto standard = PathOf(start + QStringList{u"UGL_Conf:DIN4022"_s});
    EXPECT_EQ(root.Application.API_ReadObject(standard.get()), nullptr);
    EXPECT_EQ(standard->PathItem(2)->PathItemState(), cpts_InvalidObjectIdentifier);
}

using DatabasePaths = RegisteredDatabaseTest;

TEST_P(DatabasePaths, APathOpensTheDatabaseAndTheProject)
{
    BORLEX_CLEAN_BACKEND(setup);
    // Both starts use the same ini text, so the second one finds the database the first one
    // filled.
    const QString ini = IniOf(u"One"_s, BackendConnection());
    {
        TWClass_Database& database = *Start(ini).OpenDB(u"One"_s, QString(), QString(), true);
        auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
        QString message;
        database.WDODatabase()->PRJMAN_PrepareProjectParams(
            *params, u"P00001"_s, message, false, QString(), QString(), QString(), QString(), QString(),
            QString(), QString(), QString(), u"anna"_s, u"Site"_s);
        database.PROJECT_Create(*params);
        // Freeing the application ends the first session, so the project found later can only come
        // from the stored database. The database reference above is not valid beyond this call.
        FreeBorlexApplication();
    }
    TWClass_Databases& databases = Start(ini);
    TWClass_BorlexApplication& application = *BorlexApplication();
    TWClass_Database* database = databases.FindDataBaseItem(u"One"_s);
    // The database must still be closed here, or finding it open after the read would not show
    // that the path opened it.
    ASSERT_FALSE(database->WDODatabase()->IsOpen());

    // The database is registered as "One" and the project as "P00001"; the lower-case identifiers
    // show that both are found regardless of case.
    const QStringList toDatabase = {u"BorlexApplication"_s, u"Databases"_s, u"Database:one"_s};
    auto path = PathOf(toDatabase + QStringList{u"DatabaseProjects"_s, u"DatabaseProject:p00001"_s});
    auto login = TW_Borlex::CreateRoot<TWClass_PathItemOptionsDatabase>();
    login->SetUsername(u"anna"_s);
    // The login belongs to step 2, the database step, and has to be set before the read, which
    // opens the database.
    path->PathItem(2)->SetPathItemOptions(std::move(login));
    auto* project = dynamic_cast<TWClass_DatabaseProject*>(application.API_ReadObject(path.get()));
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->ProjectID(), u"P00001"_s);
    EXPECT_EQ(project->OwnerDatabase(), database);
    EXPECT_TRUE(database->WDODatabase()->IsOpen());
    // The server connection names its own login, which wins over the step's.
    if (GetParam() == TTestBackend::SQLite) {
        EXPECT_EQ(database->WDODatabase()->UserName(), u"anna"_s);
    }
    EXPECT_EQ(StatesOf(*path), QList<TBorlexObjectPathItemState>(5, cpts_Successful));
    ASSERT_EQ(database->APIDatabaseProjects()->Count(), 1);
    EXPECT_EQ(database->APIDatabaseProjects()->Item(0)->PrjName(), u"Site"_s);

    struct TCase
    {
        QStringList Steps;
        // Zero-based index of the step that fails: the database is step 2, so a project below
        // "DatabaseProjects" is step 4.
        qsizetype FailingStep;
    };
    const TCase failing[] = {
        {toDatabase + QStringList{u"DatabaseProjects"_s, u"DatabaseProject:P00009"_s}, 4},
        {{u"BorlexApplication"_s, u"Databases"_s, u"Database:Nowhere"_s}, 2},
        {toDatabase + QStringList{u"ProjectList"_s, u"ProjectParams:P00001"_s, u"NoSuchClassAnywhere"_s}, 5},
    };
    for (const TCase& c : failing) {
        SCOPED_TRACE(c.Steps.join(u'/').toStdString());
        auto failingPath = PathOf(c.Steps);
        EXPECT_EQ(application.API_ReadObject(failingPath.get()), nullptr);
        // The exact error is left open; the step only has to carry a result other than success or
        // unknown.
        EXPECT_NE(failingPath->PathItem(c.FailingStep)->PathItemState(), cpts_Successful);
        EXPECT_NE(failingPath->PathItem(c.FailingStep)->PathItemState(), cpts_Unknown);
    }

    // Ending at the database: its automation copies are filled, the project copies emptied.
    auto atDatabase = PathOf(toDatabase);
    EXPECT_EQ(application.API_ReadObject(atDatabase.get()), database);
    EXPECT_EQ(database->APIDatabaseProjects()->Count(), 0);
    // The copies are found by their position among the database's children, so a change in the
    // child order breaks this lookup.
    auto* copies = database->ChildAs<TWClass_ObjectTypeDefinitions>(3);
    ASSERT_NE(copies, nullptr);
    EXPECT_EQ(copies->ObjectTypes()->Count(), database->ObjectTypeDefinitions()->ObjectTypes()->Count());

    // Ending at the list: a run-time copy without the automation children.
    application.API_ReadObject(PathOf(toDatabase + QStringList{u"DatabaseProjects"_s}).get());
    // The project copies are filled again here, so the empty list in the copied database below can
    // be told apart from the original, which keeps its one project.
    ASSERT_EQ(database->APIDatabaseProjects()->Count(), 1);
    auto atList = PathOf({u"BorlexApplication"_s, u"Databases"_s});
    auto* list = dynamic_cast<TWClass_Databases*>(application.API_ReadObject(atList.get()));
    ASSERT_NE(list, nullptr);
    // The list is a copy held by its step, whereas the database read above was the registered
    // object itself.
    EXPECT_NE(list, &databases);
    EXPECT_EQ(atList->PathItem(1)->RuntimeObject(), list);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Item(0)->DatabaseName(), u"One"_s);
    EXPECT_EQ(list->Item(0)->APIDatabaseProjects()->Count(), 0);
    EXPECT_EQ(database->APIDatabaseProjects()->Count(), 1);
}

BORLEX_INSTANTIATE_PROJECT_DATABASE_TESTS(DatabasePaths);

} // namespace AutomationPathsTest
