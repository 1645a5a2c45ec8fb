#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TBorlexObjectCollection.h"

#include <QString>

#include <cstdint>
#include <memory>

class TSummaryStatisticResults;
class TWClass_AngleParam;
class TWClass_ExtValueAxisRange;
class TWClass_PolyPoints;
class TWClass_Table;

// The label of one category of a category axis.
class TCategorieLabel
{
public:
    TCategorieLabel(double position, const QString& caption) : LabelPosition(position), LabelCaption(caption)
    {
    }
    double LabelPosition = 0.0;
    QString LabelCaption;
};

class TCategorieLabels : public TBorlexObjectCollection<TCategorieLabel>
{
public:
    TCategorieLabel* AddLabel(const QString& caption, double position);
};

// The one description of a numeric value axis: what the user set (step or number of main
// divisions, range, logarithmic, mirrored, fixed spacing, labels) and, at run time, what the last
// calculation derived from the data (the range drawn, the step, the index range of the main
// ticks). It converts values into positions on the axis (0 at its start, 1 at its end) and back.
// It draws nothing, and none of its operations raises on bad settings: a step that is not
// positive is stored as 1, values that are not finite are not collected, and every loop over
// steps and ticks is bounded.
class TWClass_ValueAxisParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ValueAxisParams)

    enum : uint8_t
    {
        PropStep = 1,
        PropAnzahlTeil = 2,
        PropUserRange = 3,
        PropUserVon = 4,
        PropUserBis = 5,
        PropUserAbstCMM = 6,
        PropLogScale = 7,
        PropSpiegel = 8,
        PropUseAnzahlHaupt = 9,
        PropAnzahlHaupt = 10,
        PropDecimals = 11,
        PropRoundAuto = 12,
        PropRoundPercent = 13,
        PropCutDec = 14,
        PropExtValueAxisRange = 15,
        PropUseExponent = 16,
        PropUseThousandSeparator = 17,
        PropYDrawOffset = 18,
        PropDrawAxis = 19,
    };

    // The value a total range is reset to before values are collected.
    static constexpr double ResetValue = 1.7e38;
    // At most this many rounds widen a range to the step grid.
    static constexpr int32_t MaxRounds = 10000;

    TWClass_ValueAxisParams();
    ~TWClass_ValueAxisParams() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // "Y-axis" for the Y axis of a Schoeller chart, else "Axis range"; inside a measured-curve
    // element "Interval" on a serie's own axis and "(only grid)" appended on a main axis that
    // only draws the grid.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    int32_t ClassChangeMsg() const override { return 213; }
    // The range options only on a time-line chart axis without a user range.
    void TreeViewUI_CreateChildNodes() override;
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;

    // --- Stored settings ---
    // Width of one main division in value units; on a logarithmic axis the first decade.
    double Step() const { return GetPVReal(PropStep); }
    void SetStep(double value) { SetPVReal(PropStep, value); }
    uint8_t AnzahlTeil() const { return GetPVByte(PropAnzahlTeil); }
    void SetAnzahlTeil(uint8_t value) { SetPVByte(PropAnzahlTeil, value); }
    bool UserRange() const { return GetPVBoolean(PropUserRange); }
    void SetUserRange(bool value) { SetPVBoolean(PropUserRange, value); }
    double UserVon() const { return GetPVReal(PropUserVon); }
    void SetUserVon(double value) { SetPVReal(PropUserVon, value); }
    double UserBis() const { return GetPVReal(PropUserBis); }
    void SetUserBis(double value) { SetPVReal(PropUserBis, value); }
    // Fixed distance of two main divisions in tenths of a millimetre; 0 takes the element's width.
    int16_t UserAbstCMM() const { return GetPVInt16(PropUserAbstCMM); }
    void SetUserAbstCMM(int16_t value) { SetPVInt16(PropUserAbstCMM, value); }
    bool LogScale() const { return GetPVBoolean(PropLogScale); }
    void SetLogScale(bool value) { SetPVBoolean(PropLogScale, value); }
    bool Spiegel() const { return GetPVBoolean(PropSpiegel); }
    void SetSpiegel(bool value) { SetPVBoolean(PropSpiegel, value); }
    bool UseAnzahlHaupt() const { return GetPVBoolean(PropUseAnzahlHaupt); }
    void SetUseAnzahlHaupt(bool value) { SetPVBoolean(PropUseAnzahlHaupt, value); }
    uint8_t AnzahlHaupt() const { return GetPVByte(PropAnzahlHaupt); }
    void SetAnzahlHaupt(uint8_t value) { SetPVByte(PropAnzahlHaupt, value); }
    uint8_t Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(uint8_t value) { SetPVByte(PropDecimals, value); }
    bool RoundAuto() const { return GetPVBoolean(PropRoundAuto); }
    void SetRoundAuto(bool value) { SetPVBoolean(PropRoundAuto, value); }
    uint8_t RoundPercent() const { return GetPVByte(PropRoundPercent); }
    void SetRoundPercent(uint8_t value) { SetPVByte(PropRoundPercent, value); }
    bool CutDec() const { return GetPVBoolean(PropCutDec); }
    void SetCutDec(bool value) { SetPVBoolean(PropCutDec, value); }
    TWClass_ExtValueAxisRange* ExtValueAxisRange() const;
    bool UseExponent() const { return GetPVBoolean(PropUseExponent); }
    void SetUseExponent(bool value) { SetPVBoolean(PropUseExponent, value); }
    bool UseThousandSeparator() const { return GetPVBoolean(PropUseThousandSeparator); }
    void SetUseThousandSeparator(bool value) { SetPVBoolean(PropUseThousandSeparator, value); }
    int16_t YDrawOffset() const { return GetPVInt16(PropYDrawOffset); }
    void SetYDrawOffset(int16_t value) { SetPVInt16(PropYDrawOffset, value); }
    bool DrawAxis() const { return GetPVBoolean(PropDrawAxis); }
    void SetDrawAxis(bool value) { SetPVBoolean(PropDrawAxis, value); }

    // --- Range collection ---
    void ResetGesamtMinMax();
    // Widens the total range; values that are not finite are left out.
    void SetGesamtMinMax(double seriesMin, double seriesMax);
    void AlignGesamtMinMax(double aMin, double aMax) { SetGesamtMinMax(aMin, aMax); }
    // A single value gets a range around it; an empty range becomes 0..1 or 0..10 steps.
    void CheckGesamtMinMax();

    // --- Calculation ---
    void CalcGraphicParams(double minSonValue, double maxSonValue);
    void CalcAnzahlHauptStep(double usedMinValue, double usedMaxValue, double& usedStep);
    void CalculateDrawing();
    double GetOutHorScale(double minSonValue, double maxSonValue, int32_t usedGraphicWide) const;
    double GetOutHorScale01();

    // --- Normalisation ---
    // The position of the value on the axis of that scale, six decimals.
    double NormiereWert(double axisScale, double value) const;
    double ReNormiereWert(double axisScale, double value) const;
    double NormiereEinzelWert(double value);
    double ReNormiereEinzelWert(double value);
    // Replaces the value of the column in every record by its position, as text with six decimals.
    void NormiereWerte(TWClass_Table* pictures, qsizetype column);
    // Radius and angle columns of a circle chart become the x and y of the position.
    void NormiereKreisWerte(TWClass_Table* pictures, qsizetype columnRadius, qsizetype columnAngle,
                            const TWClass_AngleParam* angleParam);
    void NormierePolyPointsX(TWClass_PolyPoints* polyPoints);
    void NormierePolyPointsY(TWClass_PolyPoints* polyPoints);
    // Back to values, rounded to four decimals.
    void ReNormierePolyPointsX(TWClass_PolyPoints* polyPoints);
    void ReNormierePolyPointsY(TWClass_PolyPoints* polyPoints);
    void NormiereStatisticResults(TSummaryStatisticResults& statisticResults);

    // --- Presets ---
    void PrepareForCharts();
    void SetAxisCategories(int32_t catCount, bool startOnAxis, bool endOnAxis);
    void PrepareAxisCategories(int32_t catCount, bool useRealDistances);
    void ClearCategoriesLabels();
    // With false keeps the settings and switches to a 0..100 % scale; with true puts them back.
    void SetForStackPercent(bool aGetOldScale);

    // --- Queries ---
    bool IsOnDataSequenceSerie() const;
    bool IsOnTimeLineChart() const;

    // --- Results of the last calculation; never stored ---
    int32_t ActGraphicWide = 0;
    double GesamtMin = 0.0;
    double GesamtMax = 0.0;
    double StartValue = 0.0;
    double EndValue = 0.0;
    double StepValue = 0.0;
    double LogMulti = 1.0;
    int32_t StartCounter = 0;
    int32_t EndCounter = 0;
    int8_t RoundToRange = 0;
    TCategorieLabels* CategorieLabels() const { return FCategorieLabels.get(); }
    const TWClass_ValueAxisParams* OldAxisParams() const { return FOldAxisParams.get(); }

    // Equal within 1e-12 of the smaller magnitude (at least 1e-12).
    static bool SameValue(double a, double b);

private:
    void CalcStepIndexes();
    void CalcMainDivisionMode(double margin, bool limited, bool nonNegative, bool nonPositive);
    void CalcStepMode(double margin, bool nonNegative, bool nonPositive);
    void NormierePolyPoints(TWClass_PolyPoints* polyPoints, uint8_t ident, bool back);

    std::unique_ptr<TCategorieLabels> FCategorieLabels;
    std::unique_ptr<TWClass_ValueAxisParams> FOldAxisParams;
};

// The keys of the pages that edit a value axis in its other roles; they carry nothing.
class TWFrame_ValueAxisRange : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_ValueAxisRange)
};

class TWFrame_DataSeqValueAxisEachSerie : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_DataSeqValueAxisEachSerie)
};

class TWFrame_WDChartAxisScale : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_WDChartAxisScale)
};
