#pragma once

#include "gis/kernel/TW_GisCRS.h"
#include "gis/kernel/TW_GisLayerParams.h"
#include "gis/kernel/TW_GisShape.h"

#include <QString>

#include <cstdint>

class TW_GisLayerVector;
class TW_GisLayerPixel;
class TW_GisLayerWeb;
class TW_GisViewer;

// A layer of the map kernel: its name (unique in a viewer), caption, what the legend and drawing
// use (active, collapsed, transparency, labels on top, code page), its parameter text, the file it
// came from and its coordinate system.
class TW_GisLayer
{
public:
    explicit TW_GisLayer(const QString& name);
    virtual ~TW_GisLayer();
    TW_GisLayer(const TW_GisLayer&) = delete;
    TW_GisLayer& operator=(const TW_GisLayer&) = delete;

    virtual TW_GisLayerVector* AsVector() { return nullptr; }
    virtual const TW_GisLayerVector* AsVector() const { return nullptr; }
    virtual TW_GisLayerPixel* AsPixel() { return nullptr; }
    virtual const TW_GisLayerPixel* AsPixel() const { return nullptr; }
    virtual TW_GisLayerWeb* AsWeb() { return nullptr; }
    virtual const TW_GisLayerWeb* AsWeb() const { return nullptr; }
    virtual TGisExtent Extent() const = 0;

    const QString& Name() const { return FName; }
    void SetName(const QString& name) { FName = name; }
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& caption) { FCaption = caption; }
    const QString& Path() const { return FPath; }
    void SetPath(const QString& path) { FPath = path; }
    const TW_GisCRS& CRS() const { return FCRS; }
    void SetCRS(const TW_GisCRS& crs) { FCRS = crs; }

    bool Active = true;
    bool Collapsed = false;
    uint8_t Transparency = 100;
    bool LabelsOnTop = true;
    uint32_t CodePage = 0;

    TW_GisLayerParams& Params() { return FParams; }
    const TW_GisLayerParams& Params() const { return FParams; }
    // The parameter text as lines; raises 10975 for a line that does not parse and keeps the old text.
    void SetParamsText(const QString& text);
    QString ParamsText() const { return FParams.Text(); }
    // The layer is drawn: active and visible by its parameters.
    bool IsVisible() const { return Active && FParams.Visible(); }

    // The viewer the layer belongs to; none while it belongs to none.
    TW_GisViewer* Viewer() const { return FViewer; }

private:
    friend class TW_GisViewer;
    QString FName;
    QString FCaption;
    QString FPath;
    TW_GisCRS FCRS;
    TW_GisLayerParams FParams;
    TW_GisViewer* FViewer = nullptr;
};
