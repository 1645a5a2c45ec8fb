#pragma once

#include "foundation/model/TW_Borlex.h"

#include <vector>

class TW_GisViewer;
class TWClass_VEZO_LayerElementar;
class TWClass_VEZO_LayerElementarVector;

// The layers of a map in drawing order (the first is drawn first, the last is top-most); layers of
// any registered class, each stream keeping its class number.
class TWClass_VEZO_Layers : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_Layers)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 11; }

    // The layer at the index when it is a built layer class; none for a kept stand-in.
    TWClass_VEZO_LayerElementar* Layer(qsizetype index) const;
    std::vector<TWClass_VEZO_LayerElementar*> AllLayers() const;
    // The layers of the list by layer type, in list order.
    std::vector<TWClass_VEZO_LayerElementarVector*> VectorLayers() const;
    std::vector<TWClass_VEZO_LayerElementar*> CrossSectionLayers() const;
    std::vector<TWClass_VEZO_LayerElementar*> BorlexQueryLayers() const;
    // The last vector layer of the list; none when there is none.
    TWClass_VEZO_LayerElementarVector* TopVectorLayer() const;
    TWClass_VEZO_LayerElementar* FindLayer(const QString& displayName) const;

    // A repeated display name gets " (1)", " (2)" ... appended; the first keeps it.
    void MakeDisplayNamesUnique();

    // The viewer the map builds its layers into; none while the list belongs to no map.
    TW_GisViewer* GISView() const { return FGISView; }
    void SetGISView(TW_GisViewer* viewer) { FGISView = viewer; }

private:
    TW_GisViewer* FGISView = nullptr;
};
