#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// The node "Object type definitions" of the system side of the object manager. It owns nothing:
// below it the tree shows the object types and table structures of the system definitions, the
// measurement description's investigation and data types, and the registrations of input masks
// and dictionaries. Object types show their own child nodes only below a holder.
class TWClass_ObjectTypeDefinitionsHolder : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ObjectTypeDefinitionsHolder)

    TWClass_ObjectTypeDefinitionsHolder();
    ~TWClass_ObjectTypeDefinitionsHolder() override;

    // "Object type definitions".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 462; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_CreateChildNodes() override;

    // Writes the whole system configuration into the folder: the system definitions (checked
    // first) to "LTPDEF.SYS", which then hold no run-time variables, the input-mask and the
    // dictionary registration, and the measurement description. Every file is written atomically.
    static void SaveStructures(const QString& folder);
};
