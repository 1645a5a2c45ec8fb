#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_VEZO_SingleObjectMethods;

// How an object query's results are shown on a map: the kernel parameter text of the layer built
// from the query, the commands offered on its objects and the per-object overlay layouts.
class TWClass_VEZO_LayerConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_LayerConfig)

    enum : uint8_t
    {
        PropLayerConfigString = 1,
        PropSingleObjectMethods = 2,
        PropMiniLayouts = 4,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 116; }
    void TreeViewUI_CreateChildNodes() override;

    QString LayerConfigString() const { return GetPVString(PropLayerConfigString); }
    void SetLayerConfigString(const QString& text) { SetPVString(PropLayerConfigString, text); }
    TWClass_VEZO_SingleObjectMethods* SingleObjectMethods() const;
    TW_Borlex* MiniLayouts() const { return GetChildObject(PropMiniLayouts); }
};
