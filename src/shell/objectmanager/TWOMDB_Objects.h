#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>

class TWOMDB_ObjectQuery;

// The objects folder of a project (or of a database without project level): its children are the
// object-query nodes (automatic, system and stored queries and groups).
class TWOMDB_Objects : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMDB_Objects)

    // "Objects".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_Locations; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
    // Empty in a database without project level, else the project id.
    QString GetQueryTemplateObjectID() const override;
    QString PRJ_ID() const override;

    // The first child query node with a loaded query: for an empty descriptor the "All objects"
    // query, else the query of that object type (ignoring case); none.
    TWOMDB_ObjectQuery* GetDescLocQuery(const QString& objectType) const;
    // A system query that stands in for "All objects" takes its place.
    void CheckAllObjectsReplace();
    // After an object type entered the project: its query node right after "All objects" (only
    // when the folder was expanded).
    void CheckForNewLTP(const QString& objectType);
};
