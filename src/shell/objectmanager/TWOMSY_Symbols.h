#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

// The symbol libraries: the "*.SYA" files of the source folders.
class TWOMSY_Symbols : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_Symbols)

    // "Symbols".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_Symboltype; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
};
