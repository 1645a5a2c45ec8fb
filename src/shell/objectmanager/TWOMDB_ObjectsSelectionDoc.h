#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>

class TWOMDB_ObjectsSelectionDocElement;

// A folder of selected documents.
class TWOMDB_ObjectsSelectionDoc : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMDB_ObjectsSelectionDoc)

    int32_t ClassImageIndex() const override { return PR_Folder; }
    QString GetUserClassName() const override { return WOMName; }
    bool TreeViewUI_NodeHasChildren() const override { return Count() > 0; }
    // The entry of the document id; none.
    TWOMDB_ObjectsSelectionDocElement* HasADCID(int32_t adcID) const;

    // The caption, set by the builder.
    QString WOMName;
};
