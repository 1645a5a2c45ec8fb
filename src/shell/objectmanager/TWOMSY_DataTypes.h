#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

// The data types of the system measurement description, sorted by name; the system data types
// that may not be changed are left out.
class TWOMSY_DataTypes : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_DataTypes)

    // "Data types".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_DatTypes; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override;
    // Only in edit mode.
    void GetMethodList() override;
};
