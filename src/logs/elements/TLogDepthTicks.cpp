#include "logs/elements/TLogDepthTicks.h"

#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_Math.h"
#include "logs/params/TW_DepthScale.h"
#include "logs/params/TW_DepthScaleAxis.h"
#include "logs/params/TW_DepthScaleGraphic.h"
#include "logs/params/TW_DepthScaleText.h"
#include "logs/params/TW_TickLine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TLogDepthTicksDetail {

// Rounded half to even and held inside the device range.
int32_t Rnd(double value)
{
    if (!std::isfinite(value))
        return 0;
    constexpr double limit = 1e9;
    return static_cast<int32_t>(std::nearbyint(std::clamp(value, -limit, limit)));
}

int32_t TruncIndex(double value)
{
    if (!std::isfinite(value))
        return 0;
    constexpr double limit = 2e9;
    return static_cast<int32_t>(std::trunc(std::clamp(value, -limit, limit)));
}

bool Finite(const TLogDepthWindow& window)
{
    return std::isfinite(window.TBeg) && std::isfinite(window.TEnd) && std::isfinite(window.OutScale) &&
           std::isfinite(window.PageLength) && std::isfinite(window.Elevation) &&
           std::isfinite(window.AngleFactor) && window.OutScale > 0.0;
}

} // namespace TLogDepthTicksDetail

using namespace TLogDepthTicksDetail;

QString TLogDepthTicks::LabelOf(double value, const TWClass_DepthScale& parameters)
{
    const TWClass_DepthScaleText* text = parameters.Text();
    const int decimals = text ? std::min<int>(text->AnzKomma(), 18) : 1;
    QString label = Ext_FloatToStrFixed(value, decimals);
    if (parameters.Axis() && parameters.Axis()->Direction() == TDepthScaleDirection::dsc_up)
        label.prepend(u'-');
    return label;
}

bool TLogDepthTicks::CalcParams(const TLogDepthWindow& window, const TWClass_DepthScale& parameters)
{
    const TWClass_DepthScaleAxis& axis = *parameters.Axis();
    const TDepthScaleDirection direction = axis.Direction();
    const double outScale = window.OutScale;
    TBeg = window.TBeg;
    TEnd = window.TEnd;
    YPosMaster = window.YPosMaster;

    UsedFactor =
        window.UseAngleInGraphic ? 1.0 : (axis.UseObjectAngle() ? window.AngleFactor : axis.Factor());
    if (!(UsedFactor > 0.0) || !std::isfinite(UsedFactor))
        UsedFactor = 1.0;
    RoundToRange = 0;
    if (axis.UseAnzahlHaupt()) {
        CalcAxisStep(axis.AnzahlHaupt(), UsedStep, RoundToRange, 0.0, window.PageLength * UsedFactor);
        RoundToRange = std::clamp(RoundToRange, -37, 37);
    } else {
        UsedStep = axis.Step();
    }
    if (!(UsedStep > 0.0) || !std::isfinite(UsedStep))
        UsedStep = 1.0;
    StartNN = direction == TDepthScaleDirection::dsc_absolute
                  ? std::trunc(window.Elevation / UsedStep) * UsedStep
                  : 0.0;

    if (axis.UserRange()) {
        double v = axis.RangeFrom();
        double w = axis.RangeTo();
        if (direction == TDepthScaleDirection::dsc_up) {
            v = -v;
            w = -w;
        } else if (direction == TDepthScaleDirection::dsc_absolute) {
            v = window.Elevation - v;
            w = window.Elevation - w;
        }
        const double top = TBeg - outScale * YPosMaster;
        const double below = outScale * (window.YWide - Rnd((TEnd - TBeg) / outScale) - YPosMaster);
        if (top >= w || TEnd + below <= v)
            return true;
        const double oldBeg = TBeg;
        TBeg = std::max(top, v);
        TEnd = std::min(w, TEnd + below);
        YPosMaster += Rnd((TBeg - oldBeg) / outScale);
    } else if (TBeg < 0.0 && axis.StartByNull()) {
        YPosMaster += Rnd(std::fabs(TBeg) / outScale);
        TBeg = 0.0;
    }
    if (TEnd < TBeg)
        return true;

    // A step too small for the page grows so that the page keeps at most MaxTicks main ticks.
    const double range = (TEnd - TBeg) * UsedFactor;
    if (range / UsedStep > MaxTicks - 6) {
        UsedStep = range / (MaxTicks - 6);
        RoundToRange = Ext_LeadingDigitPower(UsedStep) - 3;
        if (direction == TDepthScaleDirection::dsc_absolute)
            StartNN = std::trunc(window.Elevation / UsedStep) * UsedStep;
    }
    BegM = TruncIndex(TBeg * UsedFactor / UsedStep) - 2;
    EndM = TruncIndex(TEnd * UsedFactor / UsedStep) + 2;
    return false;
}

double TLogDepthTicks::ValueOf(int32_t m, const TLogDepthWindow& /*window*/,
                               const TWClass_DepthScale& parameters) const
{
    const TWClass_DepthScaleAxis& axis = *parameters.Axis();
    const double step = axis.UseAnzahlHaupt() ? RoundTo(m * UsedStep, RoundToRange) : m * UsedStep;
    return axis.Direction() == TDepthScaleDirection::dsc_absolute ? StartNN - step : step;
}

int32_t TLogDepthTicks::YOf(double value, const TLogDepthWindow& window,
                            const TWClass_DepthScale& parameters) const
{
    const double scale = UsedFactor * window.OutScale;
    const double depthValue = parameters.Axis()->Direction() == TDepthScaleDirection::dsc_absolute
                                  ? window.Elevation - value
                                  : value;
    return Yt + Rnd((depthValue - TBeg * UsedFactor) / scale);
}

bool TLogDepthTicks::Compute(const TLogDepthWindow& window, const TWClass_DepthScale& parameters)
{
    Ticks.clear();
    HelpTicks.clear();
    Blocks.clear();
    EndTickY = -1;
    if (!parameters.Axis() || !parameters.Text() || !parameters.Graphic() || !Finite(window))
        return false;
    const TWClass_DepthScaleAxis& axis = *parameters.Axis();
    const TWClass_DepthScaleGraphic& graphic = *parameters.Graphic();
    if (axis.Direction() == TDepthScaleDirection::dsc_absolute && window.Elevation == NoElevation)
        return false;
    if (CalcParams(window, parameters))
        return false;
    const double outScale = window.OutScale;
    Yt = window.YPos + YPosMaster;
    Yb = Yt + Rnd((TEnd - TBeg) / outScale);
    const bool rectangles = graphic.DrawType() == TDepthScaleDrawType::dsdt_rectangles;
    const TWClass_TickLine* helpTick = graphic.HelpTick();
    const int32_t helpLength = helpTick ? helpTick->TickLength() : 0;
    // Help ticks are thinned so that a page keeps at most MaxTicks of them.
    const int64_t mainCount = int64_t(EndM) - BegM + 1;
    int32_t helpCount = axis.AnzahlTeil();
    if (helpCount > 0 && mainCount * helpCount > MaxTicks)
        helpCount = static_cast<int32_t>(std::max<int64_t>(0, MaxTicks / mainCount));
    const double subStep = UsedStep / (outScale * UsedFactor) / (helpCount + 1);
    const bool atTop = parameters.Text()->StartValueAtTop();

    int32_t previousY = YOf(ValueOf(BegM - 1, window, parameters), window, parameters);
    for (int32_t m = BegM; m <= EndM; ++m) {
        const double value = ValueOf(m, window, parameters);
        const int32_t y = YOf(value, window, parameters);
        if (rectangles) {
            const int32_t top = std::max(std::min(previousY, y), Yt);
            const int32_t bottom = std::min(std::max(previousY, y), Yb);
            if (top < bottom)
                Blocks.push_back({top, bottom, (m % 2) != 0});
        }
        if (helpCount > 0 && helpLength > 0) {
            for (int32_t i = 1; i <= helpCount; ++i) {
                const int32_t helpY = previousY + Rnd(i * subStep);
                if (helpY >= Yt && helpY <= Yb)
                    HelpTicks.push_back(helpY);
            }
        }
        if (y >= Yt && y <= Yb) {
            TLogDepthTick tick;
            tick.M = m;
            tick.Value = value;
            tick.Y = y;
            tick.Label = LabelOf(value, parameters);
            tick.LabelY = (!atTop && y - Yt < ATextHigh) ? y + ATextHigh : y;
            Ticks.push_back(tick);
        }
        previousY = y;
    }
    if (window.MaxDepth >= 0.0 && TEnd == window.MaxDepth)
        EndTickY = Yb;
    return true;
}

int32_t TLogDepthTicks::LabelChars(const std::vector<TLogDepthWindow>& pages,
                                   const TWClass_DepthScale& parameters)
{
    qsizetype longest = 0;
    bool any = false;
    for (const TLogDepthWindow& window : pages) {
        TLogDepthTicks ticks;
        if (!parameters.Axis() || !Finite(window) || ticks.CalcParams(window, parameters))
            continue;
        for (int32_t m = ticks.BegM; m <= ticks.EndM; ++m) {
            longest = std::max(longest, LabelOf(ticks.ValueOf(m, window, parameters), parameters).size());
            any = true;
        }
    }
    return any ? static_cast<int32_t>(std::clamp<qsizetype>(longest, 4, 30)) : 4;
}

void TLogDepthTicks::PlaceWidth(int32_t labelWidth, const TWClass_DepthScale& parameters, int32_t& xPos,
                                int32_t& xWide)
{
    const TWClass_DepthScaleGraphic* graphic = parameters.Graphic();
    const int32_t band = graphic && graphic->DrawType() == TDepthScaleDrawType::dsdt_rectangles
                             ? graphic->RectangleWidth()
                             : 0;
    const int32_t wide = std::max(labelWidth, 0) + band + 20;
    if (parameters.Text() && parameters.Text()->TickOrientation() == TDepthScaleTickOrientation::dsto_left)
        xPos += xWide - wide;
    xWide = wide;
}
