/*
 * Supplies what the tree nodes for query result objects have in common, reading it through two
 * borrowed pointers that InitRuntimeFields sets to null. Name and links test their pointer first,
 * so a node not yet connected to a query shows an empty name and offers no links. Derived classes
 * decide about documents through ObjectDetailsDocuments and call AddNodeQueriesAndDocuments with
 * their own level and object type.
 */
#include "shell/objectmanager/TWOMDB_ResultObjectNodeBase.h"

#include "database/model/TW_Database.h"
#include "querymodel/TW_FavouredQueryURLs.h"
#include "querymodel/TW_WQConfigWOM.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "shell/objectmanager/TWOMDB_Documents.h"
#include "shell/objectmanager/TWOMDB_QueryNodeBase.h"

void TWOMDB_ResultObjectNodeBase::InitRuntimeFields()
{
    TWOM_Elementar::InitRuntimeFields();
    AllowChilds = false;
    HasNodeQueries = false;
    PWQ_TWQuery = nullptr;
    PWQ_TWObject = nullptr;
}

TWClass_FavouredURLs* TWOMDB_ResultObjectNodeBase::GetFavouredURLs() const
{
    const TWClass_FavouredQueryURLs* links = PWQ_TWQuery ? PWQ_TWQuery->FavouredQueryURLs() : nullptr;
    return links ? links->ResultURLsForNode() : nullptr;
}

QString TWOMDB_ResultObjectNodeBase::GetUserClassName() const
{
    return PWQ_TWObject ? PWQ_TWObject->VisName() : QString();
}

bool TWOMDB_ResultObjectNodeBase::TreeViewUI_NodeHasChildren() const
{
    // AllowChilds gates both sources of children. ObjectDetailsDocuments is asked last, so it is
    // not called when stored queries already settle the answer.
    return AllowChilds && (HasNodeQueries || ObjectDetailsDocuments());
}

void TWOMDB_ResultObjectNodeBase::AddNodeQueriesAndDocuments(TWQ_QueryParentNodeType level,
                                                             const QString& objectType)
{
    const TWClass_Database* database = GetDatabase();
    if (!database)
        return;
    if (database->QUERY_HasNodeQueries(level))
        AddSystemQueriesNodes(level, WQResultTypes(wqqrt_loc) | WQResultTypes(wqqrt_mes), objectType);
    TWOMDB_Documents* documents = AddDocumentsNode();
    // A count of 1 means that no stored query was added before the documents node.
    if (documents && Count() == 1) {
        TreeViewUI_ExpandNode(false);
        documents->TreeViewUI_ExpandNode(false);
    }
}

bool TWOMDB_ResultObjectNodeBase::IsHiddenQueryMethod(int32_t methodVUID) const
{
    const TWClass_WQConfigWOM* configWOM = TWOMDB_QueryNodeBase::ConfigWOMOf(PWQ_TWQuery);
    return configWOM && configWOM->IsHiddenResultObjectsMethod(methodVUID);
}
