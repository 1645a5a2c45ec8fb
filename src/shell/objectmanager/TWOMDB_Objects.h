#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

// The objects folder of a project (or of a database without project level). Its object queries
// come with the query nodes; until then it lists nothing.
class TWOMDB_Objects : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMDB_Objects)

    // "Objects".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_Locations; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    QString PRJ_ID() const override;
};
