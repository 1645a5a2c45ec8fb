#pragma once

#include "export/publications/TW_PublicationMethod.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TW_GisLayerVector;
class TW_GisViewer;
class TWClass_VEZO_LayerElementar;
class TWClass_VEZO_Map;

enum TProduceMode : uint8_t
{
    prod_Undefined = 0,
    prod_Points = 1,
    prod_Lines = 2,
};

// Writes the objects of a query node as a point layer, or the lines of section of the cross-section
// graphics of a documents node as a line layer, in a GIS file: a shapefile chosen with the save
// dialog, or under automation the GeoJSON file its "FileName" parameter names. The attributes are
// the query's result fields (the document's id and name for lines) under their names without the
// table prefix.
class TWClass_PublicationMethodExportSHP : public TWClass_PublicationMethod
{
    BORLEX_CLASS(TWClass_PublicationMethodExportSHP)

    TWClass_PublicationMethodExportSHP();
    ~TWClass_PublicationMethodExportSHP() override;

    void InitMethod() override;
    void Execute() override;
    bool GetExecuteEnabled() const override { return FProduceMode != prod_Undefined; }
    bool CloseMethodAfterExecute() const override { return true; }
    int32_t MethodVUID() const override { return 64; }

    TProduceMode ProduceMode() const { return FProduceMode; }

    // Builds ResultLayer from the node: the objects of its query as points, in the system the
    // objects are stored in (several systems: converted into the most frequent one); objects
    // without coordinates give no point. For a documents node the lines of section of its
    // cross-section graphics ("WGF"), in the system their sections are drawn in when they all name
    // the same one; 8559 when the node holds no such graphic.
    void CreateLayer();
    // The ids of the node's graphic documents (lines mode).
    QStringList ADCIDs;

    TWClass_VEZO_Map* BorlexMap() const { return FBorlexMap.get(); }
    TW_GisViewer* Viewer() const { return FViewer.get(); }
    // The layer to export; none until built.
    TWClass_VEZO_LayerElementar* ResultLayer = nullptr;
    // Whether the last run wrote its file (false when the dialog was cancelled).
    bool ExportOK = false;
    // The written file; empty when nothing was written.
    QString ExportFileName;

private:
    void PrepareMap();
    void BuildPointLayer();
    void BuildLineLayer();
    // The built layer's features; raises with the layer's error text when it could not be built.
    TW_GisLayerVector* ExportLayer();
    TProduceMode FProduceMode = prod_Undefined;
    // The viewer goes after the map that is bound to it.
    std::unique_ptr<TW_GisViewer> FViewer;
    std::unique_ptr<TWClass_VEZO_Map> FBorlexMap;
};
