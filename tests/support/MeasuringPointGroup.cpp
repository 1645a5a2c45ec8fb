/*
 * Builds a stored group definition in memory and lets the folder make a tree node from it. The
 * definition carries the query, and the query carries the project and the single measuring point
 * as its result, so it must be complete before the folder sees it.
 */
#include "MeasuringPointGroup.h"

#include "database/schema/TPJO_PrjDefObj.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQConfigWOM.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "shell/objectmanager/TWOMDB_MesPoints.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace MeasuringPointGroup {

TWOMDB_MesQuery* AddGroup(TWOMDB_MesPoints& folder, const QString& projectID, const QString& projectCaption,
                          const QString& invid, const QString& caption)
{
    auto definition = std::make_unique<TPJO_PrjDefObj>();
    definition->Obj_Ident = 77;
    definition->Obj_Desc = u"MESGROUP"_s;
    definition->Obj_Name = u"Wells"_s;
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->SetQueryName(u"Wells"_s);
    query->SetQueryExecuteType(wqqet_group);
    query->SetQueryResultType(wqqrt_mes);
    query->QueryResult()->CheckAddProject(projectID, projectCaption);
    auto* member = query->QueryResult()->Objects()->AddClassToCollection<TWClass_WQResultObject>();
    member->SetObjectType(tmofot_mespoint);
    member->SetObjectIdent(invid);
    member->SetVisName(caption);
    query->QueryConfig()->ConfigWOM()->SetDetailsForChildsNodes(false);
    // The query moves into the definition; from here on the local pointer is empty.
    definition->Obj_TWData = std::move(query);
    // The folder gets a plain pointer, and ownership passes to the node only once there is one. If
    // the folder returns null, the definition is deleted on return.
    TWOMDB_MesQuery* group = folder.AddMesQueryKnoten(definition.get(), -1);
    if (group)
        group->SetOwnedPrjDefObj(std::move(definition));
    return group;
}

} // namespace MeasuringPointGroup
