#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_SVQ_Folge;

// The layer packet sequences of a layer query.
class TWClass_SVQ_Folgen : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_Folgen)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Layer packet sequence".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 252; }
    // A sequence that a profile type lists is kept, with a message.
    bool BeforeUserDeleteCollectionItem(TW_Borlex* item) override;

    TWClass_SVQ_Folge* Folge(qsizetype index) const;
    TWClass_SVQ_Folge* FindFolge(uint16_t id) const;
};
