#include "editor/objecteditor/ILayerPreviewGraphic.h"

namespace ILayerPreviewGraphicDetail {

ILayerPreviewGraphic*& Installed()
{
    static ILayerPreviewGraphic* installed = nullptr;
    return installed;
}

} // namespace ILayerPreviewGraphicDetail

ILayerPreviewGraphic& ILayerPreviewGraphic::Current()
{
    static ILayerPreviewGraphic quiet;
    ILayerPreviewGraphic* installed = ILayerPreviewGraphicDetail::Installed();
    return installed ? *installed : quiet;
}

ILayerPreviewGraphic* ILayerPreviewGraphic::Install(ILayerPreviewGraphic* graphic)
{
    ILayerPreviewGraphic* previous = ILayerPreviewGraphicDetail::Installed();
    ILayerPreviewGraphicDetail::Installed() = graphic;
    return previous;
}
