#include "gis/formats/TW_GisFormatServices.h"

#include "gis/formats/TEGISFormatConverter.h"
#include "gis/kernel/TW_GisLayerWeb.h"
#include "gis/map/TW_VEZO_TMSConfig.h"

#include "editor/objecteditor/TMapGeometryPanelController.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Numbers.h"
#include "objects/TObjectEditServices.h"
#include "schema/tables/TW_TableConversionHooks.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace TWGisFormatServicesDetail {

QString ValueText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
        return Ext_FloatToStrGeneralDot(value.toDouble());
    case QMetaType::QDate:
        return value.toDate().toString(u"dd.MM.yyyy"_s);
    case QMetaType::Bool:
        return value.toBool() ? u"1"_s : u"0"_s;
    default:
        return value.toString();
    }
}

class TGISObjectEditServices final : public IObjectEditServices
{
public:
    // Each look-up has its converter: the callers may run on other threads than the map.
    bool GetFieldValueFromGISFile(const QString& fileName, const QString& fieldName, double x, double y,
                                  int32_t epsg, QString& value) const override
    {
        value.clear();
        try {
            TEGISFormatConverter converter;
            value = ValueText(converter.GetFieldValueFromGISFile(fileName, fieldName, epsg, x, y));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
};

class TGISFileImport final : public ITableGISFileImport
{
public:
    void GISFileToTable(const QString& fileName, TWClass_Table& table) override
    {
        TEGISFormatConverter converter;
        converter.GISFileToTable(fileName, table);
    }
};

} // namespace TWGisFormatServicesDetail

namespace TWGisFormatServicesDetail {

// The object editor's background map: the first built-in tile service (the OpenStreetMap tiles)
// under a web-mercator view; other systems show none. The layer lives as long as the program, so
// tiles once fetched are not asked again.
QImage EditorBackgroundMap(int32_t epsgCode, const QRectF& extent, const QSize& size)
{
    if (epsgCode != 3857 || extent.isEmpty() || size.isEmpty())
        return {};
    // Made again when the configured tile servers change.
    static std::unique_ptr<TW_GisLayerWeb> tiles;
    static QString definition;
    auto configs = TW_Borlex::CreateRoot<TWClass_VEZO_TMSConfigs>();
    configs->PrepareDefaults();
    const TWClass_VEZO_TMSConfig* osm = configs->GetDefaultOSMConfig();
    const QString current = osm ? osm->ServiceConfigString() : QString();
    if (current != definition || (!tiles && !current.isEmpty())) {
        definition = current;
        tiles.reset();
        try {
            if (osm)
                tiles = TW_GisLayerWeb::CreateTiles(osm->ServiceName(), current);
        } catch (const EBorlexError&) {
            tiles.reset();
        }
    }
    if (!tiles)
        return {};
    return tiles->Image(TGisExtent::Of(extent.left(), extent.top(), extent.right(), extent.bottom()), size.width(),
                        size.height(), TW_GisCRS::FromEPSG(3857));
}

} // namespace TWGisFormatServicesDetail

void InstallGISFormatServices()
{
    TMapGeometryPanelController::InstallBackgroundMap(TWGisFormatServicesDetail::EditorBackgroundMap);
    static const TWGisFormatServicesDetail::TGISObjectEditServices services;
    static TWGisFormatServicesDetail::TGISFileImport import;
    IObjectEditServices::Install(&services);
    SetTableGISFileImport(&import);
}
