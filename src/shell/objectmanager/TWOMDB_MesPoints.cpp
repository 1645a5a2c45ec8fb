#include "shell/objectmanager/TWOMDB_MesPoints.h"

#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_WQQuery.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_Project.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWOMDB_MesPoints, TWOM_Elementar)

QString TWOMDB_MesPoints::GetUserClassName() const
{
    return LocalizedString(2379);
}

QString TWOMDB_MesPoints::PRJ_ID() const
{
    const TWOMDB_Project* project = GetProjektKnoten();
    return project ? project->PRJ_ID() : QString();
}

QString TWOMDB_MesPoints::GetQueryTemplateObjectID() const
{
    return IsChildInTableSetDB() ? QString() : PRJ_ID();
}

void TWOMDB_MesPoints::TreeViewUI_AddChildsOnExpand()
{
    if (TWClass_DatabaseProject* project = GetProjekt()) {
        TPJO_PrjDefs& definitions = project->ProjectQueries();
        for (qsizetype i = 0; i < definitions.Count(); ++i) {
            TPJO_PrjDefObj* definition = definitions.At(i);
            if (definition->Obj_Ident != -1 || !definition->IsDBMesQueryOrGroup())
                continue;
            TWOMDB_MesQuery* node = AddMesQueryKnoten(definition, -1);
            TWClass_WQQuery* query = definition->Query();
            if (query && !node->CheckAddQueryToWOM(*query))
                TreeViewUI_RemoveChildNode(node);
        }
        AddSystemQueriesNodes(wqqn_ProjectQueries, WQResultTypes(wqqrt_mes), QString());
        for (qsizetype i = 0; i < definitions.Count(); ++i) {
            TPJO_PrjDefObj* definition = definitions.At(i);
            if (definition->Obj_Ident != -1 && definition->IsDBMesQueryOrGroup())
                AddMesQueryKnoten(definition, -1);
        }
        return;
    }
    TPJO_Database* physical = GetWDODatabase();
    if (!physical || !IsChildInTableSetDB())
        return;
    AddSystemQueriesNodes(wqqn_DatabaseQueries, WQResultTypes(wqqrt_mes), QString());
    TPJO_PrjDefs& definitions = physical->DatabaseDEF();
    for (qsizetype i = 0; i < definitions.Count(); ++i) {
        TPJO_PrjDefObj* definition = definitions.At(i);
        if (definition->IsDBMesQueryOrGroup())
            AddMesQueryKnoten(definition, -1);
    }
}

void TWOMDB_MesPoints::GetMethodList()
{
    TWClass_Database* database = GetDatabase();
    if (database && database->PROJECT_CanEditQueries(PRJ_ID())) {
        AddIconMethod(CWT_AddLocQuery, MI_NewQuery, 2341);
        if (!MethodIsActive(CWT_BuildLocGroup))
            AddIconMethod(CWT_FuncAddObjectGroup, MI_NewGroup, 2350);
    }
    AddPopupMethod(CWT_Refresh, 2378);
}

TWOMDB_MesQuery* TWOMDB_MesPoints::GetDescMesQuery(const QString& mesPointType) const
{
    for (TWOMDB_MesQuery* node : ChildNodes<TWOMDB_MesQuery>()) {
        const TWClass_WQQuery* query = node->GetObjectQuery();
        if (query && query->ObjectDescriptor.compare(mesPointType, Qt::CaseInsensitive) == 0)
            return node;
    }
    return nullptr;
}

void TWOMDB_MesPoints::CheckForNewLTP(const QString& objectType)
{
    TWClass_DatabaseProject* project = GetProjekt();
    const TWClass_ObjectTypeDefinitions* definitions = GetNodeDatabaseOTD();
    // A folder not built yet shows the new queries when it is.
    if (Count() == 0 || !GetDatabase() || !project || !definitions)
        return;
    QStringList invTypes;
    definitions->GetObjectTypeInvTypes(objectType, invTypes);
    invTypes.removeDuplicates();
    invTypes.sort();
    for (const QString& invType : invTypes) {
        TPJO_PrjDefObj* definition = project->ProjectQueries().QUERREL_HasInvTypeQuery(invType);
        if (definition && !GetDescMesQuery(invType))
            AddMesQueryKnoten(definition, -1);
    }
}
