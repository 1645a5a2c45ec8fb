#pragma once

#include "reports/element/IBorlexGrainAnalysis.h"

#include <memory>

class TW_Borlex;
class TWClass_GrainMain;

// A grain-size analysis as the grain-size sheets of a report read it: the analysis read from a
// sample's "G78" record (owned), its sieves, readings and report text.
class TReportGrainAnalysis : public IBorlexGrainAnalysis
{
public:
    explicit TReportGrainAnalysis(std::unique_ptr<TWClass_GrainMain> analysis);
    ~TReportGrainAnalysis() override;
    // The analysis of the object; none when it is no grain-size analysis.
    static std::unique_ptr<TReportGrainAnalysis> FromObject(std::unique_ptr<TW_Borlex> object);

    TTrialType AnalysisType() const override;
    std::vector<TGrainReportSieveRow> FilterSieves() const override;
    std::vector<TGrainReportSieveRow> PreFilterSieves() const override;
    std::vector<TGrainHydrometerReading> HydrometerReadings() const override;
    double HydrometerStartTime() const override;
    double FullKorr() const override;
    double Ct(double temperature) const override;
    QString CalculateReportValues(const QString& text) const override;

    TWClass_GrainMain& Analysis() const { return *FAnalysis; }

private:
    std::unique_ptr<TWClass_GrainMain> FAnalysis;
};
