/*
 * Starts the caption as the name and replaces parameters only after new text parses.
 */
#include "gis/kernel/TW_GisLayer.h"

TW_GisLayer::TW_GisLayer(const QString& name) : FName(name), FCaption(name) {}

TW_GisLayer::~TW_GisLayer() = default;

void TW_GisLayer::SetParamsText(const QString& text)
{
    TW_GisLayerParams params;
    params.SetText(text);
    FParams = params;
}
