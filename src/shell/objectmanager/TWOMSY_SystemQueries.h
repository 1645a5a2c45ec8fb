#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

class TWOMSY_SystemQuery;

// The system queries: a folder node per folder below the query-definition folder, and a node per
// executable or template system query below the node of its file's folder.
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
    // The first direct child of the file (ignoring case); none.
    TWOMSY_SystemQuery* FindQueryByFileName(const QString& fileName) const;
};
