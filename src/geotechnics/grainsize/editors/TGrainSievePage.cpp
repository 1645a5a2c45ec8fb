/*
 * Keeps the weights, sieve sets and grids of the sieve page and the Koehn page consistent while
 * the user edits them. Both pages share the helpers that copy a catalogue set into an analysis and
 * that read and write grid rows. Typed cells are stored at once, while the recalculation waits for
 * PostRow; the weight setters of the sieve page check first and leave the reason for a refusal in
 * FRefusal. Fill of the sieve page does more than read: it sorts the sieves, stores the loss and
 * remembers its percentage, which Validate relies on, so Fill has to run before Validate.
 */
#include "geotechnics/grainsize/editors/TGrainSievePage.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/grainsize/editors/GrainObjectCheck.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"

#include <algorithm>
#include <cmath>

namespace GrainSievePageDetail {

// The names keep the catalogue's order, so an index in this list is also the index of the set. A
// missing catalogue gives an empty list.
QStringList SetNames(const TWClass_GrainConfFilterSets* sets)
{
    QStringList names;
    for (qsizetype i = 0; sets && i < sets->Count(); ++i)
        names.append(sets->Item(i)->FilterSetName());
    return names;
}

// The mesh sizes of a catalogue set, in its order.
std::vector<double> SetDiameters(const TWClass_GrainConfFilterSet* set)
{
    std::vector<double> diameters;
    const TWClass_GrainConfFilters* filters = set ? set->Filters() : nullptr;
    for (qsizetype i = 0; filters && i < filters->Count(); ++i)
        diameters.push_back(filters->Item(i)->FilterDiameter());
    return diameters;
}

// The analysis's sieves become the set's, each empty, and the pan last.
void TakeSet(TWClass_GrainFilterSet* target, const QString& name, const std::vector<double>& diameters)
{
    // All earlier sieves and their weights are lost here, so any question to the user has to come
    // before this call. The diameters are taken in the order given; sorting is up to the caller.
    TWClass_GrainFilters* filters = target->Filters();
    filters->Clear();
    target->SetFilterSetName(name);
    // The pan comes last, once: a set that lists it (as the shipped "Standard" does) gets no second.
    for (double diameter : diameters)
        if (diameter > 0)
            filters->AddFilter(diameter, 0);
    // The pan is the entry with diameter 0. Sizes 2, 0.63 and 0 thus become the sieves 2 and 0.63
    // followed by one pan.
    filters->AddFilter(0, 0);
}

// The refusals of a weighing, with the weights as the user writes numbers.
constexpr uint16_t TextDryWeightBelowInitial = 11460;
constexpr uint16_t TextInitialAboveDryWeight = 11461;
constexpr uint16_t TextWetMassBelowInitial = 11462;
constexpr uint16_t TextInitialNegative = 11463;

// The callers pass the weight being refused first and the weight it conflicts with second; the
// placeholders of the texts depend on that order.
QString Refused(uint16_t textNumber, double first, double second)
{
    return LocalizedStringFmt(textNumber, {Ext_FloatToStrGeneral(first), Ext_FloatToStrGeneral(second)});
}

// Rounds to two decimals so that a limit is tested on the rounded figure: 1.004 becomes 1.00 and
// does not exceed 1, 1.006 becomes 1.01 and does.
double RoundToShown(double value)
{
    return std::round(value * 100) / 100;
}

} // namespace GrainSievePageDetail

using namespace GrainSievePageDetail;

// Field 1 is the weight on the sieve itself, field 2 the running sum down to it; other fields and
// rows outside the grid are ignored.
void SetGrainSieveCell(TWClass_GrainFilters* filters, int row, int field, double value)
{
    if (!filters || row < 0 || row >= filters->Count())
        return;
    TWClass_GrainFilter* filter = filters->Item(row);
    if (field == 2) {
        // A typed sum is split using the row above: with 120 there, a typed 150 leaves 30 on this
        // sieve. The first row has nothing above it and takes the whole sum. This needs rows
        // ordered as they are summed.
        const double above =
            row > 0 ? filters->Item(row - 1)->Value(TWClass_GrainFilter::PropRemainderSum) : 0;
        filter->SetValue(TWClass_GrainFilter::PropRemainder, value - above);
        filter->SetValue(TWClass_GrainFilter::PropRemainderSum, value);
    } else if (field == 1) {
        // The sums of this and the following rows are not touched here; the recalculation in
        // PostRow comes afterwards.
        filter->SetValue(TWClass_GrainFilter::PropRemainder, value);
    }
}

// Row i is sieve i, the same index SetGrainSieveCell expects. The values are passed by position,
// so their order has to match the fields of TGrainSieveGridRow.
std::vector<TGrainSieveGridRow> GrainSieveGridRows(const TWClass_GrainFilters* filters)
{
    std::vector<TGrainSieveGridRow> rows;
    for (qsizetype i = 0; filters && i < filters->Count(); ++i) {
        const TWClass_GrainFilter* filter = filters->Item(i);
        rows.push_back({filter->Value(TWClass_GrainFilter::PropDiameter),
                        filter->Value(TWClass_GrainFilter::PropRemainder),
                        filter->Value(TWClass_GrainFilter::PropRemainderSum),
                        filter->Value(TWClass_GrainFilter::PropRemainderPercent),
                        filter->Value(TWClass_GrainFilter::PropPassPercent),
                        filter->Value(TWClass_GrainFilter::PropPassPercentAll)});
    }
    return rows;
}

// ---- Sieve page

TGrainSievePage::TGrainSievePage(TWClass_GrainFilterAnalysis* analysis,
                                 const TWClass_GrainConfiguration& configuration)
    : FAnalysis(analysis), FConfiguration(configuration), FSets(SetNames(configuration.FilterSets()))
{
    // Marks the end of the catalogue names; Fill may append the name of a stored set behind them.
    FSetCount = FSets.size();
}

TGrainSieveView TGrainSievePage::Fill()
{
    using A = TWClass_GrainFilterAnalysis;
    TGrainSieveView view;
    view.WetPercent = FAnalysis->Value(A::PropWetPercent);
    view.WetWeight = FAnalysis->Value(A::PropWetWeight);
    view.NetWeight = FAnalysis->Value(A::PropNetWeight);
    view.ProbeWeight = FAnalysis->Value(A::PropProbeWeight);
    view.PortionWeight = FAnalysis->Value(A::PropPortionWeight);
    // With both wet mass and water content present, the dry weight is the result of SetWetWeight
    // and must not be typed over.
    view.ProbeWeightReadOnly = view.WetWeight > 0 && view.WetPercent > 0;
    // The percentages stay unset without a dry weight, which also avoids a division by 0. A dry
    // weight of 200 with a portion of 30 gives 15 % and 85 %.
    if (view.ProbeWeight > 0) {
        view.PortionWeightPercent = view.PortionWeight / view.ProbeWeight * 100;
        view.NetWeightPercent = 100 - *view.PortionWeightPercent;
    }
    TWClass_GrainFilters* filters = FAnalysis->Filters();
    // Sorting precedes the reading of the rows, since the row numbers handed back in SetCell refer
    // to the sorted order.
    if (filters && filters->Count() > 1)
        filters->SortDown(false);
    view.LargestGrain = FAnalysis->Value(A::PropLargestGrain);
    const QString name = FAnalysis->FilterSet() ? FAnalysis->FilterSet()->FilterSetName() : QString();
    view.SetIndex = int(FSets.indexOf(name));
    // A stored set the catalogue lacks is still shown and selected, as an extra entry that
    // ChooseSet does not accept.
    if (view.SetIndex < 0 && !name.isEmpty()) {
        FSets.append(name);
        view.SetIndex = int(FSets.size() - 1);
    }
    view.Sets = FSets;
    view.Remainder = FAnalysis->Value(A::PropRemainder);
    // A remainder of 0 means that nothing has been weighed yet; without this case the whole
    // initial weight would appear as loss.
    if (view.Remainder == 0) {
        view.Loss = 0;
        view.LossPercent = 0;
    } else if (view.NetWeight > 0) {
        view.Loss = view.NetWeight - view.Remainder;
        // The loss is related to the whole dry sample, not just the sieved part. With an initial
        // weight of 100, a remainder of 98 and a portion of 25, the loss is 2 and the percentage 2
        // / 125, or 1.6 %.
        const double whole = view.PortionWeight + view.NetWeight;
        view.LossPercent = whole != 0 ? view.Loss / whole * 100 : 0;
    } else {
        // Without an initial weight there is nothing to compare with, so the stored loss and the
        // percentage of the last Fill are kept.
        view.Loss = FAnalysis->Value(A::PropLoss);
        view.LossPercent = FLossPercent;
    }
    // Written only when it differs, so showing the page leaves an up-to-date analysis unmodified.
    if (FAnalysis->Value(A::PropLoss) != view.Loss)
        FAnalysis->SetValue(A::PropLoss, view.Loss);
    FLossPercent = view.LossPercent;
    view.Rows = GrainSieveGridRows(filters);
    return view;
}

void TGrainSievePage::Recalc()
{
    FAnalysis->RecalcFilterData();
}

// The water content refers to the dry mass, so dry = wet / (1 + content / 100): 110 wet at 10 %
// gives 100 dry. The check against the initial weight comes before any write, so a refusal changes
// nothing.
bool TGrainSievePage::SetWetWeight(double wetWeight, double wetPercent)
{
    using A = TWClass_GrainFilterAnalysis;
    FRefusal.clear();
    // The initial weight is part of the dry weight the two give.
    if (wetWeight > 0 && wetPercent > 0 &&
        FAnalysis->Value(A::PropNetWeight) > wetWeight / (wetPercent / 100 + 1)) {
        FRefusal = Refused(TextWetMassBelowInitial, wetWeight / (wetPercent / 100 + 1),
                           FAnalysis->Value(A::PropNetWeight));
        return false;
    }
    // A water content typed while there is no wet mass is stored and clears nothing: the weights
    // were not computed from a wet mass.
    if (wetWeight == 0 && FAnalysis->Value(A::PropWetWeight) == 0) {
        FAnalysis->SetValue(A::PropWetPercent, wetPercent);
        return true;
    }
    FAnalysis->SetValue(A::PropWetWeight, wetWeight);
    // Taking the wet mass away also clears the weights that were derived from it and the water
    // content.
    if (wetWeight == 0) {
        for (uint8_t ident : {A::PropWetPercent, A::PropNetWeight, A::PropProbeWeight, A::PropPortionWeight})
            FAnalysis->SetValue(ident, 0);
        Recalc();
        return true;
    }
    FAnalysis->SetValue(A::PropWetPercent, wetPercent);
    // One of the two figures alone gives no dry weight; it is stored and the other weights remain.
    if (wetWeight <= 0 || wetPercent <= 0)
        return true;
    // The dry weight goes first because SetNetWeight checks against the stored one. The unchanged
    // initial weight is set again to renew the portion weight.
    SetProbeWeight(wetWeight / (wetPercent / 100 + 1));
    SetNetWeight(FAnalysis->Value(A::PropNetWeight));
    return true;
}

bool TGrainSievePage::SetProbeWeight(double probeWeight)
{
    using A = TWClass_GrainFilterAnalysis;
    FRefusal.clear();
    // A negative stored initial weight counts as 0 in the comparison, so the dry weight itself can
    // still not be negative.
    const double netWeight = std::max(0.0, FAnalysis->Value(A::PropNetWeight));
    if (probeWeight < netWeight) {
        FRefusal = Refused(TextDryWeightBelowInitial, probeWeight, netWeight);
        return false;
    }
    FAnalysis->SetValue(A::PropProbeWeight, probeWeight);
    // The portion is what the initial weight leaves of the dry weight: 200 dry and 170 initial
    // give 30.
    if (FAnalysis->Value(A::PropNetWeight) <= probeWeight)
        FAnalysis->SetValue(A::PropPortionWeight, probeWeight - FAnalysis->Value(A::PropNetWeight));
    Recalc();
    return true;
}

bool TGrainSievePage::SetNetWeight(double netWeight)
{
    using A = TWClass_GrainFilterAnalysis;
    FRefusal.clear();
    // A negative weight is refused, never stored as 0.
    if (netWeight < 0) {
        FRefusal = LocalizedString(TextInitialNegative);
        return false;
    }
    const double probeWeight = FAnalysis->Value(A::PropProbeWeight);
    if (probeWeight < netWeight) {
        FRefusal = Refused(TextInitialAboveDryWeight, netWeight, probeWeight);
        return false;
    }
    FAnalysis->SetValue(A::PropNetWeight, netWeight);
    const TWClass_GrainFilters* filters = FAnalysis->Filters();
    // When the initial weight equals the dry weight, the difference would be 0, so the portion is
    // taken from the last row, where the pan stands. In all other cases it is the difference of
    // the two weights.
    if (probeWeight == netWeight && filters && filters->Count() > 0)
        FAnalysis->SetValue(A::PropPortionWeight,
                            filters->Item(filters->Count() - 1)->Value(TWClass_GrainFilter::PropRemainder));
    else
        FAnalysis->SetValue(A::PropPortionWeight, probeWeight - netWeight);
    Recalc();
    return true;
}

bool TGrainSievePage::ChooseSet(int index)
{
    if (index < 0 || index >= FSetCount)
        return false;
    TWClass_GrainFilterSet* target = FAnalysis->FilterSet();
    const QString name = FSets.at(index);
    // Choosing the set already in use returns here, so its weights are neither asked about nor
    // cleared.
    if (!target || name == target->FilterSetName())
        return false;
    if (target->Filters()->Count() > 0 &&
        MessageDialogRes(5414, 5855, TMsgDlgButtons{mbOK, mbCancel}, mbCancel, mtConfirmation) != mrOk)
        return false;
    // The sizes are sorted from coarse to fine, so the catalogue's own order does not matter and
    // back() is the smallest size.
    std::vector<double> diameters = SetDiameters(FConfiguration.FilterSets()->Item(index));
    std::sort(diameters.begin(), diameters.end(), std::greater<>());
    // The finest sieve stays above the Koehn analysis's first one.
    if (const TWClass_GrainMain* main = FAnalysis->Main(); main && main->Koehn() == 1 && !diameters.empty()) {
        const TWClass_GrainFilters* koehn =
            main->KoehnAnalysis() ? main->KoehnAnalysis()->Filters() : nullptr;
        if (koehn && koehn->Count() > 0 &&
            diameters.back() < koehn->Item(0)->Value(TWClass_GrainFilter::PropDiameter)) {
            MessageBoxRes(5373, 2787, mtError);
            return false;
        }
    }
    TakeSet(target, name, diameters);
    // The analysis now uses a catalogue set, so names appended by Fill are no longer needed in the
    // list.
    while (FSets.size() > FSetCount)
        FSets.removeLast();
    return true;
}

void TGrainSievePage::SetCell(int row, int field, double value)
{
    SetGrainSieveCell(FAnalysis->Filters(), row, field, value);
}

void TGrainSievePage::PostRow()
{
    Recalc();
}

bool TGrainSievePage::Validate()
{
    // Uses the percentage of the last Fill. A loss above 1 % can be accepted by the user, whereas
    // the negative loss below cannot.
    const double shown = RoundToShown(FLossPercent);
    if (shown > 1 && MessageDialogRes(5330, 3189, TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return false;
    // A negative loss means the sieves hold more than the initial weight put on them.
    if (FAnalysis->Value(TWClass_GrainFilterAnalysis::PropLoss) < 0) {
        MessageBoxRes(5327, 3189, mtInformation);
        return false;
    }
    return ShowObjectCheck(FAnalysis);
}

void TGrainSievePage::SelectLastSet()
{
    // An empty catalogue gives -1, which ChooseSet rejects.
    ChooseSet(int(FSetCount) - 1);
}

// ---- Koehn page

TGrainKoehnPage::TGrainKoehnPage(TWClass_GrainKoehnAnalysis* analysis,
                                 const TWClass_GrainConfiguration& configuration)
    : FAnalysis(analysis), FConfiguration(configuration), FSets(SetNames(configuration.KoehnSets()))
{
}

// Unlike the sieve page, this one adds no extra entry: a stored set the catalogue lacks is shown
// with index -1.
TGrainKoehnView TGrainKoehnPage::Fill() const
{
    TGrainKoehnView view;
    view.NetWeight = FAnalysis->Value(TWClass_GrainKoehnAnalysis::PropNetWeight);
    view.DispWeight = FAnalysis->Value(TWClass_GrainKoehnAnalysis::PropDispWeight);
    view.FromFilterAnalysis = FFromFilterAnalysis;
    view.NetWeightReadOnly = FFromFilterAnalysis;
    const auto* set = FAnalysis->ChildAs<TWClass_GrainFilterSet>(TWClass_GrainKoehnAnalysis::PropFilterSet);
    view.SetIndex = set ? int(FSets.indexOf(set->FilterSetName())) : -1;
    view.Sets = FSets;
    view.Rows = GrainSieveGridRows(FAnalysis->Filters());
    return view;
}

// The Koehn set continues the sieving downwards, so sieves have to be present first. The existing
// Koehn sieves are replaced without a question.
bool TGrainKoehnPage::ChooseSet(int index)
{
    if (index < 0 || index >= FSets.size())
        return false;
    const TWClass_GrainMain* main = UGL_FindParent<TWClass_GrainMain>(FAnalysis);
    const TWClass_GrainFilters* sieves =
        main && main->FilterAnalysis() ? main->FilterAnalysis()->Filters() : nullptr;
    if (!sieves || sieves->Count() == 0) {
        MessageBoxRes(5371, 2787, mtError);
        return false;
    }
    const std::vector<double> diameters = SetDiameters(FConfiguration.KoehnSets()->Item(index));
    // The last entry is the pan, so the finest real sieve is the one before it: with 2, 0.63,
    // 0.063 and the pan, item 2 is read. A single entry is taken as it is.
    const double finest = sieves->Item(sieves->Count() >= 2 ? sieves->Count() - 2 : 0)
                              ->Value(TWClass_GrainFilter::PropDiameter);
    // The largest size is searched for because the set is not sorted here. Equal sizes are
    // accepted; an empty set counts as 0 and passes.
    const double first = diameters.empty() ? 0 : *std::max_element(diameters.begin(), diameters.end());
    if (finest < first) {
        MessageBoxRes(5373, 2787, mtError);
        return false;
    }
    auto* set = FAnalysis->ChildAs<TWClass_GrainFilterSet>(TWClass_GrainKoehnAnalysis::PropFilterSet);
    if (!set)
        return false;
    TakeSet(set, FSets.at(index), diameters);
    return true;
}

void TGrainKoehnPage::SetWeights(double netWeight, double dispWeight)
{
    FAnalysis->SetValue(TWClass_GrainKoehnAnalysis::PropDispWeight, dispWeight);
    FAnalysis->SetValue(TWClass_GrainKoehnAnalysis::PropNetWeight, netWeight);
}

bool TGrainKoehnPage::ClickFromFilterAnalysis(bool checked)
{
    // Dropped at the start, so every failure below leaves the weight open for typing. Unchecking
    // only unlocks it; the weight taken over earlier stays.
    FFromFilterAnalysis = false;
    if (!checked)
        return true;
    const TWClass_GrainMain* main = UGL_FindParent<TWClass_GrainMain>(FAnalysis);
    const TWClass_GrainFilterAnalysis* sieveAnalysis = main ? main->FilterAnalysis() : nullptr;
    const TWClass_GrainFilters* sieves = sieveAnalysis ? sieveAnalysis->Filters() : nullptr;
    const double pass = sieves && sieves->Count() > 0
                            ? sieves->Item(sieves->Count() - 1)->Value(TWClass_GrainFilter::PropPassPercent)
                            : 0;
    // Missing sieves and a sieve analysis without results both end here with a pass of 0. Past
    // this point sieveAnalysis cannot be null.
    if (pass == 0) {
        MessageBoxRes(5371, 2787, mtError);
        return false;
    }
    // The passing share of the dry weight becomes the initial weight: 12 % of 500 gives 60. This
    // is a copy, so later changes to the sieve analysis need a new click.
    FAnalysis->SetValue(TWClass_GrainKoehnAnalysis::PropNetWeight,
                        pass / 100 * sieveAnalysis->Value(TWClass_GrainFilterAnalysis::PropProbeWeight));
    FAnalysis->SetValue(TWClass_GrainKoehnAnalysis::PropKoehnPercent, pass);
    FFromFilterAnalysis = true;
    return true;
}

void TGrainKoehnPage::SetCell(int row, int field, double value)
{
    SetGrainSieveCell(FAnalysis->Filters(), row, field, value);
}

void TGrainKoehnPage::PostRow()
{
    // SetCell stores single cells without recalculating, so the derived columns are renewed here.
    FAnalysis->Recalc();
}

bool TGrainKoehnPage::Validate()
{
    return ShowObjectCheck(FAnalysis);
}
