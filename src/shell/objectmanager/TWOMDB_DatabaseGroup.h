#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>

// A group of databases ("[SystemDataBasesGroups]"): the database nodes of the group show below its
// tree node; the group object itself has no children.
class TWOMDB_DatabaseGroup : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMDB_DatabaseGroup)

    QString GetUserClassName() const override { return GroupName; }
    int32_t ClassImageIndex() const override { return PR_Folder; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    // Always allowed: the children are the database nodes shown below it.
    void ExpandingEvent(bool& allowExpansion) override { allowExpansion = true; }

    QString GroupName;
};
