#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

// The folder of objects, measuring points and documents an outside caller selected by id.
class TWOMDB_ObjectsSelection : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMDB_ObjectsSelection)

    int32_t ClassImageIndex() const override { return I_ExtObj; }
    // "Object choice".
    QString GetUserClassName() const override;
    bool TreeViewUI_NodeHasChildren() const override { return true; }
};
