#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

class TWOMSY_SystemQuery;

// The system queries: a folder node per folder below the query-definition folder and a query node
// per ".WSQ" file in each of them.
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

    // The query node of the file (the full path, ignoring case) at any depth; none.
    TWOMSY_SystemQuery* FindQueryByFileName(const QString& fileName) const;

private:
    // Below the node: a query node per file of its folder, then the same in every folder node.
    static void AddQueryNodes(TWOM_Elementar& folderNode);
};
