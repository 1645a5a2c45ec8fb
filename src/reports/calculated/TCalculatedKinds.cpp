/*
 * Computes the calculated report kinds and registers one function for each with the report
 * element. Each function follows the same path: resolve the context from the request, fetch the
 * matching definition from the report, load the measured data it needs, calculate into a temporary
 * table and turn that into a report. Plausibility and laboratory reports share SourceTable for
 * their input records, while the others hand the invid list to the measurement data directly. A
 * null result means there is nothing to show, or, for some laboratory reports, that the records
 * were set aside for later.
 */
#include "reports/calculated/TCalculatedKinds.h"

#include "logs/params/TW_TableSelection.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "reports/calculated/TW_ListComparison.h"
#include "reports/calculated/TW_PlausiCalculator.h"
#include "reports/calculated/TW_ReportLabor.h"
#include "reports/calculated/TW_ReportStat.h"
#include "reports/calculated/TW_ReportYearStat.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/element/TCalculatedReportKinds.h"
#include "reports/element/TW_DrawReport.h"
#include "reports/element/TW_GReport.h"
#include "reports/element/TW_GraphicDrawReport.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TCalculatedKindsDetail {

// What the calculations take from a request, resolved once by ContextOf. The pointers are not
// owned. After a successful ContextOf, Element, Report and Mesdata are set, while Location and
// Source may still be null.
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
    // Only these two are required. Location, Source and Expression may stay empty, so a function
    // that needs one of them must check it itself.
    if (!context.Report || !context.Mesdata)
        return false;
    context.Location = request.Object ? request.Object->LoadedObject() : nullptr;
    context.Source = context.Report->ReportDataSource();
    const TWClass_TableSelection* selection = context.Source ? context.Source->TableSelection() : nullptr;
    context.Expression = selection ? selection->Expression() : QString();
    // Without a loaded object the language falls back to 0, which is then passed on to the report.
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
    // Parameters are checked before the definition is asked for its data types, and those types
    // must be known before the data is loaded and calculated.
    statistic->CheckAutoParams();
    QStringList dataTypes;
    statistic->AddUsedDataTypes(dataTypes);
    context.Element->DATA_LoadMessData(request.InvidList, dataTypes);
    auto result = TW_Borlex::CreateRoot<TWClass_Table>();
    // A negative source type becomes 0. Without the clamp, -1 would turn into 65535 in the
    // conversion to uint16_t.
    const uint16_t invidType = uint16_t(std::max(0, context.Element->GetDataSourceType()));
    context.Mesdata->CalcStatistic(context.Location, invidType, request.InvidList, dataTypes,
                                   context.Source ? context.Source->PreSelection() : nullptr, context.Expression,
                                   *statistic, *result);
    // The table belongs to this function and is destroyed on return; only the report made from it
    // goes back to the caller.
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
    // A list comparison works on exactly one data type, so the same one-element list serves for
    // loading and for the series source.
    const QStringList dataTypes{comparison->DataType()};
    context.Element->DATA_LoadMessData(request.InvidList, dataTypes);
    TMesdataSeriesSource source;
    source.BorlexObject = context.Location;
    source.INVIDType = uint16_t(std::max(0, context.Element->GetDataSourceType()));
    source.INVIDList = request.InvidList;
    source.DATTYPESList = dataTypes;
    source.TableSelectionString = context.Expression;
    source.PreSelection = context.Source ? context.Source->PreSelection() : nullptr;
    // Query and frame object travel with the series source, so CalcLV gets them along with the
    // invid list.
    source.SourceSingleQuery = request.SourceQuery;
    source.ActFrameObjectID = request.FrameObjectID;
    source.ActFrameObjectType = request.FrameObjectType;
    auto result = TW_Borlex::CreateRoot<TWClass_Table>();
    context.Mesdata->CalcLV(source, *comparison, *result);
    return context.Element->GReportFromTable(request.Object, result.get(), nullptr, context.Language);
}

// The records of the report's source: the measured values of the frame object's INVIDs of the data
// types (with the report's own), or the frame's query result. None for a query report without query.
std::unique_ptr<TWClass_Table> SourceTable(const TCalculatedReportRequest& request, const TContext& context,
                                           const QStringList& ownDataTypes)
{
    // Source is dereferenced without a test: callers must have checked it, as Plausibility and
    // Laboratory do.
    const TWClass_ReportDataSource& source = *context.Source;
    // The second option is the reverse of the report's setting: records without measurements are
    // added unless the report removes empty lines.
    TSVO_InterpretationTypes options;
    if (source.InterpretSymbolValues())
        options |= tsvo_DoInterpret;
    if (!source.RemoveEmptyMeasurementLines())
        options |= tsvo_AddEmptyMesDS;
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    if (context.Report->IsReportQuery()) {
        if (!request.SourceQuery)
            return nullptr;
        // The frame's query result is requested first, because the next call reads from it. On
        // this path ownDataTypes plays no part: the records come from the query alone.
        context.Element->DATA_FrameQueryResultNeeded(*request.SourceQuery, request.FrameObjectType,
                                                     request.FrameObjectID, nullptr, false);
        request.SourceQuery->GetActFrameResult(request.FrameObjectType, request.FrameObjectID, *table,
                                               options, context.Expression, source.PreSelection());
        return table;
    }
    QStringList dataTypes;
    // The report's own data types come first, then those of the calculation that are not yet in
    // the list. With A and B in the report and B and C from the rules, A, B and C are loaded.
    context.Report->GetUsedDatTypes(dataTypes);
    for (const QString& dataType : ownDataTypes)
        if (!dataTypes.contains(dataType))
            dataTypes.append(dataType);
    context.Element->DATA_LoadMessData(request.InvidList, dataTypes);
    const uint16_t invidType = uint16_t(std::max(0, context.Element->GetDataSourceType()));
    // These three options are added for measured values only; a query result is read with just the
    // two settings from above.
    options |= tsvo_AppendExtMesData | tsvo_MakeLayerSelection | tsvo_TranslateSpecialStyleSheets;
    context.Mesdata->MakeSummaryTable(context.Location, invidType, source.FullDataSource(), *table, options,
                                      context.Expression, source.PreSelection(), dataTypes,
                                      request.InvidList);
    return table;
}

// The records of the report's source checked by the rules; the records the presentation keeps
// become the rows.
std::unique_ptr<TWClass_GReport> Plausibility(const TCalculatedReportRequest& request)
{
    TContext context;
    // The source is needed here, unlike in Statistic and ListComparison, because SourceTable reads
    // its settings.
    if (!ContextOf(request, context) || !context.Source)
        return nullptr;
    auto* calculator = dynamic_cast<TWClass_PlausiCalculator*>(context.Report->PlausiCalculator());
    if (!calculator)
        return nullptr;
    // The data types used by the rules are loaded as well, so a rule can test a value that the
    // report itself does not show.
    TBorlexStringList ruleTypes;
    calculator->Plausibilities()->GetUsedDatTypes(ruleTypes);
    std::unique_ptr<TWClass_Table> table = SourceTable(request, context, ruleTypes.ToQStringList());
    if (!table)
        return nullptr;
    // Works on the table in place, so it has to run before the report is made from the same table.
    calculator->CalculatePlausis(context.Location, *table);
    return context.Element->GReportFromTable(request.Object, table.get(), nullptr, context.Language);
}

// The lines of the laboratory report for the samples of the report's source.
std::unique_ptr<TWClass_GReport> Laboratory(const TCalculatedReportRequest& request)
{
    TContext context;
    if (!ContextOf(request, context) || !context.Source)
        return nullptr;
    // A report without a laboratory definition, or with one of another class, yields no result.
    auto* labor = dynamic_cast<TWClass_ReportLabor*>(context.Report->ReportLabor());
    if (!labor)
        return nullptr;
    QStringList dataTypes;
    labor->GetUsedDatTypes(dataTypes);
    std::unique_ptr<TWClass_Table> table = SourceTable(request, context, dataTypes);
    if (!table)
        return nullptr;
    // Over the objects of a frame of several objects, the analyses of all objects share their
    // lines: the records are collected here and the element makes the report of them at the end.
    if (context.Element->INFO_IsPartOfMFrame() && context.Report->IsLaborReportMultiAnalyses()) {
        // Null does not mean failure here: the records now sit in the laboratory definition, which
        // therefore carries state from one object of the frame to the next.
        labor->AppendToObjectData(*table, context.Location);
        return nullptr;
    }
    // The laboratory definition lays out its own lines from the report's columns, so
    // GReportFromTable is not used.
    return labor->CreateGReportFromData(context.Location, table.get(), context.Report->ReportCols(),
                                        context.Source->RemoveEmptyMeasurementLines());
}

// Returns a drawn sheet instead of a report table, which is why it has a different result type and
// is registered separately.
std::unique_ptr<TWClass_GraphicDrawReport> YearStatistic(const TCalculatedReportRequest& request)
{
    TContext context;
    if (!ContextOf(request, context))
        return nullptr;
    auto* yearStatistic = dynamic_cast<TWClass_ReportYearStat*>(context.Report->ReportYearStat());
    if (!yearStatistic)
        return nullptr;
    QStringList dataTypes;
    yearStatistic->GetUsedDatTypes(dataTypes);
    context.Element->DATA_LoadMessData(request.InvidList, dataTypes);
    // The range is held here until the end of the function, as CalcYearStatistic gets only a plain
    // pointer to it.
    const std::unique_ptr<TWClass_PreSelection> range = yearStatistic->CreatePreSelection();
    // The year, twelve months, two half years, mean, minimum and its date, maximum and its date,
    // median.
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // The structure must be complete before the calculation fills the table: 1 year, 12 month and
    // 8 summary columns, 21 in all. All are text fields, including the figures and dates.
    TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
    fields.AddTextFieldDef(u"YEAR"_s, 254, QString());
    // Counts from 1, giving MONTH1 to MONTH12 without a leading zero.
    for (int month = 1; month <= 12; ++month)
        fields.AddTextFieldDef(u"MONTH"_s + QString::number(month), 254, QString());
    for (const char16_t* name :
         {u"HALF1", u"HALF2", u"MEAN", u"MIN", u"MINDATE", u"MAX", u"MAXDATE", u"MEDIAN"})
        fields.AddTextFieldDef(QString::fromUtf16(name), 254, QString());
    const uint16_t invidType = uint16_t(std::max(0, context.Element->GetDataSourceType()));
    context.Mesdata->CalcYearStatistic(invidType, request.InvidList, dataTypes, range.get(), *yearStatistic,
                                       *table);
    // Without a single year to show, no sheet is created at all.
    if (table->RecordCount() == 0)
        return nullptr;
    // The sheet is created as a child of the element, and ownership passes to the caller through
    // the returned pointer.
    auto content = TW_Borlex::CreateChild<TWClass_GraphicDrawReport>(context.Element);
    content->GenerateFromReportYearStat(*table, yearStatistic->Layout());
    return content;
}

} // namespace TCalculatedKindsDetail

// Makes the five kinds available to the report element. Until this has run, the functions above
// are not registered from here.
void InstallCalculatedReportKinds()
{
    SetCalculatedReportKind(TGrfCalcReportType::grfcrp_Statistic, &TCalculatedKindsDetail::Statistic);
    SetCalculatedReportKind(TGrfCalcReportType::grfcrp_ListCompare, &TCalculatedKindsDetail::ListComparison);
    SetCalculatedReportKind(TGrfCalcReportType::grfcrp_Plausi, &TCalculatedKindsDetail::Plausibility);
    SetCalculatedReportKind(TGrfCalcReportType::grfcrp_Labor, &TCalculatedKindsDetail::Laboratory);
    // The year statistic goes into the sheet registry, because its function returns a
    // TWClass_GraphicDrawReport.
    SetCalculatedSheetKind(TGrfCalcReportType::grfcrp_YearStatistic, &TCalculatedKindsDetail::YearStatistic);
}

// Undoes InstallCalculatedReportKinds by putting an empty function in each place. A kind added
// there needs its line here too, or its function stays registered.
void RemoveCalculatedReportKinds()
{
    SetCalculatedReportKind(TGrfCalcReportType::grfcrp_Statistic, {});
    SetCalculatedReportKind(TGrfCalcReportType::grfcrp_ListCompare, {});
    SetCalculatedReportKind(TGrfCalcReportType::grfcrp_Plausi, {});
    SetCalculatedReportKind(TGrfCalcReportType::grfcrp_Labor, {});
    SetCalculatedSheetKind(TGrfCalcReportType::grfcrp_YearStatistic, {});
}
