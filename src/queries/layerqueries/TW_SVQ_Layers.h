#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_SVQ_Layer;

// The layer classifications of a layer query.
class TWClass_SVQ_Layers : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_Layers)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Layer classification".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 329; }
    // A classification that other definitions use is kept, with a message saying where.
    bool BeforeUserDeleteCollectionItem(TW_Borlex* item) override;

    TWClass_SVQ_Layer* Layer(qsizetype index) const;
    TWClass_SVQ_Layer* FindLayer(uint16_t id) const;
    // Some classification names the id among its sub-layer classifications.
    bool HasLinkToThisLayerID(uint32_t id) const;
};
