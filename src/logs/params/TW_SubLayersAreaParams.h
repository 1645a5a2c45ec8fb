#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_LayerBorders;
class TWClass_LayerSignLevel;

// The components of a layer drawn as areas inside it: the common items of every object-type
// family's area set. The families differ only in the pens a new set's borders get.
class TWClass_SubLayersAreaParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SubLayersAreaParams)

    enum : uint8_t
    {
        PropDrawLayers = 1,
        PropLayerSignLevel = 2,
        PropLayerBorders = 3,
        PropXOffset = 4,
    };

    void InitProperties() override;
    // "Show areas".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 63; }
    int32_t ClassChangeMsg() const override { return 203; }

    bool DrawLayers() const { return GetPVBoolean(PropDrawLayers); }
    void SetDrawLayers(bool value) { SetPVBoolean(PropDrawLayers, value); }
    TWClass_LayerSignLevel* LayerSignLevel() const;
    TWClass_LayerBorders* LayerBorders() const;
    // Shift against the layer column, tenths of a millimetre.
    int16_t XOffset() const { return GetPVInt16(PropXOffset); }
    void SetXOffset(int16_t value) { SetPVInt16(PropXOffset, value); }

    // The pens of borders created with the set.
    virtual void PrepareNewBorders(TWClass_LayerBorders& borders) const = 0;
};
