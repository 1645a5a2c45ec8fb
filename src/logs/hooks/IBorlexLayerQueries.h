#pragma once

#include <QString>

#include <cstdint>

class TW_Borlex;

// The loaded layer-query files that the log parameters ask for: a file loaded once and kept, and
// the geothermal definitions inside one. The layer-query engine installs its registry at start-up;
// until it does, every question is answered with the error "not available".
class IBorlexLayerQueries
{
public:
    IBorlexLayerQueries() = default;
    virtual ~IBorlexLayerQueries() = default;
    IBorlexLayerQueries(const IBorlexLayerQueries&) = delete;
    IBorlexLayerQueries& operator=(const IBorlexLayerQueries&) = delete;

    // The loaded layer-query file; raises an EBorlexError when it cannot be loaded.
    virtual TW_Borlex* LoadLayerQuery(const QString& fileName);
    // The configured input properties of the geothermal definition with the id in a loaded layer
    // query; found is false when the query holds no such definition.
    virtual TW_Borlex* FindGeothermic(TW_Borlex* layerQuery, int16_t id, bool& found);

    static IBorlexLayerQueries& Current();
    // Returns the hook it replaces; none restores the default.
    static IBorlexLayerQueries* Install(IBorlexLayerQueries* hook);
};
