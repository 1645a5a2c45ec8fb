#pragma once

#include "geotechnics/grainsize/TGrainTrialType.h"

#include <QString>

#include <cstdint>
#include <vector>

// One sieve of a sieve analysis: mesh size (mm), the residue (g) and the percentages.
struct TGrainReportSieveRow
{
    double Diameter = 0;
    double Remainder = 0;
    double RemainderPercent = 0;
    double PassPercent = 0;
    double PassPercentAll = 0;
};

// One reading of a hydrometer analysis: the reading, the particle size it gives (mm), its time
// (a date-time), the temperature and the share passing.
struct TGrainHydrometerReading
{
    double R = 0;
    double Diameter = 0;
    double Time = 0;
    double T = 0;
    double PassPercentAll = 0;
};

// The grain-size analysis of one sample as the grain-size sheets of a report read it. The
// geotechnical analysis implements it; a report without an analysis shows no sheet.
class IBorlexGrainAnalysis
{
public:
    IBorlexGrainAnalysis() = default;
    virtual ~IBorlexGrainAnalysis() = default;
    IBorlexGrainAnalysis(const IBorlexGrainAnalysis&) = delete;
    IBorlexGrainAnalysis& operator=(const IBorlexGrainAnalysis&) = delete;

    virtual TTrialType AnalysisType() const = 0;
    // The sieves of the sieve and of the presieve analysis, in order.
    virtual std::vector<TGrainReportSieveRow> FilterSieves() const = 0;
    virtual std::vector<TGrainReportSieveRow> PreFilterSieves() const = 0;
    // The readings of the hydrometer analysis, its start (a date-time) and the full correction
    // of the hydrometer.
    virtual std::vector<TGrainHydrometerReading> HydrometerReadings() const = 0;
    virtual double HydrometerStartTime() const = 0;
    virtual double FullKorr() const = 0;
    // The temperature correction of a reading at the temperature.
    virtual double Ct(double temperature) const = 0;
    // The text with its report macros (beginning "%GRAIN") replaced by the analysis's values.
    virtual QString CalculateReportValues(const QString& text) const = 0;
};
