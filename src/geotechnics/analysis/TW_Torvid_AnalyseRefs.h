#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_Torvid_AnalyseRef;

// A list of references to analysis types of the configuration: the analyses a workflow depends
// on or goes together with. Adding offers every analysis of the enclosing analysis list.
class TWClass_Torvid_AnalyseRefs : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_AnalyseRefs)

public:
    void InitProperties() override;
    // By its place in the workflow: "Dependent assessments", "Compatible assessments".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 468; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // One new reference per analysis of the nearest analysis list; none without one.
    QString ListViewUI_SelectNewClass(std::vector<std::unique_ptr<TW_Borlex>>& newClasses) override;

    TWClass_Torvid_AnalyseRef* Ref(qsizetype index) const;
};
