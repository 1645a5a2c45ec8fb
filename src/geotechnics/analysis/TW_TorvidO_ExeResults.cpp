// The results of earlier analyses a post-processing run takes, and the selection they are
// chosen in.
#include "geotechnics/analysis/TW_TorvidO_ExeResults.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_TorvidO_Analyse.h"
#include "geotechnics/analysis/TW_TorvidO_AnalyseExecute.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TorvidConfigHelpers.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "sql/TWDO_SQLStatement.h"

#include <QHash>

#include <utility>

using namespace Qt::StringLiterals;

// Reads the results that stored analyses left in the database, shows them as a tree to tick, and
// copies the ticked ones into the collection a post-processing run keeps. Fill has to come first:
// it runs the text built by ResultsQuery, builds the tree and creates one result object per row.
// Mark then changes the StateIndex of these objects, OKEnabled counts the ticked ones, and Confirm
// replaces the run's collection with copies of them. StateIndex is the link between the steps,
// with 1 for ticked and -1 for not ticked. The collection can afterwards be checked against the
// minimum and maximum number of results an analysis type asks for.
BORLEX_CLASS_IMPL(TWClass_TorvidO_Analyse_ExeResult, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_TorvidO_Analyse_ExeResults, TW_Borlex)

namespace TWTorvidOExeResultsDetail {

// Constant initialisation makes the hook ready before any dynamic initialisation runs, so
// Registered can refer to it whatever the order of the translation units.
constinit TBorlexHook<IBorlexAnalysisResultsDialog> Hook(u"IBorlexAnalysisResultsDialog");
const TBorlexHookRegistration Registered(Hook);

// Image indexes handed to AddNameNode. ImageAnalysis serves both the analysis nodes and the single
// results at the leaves.
constexpr int32_t ImageDatabase = 25;
constexpr int32_t ImageProject = 99;
constexpr int32_t ImageAnalysis = 97;
constexpr int32_t ImageResultType = 235;

} // namespace TWTorvidOExeResultsDetail

using namespace TWTorvidOExeResultsDetail;

IBorlexAnalysisResultsDialog& IBorlexAnalysisResultsDialog::Current()
{
    return Hook.Current();
}

IBorlexAnalysisResultsDialog* IBorlexAnalysisResultsDialog::Install(IBorlexAnalysisResultsDialog* hook)
{
    return Hook.Install(hook);
}

void TWClass_TorvidO_Analyse_ExeResult::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropResultAnalysisGUID);
    InitProperty<TW_PropertyString>(PropResultAnalysisTypeGUID);
    InitProperty<TW_PropertyString>(PropResultAnalysisName);
}

void TWClass_TorvidO_Analyse_ExeResult::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

void TWClass_TorvidO_Analyse_ExeResults::InitProperties()
{
    TW_Borlex::InitProperties();
    // The item class loaded here is the one GetCollectionClassInfo gives as CollectionClass, so a
    // change to one belongs in the other too.
    LoadClassCollection(TWClass_TorvidO_Analyse_ExeResult::StaticClass());
}

QString TWClass_TorvidO_Analyse_ExeResults::GetUserClassName() const
{
    return LocalizedString(3773);
}

void TWClass_TorvidO_Analyse_ExeResults::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_TorvidO_Analyse_ExeResult::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_AddNewClassesUserDialog;
    options.CollectionFrameButton = TCollectionFrameButtons(TCollectionFrameButton::tcfbtn_Add) |
                                    TCollectionFrameButton::tcfbtn_Delete | TCollectionFrameButton::tcfbtn_Up |
                                    TCollectionFrameButton::tcfbtn_Down;
    options.PropsMsg = 296;
    options.NeedFullRefresh = true;
}

void TWClass_TorvidO_Analyse_ExeResults::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

// Looks up the parents for the run that holds this collection. The answer is null for a collection
// without such a parent, for example the one TTorvidAnalysisResultsSelection creates as a root, so
// callers test it before use.
TWClass_TorvidO_AnalyseExecute* TWClass_TorvidO_Analyse_ExeResults::Run() const
{
    TW_Borlex* parent = GetParentClass(TWClass_TorvidO_AnalyseExecute::StaticClass());
    return parent ? static_cast<TWClass_TorvidO_AnalyseExecute*>(parent) : nullptr;
}

// New items are not created here directly but chosen through the run's SelectAnalysisResults,
// whose answer is passed on. Without a run, or when its analyses ask for no result types, there is
// nothing to choose from: an error message appears and false is returned.
bool TWClass_TorvidO_Analyse_ExeResults::DoUserDlgNewCollectionItems()
{
    TWClass_TorvidO_AnalyseExecute* run = Run();
    if (!run || !run->TorvidO_Analyses()->HasPostProcessingResultAnalysisTypesGuids()) {
        MessageDialogTextAt(LocalizedString(5283), LocalizedString(5277), {mbOK}, mbOK, mtError, -1, -1, ewpt_Center);
        return false;
    }
    return run->SelectAnalysisResults();
}

// Passes a deletion by the user on to the run, which refreshes its post-processing state. A
// collection outside a run has nothing to refresh.
void TWClass_TorvidO_Analyse_ExeResults::AfterUserDeleteCollectionItem()
{
    if (TWClass_TorvidO_AnalyseExecute* run = Run())
        run->RefreshPostProcsOnSVObject();
}

TWClass_TorvidO_Analyse_ExeResult* TWClass_TorvidO_Analyse_ExeResults::Item(qsizetype index) const
{
    return TorvidCollectionItem<TWClass_TorvidO_Analyse_ExeResult>(this, index);
}

int TWClass_TorvidO_Analyse_ExeResults::CountSelected() const
{
    int count = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        // Only a StateIndex of exactly 1 counts; the -1 of an unticked result must not be taken as
        // true.
        if (Item(i) && Item(i)->StateIndex == 1)
            ++count;
    }
    return count;
}

// Counts the items of one result type, comparing the GUIDs without regard to case.
// HasNeededResultObjects holds this number against the limits of the type.
int TWClass_TorvidO_Analyse_ExeResults::CountResultType(const QString& resultTypeGUID) const
{
    int count = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (Item(i) && Ext_SameTextIgnoreCase(Item(i)->ResultAnalysisTypeGUID(), resultTypeGUID))
            ++count;
    }
    return count;
}

// Removes the first item with this GUID; the comparison is case-sensitive, unlike that of
// CountResultType. An unknown GUID changes nothing.
void TWClass_TorvidO_Analyse_ExeResults::DeleteResult(const QString& resultGUID)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (Item(i) && Item(i)->ResultAnalysisGUID() == resultGUID) {
            FreeCollectionItem(Item(i));
            // Leaves at once, because freeing the item changes the collection the loop is walking
            // over. A second item with the same GUID would stay.
            return;
        }
    }
}

// Checks the collected results against each result type of the analysis. The message is filled on
// success as well, so the return value alone tells whether the needs are met. An analysis without
// result types is satisfied by any collection, even an empty one.
bool TWClass_TorvidO_Analyse_ExeResults::HasNeededResultObjects(const TWClass_Torvid_Analyse* analysisType,
                                                               QString& message) const
{
    if (!analysisType) {
        message = LocalizedString(4356);
        return false;
    }
    message = LocalizedStringColon(5284) + u"\r\n\r\n"_s;
    bool satisfied = true;
    const TWClass_Torvid_Analyse_ExeResultTypes* types = analysisType->ExeResultTypes();
    for (qsizetype i = 0; types && i < types->Count(); ++i) {
        const auto* type = TorvidCollectionItem<TWClass_Torvid_Analyse_ExeResultType>(types, i);
        if (!type)
            continue;
        message += type->GetUserClassName() + u": "_s + u"\r\n"_s + LocalizedStringColon(5934) + u' ' +
                   QString::number(type->MinSelectedResults()) + u"  -  "_s + LocalizedStringColon(4082) + u' ' +
                   QString::number(type->MaxSelectedResults()) + u"\r\n\r\n"_s;
        const int count = CountResultType(type->ResultAnalysisTypeGUID());
        // Both limits are inclusive: with a minimum of 1 and a maximum of 2, counts of 1 and 2
        // pass while 0 and 3 fail. The loop goes on after a failure so that the message still
        // lists the remaining types.
        if (count < type->MinSelectedResults() || count > type->MaxSelectedResults())
            satisfied = false;
    }
    return satisfied;
}

// --- The selection -------------------------------------------------------------------------------------

TTorvidAnalysisResultsSelection::TTorvidAnalysisResultsSelection(TWClass_Database& database,
                                                                 TWClass_TorvidO_AnalyseExecute& run,
                                                                 const QString& currentProjectID)
    : FDatabase(database), FRun(run), FCurrentProjectID(currentProjectID),
      FTree(TW_Borlex::CreateRoot<TWClass_BorlexTree>()),
      FDatabaseResults(TW_Borlex::CreateRoot<TWClass_TorvidO_Analyse_ExeResults>())
{
}

TTorvidAnalysisResultsSelection::~TTorvidAnalysisResultsSelection() = default;

// Builds the query text and adds its values to the statement in the order in which they appear in
// the text. The options table is joined to itself: the alias ending in _1 supplies the result row,
// and the row its PARENTGUID points to supplies the project and location that lead to the
// registry. An empty projectID or an empty type list leaves out that condition, so results of all
// projects or all types are returned. Fill reads the columns by position, 0 for INVID up to 5 for
// PRJ_ID, so the SELECT order must not change alone.
void TTorvidAnalysisResultsSelection::ResultsQuery(const QString& registryTable, const QString& optionsTable,
                                                   const QStringList& resultTypeGUIDs, const QString& projectID,
                                                   TWDO_SQLStatement& statement)
{
    const QString& r = registryTable;
    const QString& o = optionsTable;
    const QString o1 = o + u"_1"_s;
    QString sql = u"SELECT "_s + r + u".INVID,"_s + r + u".LONGNAME,"_s + o1 + u".ANTYPEGUID,"_s + o1 +
                  u".RESOBJNAME,"_s + o1 + u".OBJECTGUID,"_s + r + u".PRJ_ID FROM ("_s + o + u" AS "_s + o1 +
                  u" INNER JOIN "_s + o + u" ON "_s + o1 + u".PARENTGUID = "_s + o + u".OBJECTGUID) INNER JOIN "_s +
                  r + u" ON ("_s + o + u".PRJ_ID = "_s + r + u".PRJ_ID) AND ("_s + o + u".LOCID = "_s + r +
                  u".LOCID) WHERE ("_s + r + u".LOCTYPE="_s + statement.Add(TWDO_SQLValue::FromText(u"W1GRANLY"_s));
    if (!projectID.isEmpty())
        sql += u" AND "_s + r + u".PRJ_ID="_s + statement.Add(TWDO_SQLValue::FromText(projectID));
    sql += u')';
    if (!resultTypeGUIDs.isEmpty()) {
        QStringList conditions;
        for (const QString& guid : resultTypeGUIDs)
            conditions << o1 + u".ANTYPEGUID="_s + statement.Add(TWDO_SQLValue::FromText(guid));
        // The brackets keep the OR list together; without them AND would bind only to the first
        // type, and rows of the other types would escape the location and project conditions.
        sql += u" AND ("_s + conditions.join(u" OR "_s) + u')';
    }
    // Fill depends on this order. PRJ_ID keeps the rows of a project in one block, INVID separates
    // analyses that share a LONGNAME, and ANTYPEGUID groups the results of one type within an
    // analysis.
    sql += u" ORDER BY "_s + r + u".PRJ_ID,"_s + r + u".LONGNAME,"_s + r + u".INVID,"_s + o1 + u".ANTYPEGUID"_s;
    statement.Text = sql;
}

// Rebuilds the tree and the result objects from the database, discarding earlier ticks made
// through Mark. The ticks start from what the run already holds.
void TTorvidAnalysisResultsSelection::Fill()
{
    // While this is set, Mark ignores calls, so the states set below are not overwritten during
    // the build. Each way out of the method has to clear it again.
    FInSetup = true;
    FTree->Items()->FreeAll();
    FDatabaseResults->FreeAll();
    // The node it pointed to went with the old tree. It stays null if the current project is not
    // in the list read below.
    FCurrentProjectNode = nullptr;
    TPJO_Database* connection = FDatabase.WDODatabase();
    TWClass_BorlexTreeNode* root = FTree->AddNameNode(nullptr, FDatabase.DatabaseName(), nullptr, ImageDatabase);
    // Without a connection the tree keeps just its database node and there are no results, so
    // OKEnabled returns false.
    if (!connection) {
        FInSetup = false;
        return;
    }
    auto projects = TW_Borlex::CreateRoot<TWClass_ProjectList>();
    connection->PRJMAN_ReadProjectList(*projects, false, false);
    QStringList resultTypes;
    FRun.TorvidO_Analyses()->GetPostProcessingResultAnalysisTypesGuids(resultTypes);
    const QString registry = connection->WDO_GetPrefixTabName(u"LOC_LOCREG"_s).trimmed();
    const QString options = connection->WDO_GetPrefixTabName(u"LOC_W1GROOPT"_s).trimmed();
    const TWClass_Torvid_Analyses* types = AnalysisConfiguration().Torvid_Analyses();
    const TWClass_TorvidO_Analyse_ExeResults* chosen = FRun.ExeResults();
    TProgressActionScope progress(1997, static_cast<int32_t>(projects->Count()) + 1, true);
    // The results of all projects in one query, ordered by project: each project's rows follow
    // one another.
    TWDO_SQLStatement statement;
    ResultsQuery(registry, options, resultTypes, QString(), statement);
    auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
    connection->ReadBoundTableContent(statement, *rows, TReadTableContentOption::rtcoo_ExpandStructure);
    // Maps each project ID, trimmed and in upper case, to a half-open range of rows. If rows 0 to
    // 2 belong to one project and 3 to 4 to the next, the entries are {0, 3} and {3, 5}. The
    // lookup further down must normalise the ID in the same way.
    QHash<QString, std::pair<int32_t, int32_t>> projectRows;
    for (int32_t r = 0; r < rows->RecordCount(); ++r) {
        const QString projectID = rows->GetRecord(r)->GetValue(5).trimmed().toUpper();
        auto found = projectRows.find(projectID);
        if (found == projectRows.end())
            projectRows.insert(projectID, {r, r + 1});
        else
            found->second = r + 1;
    }
    for (qsizetype p = 0; p < projects->Count(); ++p) {
        const TWClass_ProjectParams* project = projects->Item(p);
        if (!project)
            continue;
        ProgressAction_SetActionTxtInc(project->PrjName());
        TWClass_BorlexTreeNode* projectNode = FTree->AddNameNode(root, project->PrjName(), nullptr, ImageProject);
        if (Ext_SameTextIgnoreCase(project->PrjID(), FCurrentProjectID))
            FCurrentProjectNode = projectNode;
        // A project without results gets the empty range {0, 0}: its node is shown, but the row
        // loop does not run.
        const std::pair<int32_t, int32_t> range =
            projectRows.value(project->PrjID().trimmed().toUpper(), std::pair<int32_t, int32_t>{0, 0});
        QString lastAnalysis;
        QString lastType;
        TWClass_BorlexTreeNode* analysisNode = nullptr;
        TWClass_BorlexTreeNode* typeNode = nullptr;
        for (int32_t r = range.first; r < range.second; ++r) {
            const TWClass_Record& row = *rows->GetRecord(r);
            const QString invid = row.GetValue(0).trimmed();
            const QString typeGUID = row.GetValue(2).trimmed();
            // A new node is opened whenever the analysis or the type changes from the row before.
            // For the rows (A, T1), (A, T2), (B, T2) the third one opens B and, because typeNode
            // was reset, a T2 node of its own, although the type equals lastType.
            if (!analysisNode || invid != lastAnalysis) {
                analysisNode = FTree->AddNameNode(projectNode, row.GetValue(1).trimmed(), nullptr, ImageAnalysis);
                typeNode = nullptr;
                lastAnalysis = invid;
            }
            if (!typeNode || typeGUID != lastType) {
                const TWClass_Torvid_Analyse* type = types ? types->FindAnalysis(typeGUID) : nullptr;
                // A type the configuration does not know is shown by its GUID, so its results can
                // still be chosen.
                typeNode = FTree->AddNameNode(analysisNode, type ? type->Name() : typeGUID, nullptr, ImageResultType);
                lastType = typeGUID;
            }
            auto* result = FDatabaseResults->AddClassToCollection<TWClass_TorvidO_Analyse_ExeResult>();
            result->SetResultAnalysisGUID(row.GetValue(4).trimmed());
            result->SetResultAnalysisTypeGUID(typeGUID);
            result->SetResultAnalysisName(row.GetValue(3).trimmed());
            bool ticked = false;
            // A result starts ticked if the run already holds one with exactly the same GUID; a
            // run without a collection leaves them all unticked.
            for (qsizetype c = 0; chosen && c < chosen->Count(); ++c)
                ticked = ticked || (chosen->Item(c) && chosen->Item(c)->ResultAnalysisGUID() == result->ResultAnalysisGUID());
            result->StateIndex = ticked ? 1 : -1;
            // The leaf carries the result object itself, which is owned by FDatabaseResults and
            // not by the run.
            FTree->AddNameNode(typeNode, result->ResultAnalysisName(), result, ImageAnalysis);
        }
    }
    FInSetup = false;
}

void TTorvidAnalysisResultsSelection::Mark(TWClass_TorvidO_Analyse_ExeResult& result, bool chosen)
{
    if (!FInSetup)
        result.StateIndex = chosen ? 1 : -1;
}

// One ticked result is enough here; the limits per type are checked in HasNeededResultObjects
// instead.
bool TTorvidAnalysisResultsSelection::OKEnabled() const
{
    return FDatabaseResults->CountSelected() > 0;
}

// Replaces the run's results as a whole. An earlier choice survives only if Fill found it again
// and it is still ticked, and with nothing ticked the collection ends up empty.
void TTorvidAnalysisResultsSelection::Confirm()
{
    TWClass_TorvidO_Analyse_ExeResults* chosen = FRun.ExeResults();
    if (!chosen)
        return;
    chosen->FreeAll();
    for (qsizetype i = 0; i < FDatabaseResults->Count(); ++i) {
        if (const TWClass_TorvidO_Analyse_ExeResult* result = FDatabaseResults->Item(i); result && result->StateIndex == 1)
            chosen->AddClassCopyToCollection(result);
    }
}
