#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

// The layer queries. Their files come with the layer-query registry; until then the node lists
// nothing.
class TWOMSY_LayerQueries : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_LayerQueries)

    // "Layer queries".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_SVQuery; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    void GetMethodList() override;
};
