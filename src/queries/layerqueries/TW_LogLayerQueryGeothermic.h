#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>
#include <vector>

// How a geothermal log column presents the evaluated values.
enum class TLayerQueryGeothermicDisplay : uint8_t
{
    lqgtd_Layers = 0,
    lqgtd_Intervalls = 1,
    lqgtd_SingleLog = 2,
};

// Which value the text of a geothermal log column shows.
enum class TLayerQueryGeothermicText : uint8_t
{
    lqgtv_specific = 0,
    lqgtv_sum = 1,
};

// One depth interval: the sums of the layer parts that contribute to it and the depth range the
// contributing objects cover so far (inverted, LG..HG, while nothing is covered).
struct TGeothermicIntervall
{
    TGeothermicIntervall() = default;
    TGeothermicIntervall(double hg, double lg) : HG(hg), LG(lg), MinDepth(lg), MaxDepth(hg) {}

    double HG = 0.0;
    double LG = 0.0;
    double SummeEntzug = 0.0;
    double SummeMaecht = 0.0;
    double MinDepth = 0.0;
    double MaxDepth = 0.0;
    int32_t ObjectCount = 0;
    int32_t MaxDistance = 0;
    bool HasErrors = false;

    // The contributing objects cover the whole interval.
    bool Complete() const;
};

// Real comparisons of the geothermal settings: equal within the larger of 1e-12 and 1e-12 times
// the smaller magnitude; less and greater by more than that.
namespace GeothermicCompare {
bool Equal(double a, double b);
bool Less(double a, double b);
bool Greater(double a, double b);
inline bool LessOrEqual(double a, double b) { return !Greater(a, b); }
inline bool GreaterOrEqual(double a, double b) { return !Less(a, b); }
} // namespace GeothermicCompare

// The presentation options of a geothermal log column (per layer, per depth interval or one
// interval down to an end depth) and the intervals an evaluation fills.
class TWClass_LogLayerQueryGeothermic : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LogLayerQueryGeothermic)

    enum : uint8_t
    {
        PropGeothermicDisplay = 1,
        PropIntervalls = 2,
        PropEndDepth = 3,
        PropGeothermicText = 4,
        PropIgnoreUnknownLayers = 5,
    };

    void InitProperties() override;
    // A stored choice outside its range becomes the default.
    void CheckPropertyValues() override;
    // "Presentation options".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 311; }
    int32_t GetHelpClassID(int /*referenceType*/) const override { return 6738; }

    TLayerQueryGeothermicDisplay GeothermicDisplay() const;
    void SetGeothermicDisplay(TLayerQueryGeothermicDisplay value)
    {
        SetPVByte(PropGeothermicDisplay, static_cast<uint8_t>(value));
    }
    // Interval bottoms in metres, comma-separated.
    QString Intervalls() const { return GetPVString(PropIntervalls); }
    void SetIntervalls(const QString& value) { SetPVString(PropIntervalls, value); }
    // The bottom of the single interval.
    double EndDepth() const { return GetPVReal(PropEndDepth); }
    void SetEndDepth(double value) { SetPVReal(PropEndDepth, value); }
    TLayerQueryGeothermicText GeothermicText() const;
    void SetGeothermicText(TLayerQueryGeothermicText value)
    {
        SetPVByte(PropGeothermicText, static_cast<uint8_t>(value));
    }
    // Intervals are evaluated although parts of them have no value.
    bool IgnoreUnknownLayers() const { return GetPVBoolean(PropIgnoreUnknownLayers); }
    void SetIgnoreUnknownLayers(bool value) { SetPVBoolean(PropIgnoreUnknownLayers, value); }

    // Refills the intervals from the presentation: per interval of Intervalls (each from the
    // previous bottom, 0 for the first; an entry that is no number or not below the previous one
    // is skipped), one from 0 to EndDepth, or none for the layers. True when there is one.
    bool PrepareIntervalls();
    const std::vector<TGeothermicIntervall>& CalcIntervalls() const { return FCalcIntervalls; }
    std::vector<TGeothermicIntervall>& CalcIntervalls() { return FCalcIntervalls; }
    // An object covering the depths from..to would contribute to an uncovered upper part
    // HG..MinDepth or lower part MaxDepth..LG of some interval.
    bool IsHelpFullObject(double from, double to) const;

private:
    // Run-time only, never stored.
    std::vector<TGeothermicIntervall> FCalcIntervalls;
};
