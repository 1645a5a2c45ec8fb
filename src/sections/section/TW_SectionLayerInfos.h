#pragma once

#include "foundation/model/TW_Borlex.h"

#include <vector>

class TWClass_SectionLayerInfo;
struct TSectionLayerInfo;

// The names and fills of the ground-level layers imported into a section: the n-th info for the
// n-th layer.
class TWClass_SectionLayerInfos : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SectionLayerInfos)

    void InitProperties() override;
    // "Grid layer".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 180; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_SectionLayerInfo* Info(qsizetype index) const;
    // The infos as the graphic's layer import takes them; valid while the list lives unchanged.
    std::vector<TSectionLayerInfo> LayerInfos() const;
};
