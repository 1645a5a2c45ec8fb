/*
 * Holds the settings of one site query as properties and fills most of them from a name=value
 * list. InitProperties has to run before InitParameters, which writes into the distance list
 * created there. The distances are kept ascending, and MaxDistance relies on that order. The two
 * EPSG codes are not among the parameters read here and are set through their own setters.
 */
#include "queries/layerqueries/TW_PESKGeothermic.h"

#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/Ext_Numbers.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_PESKGeothermic, TW_Borlex)

namespace TWPESKGeothermicDetail {

// An integer parameter; false, and value untouched, when the text is none.
bool ToInteger(const QString& text, int32_t& value)
{
    bool ok = false;
    // Surrounding blanks are accepted, so " 12 " reads as 12, while "12.5" or an empty text is
    // refused.
    const int32_t read = text.trimmed().toInt(&ok);
    if (ok)
        value = read;
    return ok;
}

double ToCoordinate(const QString& text)
{
    double value = 0.0;
    // An unreadable coordinate becomes 0 without any error, so a caller cannot tell it from a real
    // 0.
    return Ext_TryStrToFloat(text, value) ? value : 0.0;
}

} // namespace TWPESKGeothermicDetail

void TWClass_PESKGeothermic::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropSearchTable);
    InitProperty<TW_PropertyString>(PropSearchXField);
    InitProperty<TW_PropertyString>(PropSearchYField);
    InitProperty<TW_PropertyReal>(PropSearchX);
    InitProperty<TW_PropertyReal>(PropSearchY);
    InitProperty<TW_PropertyString>(PropSearchCondition);
    InitBorlexClass<TWClass_IDList>(PropCalculationDistances);
    InitProperty<TW_PropertyString>(PropDepthIntervals);
    InitProperty<TW_PropertyString>(PropLegendFile);
    InitProperty<TW_PropertyInt32>(PropWLFLegendID);
    InitProperty<TW_PropertyInt32>(PropDISLegendID);
    InitProperty<TW_PropertyByte>(PropCreateSitePlan);
    InitProperty<TW_PropertyString>(PropGeolPosShape);
    InitProperty<TW_PropertyString>(PropGeolPosField);
    InitProperty<TW_PropertyString>(PropDGMFile);
    // InitParameters leaves this code and the next one untouched.
    InitProperty<TW_PropertyInt32>(PropSourceEPSG);
    InitProperty<TW_PropertyInt32>(PropDestEPSG);
}

void TWClass_PESKGeothermic::InitParameters(const TWClass_StringList& parameters)
{
    using namespace TWPESKGeothermicDetail;
    SetSearchTable(parameters.GetValue(u"SearchTable"_s));
    SetSearchXField(parameters.GetValue(u"SearchXField"_s));
    SetSearchYField(parameters.GetValue(u"SearchYField"_s));
    SetSearchX(ToCoordinate(parameters.GetValue(u"SearchX"_s)));
    SetSearchY(ToCoordinate(parameters.GetValue(u"SearchY"_s)));
    SetSearchCondition(parameters.GetValue(u"SearchCondition"_s));
    TWClass_IDList* distances = CalculationDistances();
    distances->SetSeparatedIDs(parameters.GetValue(u"CalculationDistances"_s), u',', true, false);
    // Checked after parsing, so that a run without given distances still has a search radius and
    // MaxDistance returns 2000 instead of 0.
    if (distances->Count() == 0)
        distances->AddID(2000);
    SetDepthIntervals(parameters.GetValue(u"DepthIntervals"_s));
    SetPVString(PropLegendFile, parameters.GetValue(u"LegendFile"_s));
    // Shared by the three reads below. Each use is guarded by the result of ToInteger, so a number
    // left from an earlier read is never stored under the wrong property.
    int32_t value = 0;
    if (ToInteger(parameters.GetValue(u"WLFLegendID"_s), value))
        SetPVInt32(PropWLFLegendID, value);
    if (ToInteger(parameters.GetValue(u"DISLegendID"_s), value))
        SetPVInt32(PropDISLegendID, value);
    // Any integer other than 1 clears the flag, whereas a text that is no integer leaves it as it
    // was.
    if (ToInteger(parameters.GetValue(u"CreateSitePlan"_s), value))
        SetPVBoolean(PropCreateSitePlan, value == 1);
    SetPVString(PropGeolPosShape, parameters.GetValue(u"GeolPosShape"_s));
    SetPVString(PropGeolPosField, parameters.GetValue(u"GeolPosField"_s));
    SetPVString(PropDGMFile, parameters.GetValue(u"DGMFile"_s));
}

TWClass_IDList* TWClass_PESKGeothermic::CalculationDistances() const
{
    return ChildAs<TWClass_IDList>(PropCalculationDistances);
}

double TWClass_PESKGeothermic::MaxDistance() const
{
    const TWClass_IDList* distances = CalculationDistances();
    // Takes the last entry without searching: 500, 1000, 2000 gives 2000. A list changed elsewhere
    // has to stay sorted for this to remain the largest.
    return distances && distances->Count() > 0 ? double(distances->GetID(distances->Count() - 1)) : 0.0;
}
