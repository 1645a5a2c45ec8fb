#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_VEZO_MapObjectLink;

// The portal links of the layers of a layout's map element.
class TWClass_VEZO_MapObjectLinks : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_MapObjectLinks)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 269; }

    TWClass_VEZO_MapObjectLink* Link(qsizetype index) const;
    TWClass_VEZO_MapObjectLink* AddLink();
    // The first link whose layer is the display name, compared without regard to case; none.
    TWClass_VEZO_MapObjectLink* FindLinkForLayer(const QString& displayName) const;
};
