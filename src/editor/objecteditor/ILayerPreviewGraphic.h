#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

class TWClass_BorlexObject;

// What the layer preview asks of the graphic that draws a layer's signature strip: prepared once,
// set up for an object, the text macro of the layer texts, and the picture of one layer on a page
// of the given height. The graphic documents install theirs; the quiet default draws nothing and
// leaves the text to the table's default macro.
class ILayerPreviewGraphic
{
public:
    ILayerPreviewGraphic() = default;
    virtual ~ILayerPreviewGraphic() = default;
    ILayerPreviewGraphic(const ILayerPreviewGraphic&) = delete;
    ILayerPreviewGraphic& operator=(const ILayerPreviewGraphic&) = delete;

    virtual void LayerPreview_Prepare() {}
    virtual void LayerPreview_Init(TWClass_BorlexObject* /*object*/, const QString& /*drawDescriptor*/,
                                   bool /*translate*/)
    {
    }
    // The macro of the text column; empty: the table's default layer text.
    virtual QString LayerPreview_GetMacro() const { return QString(); }
    // The strip of layer rowIndex on a new page of pageHeight, drawn at resolution (pixels of the
    // cell's height); a null image draws nothing.
    virtual QImage LayerPreview_Change(int32_t /*pageHeight*/, TWClass_BorlexObject* /*object*/,
                                       const QString& /*tableDescriptor*/, bool /*translate*/,
                                       int32_t /*rowIndex*/, const QString& /*drawDescriptor*/,
                                       int32_t /*resolution*/)
    {
        return QImage();
    }

    // The installed graphic, else the quiet default.
    static ILayerPreviewGraphic& Current();
    // Makes the graphic current (none: the default) and returns the one it replaces.
    static ILayerPreviewGraphic* Install(ILayerPreviewGraphic* graphic);
};
