#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

// The measuring-points folder of a project (or of a database without project level). Its
// measurement queries come with the measurement nodes; until then it lists nothing.
class TWOMDB_MesPoints : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMDB_MesPoints)

    // "Measurement points".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_MultiInv; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    QString PRJ_ID() const override;
};
