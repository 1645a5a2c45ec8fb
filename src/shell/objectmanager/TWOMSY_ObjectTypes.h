#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

// The installed object types of the system library, sorted by name.
class TWOMSY_ObjectTypes : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_ObjectTypes)

    // "Object types".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_LocTypes; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    // One node per object type; the code is the last bracketed part of its list entry.
    void TreeViewUI_AddChildsOnExpand() override;
    // Only in edit mode.
    void GetMethodList() override;
};
