#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

// The publications. The publication list comes with the publication subsystem; until then the
// node lists nothing.
class TWOMSY_Publications : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_Publications)

    // "Publications".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_Publication; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    void GetMethodList() override;
};
