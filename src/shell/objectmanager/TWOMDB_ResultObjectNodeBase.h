#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>

#include <cstdint>

class TWClass_WQQuery;
class TWClass_WQResultObject;

// What an object node and a measuring-point node have in common: the query result object they
// show, and stored queries of their level and documents below them.
// Not a class of its own for the class registry: the nodes register as TWOM_Elementar's.
class TWOMDB_ResultObjectNodeBase : public TWOM_Elementar
{
public:
    void InitRuntimeFields() override;
    // The result object's display name.
    QString GetUserClassName() const override;
    // Children may be opened (the query's configuration) and there is something below: stored
    // queries of the node's level, or documents.
    bool TreeViewUI_NodeHasChildren() const override;
    bool CanDragDrop(TWOMDragDropDest /*destination*/) const override { return true; }
    bool IsHiddenQueryMethod(int32_t methodVUID) const override;
    TWClass_WQResultObject* GetQueryResultObject() const override { return PWQ_TWObject; }
    // The result links of the node's query, when it has any.
    TWClass_FavouredURLs* GetFavouredURLs() const override;

    virtual bool ObjectDetailsDocuments() const = 0;

    bool AllowChilds = false;
    bool HasNodeQueries = false;
    // Not owned: the query and its result object belong to the query node's definition.
    TWClass_WQQuery* PWQ_TWQuery = nullptr;
    TWClass_WQResultObject* PWQ_TWObject = nullptr;

protected:
    // The stored queries of the level for objects of the type, then the documents node; a lone
    // documents node opens at once.
    void AddNodeQueriesAndDocuments(TWQ_QueryParentNodeType level, const QString& objectType);
};
