/*
 * Turns the presentation options into a list of depth intervals and tells whether a further object
 * could still extend their coverage. PrepareIntervalls has to run first, because it discards the
 * old list and builds the one that IsHelpFullObject searches. Depth comparisons here share one
 * tolerance, so bounds that differ only by rounding count as the same depth.
 */
#include "queries/layerqueries/TW_LogLayerQueryGeothermic.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_LogLayerQueryGeothermic, TW_Borlex)

namespace TWLogLayerQueryGeothermicDetail {

// "Presentation options".
constexpr uint16_t TextClassName = 3167;

// Whether the range a1..a2 overlaps b1..b2; a b of zero length never does.
bool Overlaps(double a1, double a2, double b1, double b2)
{
    using namespace GeothermicCompare;
    if (Equal(b1, b2))
        return false;
    // Three cases: a starts inside b, a ends inside b, or a encloses b. Ranges that merely touch
    // do not overlap: 0..40 against 40..50 fails all three.
    return (LessOrEqual(b1, a1) && Less(a1, b2)) || (Less(b1, a2) && LessOrEqual(a2, b2)) ||
           (LessOrEqual(a1, b1) && GreaterOrEqual(a2, b2));
}

} // namespace TWLogLayerQueryGeothermicDetail

bool GeothermicCompare::Equal(double a, double b)
{
    return Ext_SameFloat(a, b);
}

bool GeothermicCompare::Less(double a, double b)
{
    return a < b && !Equal(a, b);
}

bool GeothermicCompare::Greater(double a, double b)
{
    return a > b && !Equal(a, b);
}

bool TGeothermicIntervall::Complete() const
{
    // Compares only the outer ends of the coverage. A new interval 40..50 starts with MinDepth 50
    // and MaxDepth 40, so both tests fail until an evaluation moves them.
    return GeothermicCompare::LessOrEqual(MinDepth, HG) && GeothermicCompare::GreaterOrEqual(MaxDepth, LG);
}

void TWClass_LogLayerQueryGeothermic::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropGeothermicDisplay);
    // The default is written only when InitProperty returns true; otherwise the present text
    // stays.
    if (InitProperty<TW_PropertyString>(PropIntervalls))
        SetIntervalls(u"40,50,60,70,80,90,100,130"_s);
    if (InitProperty<TW_PropertyReal>(PropEndDepth))
        SetEndDepth(130.0);
    InitProperty<TW_PropertyByte>(PropGeothermicText);
    InitProperty<TW_PropertyByte>(PropIgnoreUnknownLayers);
}

void TWClass_LogLayerQueryGeothermic::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (GetPVByte(PropGeothermicDisplay) > static_cast<uint8_t>(TLayerQueryGeothermicDisplay::lqgtd_SingleLog))
        SetGeothermicDisplay(TLayerQueryGeothermicDisplay::lqgtd_Layers);
    if (GetPVByte(PropGeothermicText) > static_cast<uint8_t>(TLayerQueryGeothermicText::lqgtv_sum))
        SetGeothermicText(TLayerQueryGeothermicText::lqgtv_specific);
}

QString TWClass_LogLayerQueryGeothermic::GetUserClassName() const
{
    return LocalizedString(TWLogLayerQueryGeothermicDetail::TextClassName);
}

TLayerQueryGeothermicDisplay TWClass_LogLayerQueryGeothermic::GeothermicDisplay() const
{
    const uint8_t value = GetPVByte(PropGeothermicDisplay);
    // Repeats the range check of CheckPropertyValues, so a byte such as 7 is never cast to a
    // display kind that the switch in PrepareIntervalls has no case for.
    return value <= static_cast<uint8_t>(TLayerQueryGeothermicDisplay::lqgtd_SingleLog)
               ? static_cast<TLayerQueryGeothermicDisplay>(value)
               : TLayerQueryGeothermicDisplay::lqgtd_Layers;
}

TLayerQueryGeothermicText TWClass_LogLayerQueryGeothermic::GeothermicText() const
{
    return GetPVByte(PropGeothermicText) == static_cast<uint8_t>(TLayerQueryGeothermicText::lqgtv_sum)
               ? TLayerQueryGeothermicText::lqgtv_sum
               : TLayerQueryGeothermicText::lqgtv_specific;
}

bool TWClass_LogLayerQueryGeothermic::PrepareIntervalls()
{
    // Cleared first, so that repeated calls do not pile up intervals and the layer presentation
    // ends with an empty list and false.
    FCalcIntervalls.clear();
    switch (GeothermicDisplay()) {
    case TLayerQueryGeothermicDisplay::lqgtd_Intervalls: {
        double top = 0.0;
        // "40,50,45,60" gives 0..40, 40..50 and 50..60; 45 is skipped because it does not lie
        // below 50.
        for (const QString& entry : Intervalls().split(u',', Qt::SkipEmptyParts)) {
            double bottom = 0.0;
            if (!Ext_TryStrToFloat(entry, bottom) ||
                !GeothermicCompare::Greater(bottom, top))
                continue;
            FCalcIntervalls.emplace_back(top, bottom);
            // Moves on only after an accepted entry, which keeps the intervals ascending and
            // without gaps.
            top = bottom;
        }
        break;
    }
    case TLayerQueryGeothermicDisplay::lqgtd_SingleLog:
        if (GeothermicCompare::Greater(EndDepth(), 0.0))
            FCalcIntervalls.emplace_back(0.0, EndDepth());
        break;
    case TLayerQueryGeothermicDisplay::lqgtd_Layers:
        break;
    }
    return !FCalcIntervalls.empty();
}

bool TWClass_LogLayerQueryGeothermic::IsHelpFullObject(double from, double to) const
{
    using namespace GeothermicCompare;
    using TWLogLayerQueryGeothermicDetail::Overlaps;
    return std::any_of(FCalcIntervalls.begin(), FCalcIntervalls.end(), [&](const TGeothermicIntervall& interval) {
        // For an untouched interval 40..50 both gaps are the whole interval, so an object at
        // 45..60 helps. Once 40..45 is covered only 45..50 is open, and an object at 30..45 no
        // longer helps.
        return (Greater(interval.MinDepth, interval.HG) && Overlaps(from, to, interval.HG, interval.MinDepth)) ||
               (Less(interval.MaxDepth, interval.LG) && Overlaps(from, to, interval.MaxDepth, interval.LG));
    });
}
