/*
 * Turns a sheet and an optional number into a condition text and runs it through the map's search
 * over a single layer. The layer and field names are plain members, so LoadSettings or the caller
 * has to fill them before Condition or Search is used. Search sets up the query object it gets
 * from the map anew before each run.
 */
#include "gis/tools/agency/TVEZOPlenkSearchBRG.h"

#include "foundation/config/TW_Registry.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/query/TW_VEZO_MapSearchQuery.h"
#include "gis/query/TW_VEZO_MapSearchRequiredLayers.h"

using namespace Qt::StringLiterals;

namespace TVEZOPlenkSearchBRGDetail {

const QString Key = u"ChildWindows\\VEZO"_s;

QString Read(const QString& name, const QString& fallback)
{
    // An empty stored value counts as missing, so a setting stored empty comes back as its default
    // on the next load.
    const QString value = ExtReg_ReadString(Key, QString(), name, QString());
    return value.isEmpty() ? fallback : value;
}

} // namespace TVEZOPlenkSearchBRGDetail

void TVEZOPlenkSearchBRG::LoadSettings()
{
    using namespace TVEZOPlenkSearchBRGDetail;
    LayerName = Read(u"PlenkBrgLayerName"_s, u"Bohrungen nach Endteufe"_s);
    SheetField = Read(u"PlenkBrgFieldARFACHK5"_s, u"ARFACHK5"_s);
    NumberField = Read(u"PlenkBrgFieldARNUMK5"_s, u"ARNUMK5"_s);
}

void TVEZOPlenkSearchBRG::StoreSettings() const
{
    using namespace TVEZOPlenkSearchBRGDetail;
    ExtReg_WriteString(Key, QString(), u"PlenkBrgLayerName"_s, LayerName);
    ExtReg_WriteString(Key, QString(), u"PlenkBrgFieldARFACHK5"_s, SheetField);
    ExtReg_WriteString(Key, QString(), u"PlenkBrgFieldARNUMK5"_s, NumberField);
}

QString TVEZOPlenkSearchBRG::Literal(const QString& value)
{
    QString doubled = value;
    doubled.replace(u'\'', u"''"_s);
    return u'\'' + doubled + u'\'';
}

QString TVEZOPlenkSearchBRG::Condition(const QString& sheet, const QString& number) const
{
    // Both values are compared as text: with the default fields, sheet 3521 and number 12 give
    // ARFACHK5 = '3521' AND ARNUMK5 = '12'.
    QString condition = SheetField + u" = "_s + Literal(sheet);
    if (!number.isEmpty())
        condition += u" AND "_s + NumberField + u" = "_s + Literal(number);
    return condition;
}

int TVEZOPlenkSearchBRG::Search(TWClass_VEZO_Map& map, const QString& sheet, const QString& number) const
{
    TWClass_VEZO_MapSearchQuery& search = *map.MapSearchQuery();
    search.RequiredLayers()->FreeAll();
    search.AddRequiredLayer(LayerName, QStringList{SheetField, NumberField});
    search.ClearSearchLayerList();
    search.AddSearchLayerByName(LayerName);
    search.SetSearchMode(msm_SelectSuccessively);
    search.SetSearchExtentType(mse_MapExtent);
    search.SetMoveToResults(true);
    search.SetSearchCondition(Condition(sheet, number));
    search.DoSearch(true);
    // The scale is set after the search has run, and only for a match, so a search without one
    // does not change it here.
    if (search.ResultCount() > 0 && map.GISView())
        map.GISView()->SetScaleNumber(5000);
    return search.ResultCount();
}
