#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Layer;
class TWClass_Layers;

// The layer settings of a graphic document: the layer list, the active layer (new and pasted
// elements go there, and only its elements are selected unless all layers are in use) and
// whether all visible layers are edited at once.
class TWClass_GraphicLayers : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GraphicLayers)

    enum : uint8_t
    {
        PropLayers = 1,
        PropActLayer = 2,
        PropUseAllLayers = 3,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Drawing layer".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 11; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_Layers* Layers() const;
    uint8_t ActLayer() const { return GetPVByte(PropActLayer); }
    void SetActLayer(uint8_t number) { SetPVByte(PropActLayer, number); }
    bool UseAllLayers() const { return GetPVBoolean(PropUseAllLayers); }
    void SetUseAllLayers(bool value) { SetPVBoolean(PropUseAllLayers, value); }

    // The layer of the name (added when missing), made visible or not, the tables rebuilt; the
    // active layer when activate.
    TWClass_Layer* LayerNeeded(const QString& name, bool visible, bool activate);

    // The layer settings are shown to a quick-view user.
    bool IsQVC = false;
    int32_t SelectedLayer = 0;
    int32_t ZoomToLayer = 0;
};
