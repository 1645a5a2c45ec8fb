/*
 * Sorts map layer types into vector, web and file kinds and translates between them, archive
 * document types and display text. The three kind tests are independent lists, not a partition:
 * SHP is both vector and file, MDB is vector but not file. A new enum value therefore has to be
 * weighed for each list, for the table and for the description switch.
 */
#include "gis/map/TEGISLayerType.h"

using namespace Qt::StringLiterals;

namespace TEGISLayerTypeDetail {

// Row order counts, because the search stops at the first match: WMS has to stay ahead of TMS,
// which shares its "URL". Id is the row number, not the enum value; ECW is row 2 but enum value 5.
constexpr TLayerTypeInfo LayerTypeInfos[] = {
    {0, lt_SHP, u"SHP"},  {1, lt_JPG, u"JPG"},         {2, lt_ECW, u"ECW"},  {3, lt_IMG, u"IMG"},
    {4, lt_TIFF, u"TIF"}, {5, lt_GRD, u"GRD"},         {6, lt_CSV, u"CSV"},  {7, lt_BorlexWGF, u"WGF"},
    {8, lt_WMS, u"URL"},  {9, lt_MIF, u"MIF"},         {10, lt_KML, u"KML"}, {11, lt_TMS, u"URL"},
    {12, lt_MDB, u"MDB"}, {13, lt_PNG, u"PNG"},
};

} // namespace TEGISLayerTypeDetail

bool IsVectorLayerType(TEGISLayerType type)
{
    return type == lt_SHP || type == lt_DXF || type == lt_BorlexQuery || type == lt_BorlexWGF || type == lt_CSV ||
           type == lt_MDB;
}

bool IsWebLayerType(TEGISLayerType type)
{
    return type == lt_WMS || type == lt_TMS;
}

bool IsFileLayerType(TEGISLayerType type)
{
    switch (type) {
    case lt_SHP:
    case lt_DXF:
    case lt_JPG:
    case lt_DNG:
    case lt_ECW:
    case lt_TIFF:
    case lt_GRD:
    case lt_IMG:
    case lt_CSV:
    case lt_MIF:
    case lt_KML:
    case lt_PNG:
        return true;
    default:
        return false;
    }
}

TEGISLayerType LayerTypeByADCType(const QString& documentType)
{
    for (const TLayerTypeInfo& info : TEGISLayerTypeDetail::LayerTypeInfos) {
        // The whole text has to match: "tif" finds lt_TIFF, while "TIFF" finds no row and ends at
        // the fallback.
        if (documentType.compare(QString::fromUtf16(info.LayerTypeFileExt), Qt::CaseInsensitive) == 0)
            return info.LayerType;
    }
    return lt_SHP;
}

QString LayerTypeShortDescription(TEGISLayerType type)
{
    QString text;
    switch (type) {
    case lt_SHP:
        text = u"SHP"_s;
        break;
    case lt_DXF:
        text = u"DXF"_s;
        break;
    case lt_JPG:
        text = u"JPG"_s;
        break;
    case lt_BorlexQuery:
        text = u"Query"_s;
        break;
    case lt_ECW:
        text = u"ECW"_s;
        break;
    case lt_TIFF:
        text = u"TIFF"_s;
        break;
    case lt_BorlexWGF:
        text = u"Cross Section"_s;
        break;
    case lt_GRD:
        text = u"GRD"_s;
        break;
    case lt_IMG:
        text = u"IMG"_s;
        break;
    case lt_WMS:
        text = u"WMS"_s;
        break;
    case lt_TMS:
        text = u"TMS"_s;
        break;
    case lt_MDB:
        text = u"MDB"_s;
        break;
    case lt_PNG:
        text = u"PNG"_s;
        break;
    default:
        // Leaves before the parentheses are added, so a type without text gives an empty string
        // and not "()".
        return QString();
    }
    return u'(' + text + u')';
}
