/*
 * Shared base of the query nodes: it connects a project definition, ThePrjDefObj, with the query
 * that GetObjectQuery yields, and derives caption, hints, plugin data and data-edit information
 * from them. Methods that need results go through ExecutedObjectQueryNeeded and check IsExecuted
 * afterwards, while hints and GetPluginObjects take the query as it stands. ThePrjDefObj is a
 * plain pointer to a definition that may be held elsewhere; SetOwnedPrjDefObj is for a definition
 * that the node itself must keep alive.
 */
#include "shell/objectmanager/TWOMDB_QueryNodeBase.h"

#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexObjectPath.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_FavouredQueryURLs.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQConfigWOM.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "shell/objectmanager/TWOMDB_Project.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace TWOMDBQueryNodeBaseDetail {

constexpr uint16_t TextQueryNotRun = 3229; // "The query could not be carried out"

} // namespace TWOMDBQueryNodeBaseDetail

TWOMDB_QueryNodeBase::~TWOMDB_QueryNodeBase()
{
    // The body runs before the members are destroyed, so the plain pointer is already cleared when
    // FOwnedPrjDefObj frees its definition.
    ThePrjDefObj = nullptr;
}

void TWOMDB_QueryNodeBase::InitRuntimeFields()
{
    TWOM_Elementar::InitRuntimeFields();
    ThePrjDefObj = nullptr;
}

// Takes over a definition, which must not be null as it is dereferenced at once. A definition
// owned before is freed by the move assignment, so pointers to it end here.
void TWOMDB_QueryNodeBase::SetOwnedPrjDefObj(std::unique_ptr<TPJO_PrjDefObj> definition)
{
    definition->Obj_Free = true;
    // Read before the move, which leaves the parameter null.
    ThePrjDefObj = definition.get();
    FOwnedPrjDefObj = std::move(definition);
}

TWClass_FavouredURLs* TWOMDB_QueryNodeBase::GetFavouredURLs() const
{
    const TWClass_WQQuery* query = GetObjectQuery();
    const TWClass_FavouredQueryURLs* links = query ? query->FavouredQueryURLs() : nullptr;
    return links ? links->QueryURLsForNode() : nullptr;
}

QString TWOMDB_QueryNodeBase::GetUserClassName() const
{
    const TPJO_Database* physical = GetWDODatabase();
    return physical ? physical->PRJDEF_GetWOMName(ThePrjDefObj) : QString();
}

QString TWOMDB_QueryNodeBase::ExecutedCountHint(uint16_t textNumber) const
{
    const TWClass_WQQuery* query = GetObjectQuery();
    // No count before the query has run, so an unexecuted query isn't shown as having 0 objects.
    // After a run with 12 objects the text starts with "12 ".
    if (!query || !query->IsExecuted())
        return QString();
    return QString::number(query->ObjectCount()) + u' ' + LocalizedString(textNumber);
}

QString TWOMDB_QueryNodeBase::GetDetails() const
{
    const QString hint = GetHint();
    return hint.isEmpty() ? TWOM_Elementar::GetDetails() : hint;
}

QString TWOMDB_QueryNodeBase::PRJ_ID() const
{
    const TWOMDB_Project* project = GetProjektKnoten();
    return project ? project->PRJ_ID() : QString();
}

const TWClass_WQConfigWOM* TWOMDB_QueryNodeBase::ConfigWOMOf(const TWClass_WQQuery* query)
{
    // Each link of the chain from query to configuration may be missing; IsHiddenQueryMethod then
    // treats the method as not hidden.
    const TWClass_WQConfig* config = query ? query->QueryConfig() : nullptr;
    return config ? config->ConfigWOM() : nullptr;
}

bool TWOMDB_QueryNodeBase::IsHiddenQueryMethod(int32_t methodVUID) const
{
    const TWClass_WQConfigWOM* configWOM = ConfigWOMOf(GetObjectQuery());
    return configWOM && configWOM->IsHiddenQueryMethod(methodVUID);
}

bool TWOMDB_QueryNodeBase::PluginEnable(const TW3_PluginReferenz& /*plugin*/,
                                        const TW3_PluginNodeDesc& nodeDesc) const
{
    return PluginEnableDefault(nodeDesc);
}

QString TWOMDB_QueryNodeBase::GetPluginObjects()
{
    const TWClass_WQQuery* query = GetObjectQuery();
    if (!query)
        return QString();
    QStringList lines;
    query->GetObjectList(PluginResultType(), lines);
    return lines.join(u"\r\n"_s);
}

void TWOMDB_QueryNodeBase::AddPluginExecuteArgs(TWOMPluginArgs& args)
{
    const TWClass_WQQuery* query = ExecutedObjectQueryNeeded();
    // Checked before anything is appended, so args is unchanged when the error is thrown.
    if (!query || !query->IsExecuted())
        throw EBorlexError::CreateRes(TWOMDBQueryNodeBaseDetail::TextQueryNotRun);
    AddPluginDBArgs(args);
    AddPluginProjectArgs(args);
    QStringList lines;
    query->GetObjectList(PluginResultType(), lines);
    args.push_back({WritePluginTempFile(lines), true});
}

QString TWOMDB_QueryNodeBase::GetPluginServerParams(int32_t left, int32_t top, const QString& pluginName,
                                                    const QString& pluginModul)
{
    // Runs the query first if needed; the base class builds the parameters only once a result
    // exists.
    const TWClass_WQQuery* query = ExecutedObjectQueryNeeded();
    if (!query || !query->IsExecuted())
        throw EBorlexError::CreateRes(TWOMDBQueryNodeBaseDetail::TextQueryNotRun);
    return TWOM_Elementar::GetPluginServerParams(left, top, pluginName, pluginModul);
}

void TWOMDB_QueryNodeBase::AddBorlexObjectPath(TWClass_BorlexObjectPath& path)
{
    if (const TWOMDB_Project* project = GetProjektKnoten()) {
        path.AddPathItem(u"DatabaseProjects"_s);
        path.AddPathItem(u"DatabaseProject"_s, project->PRJ_ID(), false);
    }
    // Added even without a project or definition, in the latter case with an empty name, so the
    // path still ends in a query step.
    path.AddPathItem(u"WQQUERY"_s, ThePrjDefObj ? ThePrjDefObj->Obj_EnhDesc : QString(), false);
}

void TWOMDB_QueryNodeBase::DataEdit_GetNodeInfo(TWClass_DataEditNodeInfo& info,
                                                TNodeInvTypeCollection collection)
{
    TWClass_WQQuery* query = ExecutedObjectQueryNeeded();
    // The check for 0 objects also protects ObjectAt(0) below. An empty result leaves info
    // untouched.
    if (!query || !query->IsExecuted() || query->ObjectCount() == 0)
        return;
    // The first object supplies the basic information for the whole result.
    DataEdit_GetResultObjectNodeInfo(*query, *query->ObjectAt(0), info);
    TPJO_Database* physical = GetWDODatabase();
    if (collection != ColNodeInvTypeAll || !physical)
        return;
    // Only a request for all types looks at every object, because a result can mix types; its cost
    // grows with the result.
    for (qsizetype i = 0; i < query->ObjectCount(); ++i)
        DataEdit_CheckAddMESEditInvType(*physical, query->ObjectAt(i)->INVTYPE(), info);
}
