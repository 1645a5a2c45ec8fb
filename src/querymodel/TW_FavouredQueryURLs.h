#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_FavouredURLs;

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
    TWClass_FavouredURLs* QueryURLs() const;
    // For each result object node.
    TWClass_FavouredURLs* ResultURLs() const;
    // The list for a node, none when it is empty (the general default applies then).
    TWClass_FavouredURLs* QueryURLsForNode() const;
    TWClass_FavouredURLs* ResultURLsForNode() const;
};
