#pragma once

#include "gis/map/TW_VEZO_LayerElementarVector.h"

class TGisServiceChecks;
class TWClass_VEZO_Map;
class TWClass_VEZO_SpecialParams;

// A map layer from a GIS file of the document archive (shapefile, raster, grid, CSV, PNG with its
// extent, MIF, KML), a web map or tile service or a database table: the document id and the
// parameter text. Building prepares the document's file and opens it, on the calling thread or on
// a worker.
class TWClass_VEZO_LayerADC : public TWClass_VEZO_LayerElementarVector
{
    BORLEX_CLASS(TWClass_VEZO_LayerADC)

    enum : uint8_t
    {
        PropOldADCID = 2,
        PropSpecialParams = 3,
        PropEPSGCode = 4,
        PropADCID = 5,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    // Maps of major version below 4 kept the document id in 16 bits.
    void CheckPropertyValues() override;
    void ChangeInternalDocumentLinks(const TW_Borlex& changeInfo) override;

    TWClass_VEZO_SpecialParams* SpecialParams() const;
    QString SpecialParamString() const;
    void SetSpecialParamString(const QString& text);
    uint32_t EPSGCode() const { return GetPVWord32(PropEPSGCode); }
    void SetEPSGCode(uint32_t code) { SetPVWord32(PropEPSGCode, code); }
    int32_t ADC_ID() const { return static_cast<int32_t>(GetPVWord32(PropADCID)); }
    void SetADC_ID(int32_t id) { SetPVWord32(PropADCID, static_cast<uint32_t>(id)); }
    uint16_t OldADCID() const { return GetPVWord16(PropOldADCID); }
    void SetOldADCID(uint16_t id) { SetPVWord16(PropOldADCID, id); }
    // The file of the prepared document; empty before a build and for layers without document.
    const QString& FileName() const { return FFileName; }

    void DoBuildLayer(TVEZOLoadMode mode) override;
    void GetLayerParamsFromGIS() override;
    QString GetObjIDFieldname() const override;
    void DoShapeSelectionChanged(TW_GisShape* shape) override;

    // The end of a build on a worker: the opened layer, or the reason it could not be opened.
    void TakeLoadedLayer(std::unique_ptr<TW_GisLayer> layer, const QStringList& errors);

    // The path a WMS layer asks: the service path, with the image format on a line of its own.
    static QString WMSPath(const QString& fileName, const QString& params);

private:
    // The document's file into FFileName; false after a failure that the layer has reported.
    bool PrepareDocumentFile();
    void ReportFailure(const QStringList& reason);
    void TakeOpenedLayer(std::unique_ptr<TW_GisLayer> layer);

    QString FFileName;
};

// Opens the kernel layer of an archive-document layer; raises the reason when it cannot. Safe on a
// worker thread: it touches no map and no layer. A web layer's service check goes through the
// checks of the load pass when given.
std::unique_ptr<TW_GisLayer> OpenVEZOLayerADC(const QString& fileName, const QString& displayName,
                                              const QString& params, TEGISLayerType type,
                                              TGisServiceChecks* checks = nullptr);
