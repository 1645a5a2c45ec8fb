// The grain-size sheets of a table report: the analyses of the frame object's samples.
#include "reports/element/TW_DrawReport.h"

#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/definition/TW_ReportGrainConfigA.h"
#include "reports/definition/TW_ReportGrainConfigF.h"
#include "reports/definition/TW_ReportGrainConfigMain.h"
#include "reports/element/TW_GraphicDrawReport.h"
#include "reports/element/TW_ReportGrainAnalysis.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWDrawReportGrainDetail {

// Both names are looked up in the frame's measurement description. This one also selects what
// LoadGrainData loads, so the lookup and the loading have to use the same data type.
const QString GrainDataType = u"G78"_s;
const QString GrainResultField = u"GRZRESULT"_s;

} // namespace TWDrawReportGrainDetail

std::unique_ptr<TWClass_GraphicDrawReport> TWClass_DrawReport::GrainSheetForObject()
{
    using namespace TWDrawReportGrainDetail;
    const TWClass_Report* report = Report();
    const TWClass_ReportDataSource* source = report ? report->ReportDataSource() : nullptr;
    if (!source || !DATA_GetObject())
        return nullptr;
    const TWClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
    const TWClass_MeasurementDataType* grain =
        description ? description->DATATYPE_COMPLEX_FindDataType(GrainDataType) : nullptr;
    // A missing description, data type or field ends up as a negative index here, so the single
    // test below covers the three cases.
    const int32_t field = grain ? grain->FIELDDEFS_DATTYPE_FindFieldIndex(GrainResultField) : -1;
    if (field < 0)
        return nullptr;
    QStringList invids;
    // The data source type is signed and may be negative. The clamp to 0 comes before the cast
    // because a plain cast to uint16_t would turn -1 into 65535.
    DATA_GetINVIDList(-1, uint16_t(std::max(0, GetDataSourceType())), source->INVArtenExcl(),
                      source->INVArtenField(), source->INVArten(), invids);
    return GrainReportContent(invids, report->CalcReportType(), field);
}

TWClass_MesdataInvidList* TWClass_DrawReport::LoadGrainData(const QStringList& invidList) const
{
    TWClass_MesdataInvidList* list = DATA_GetMesData();
    // The records are loaded before the list is handed out, since the caller reads the analyses
    // from it by INVID straight afterwards.
    if (list)
        DATA_LoadMessData(invidList, {TWDrawReportGrainDetail::GrainDataType});
    return list;
}

std::unique_ptr<TWClass_GraphicDrawReport> TWClass_DrawReport::GrainReportContent(const QStringList& invidList,
                                                                                  TGrfCalcReportType kind,
                                                                                  qsizetype fieldIndex)
{
    const TWClass_Report* report = Report();
    const TWClass_MesdataInvidList* data = report ? LoadGrainData(invidList) : nullptr;
    if (!data)
        return nullptr;
    // Created before the loop, so an INVID list without analyses gives an empty content object,
    // while a null result means that the report or the measurement data is missing.
    auto content = TW_Borlex::CreateChild<TWClass_GraphicDrawReport>(this);
    // The parameter line's general-data macros read no object's data.
    std::unique_ptr<TWClass_BorlexObject> blank;
    for (const QString& invid : invidList) {
        // The analysis lives for one pass of the loop. The content's methods get a bare pointer
        // that is invalid once the next INVID is taken.
        const std::unique_ptr<TReportGrainAnalysis> analysis =
            TReportGrainAnalysis::FromObject(data->GetGrainMain(invid, fieldIndex));
        if (!analysis)
            continue;
        // The kind stays the same for the whole loop. A kind whose configuration is absent adds no
        // block, and a kind that is not a grain-size sheet leaves the content empty.
        switch (kind) {
        case TGrfCalcReportType::grfcrp_GrainF:
            if (const TWClass_ReportGrainConfigF* config = report->ReportGrainConfigF())
                content->AddToGrainFReport(analysis.get(), *config);
            break;
        case TGrfCalcReportType::grfcrp_GrainA:
            if (const TWClass_ReportGrainConfigA* config = report->ReportGrainConfigA())
                content->AddToGrainAReport(analysis.get(), *config);
            break;
        case TGrfCalcReportType::grfcrp_GrainMain:
            if (const TWClass_ReportGrainConfigMain* config = report->ReportGrainConfigMain()) {
                // Created when the first analysis needs it and then reused for the rest. It has to
                // outlive the loop body, which is why it is declared outside.
                if (!blank)
                    blank = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
                content->AddToGrainMainReport(analysis.get(), *config, blank.get());
            }
            break;
        // Uses the same configuration class as the F sheet, but the report holds a separate
        // instance for it.
        case TGrfCalcReportType::grfcrp_GrainFPre:
            if (const TWClass_ReportGrainConfigF* config = report->ReportGrainConfigFPre())
                content->AddToGrainFPreReport(analysis.get(), *config);
            break;
        default:
            break;
        }
    }
    return content;
}
