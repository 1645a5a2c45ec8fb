#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_SVQ_Paket;

// The layer packets of a layer query.
class TWClass_SVQ_Pakete : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_Pakete)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Layer packets".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 327; }
    // A packet that other definitions use is kept, with a message saying where.
    bool BeforeUserDeleteCollectionItem(TW_Borlex* item) override;

    TWClass_SVQ_Paket* Paket(qsizetype index) const;
    TWClass_SVQ_Paket* FindPaket(uint16_t id) const;
    // Some packet combines the layer classification.
    bool HasLinkToThisLayerID(uint32_t id) const;
};
