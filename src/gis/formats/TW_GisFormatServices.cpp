#include "gis/formats/TW_GisFormatServices.h"

#include "gis/formats/TEGISFormatConverter.h"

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

void InstallGISFormatServices()
{
    static const TWGisFormatServicesDetail::TGISObjectEditServices services;
    static TWGisFormatServicesDetail::TGISFileImport import;
    IObjectEditServices::Install(&services);
    SetTableGISFileImport(&import);
}
