/*
 * Finds the query node that encloses the selected node and collapses it; AcceptWOMClass stores it
 * for ExecuteModalOK.
 */
#include "shell/ui/queries/TFunc_CloseQueryNode.h"

#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"

namespace TFuncCloseQueryNodeDetail {

// Starts with the node itself and climbs through its parents; a null start or no match gives null.
template <class T> TWOM_Elementar* NearestAtOrAbove(TWOM_Elementar* node)
{
    for (TWOM_Elementar* at = node; at; at = at->ParentKnoten()) {
        if (dynamic_cast<T*>(at))
            return at;
    }
    return nullptr;
}

} // namespace TFuncCloseQueryNodeDetail

bool TFunc_CloseQueryNode::AcceptWOMClass()
{
    using namespace TFuncCloseQueryNodeDetail;
    TWOM_Elementar* node = WOMClass();
    FQueryNode = NearestAtOrAbove<TWOMDB_ObjectQuery>(node);
    // Tried only when no object query was found, so an object query wins even over a nearer
    // measurement query.
    if (!FQueryNode)
        FQueryNode = NearestAtOrAbove<TWOMDB_MesQuery>(node);
    return FQueryNode != nullptr;
}

void TFunc_CloseQueryNode::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    if (!FQueryNode)
        return;
    FQueryNode->TreeViewUI_SelectNode();
    FQueryNode->TreeViewUI_CollapseNode(true);
}
