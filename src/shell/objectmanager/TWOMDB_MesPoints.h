#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>

class TWOMDB_MesQuery;

// The measuring-points folder of a project (or of a database without project level): the
// automatic measuring-point-type queries, the system queries of measuring points and the stored
// measurement queries and groups.
class TWOMDB_MesPoints : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMDB_MesPoints)

    // "Measurement points".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_MultiInv; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
    QString PRJ_ID() const override;
    // Empty in a database without project level, else the project id.
    QString GetQueryTemplateObjectID() const override;

    // The first measurement-query child whose query's type descriptor equals the code ignoring
    // case (two empty values are equal); none.
    TWOMDB_MesQuery* GetDescMesQuery(const QString& mesPointType) const;
    // After an object type entered the project: the query nodes of its measuring-point types that
    // are not shown yet.
    void CheckForNewLTP(const QString& objectType);
};
