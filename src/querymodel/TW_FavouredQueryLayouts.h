#pragma once

#include "foundation/model/TW_Borlex.h"

// The layouts the graphics window offers first for the query's node and for the nodes of its
// result objects. The layout lists themselves are kept as stored until the layout editing builds
// them.
class TWClass_FavouredQueryLayouts : public TW_Borlex
{
    BORLEX_CLASS(TWClass_FavouredQueryLayouts)

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 291; }

    // For the query node; empty leaves the tree's general default.
    TW_Borlex* QueryLayouts() const { return GetChildObject(1); }
    // For each result object node.
    TW_Borlex* ResultLayouts() const { return GetChildObject(2); }
    // The list for a node, none when it is empty (the general default applies then).
    TW_Borlex* QueryLayoutsForNode() const;
    TW_Borlex* ResultLayoutsForNode() const;
};
