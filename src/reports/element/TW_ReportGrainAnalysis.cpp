/*
 * Presents one grain-size analysis to report sheets through the IBorlexGrainAnalysis interface.
 * FromObject takes over a generic object that proves to be such an analysis, and the getters then
 * copy sieve rows and hydrometer readings out of it into plain lists. An analysis may lack its
 * sieve or hydrometer part; the getters then return an empty list or 0 instead of failing. The
 * wrapped analysis itself must exist, since the methods dereference it without a test.
 */
#include "reports/element/TW_ReportGrainAnalysis.h"

#include "geotechnics/grainsize/TW_GrainAlluviumAnalysis.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"

namespace {

std::vector<TGrainReportSieveRow> SieveRows(const TWClass_GrainFilterAnalysis* analysis)
{
    std::vector<TGrainReportSieveRow> rows;
    const TWClass_GrainFilters* filters = analysis ? analysis->Filters() : nullptr;
    // The null test comes first in the condition, so a missing analysis or filter list runs no
    // pass and gives an empty result.
    for (qsizetype i = 0; filters && i < filters->Count(); ++i) {
        const TGrainSieveRow row = filters->Item(i)->Row();
        rows.push_back({row.Diameter, row.Remainder, row.RemainderPercent, row.PassPercent, row.PassPercentAll});
    }
    return rows;
}

}

TReportGrainAnalysis::TReportGrainAnalysis(std::unique_ptr<TWClass_GrainMain> analysis)
    : FAnalysis(std::move(analysis))
{
}

// Defined here because the header only forward-declares TWClass_GrainMain, and unique_ptr needs
// the complete type to delete it.
TReportGrainAnalysis::~TReportGrainAnalysis() = default;

std::unique_ptr<TReportGrainAnalysis> TReportGrainAnalysis::FromObject(std::unique_ptr<TW_Borlex> object)
{
    auto* analysis = dynamic_cast<TWClass_GrainMain*>(object.get());
    if (!analysis)
        return nullptr;
    // Ownership is given up only after the cast has succeeded. On the failing path above, the
    // object still belongs to the parameter and is destroyed with it.
    object.release();
    return std::make_unique<TReportGrainAnalysis>(std::unique_ptr<TWClass_GrainMain>(analysis));
}

TTrialType TReportGrainAnalysis::AnalysisType() const
{
    return FAnalysis->AnalysisType();
}

std::vector<TGrainReportSieveRow> TReportGrainAnalysis::FilterSieves() const
{
    return SieveRows(FAnalysis->FilterAnalysis());
}

std::vector<TGrainReportSieveRow> TReportGrainAnalysis::PreFilterSieves() const
{
    return SieveRows(FAnalysis->PreFilterAnalysis());
}

std::vector<TGrainHydrometerReading> TReportGrainAnalysis::HydrometerReadings() const
{
    std::vector<TGrainHydrometerReading> readings;
    const TWClass_GrainAlluviumAnalysis* hydrometer = FAnalysis->AlluviumAnalysis();
    const TWClass_GrainAreometers* items = hydrometer ? hydrometer->Areometers() : nullptr;
    for (qsizetype i = 0; items && i < items->Count(); ++i) {
        const TWClass_GrainAreometer* reading = items->Item(i);
        // Filled by position, so the order must match the fields of TGrainHydrometerReading.
        readings.push_back({reading->Value(TWClass_GrainAreometer::PropR),
                            reading->Value(TWClass_GrainAreometer::PropDiameter), reading->Time(),
                            reading->Value(TWClass_GrainAreometer::PropT),
                            reading->Value(TWClass_GrainAreometer::PropPassPercentAll)});
    }
    return readings;
}

double TReportGrainAnalysis::HydrometerStartTime() const
{
    const TWClass_GrainAlluviumAnalysis* hydrometer = FAnalysis->AlluviumAnalysis();
    // Without a hydrometer part the result is 0, which a caller cannot tell from a stored start
    // time of 0.
    return hydrometer ? hydrometer->StartTime() : 0;
}

double TReportGrainAnalysis::FullKorr() const
{
    const TWClass_GrainAlluviumAnalysis* hydrometer = FAnalysis->AlluviumAnalysis();
    // Both the hydrometer part and its configuration may be missing; either gap ends in the 0
    // below.
    const TWClass_GrainConfAreometer* areometer =
        hydrometer && hydrometer->AlluviumConf() ? hydrometer->AlluviumConf()->Areometer() : nullptr;
    return areometer ? areometer->Real(TWClass_GrainConfAreometer::PropFullKorr) : 0;
}

double TReportGrainAnalysis::Ct(double temperature) const
{
    // A static function does the work, so the result does not depend on the wrapped analysis.
    return TWClass_GrainAlluviumAnalysis::Ct(temperature);
}

QString TReportGrainAnalysis::CalculateReportValues(const QString& text) const
{
    // The report text collects the curve points anew; the stored values stay as they are.
    return FAnalysis->CalculateReportValues(text);
}
