#pragma once

#include "foundation/model/TW_Borlex.h"
#include "geotechnics/grainsize/GrainSizeArithmetic.h"
#include "geotechnics/grainsize/GrainSizeMacros.h"
#include "geotechnics/grainsize/TGrainTrialType.h"
#include "measurementdata/TW_MesdataChartInterfaces.h"

#include <cstdint>

class TWClass_GrainAlluviumAnalysis;
class TWClass_GrainConfAreometer;
class TWClass_GrainConfCurveAreas;
class TWClass_GrainConfDispersion;
class TWClass_GrainConfIdent;
class TWClass_GrainMain;
class TWClass_PolyCurve;

// One grain-size analysis of a soil sample: the root TWClass_GrainMain with its sieve analysis,
// pre-sieving, hydrometer and Koehn analyses, fine fraction, additional information, chart setup
// and calculation object. The classes keep the stored values; the arithmetic is that of
// GrainSizeArithmetic.h, the values copied in and out.

class TWClass_GrainFilter : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainFilter)

    enum : uint8_t
    {
        PropRemainder = 1,
        PropRemainderPercent = 2,
        PropPass = 3,
        PropPassPercent = 4,
        PropDiameter = 5,
        PropRemainderSum = 6,
        PropSingleRemainderPercent = 7,
        PropPassPercentAll = 8,
    };

    void InitProperties() override;
    TWVariant GetSortValue() const override;

    double Value(uint8_t ident) const { return GetPVReal(ident); }
    void SetValue(uint8_t ident, double value) { SetPVReal(ident, value); }
    TGrainSieveRow Row() const;
    void SetRow(const TGrainSieveRow& row);
};

class TWClass_GrainFilters : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainFilters)

    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_GrainFilter* Item(qsizetype index) const;
    TWClass_GrainFilter* AddFilter(double diameter, double remainder);
    std::vector<TGrainSieveRow> Rows() const;
    void SetRows(const std::vector<TGrainSieveRow>& rows);
};

class TWClass_GrainFilterSet : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainFilterSet)

    enum : uint8_t
    {
        PropFilterSetName = 1,
        PropFilters = 2,
    };

    void InitProperties() override;

    QString FilterSetName() const { return GetPVString(PropFilterSetName); }
    void SetFilterSetName(const QString& value) { SetPVString(PropFilterSetName, value); }
    TWClass_GrainFilters* Filters() const;
};

// The sieve analysis (ident 9 of the analysis) or the pre-sieving (ident 21).
class TWClass_GrainFilterAnalysis : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainFilterAnalysis)

    enum : uint8_t
    {
        PropNetWeight = 1,
        PropPortionWeight = 2,
        PropFilterSet = 3,
        PropWetWeight = 4,
        PropWetPercent = 5,
        PropProbeWeight = 6,
        PropRemainder = 7,
        PropLoss = 8,
        PropLargestGrain = 9,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 288; }
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;
    // A sieve analysis shows no children of its own.
    void TreeViewUI_CreateChildNodes() override {}

    double Value(uint8_t ident) const { return GetPVReal(ident); }
    void SetValue(uint8_t ident, double value) { SetPVReal(ident, value); }
    TWClass_GrainFilterSet* FilterSet() const;
    TWClass_GrainFilters* Filters() const;
    TWClass_GrainMain* Main() const;
    bool IsPreSieving() const;

    TGrainSieveValues Values() const;
    void SetValues(const TGrainSieveValues& values);
    // Sums, percentages and the largest grain; a pre-sieving recalculates its sieve analysis too.
    void RecalcFilterData();
    // The main grain size in mm; 0 when it cannot be computed or the user declines the question of
    // a sieve set that does not halve.
    double CalcDg();
};

class TWClass_GrainKoehnAnalysis : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainKoehnAnalysis)

    enum : uint8_t
    {
        PropNetWeight = 1,
        PropDispWeight = 2,
        PropFilterSet = 3,
        PropKoehnPercent = 4,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 288; }
    void CheckPropertyValues() override;

    double Value(uint8_t ident) const { return GetPVReal(ident); }
    void SetValue(uint8_t ident, double value) { SetPVReal(ident, value); }
    TWClass_GrainFilters* Filters() const;
    void Recalc();
};

// The fine-fraction determination: entered values only.
class TWClass_GrainPortion : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainPortion)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 294; }
};

class TWClass_GrainAddon : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainAddon)

    enum : uint8_t
    {
        PropBohrverfahren = 1,
        PropEntnahmewerkzeug = 2,
        PropDg = 3,
        PropFg = 4,
        PropDs = 5,
        PropKorngrp = 6,
        PropFlow = 7,
        PropRoll = 8,
        PropDIN18196 = 9,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 379; }

    double Value(uint8_t ident) const { return GetPVReal(ident); }
    void SetValue(uint8_t ident, double value) { SetPVReal(ident, value); }
    QString DIN18196() const { return GetPVString(PropDIN18196); }
    void CalcDg();
    void CalcFg();
    void CalcDIN18196();
};

class TWClass_GrainChartSetup : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainChartSetup)

    enum : uint8_t
    {
        PropIdent = 1,
        PropShowCurveAreas = 2,
        PropCurveAreas = 3,
        PropQuality = 5,
        PropPolyCurve = 6,
        PropStorageTypeBeyer = 7,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 70; }

    TWClass_GrainConfIdent* Ident() const;
    TWClass_GrainConfCurveAreas* CurveAreas() const;
    TWClass_PolyCurve* PolyCurve() const;
    int32_t Quality() const { return GetPVByte(PropQuality); }
    int StorageTypeBeyer() const { return GetPVByte(PropStorageTypeBeyer); }
    TGrainCurveSettings CurveSettings() const;
    TGrainRule Rule() const;
};

// The calculation object: the curve points that the analysis collected last.
class TWClass_GrainCalcs : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainCalcs)

    void AddValue(double diameter, double pass) { FValues.push_back({diameter, pass}); }
    void ClearValues() { FValues.clear(); }
    const TGrainCurve& Values() const { return FValues; }

    // The parameter macros of the collected points, computed afresh with the setup's settings.
    TGrainMacroValues ParameterMacros(const TWClass_GrainChartSetup* setup) const;
    void CalculateLegendMacros(IMesdataLegendMacros& legend, const TWClass_GrainChartSetup* setup) const;
    QString GetReportparams(const QString& text, const TWClass_GrainChartSetup* setup) const;
    // The list of fractions of the collected points after the setup's rule, curve and quality.
    QString CalcKeyName(const TWClass_GrainChartSetup* setup) const;

private:
    TGrainCurve FValues;
};

class TWClass_GrainMain : public TW_Borlex, public IMesdataGrainAnalysis
{
    BORLEX_CLASS(TWClass_GrainMain)

    enum : uint8_t
    {
        PropAnalysisType = 1,
        PropNumber = 2,
        PropPerson = 3,
        PropCompleted = 4,
        PropExtractionType = 5,
        PropExtractionDate = 6,
        PropRates = 7,
        PropComment = 8,
        PropFilterAnalysis = 9,
        PropAlluviumAnalysis = 10,
        PropPortion = 11,
        PropPortionByte = 12,
        PropKeyNumber = 13,
        PropKeyName = 14,
        PropKoehnAnalysis = 15,
        PropKoehn = 16,
        PropGrainChartSetup = 17,
        PropGrainCalcs = 18,
        PropSoilType = 19,
        PropGrainAddon = 20,
        PropPreFilterAnalysis = 21,
        PropPreSieve = 22,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 307; }
    void CheckPropertyValues() override;
    void TreeViewUI_CreateChildNodes() override;
    // The children the tree shows, in their order: the pre-sieving when it is on, the analyses of
    // the type, the chart setup and the additional information.
    std::vector<TW_Borlex*> TreeViewChildren() const;

    TTrialType AnalysisType() const;
    void SetAnalysisType(TTrialType type) { SetPVByte(PropAnalysisType, type); }
    double Completed() const { return GetPVTDateTime(PropCompleted); }
    // Stored cut to whole minutes.
    void SetCompleted(double value);
    bool PreSieve() const { return GetPVByte(PropPreSieve) != 0; }
    void SetPreSieve(bool value) { SetPVByte(PropPreSieve, value ? 1 : 0); }
    uint8_t Koehn() const { return GetPVByte(PropKoehn); }
    void SetKoehn(uint8_t value) { SetPVByte(PropKoehn, value); }

    TWClass_GrainFilterAnalysis* FilterAnalysis() const;
    TWClass_GrainAlluviumAnalysis* AlluviumAnalysis() const;
    TWClass_GrainFilterAnalysis* PreFilterAnalysis() const;
    TWClass_GrainKoehnAnalysis* KoehnAnalysis() const;
    TWClass_GrainChartSetup* GrainChartSetup() const;
    TWClass_GrainCalcs* GrainCalcs() const;
    TWClass_GrainAddon* GrainAddon() const;

    // The factor of the pre-sieving on the whole sample's passing, none without pre-sieving.
    std::optional<double> PreSieveFactor() const;
    // Refills the curve points of the calculation object in ascending diameters: the hydrometer
    // readings or the Koehn analysis, then the sieves; with summarisch false the analyses are
    // recalculated first. Each point also goes to records (diameter, cumulative or single value)
    // when given; a sieve removes the coarser hydrometer records before it.
    void GetMessVals(std::vector<TGrainCurvePoint>* records, bool summarisch);
    // The working curve of the collected points with the chart setup's settings.
    TGrainWorkingCurve WorkingCurve() const;

    // The analysis macros of legends (report false) or of report texts, in their order.
    TGrainMacroValues AnalysisMacros(bool report) const;
    // The report text: the points collected, the parameter macros, then the analysis macros.
    QString CalculateReportValues(const QString& text);

    // As the grain series take it.
    const TW_Borlex* ChartCurveAreas() const override;
    const TW_Borlex* ChartPolyCurve() const override;
    void GetMessVals(TWClass_Table* resultTable, bool drawSum) override;
    void CalculateCalcsLegendMacros(IMesdataLegendMacros& legend) override;
    void CalculateLegendMacros(IMesdataLegendMacros& legend) override;

    // The curve points collected without a table.
    void CollectPoints(bool summarisch) { GetMessVals(static_cast<std::vector<TGrainCurvePoint>*>(nullptr), summarisch); }
};
