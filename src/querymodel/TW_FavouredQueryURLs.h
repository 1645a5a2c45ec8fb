#pragma once

#include "foundation/model/TW_Borlex.h"

// The portal links the web-portal menu offers for the query's node and for the nodes of its result
// objects, each list kept as stored.
class TWClass_FavouredQueryURLs : public TW_Borlex
{
    BORLEX_CLASS(TWClass_FavouredQueryURLs)

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 299; }

    // For the query node; empty leaves the tree's general default.
    TW_Borlex* QueryURLs() const { return GetChildObject(1); }
    // For each result object node.
    TW_Borlex* ResultURLs() const { return GetChildObject(2); }
    // The list for a node, none when it is empty (the general default applies then).
    TW_Borlex* QueryURLsForNode() const;
    TW_Borlex* ResultURLsForNode() const;
};
