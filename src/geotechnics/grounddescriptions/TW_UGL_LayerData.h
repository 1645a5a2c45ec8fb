#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_Table;
class TWClass_UGL_Borehole;
class TWClass_UGL_Layer;
class TWClass_UGL_Layers;

// The layers of a borehole, or of one sample, in depth order.
class TWClass_UGL_LayerData : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_LayerData)

    enum : uint8_t
    {
        PropUGL_Layers = 1,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;

    TWClass_UGL_Layers* UGL_Layers() const;
    qsizetype LayerCount() const;
    TWClass_UGL_Layer* Layer(qsizetype index) const;
    TWClass_UGL_Layer* AddLayer(double bottom);
    TWClass_UGL_Borehole* Borehole() const;
    // The code lists of the borehole's standard; empty without standard.
    QString InterbeddedDictionaryName() const;
    QString UnitSymbolDictionaryName() const;
    // The first main layer with Top < depth <= Bottom; for 0 the first layer starting at 0.
    TWClass_UGL_Layer* FindMainLayerByDepth(double depth) const;
    double MaxDepth() const;
    // One record per main layer and per sub-layer of the borehole's layer table; nothing without
    // borehole or configuration.
    void CreateBorlexLayerTable(TWClass_Table& layerTable) const;
    // For every main layer of the ground unit a record top, bottom, unit; true when any matched.
    bool FindAllLayerByGroundUnitName(const QString& groundUnit, TWClass_Table& depthTable) const;
};
