#include "reports/calculated/TCalculatedKinds.h"

#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "objects/TW_BorlexObject.h"
#include "reports/calculated/TW_ListComparison.h"
#include "reports/calculated/TW_ReportStat.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/element/TCalculatedReportKinds.h"
#include "reports/element/TW_DrawReport.h"
#include "reports/element/TW_GReport.h"
#include "schema/tables/TW_Table.h"
#include "logs/params/TW_TableSelection.h"

#include <algorithm>

namespace TCalculatedKindsDetail {

struct TContext
{
    TWClass_DrawReport* Element = nullptr;
    TWClass_Report* Report = nullptr;
    TWClass_MesdataInvidList* Mesdata = nullptr;
    TWClass_BorlexObject* Location = nullptr;
    const TWClass_ReportDataSource* Source = nullptr;
    QString Expression;
    int32_t Language = 0;
};

bool ContextOf(const TCalculatedReportRequest& request, TContext& context)
{
    context.Element = request.Element;
    context.Report = context.Element ? context.Element->Report() : nullptr;
    context.Mesdata = context.Element ? context.Element->DATA_GetMesData() : nullptr;
    if (!context.Report || !context.Mesdata)
        return false;
    context.Location = request.Object ? request.Object->LoadedObject() : nullptr;
    context.Source = context.Report->ReportDataSource();
    const TWClass_TableSelection* selection = context.Source ? context.Source->TableSelection() : nullptr;
    context.Expression = selection ? selection->Expression() : QString();
    context.Language = context.Location ? context.Location->GetLanguageID() : 0;
    return true;
}

std::unique_ptr<TWClass_GReport> Statistic(const TCalculatedReportRequest& request)
{
    TContext context;
    if (!ContextOf(request, context))
        return nullptr;
    auto* statistic = dynamic_cast<TWClass_ReportStat*>(context.Report->ReportStat());
    if (!statistic)
        return nullptr;
    statistic->CheckAutoParams();
    QStringList dataTypes;
    statistic->AddUsedDataTypes(dataTypes);
    context.Element->DATA_LoadMessData(request.InvidList, dataTypes);
    auto result = TW_Borlex::CreateRoot<TWClass_Table>();
    const uint16_t invidType = uint16_t(std::max(0, context.Element->GetDataSourceType()));
    context.Mesdata->CalcStatistic(context.Location, invidType, request.InvidList, dataTypes,
                                   context.Source ? context.Source->PreSelection() : nullptr, context.Expression,
                                   *statistic, *result);
    return context.Element->GReportFromTable(request.Object, result.get(), nullptr, context.Language);
}

std::unique_ptr<TWClass_GReport> ListComparison(const TCalculatedReportRequest& request)
{
    TContext context;
    if (!ContextOf(request, context))
        return nullptr;
    auto* comparison = dynamic_cast<TWClass_ListComparison*>(context.Report->ListComparison());
    if (!comparison)
        return nullptr;
    comparison->CheckAutoParams();
    const QStringList dataTypes{comparison->DataType()};
    context.Element->DATA_LoadMessData(request.InvidList, dataTypes);
    TMesdataSeriesSource source;
    source.BorlexObject = context.Location;
    source.INVIDType = uint16_t(std::max(0, context.Element->GetDataSourceType()));
    source.INVIDList = request.InvidList;
    source.DATTYPESList = dataTypes;
    source.TableSelectionString = context.Expression;
    source.PreSelection = context.Source ? context.Source->PreSelection() : nullptr;
    source.SourceSingleQuery = request.SourceQuery;
    source.ActFrameObjectID = request.FrameObjectID;
    source.ActFrameObjectType = request.FrameObjectType;
    auto result = TW_Borlex::CreateRoot<TWClass_Table>();
    context.Mesdata->CalcLV(source, *comparison, *result);
    return context.Element->GReportFromTable(request.Object, result.get(), nullptr, context.Language);
}

} // namespace TCalculatedKindsDetail

void InstallCalculatedReportKinds()
{
    SetCalculatedReportKind(TGrfCalcReportType::grfcrp_Statistic, &TCalculatedKindsDetail::Statistic);
    SetCalculatedReportKind(TGrfCalcReportType::grfcrp_ListCompare, &TCalculatedKindsDetail::ListComparison);
}

void RemoveCalculatedReportKinds()
{
    SetCalculatedReportKind(TGrfCalcReportType::grfcrp_Statistic, {});
    SetCalculatedReportKind(TGrfCalcReportType::grfcrp_ListCompare, {});
}
