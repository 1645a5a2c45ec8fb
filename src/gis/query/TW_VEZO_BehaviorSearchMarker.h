#pragma once

#include "foundation/model/TW_Borlex.h"

// The colour of the cross that marks a search result on the map.
class TWClass_VEZO_BehaviorSearchMarker : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_BehaviorSearchMarker)

    enum : uint8_t
    {
        PropCrossColor = 1,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 313; }

    int32_t CrossColor() const { return GetPVInt32(PropCrossColor); }
    void SetCrossColor(int32_t color) { SetPVInt32(PropCrossColor, color); }
};
