/*
 * Declares a driving system, which wraps a single analysis, and the collection that holds such
 * systems. The analysis is reached through the property id that also creates it.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_Torvid_Analyse;

// A driving system: an analysis type of its own.
class TWClass_Torvid_DrivingSystem : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_DrivingSystem)

public:
    enum : uint8_t
    {
        PropTorvid_Analyse = 1,
    };

    void InitProperties() override;
    int32_t ClassImageIndex() const override { return 472; }
    // Answers true without looking at the child, so a node can be shown as expandable before
    // TreeViewUI_CreateChildNodes has added anything.
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_CreateChildNodes() override;

    TWClass_Torvid_Analyse* Torvid_Analyse() const;
};

// The driving systems.
class TWClass_Torvid_DrivingSystems : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_DrivingSystems)

public:
    void InitProperties() override;
    // "Driving systems"
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 471; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
};
