#include "charts/model/TW_WDSingleCharts.h"

#include "charts/model/TSingleChartShares.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartStiff.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "measurementdata/evaluation/TW_MacroParser.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <cmath>

BORLEX_CLASS_IMPL(TWClass_WDSingleCharts, TW_Borlex)

namespace TWWDSingleChartsDetail {

// The pie layout is built with the chart templates; kept as stored until then.
constexpr uint16_t ClassChartTemplateSingleCharts = 679;

std::vector<TSingleChartShare> SharesOf(const TWClass_SingleChartParams& params)
{
    std::vector<TSingleChartShare> shares(static_cast<size_t>(params.Count()));
    for (qsizetype i = 0; i < params.Count(); ++i)
        if (const TWClass_SingleChartParam* param = params.Param(i)) {
            shares[i].Value = param->Value;
            shares[i].Angle = param->Angle;
        }
    return shares;
}

// The shares with the angles (or bar values) a result record holds at the parameters' positions.
std::vector<TSingleChartShare> SharesFromRecord(const TWClass_SingleChartParams& params, const TWClass_Record& record)
{
    std::vector<TSingleChartShare> shares = SharesOf(params);
    for (qsizetype i = 0; i < params.Count(); ++i)
        shares[i].Angle = record.GetValueReal(i);
    return shares;
}

// The parameters take the angles and places of their slices or bars.
void TakePlaces(TWClass_SingleChartParams& params, const std::vector<TSingleChartShare>& shares)
{
    for (qsizetype i = 0; i < params.Count(); ++i)
        if (TWClass_SingleChartParam* param = params.Param(i)) {
            param->Angle = shares[i].Angle;
            param->xp1 = shares[i].Start.x();
            param->yp1 = shares[i].Start.y();
            param->xp2 = shares[i].End.x();
            param->yp2 = shares[i].End.y();
        }
}

} // namespace TWWDSingleChartsDetail

void TWClass_WDSingleCharts::InitProperties()
{
    using namespace TWWDSingleChartsDetail;
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_WDChartDataSource>(PropWDChartDataSource, 1);
    InitBorlexClass<TWClass_SingleChartParams>(PropSingleChartParams, 2);
    if (InitProperty<TW_PropertyByte>(PropChartType))
        SetChartType(wdpie);
    InitBorlexClass(TW_ClassRegistry::Current().BorlexClassOrBase(ClassChartTemplateSingleCharts),
                    PropChartTemplateSingleCharts);
}

void TWClass_WDSingleCharts::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FResultTable = CreateRoot<TWClass_Table>();
}

void TWClass_WDSingleCharts::DoneRuntimeFields()
{
    FResultTable.reset();
    TW_Borlex::DoneRuntimeFields();
}

QString TWClass_WDSingleCharts::GetUserClassName() const
{
    return LocalizedString(5753);
}

TWClass_WDChartDataSource* TWClass_WDSingleCharts::DataSource() const
{
    return ChildAs<TWClass_WDChartDataSource>(PropWDChartDataSource);
}

TWClass_SingleChartParams* TWClass_WDSingleCharts::Params() const
{
    return ChildAs<TWClass_SingleChartParams>(PropSingleChartParams);
}

void TWClass_WDSingleCharts::SetValuesFromRecord(const TWClass_Record& record, const TWClass_FieldDefs& fields)
{
    using namespace TWWDSingleChartsDetail;
    TWClass_SingleChartParams* params = Params();
    if (!params)
        return;
    for (qsizetype i = 0; i < params->Count(); ++i) {
        TWClass_SingleChartParam* param = params->Param(i);
        if (!param)
            continue;
        bool calculated = false;
        const double value = EvaluateRecordFormulaOnce(param->Formula(), record, fields, {}, calculated);
        // A formula that fails takes no share.
        param->Value = calculated && std::isfinite(value) ? value : 0.0;
    }
    std::vector<TSingleChartShare> shares = SharesOf(*params);
    TSingleChartShares::CalculatePercentages(shares);
    for (qsizetype i = 0; i < params->Count(); ++i)
        if (TWClass_SingleChartParam* param = params->Param(i)) {
            param->PercentValue = shares[i].PercentValue;
            param->Angle = shares[i].Angle;
        }
}

void TWClass_WDSingleCharts::AttachResultsToRecord(TWClass_Record& record)
{
    const TWClass_SingleChartParams* params = Params();
    for (qsizetype i = 0; params && i < params->Count(); ++i)
        if (const TWClass_SingleChartParam* param = params->Param(i))
            record.SetValue(i, Ext_FloatToStrFixedDot(param->Angle, 4));
}

void TWClass_WDSingleCharts::RecalcCoordinatesPie(const TWClass_Record& record, int centreX, int radius, int centreY)
{
    using namespace TWWDSingleChartsDetail;
    TWClass_SingleChartParams* params = Params();
    if (!params)
        return;
    std::vector<TSingleChartShare> shares = SharesFromRecord(*params, record);
    TSingleChartShares::RecalcCoordinatesPie(shares, centreX, radius, centreY);
    TakePlaces(*params, shares);
}

void TWClass_WDSingleCharts::RecalcCoordinatesBar(const TWClass_Record& record, int x, int baseY, int width,
                                                  int height)
{
    using namespace TWWDSingleChartsDetail;
    TWClass_SingleChartParams* params = Params();
    if (!params)
        return;
    std::vector<TSingleChartShare> shares = SharesFromRecord(*params, record);
    TSingleChartShares::RecalcCoordinatesBar(shares, x, baseY, width, height);
    TakePlaces(*params, shares);
}
