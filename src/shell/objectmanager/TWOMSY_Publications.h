#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

// The publications: one node per loaded publication file. Refreshing reads the configuration
// folder's files again.
class TWOMSY_Publications : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_Publications)

    // "Publications".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_Publication; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override;
    void BeforeRefresh() override;
    void GetMethodList() override;
};
