/*
 * Builds the objects tree that the object manager tests work on and fills its database with rows
 * and queries. OpenTree comes first: it sets FOne, which the other helpers use to reach the
 * database. Rows and system queries are normally added before the folder is expanded, because an
 * expanded node shows them only after a refresh. TProgressRecorder and TSystemQueriesScope handle
 * state shared by the whole program, the progress hooks and the system query list, and clear up in
 * their destructors.
 */
#include "ObjectNodesTestSupport.h"

#include "commands/TW_MethodClasses.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQConfigSysExecute.h"
#include "querymodel/TW_WQConfigWOM.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSystemQueries.h"
#include "querymodel/TW_WQSystemQuery.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/objectmanager/TWOMDB_Project.h"

using namespace Qt::StringLiterals;

TSystemQueriesScope::~TSystemQueriesScope()
{
    // Empties the whole list, including entries that did not come from AddSystemQuery.
    WQSystemQueries().FreeAll();
}

// Each setter returns the hook it replaces, kept for the destructor. The lambdas hold this, so the
// recorder must stay where it was built. With CancelAfterSteps = 11 the abort answer turns true at
// the twelfth step text; in a fill whose first step is the object count, that is the eleventh
// object, and ten nodes remain.
TProgressRecorder::TProgressRecorder()
    : FStart(SetProgressStartHook([this](uint16_t caption, int32_t, bool) { Captions.append(caption); })),
      FStep(SetProgressStepHook([this](const QString& text) { Steps.append(text); })),
      FAbort(SetUserAbortRequestedHook(
          [this] { return CancelAfterSteps >= 0 && Steps.size() > CancelAfterSteps; }))
{
}

TProgressRecorder::~TProgressRecorder()
{
    // Recorders that overlap must end in reverse order, or an older hook replaces a newer one.
    SetProgressStartHook(FStart);
    SetProgressStepHook(FStep);
    SetUserAbortRequestedHook(FAbort);
}

void ObjectNodesTest::TearDown()
{
    // The tree goes while its view and the base fixture still exist; FOne points into it and is
    // invalid from here on.
    FRoot.reset();
    UnRegisterMethodClasses();
    ObjectManagerDatabaseTest::TearDown();
}

void ObjectNodesTest::OpenTree(const QString& extraIniLines)
{
    // The extra lines land in the [One] section unless they open a section of their own.
    PrepareDatabaseOne(Start(u"[SystemDataBases]\n1=One\n[One]\nFireDACConnection="_s + BackendConnection() +
                             u"\n"_s + extraIniLines));
    RegisterMethodClasses(BorlexConfig()->ConfigSpecialFunctions());
    FRoot = TW_Borlex::CreateRoot<TWOMDB_Databases>();
    FRoot->TreeViewUI_AddRootClassNode(&FView);
    FRoot->Expand();
    FOne = FRoot->FindDatabaseByName(u"One"_s);
    ASSERT_NE(FOne, nullptr);
    ASSERT_TRUE(FOne->Expand());
}

QString ObjectNodesTest::LocationTable() const
{
    return FOne->PPJO_Database()->WDO_GetPrefixTabName(u"LOC_LOCREG"_s);
}

void ObjectNodesTest::AddObjects(const QString& projectID, int first, int count, const QString& objectType)
{
    TPJO_Database& physical = *FOne->PPJO_Database();
    physical.WDO_RunInTransaction([&] {
        // One INSERT takes up to 100 rows: first = 1 and count = 250 give ids 1-100, 101-200 and
        // 201-250. A count of 0 sends no statement.
        for (int start = first; start < first + count; start += 100) {
            QStringList rows;
            for (int id = start; id < std::min(first + count, start + 100); ++id) {
                // Id 7 becomes "0007", giving INVID "P000010007TES000" and name "Obj0007"; TES000
                // stays the same for other object types.
                const QString number = QString::number(id).rightJustified(4, u'0');
                rows.append(u"('%1', %2, '%3', '%1%4TES000', 'O%4', 'Obj%4')"_s.arg(projectID).arg(id).arg(
                    objectType, number));
            }
            physical.ExecuteSQL(u"INSERT INTO "_s + LocationTable() +
                                u" (PRJ_ID, LOCID, LOCTYPE, INVID, SHORTNAME, LONGNAME) VALUES "_s +
                                rows.join(u", "_s));
        }
    });
}

TWOMDB_Objects& ObjectNodesTest::ProjectObjects()
{
    TWOMDB_Project* project = FOne->SearchProjektKnoten(u"P00001"_s);
    EXPECT_NE(project, nullptr);
    project->Expand();
    return *project->GetLocationsNode();
}

TWClass_WQQuery& ObjectNodesTest::AddSystemQuery(const QString& name, int32_t orderID,
                                                 const QString& objectType, int place)
{
    auto* entry = WQSystemQueries().AddClassToCollection<TWClass_WQSystemQuery>();
    entry->FileName = u"/queries/"_s + name + u".WSQ"_s;
    TWClass_WQQuery& query = *entry->GetWQQuery();
    query.InitLocTypeQuery(objectType, FOne->PPJO_Database()->OneTableSetPrefix());
    query.SetQueryName(name);
    query.SetQueryType(wqwqt_SysExecute);
    TWClass_WQConfigSysExecute* sysExecute = query.QueryConfig()->ConfigSysExecute();
    sysExecute->SetParentNodeType(static_cast<TWQ_QueryParentNodeType>(place));
    sysExecute->SetOrderID(orderID);
    return query;
}

TWOMDB_ObjectQuery& ObjectNodesTest::AllObjects(TWOMDB_Objects& objects)
{
    EXPECT_TRUE(objects.Expand());
    TWOMDB_ObjectQuery* all = objects.GetDescLocQuery(QString());
    EXPECT_NE(all, nullptr);
    // Must precede Expand, which would otherwise read details under the progress window.
    all->ObjectQueryNeeded()->QueryConfig()->ConfigWOM()->SetDetailsForChildsNodes(false);
    EXPECT_TRUE(all->Expand());
    return *all;
}

TWOMDB_ObjectQuery* ObjectNodesTest::QueryNode(TWOMDB_Objects& objects, const QString& caption) const
{
    for (qsizetype i = 0; i < objects.Count(); ++i) {
        auto* node = dynamic_cast<TWOMDB_ObjectQuery*>(objects.At(i)->AsBorlex());
        // Captions match exactly, including case, and a folder not yet expanded yields null.
        if (node && node->GetUserClassName() == caption)
            return node;
    }
    return nullptr;
}

QStringList ObjectNodesTest::Captions(const TW_Borlex& node) const
{
    return FView.Captions(node.TreeViewUI_TreeNode());
}
