#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

// The groups of a single selected id: objects, measuring points and documents.
class TWOMDB_ObjectsSelectionSingle : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMDB_ObjectsSelectionSingle)

    int32_t ClassImageIndex() const override { return I_ExtObjSingle; }
    // "Individual objects".
    QString GetUserClassName() const override;
    bool TreeViewUI_NodeHasChildren() const override { return true; }
};
