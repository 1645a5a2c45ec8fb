#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_VEZO_MapSearchRequiredLayer;

// The layers a map search needs, in the order they are checked.
class TWClass_VEZO_MapSearchRequiredLayers : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_MapSearchRequiredLayers)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_VEZO_MapSearchRequiredLayer* RequiredLayer(qsizetype index) const;
    TWClass_VEZO_MapSearchRequiredLayer* AddRequiredLayer();
};
