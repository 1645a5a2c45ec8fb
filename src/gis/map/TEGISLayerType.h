#pragma once

#include <QString>

#include <cstdint>

// The kinds of map layers, in their stored order.
enum TEGISLayerType : uint8_t
{
    lt_SHP,
    lt_DXF,
    lt_JPG,
    lt_DNG,
    lt_BorlexQuery,
    lt_ECW,
    lt_TIFF,
    lt_BorlexWGF,
    lt_GRD,
    lt_IMG,
    lt_CSV,
    lt_WMS,
    lt_MIF,
    lt_KML,
    lt_TMS,
    lt_MDB,
    lt_PNG,
};

// One row of the table of layer types by archive document type.
struct TLayerTypeInfo
{
    int32_t Id;
    TEGISLayerType LayerType;
    const char16_t* LayerTypeFileExt;
};

bool IsVectorLayerType(TEGISLayerType type);
bool IsWebLayerType(TEGISLayerType type);
bool IsFileLayerType(TEGISLayerType type);
// The first row whose extension equals the document type ignoring case; lt_SHP when none does
// ("URL" gives lt_WMS, "DXF" lt_SHP).
TEGISLayerType LayerTypeByADCType(const QString& documentType);
// The text in parentheses of the layer type ("(SHP)"); empty for DNG, CSV, MIF and KML.
QString LayerTypeShortDescription(TEGISLayerType type);
