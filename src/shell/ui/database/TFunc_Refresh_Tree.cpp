#include "shell/ui/database/TFunc_Refresh_Tree.h"

#include "database/schema/TPJO_PrjDefObj.h"
#include "querymodel/TW_WQQuery.h"
#include "shell/objectmanager/TWOMDB_QueryNodeBase.h"
#include "shell/objectmanager/TWOM_Elementar.h"

namespace TFuncRefreshTreeDetail {

// A query that is to ask for new parameters ("Change parameters") runs again at once, so that its
// parameters are asked also when its node was not open.
bool AsksForNewParameters(const TWOM_Elementar& node)
{
    const auto* queryNode = dynamic_cast<const TWOMDB_QueryNodeBase*>(&node);
    const TPJO_PrjDefObj* definition = queryNode ? queryNode->ThePrjDefObj : nullptr;
    const TWClass_WQQuery* query = definition ? definition->Query() : nullptr;
    return query && query->GetNewParams;
}

} // namespace TFuncRefreshTreeDetail

bool TFunc_Refresh_Tree::AcceptWOMClass()
{
    return WOMClass() != nullptr;
}

void TFunc_Refresh_Tree::ExecuteModalOK(bool& treeFocus)
{
    TWOM_Elementar* node = WOMClass();
    node->Refresh(TFuncRefreshTreeDetail::AsksForNewParameters(*node), false);
    treeFocus = true;
}
