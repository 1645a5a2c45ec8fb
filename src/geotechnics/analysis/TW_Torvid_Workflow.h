#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_Torvid_AnalyseRefs;

// The analyses an analysis depends on and those it goes together with.
class TWClass_Torvid_Workflow : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_Workflow)

public:
    enum : uint8_t
    {
        PropDependentAnalyses = 1,
        PropCompatibleAnalyses = 2,
    };

    void InitProperties() override;
    // "Dependencies"
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 12; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_CreateChildNodes() override;

    TWClass_Torvid_AnalyseRefs* DependentAnalyses() const;
    TWClass_Torvid_AnalyseRefs* CompatibleAnalyses() const;
};
