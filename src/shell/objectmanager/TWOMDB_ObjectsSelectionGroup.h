#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

// The named groups of selected id lists.
class TWOMDB_ObjectsSelectionGroup : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMDB_ObjectsSelectionGroup)

    int32_t ClassImageIndex() const override { return I_ExtObjGroups; }
    // "Group objects".
    QString GetUserClassName() const override;
    bool TreeViewUI_NodeHasChildren() const override { return true; }
};
