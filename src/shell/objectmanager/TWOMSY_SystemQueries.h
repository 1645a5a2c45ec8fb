#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

// The system queries: a folder node per folder below the query-definition folder. The queries in
// them come with the system-query subsystem; until then the folders list nothing.
class TWOMSY_SystemQueries : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_SystemQueries)

    // "System queries".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_DuplicateQuery; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override;
    // The query-definition folder with a trailing "/".
    QString GetFolderName() const override;
    void GetMethodList() override;
};
