/*
 * Keeps the search parameters of a geothermal log as typed properties and computes how borehole
 * layers fill a list of depth intervals. The distance functions parse the stored text list anew on
 * each call, so changes to it take effect at once. The interval part keeps state: PrepareIntervals
 * has to run first, then IsHelpFullObject can test a borehole and AddObjectLayers adds it. Each
 * borehole adds only to what earlier ones left uncovered, so the order of the calls affects the
 * result.
 */
#include "logs/geothermic/TW_PESKGeothermic.h"

#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/Ext_Strings.h"

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_PESKGeothermic, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_LogLayerQueryGeothermic, TW_Borlex)

namespace TWPESKGeothermicDetail {

// A number in the fixed form with "." as separator; false for anything else.
bool ToNumber(const QString& text, double& value)
{
    bool ok = false;
    // A failed conversion sets the value to 0, so callers must go by the returned flag. Trimming
    // lets lists be written with spaces after the commas.
    value = text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace TWPESKGeothermicDetail

void TWClass_PESKGeothermic::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropSearchTable);
    InitProperty<TW_PropertyString>(PropSearchXField);
    InitProperty<TW_PropertyString>(PropSearchYField);
    InitProperty<TW_PropertyReal>(PropSearchX);
    InitProperty<TW_PropertyReal>(PropSearchY);
    InitProperty<TW_PropertyString>(PropSearchCondition);
    // This has to be asked before the list is created in the next line. The default of 2000 goes
    // only into a new parameter set, so a loaded list is not extended by it.
    const bool fresh = !LoaderHasClass(PropCalculationDistances);
    InitBorlexClass<TWClass_StringList>(PropCalculationDistances);
    if (fresh && !LoadedBorlex())
        CalculationDistances()->AddString(u"2000"_s);
    InitProperty<TW_PropertyString>(PropDepthIntervals);
    InitProperty<TW_PropertyString>(PropLegendFile);
    InitProperty<TW_PropertyInt32>(PropWLFLegendID);
    InitProperty<TW_PropertyInt32>(PropDISLegendID);
    InitProperty<TW_PropertyByte>(PropCreateSitePlan);
    InitProperty<TW_PropertyString>(PropGeolPosShape);
    InitProperty<TW_PropertyString>(PropGeolPosField);
    InitProperty<TW_PropertyString>(PropDGMFile);
}

TWClass_StringList* TWClass_PESKGeothermic::CalculationDistances() const
{
    return ChildAs<TWClass_StringList>(PropCalculationDistances);
}

QList<double> TWClass_PESKGeothermic::CalculationDistanceValues() const
{
    QList<double> values;
    const TWClass_StringList* list = CalculationDistances();
    // Entries that are no number are left out and the rest keep their order: "500", "x", "2000"
    // gives 500 and 2000.
    for (qsizetype i = 0; list && i < list->Count(); ++i) {
        double value = 0.0;
        if (TWPESKGeothermicDetail::ToNumber(list->GetString(i), value))
            values.append(value);
    }
    return values;
}

double TWClass_PESKGeothermic::MaxDistance() const
{
    const QList<double> values = CalculationDistanceValues();
    // The last value is taken, not the greatest, so it is the outer limit only while the list
    // ascends.
    return values.isEmpty() ? 0.0 : values.last();
}

int32_t TWClass_PESKGeothermic::DistanceClass(double distance) const
{
    int32_t exceeded = 0;
    for (const double limit : CalculationDistanceValues()) {
        // With limits 500 and 2000, a distance of 500 gives class 1, 501 class 2 and 3000 class 3.
        // Without limits the class is 1.
        if (distance <= limit)
            break;
        ++exceeded;
    }
    return 1 + exceeded;
}

void TWClass_LogLayerQueryGeothermic::PrepareIntervals(const QString& depthIntervals)
{
    // Preparing again discards all sums collected so far.
    FIntervals.clear();
    double previous = 0.0;
    for (const QString& entry : depthIntervals.split(u',', Qt::SkipEmptyParts)) {
        double bottom = 0.0;
        // The intervals stay gapless and have a positive length: "5,10,8,20" gives 0 to 5, 5 to 10
        // and 10 to 20, because 8 is skipped and the next interval still starts at 10.
        if (!TWPESKGeothermicDetail::ToNumber(entry, bottom) || bottom <= previous)
            continue;
        TGeothermicIntervall interval;
        interval.HG = previous;
        interval.LG = bottom;
        // Nothing covered yet.
        interval.MinDepth = bottom;
        // The range starts inverted, so the first piece added sets both ends through min and max.
        interval.MaxDepth = previous;
        FIntervals.push_back(interval);
        previous = bottom;
    }
}

bool TWClass_LogLayerQueryGeothermic::IsHelpFullObject(double from, double to) const
{
    const auto overlaps = [from, to](double top, double bottom) {
        // An empty open part never overlaps, and touching ends do not count. For an interval 0 to
        // 10 covered from 0 to 6, a borehole from 0 to 6 is no help, but one from 0 to 8 is.
        return top < bottom && top < to && from < bottom;
    };
    return std::any_of(FIntervals.begin(), FIntervals.end(), [&](const TGeothermicIntervall& interval) {
        return overlaps(interval.HG, std::min(interval.MinDepth, interval.LG)) ||
               overlaps(std::max(interval.MaxDepth, interval.HG), interval.LG);
    });
}

bool TWClass_LogLayerQueryGeothermic::AddObjectLayers(const std::vector<TGeothermicLayer>& layers,
                                                      double offset, int32_t distanceClass)
{
    bool usedAny = false;
    for (TGeothermicIntervall& interval : FIntervals) {
        if (interval.Complete())
            continue;
        // The uncovered parts as they were before this borehole. While nothing is covered both
        // parts are the whole interval, which is then taken once: counting it twice would weigh
        // the first borehole double.
        const bool empty = interval.MaxDepth <= interval.MinDepth;
        const double upperTop = interval.HG;
        const double upperBottom = empty ? interval.LG : std::min(interval.MinDepth, interval.LG);
        const double lowerTop = empty ? interval.LG : std::max(interval.MaxDepth, interval.HG);
        const double lowerBottom = interval.LG;
        bool used = false;
        double previous = 0.0;
        for (const TGeothermicLayer& layer : layers) {
            const double top = offset + previous;
            const double bottom = offset + layer.Depth;
            if (layer.WLQWLF > 0) {
                // The open parts stay fixed while the layers are added, so layers of one borehole
                // do not shut each other out. With 0 to 6 of 0 to 10 covered, offset 0 and layers
                // 2 to depth 8 and 4 to depth 12, the pieces 6 to 8 and 8 to 10 add 4 + 8 = 12
                // over a thickness of 4.
                for (const auto& [partTop, partBottom] :
                     {std::pair{upperTop, upperBottom}, std::pair{lowerTop, lowerBottom}}) {
                    const double from = std::max(top, partTop);
                    const double to = std::min(bottom, partBottom);
                    if (to <= from)
                        continue;
                    interval.SummeEntzug += layer.WLQWLF * (to - from);
                    interval.SummeMaecht += to - from;
                    interval.MinDepth = std::min(interval.MinDepth, from);
                    interval.MaxDepth = std::max(interval.MaxDepth, to);
                    used = true;
                }
            }
            previous = layer.Depth;
            // Leaving early is right only for layers ordered downwards: once one starts below the
            // interval, the following ones do too.
            if (top > interval.LG)
                break;
        }
        if (used) {
            ++interval.ObjectCount;
            interval.MaxDistance = std::max(interval.MaxDistance, distanceClass);
            usedAny = true;
        }
    }
    return usedAny;
}
