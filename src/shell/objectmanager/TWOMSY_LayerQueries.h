#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

class TWOMSY_LayerQuery;

// The layer queries: one node per ".WLQ" file of the registry's search folders, listed anew
// whenever the node shows its children.
class TWOMSY_LayerQueries : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_LayerQueries)

    // "Layer queries".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_SVQuery; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;

    // The child node of the file (compared ignoring case); none.
    TWOMSY_LayerQuery* GetSVQueryByFileName(const QString& fileName) const;
};
