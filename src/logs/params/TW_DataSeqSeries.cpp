/*
 * Evaluates an ordered collection of series as one unit. The calculations walk the collection by
 * index through Serie(), skip what is not a serie, and combine what SeriesData() holds: picture
 * lists and the loaded tables. CalcMinMaxValues leaves its result in MinSonValue and MaxSonValue,
 * while the depth, elevation and master queries hand theirs back to the caller. CalcStapel and
 * CalcElevations work on the picture lists in place, so later reads of those lists see the changed
 * state.
 */
#include "logs/params/TW_DataSeqSeries.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "logdata/TSVO_DataSeqPics.h"
#include "logs/params/TDataSequenceObjectData.h"
#include "logs/params/TDataSequenceSeriesData.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqCurve.h"
#include "logs/params/TW_DataSeqCurveLegend.h"
#include "logs/params/TW_DataSeqDrawSeries.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeriesOptions.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "querymodel/TW_PreSelection.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_DataSeqSeries, TW_Borlex)

namespace TWDataSeqSeriesDetail {

// "Series definitions".
constexpr uint16_t TextClassName = 3175;
constexpr int16_t TextEditHint = 3101;
constexpr uint16_t DataSeqClassNumber = 134;

} // namespace TWDataSeqSeriesDetail

void TWClass_DataSeqSeries::InitProperties()
{
    TW_Borlex::InitProperties();
    // The item class must stay the one named in GetCollectionClassInfo, since Serie() returns null
    // for an item of another type.
    LoadClassCollection(TWClass_DataSeqSerie::StaticClass());
}

void TWClass_DataSeqSeries::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    MinSonValue = 0;
    MaxSonValue = 0;
}

void TWClass_DataSeqSeries::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // Keeps to the minimum of one item set in GetCollectionClassInfo. The renumbering comes last,
    // so it covers a serie added here as well.
    if (Count() == 0)
        AddClassToCollection<TWClass_DataSeqSerie>()->SortID = 1;
    SetSortIDsByOrder();
}

void TWClass_DataSeqSeries::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 1422;
}

QString TWClass_DataSeqSeries::GetUserClassName() const
{
    return LocalizedString(TWDataSeqSeriesDetail::TextClassName);
}

void TWClass_DataSeqSeries::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_DataSeqSerie::StaticClass();
    options.PropsMsg = 203;
    options.HintRes = TWDataSeqSeriesDetail::TextEditHint;
    options.MinItemCount = 1;
}

bool TWClass_DataSeqSeries::ListViewUI_AddFirst() const
{
    // Element, draw series and options may each be missing; the answer is then false.
    const auto* dataSeq =
        dynamic_cast<const TWClass_DataSeq*>(GetParentClass(TWDataSeqSeriesDetail::DataSeqClassNumber));
    const TWClass_DataSeqDrawSeries* drawSeries = dataSeq ? dataSeq->DrawSeries() : nullptr;
    const TWClass_DataSeqSeriesOptions* options = drawSeries ? drawSeries->SeriesOptions() : nullptr;
    return options && options->DrawStapel();
}

// An index outside 0 to Count() - 1 and an item of another class both give null, so callers must
// test the result even when they loop within Count().
TWClass_DataSeqSerie* TWClass_DataSeqSeries::Serie(qsizetype index) const
{
    return index >= 0 && index < Count() ? dynamic_cast<TWClass_DataSeqSerie*>(CollectionItemClass(index))
                                         : nullptr;
}

void TWClass_DataSeqSeries::ParamAxisChange(const TWClass_ValueAxisParams* masterParams)
{
    if (!masterParams)
        return;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_DataSeqSerie* serie = Serie(i);
        if (serie && serie->ParamAxisSerie())
            serie->ParamAxisSerie()->AssignClass(masterParams);
    }
}

// Compares the last picture of each object data in each serie by LG, so it relies on GetLastPic
// giving the deepest one of its list. With bottoms of 12, 30 and 30 the second wins. masterPics is
// set together with the return value: both are null or both are set. It is the address of a list
// held by the serie's data, which the caller does not own.
TWClass_DataSeqSerie* TWClass_DataSeqSeries::GetMasterSerie(TSVO_DataSeqPics*& masterPics) const
{
    masterPics = nullptr;
    TWClass_DataSeqSerie* master = nullptr;
    double deepest = 0.0;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_DataSeqSerie* serie = Serie(i);
        if (!serie)
            continue;
        for (const auto& data : serie->SeriesData().ObjectData()) {
            const TSVO_DataSeqPic* last = data->GetLastPic();
            // Bottoms at or above the top never make a master; the first of equals wins.
            if (last && last->LG > deepest) {
                deepest = last->LG;
                master = serie;
                masterPics = &data->SONPics();
            }
        }
    }
    return master;
}

// Both bounds pass by reference from serie to serie and start inverted at 1.7e38 and -1.7e38.
// Without data the fields become 0, so the start values never reach a reader.
void TWClass_DataSeqSeries::CalcMinMaxValues()
{
    double minimum = 1.7e38;
    double maximum = -1.7e38;
    bool any = false;
    for (qsizetype i = 0; i < Count(); ++i) {
        // The call stands left of the ||, so it also runs when any is already true; swapped, the
        // first serie with data would end the collecting.
        if (TWClass_DataSeqSerie* serie = Serie(i))
            any = serie->SeriesData().GetMinMaxData(minimum, maximum) || any;
    }
    MinSonValue = any ? minimum : 0;
    MaxSonValue = any ? maximum : 0;
}

// Reads field 0 of the loaded records as depth, from the master object data of each serie. Depths
// of 3 and 8 in one serie and 1 and 5 in another give 1 and 8. Without records the results stay
// inverted, with minDepth greater than maxDepth, which is how a caller can tell the empty case.
void TWClass_DataSeqSeries::CalculateMinMaxDepth(double& minDepth, double& maxDepth) const
{
    minDepth = 1.7e38;
    maxDepth = -1.7e38;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_DataSeqSerie* serie = Serie(i);
        const TDataSequenceObjectData* first = serie ? serie->SeriesData().GetMasterObjectData() : nullptr;
        if (!first)
            continue;
        const TWClass_Table& loaded = first->LoadedData();
        for (int32_t r = 0; r < loaded.RecordCount(); ++r) {
            const double depth = loaded.GetRecord(r)->GetValueReal(0);
            minDepth = std::min(minDepth, depth);
            maxDepth = std::max(maxDepth, depth);
        }
    }
}

// Takes the first serie that has master object data, which need not be the first in order. The
// fallback 0 looks the same as a real elevation of 0.
double TWClass_DataSeqSeries::FirstSeriesElevation() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_DataSeqSerie* serie = Serie(i);
        if (const TDataSequenceObjectData* first =
                serie ? serie->SeriesData().GetMasterObjectData() : nullptr)
            return first->Elevation;
    }
    return 0;
}

void TWClass_DataSeqSeries::CalcElevations(double maxElevation)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_DataSeqSerie* serie = Serie(i);
        if (!serie)
            continue;
        // The shift is worked out per object data, as each has its own elevation: with
        // maxElevation 120, an Elevation of 115 gives 5 and one of 120 gives 0.
        for (const auto& data : serie->SeriesData().ObjectData())
            data->SONPics().RecalcElevation(maxElevation - data->Elevation);
    }
}

// Replaces single values by the upper edges of their bands, with the master on top. Values of 20
// (master), 30 and 50 total 100: the master gets 100, the next 100 - 20 = 80, the last 100 - 50 =
// 50. With stapel100, values of 20 (master) and 30 are scaled from 50 to 100, giving 100 and 100 -
// 40 = 60.
void TWClass_DataSeqSeries::CalcStapel(bool stapel100)
{
    if (Count() < 2)
        return;
    std::vector<TWClass_DataSeqSerie*> series;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_DataSeqSerie* serie = Serie(i)) {
            // Emptied first, so that pictures of an earlier run do not mix with those inserted
            // below.
            serie->SeriesData().StapelPics().FreeAll();
            series.push_back(serie);
        }
    }
    // The first serie in order with a master picture list sets the depths; unlike in
    // GetMasterSerie, how deep it reaches plays no part.
    TWClass_DataSeqSerie* master = nullptr;
    for (TWClass_DataSeqSerie* serie : series) {
        if (serie->SeriesData().GetMasterSONPics()) {
            master = serie;
            break;
        }
    }
    if (!master)
        return;
    TSVO_DataSeqPics* masterPics = master->SeriesData().GetMasterSONPics();
    // The others that hold pictures take part in the stack.
    std::vector<std::pair<TWClass_DataSeqSerie*, TSVO_DataSeqPics*>> others;
    for (TWClass_DataSeqSerie* serie : series) {
        if (serie != master && serie->SeriesData().GetMasterSONPics())
            others.emplace_back(serie, serie->SeriesData().GetMasterSONPics());
    }
    // A copy of the pointers, because DeleteItem changes masterPics while the loop runs.
    const std::vector<TSVO_DataSeqPic*> pictures(masterPics->begin(), masterPics->end());
    for (TSVO_DataSeqPic* picture : pictures) {
        bool masterValid = false;
        const double m = picture->GetCalulationValue(masterValid);
        double total = m;
        std::vector<TSVO_DataSeqPic*> partners;
        bool complete = true;
        for (const auto& [serie, pics] : others) {
            // A missing partner ends the search before any value or list has been touched for this
            // depth.
            TSVO_DataSeqPic* partner = pics->GetByLG(picture->LG);
            if (!partner) {
                complete = false;
                break;
            }
            bool valid = false;
            const double c = partner->GetCalulationValue(valid);
            // Partner values of 0 or less add nothing to the total and take no share of the stack
            // below.
            if (c > 0)
                total += c;
            partners.push_back(partner);
        }
        if (!complete)
            continue;
        const double base = stapel100 ? 100.0 : total;
        // The share already handed out, counted from the top. A partner first gets base less this
        // share, and then its own share is added for the next one.
        double sum = 0.0;
        if (masterValid) {
            if (total != 0) {
                picture->SetNewValue(base);
                sum = base * m / total;
            } else {
                picture->SetNewValue(0);
            }
        }
        masterPics->DeleteItem(picture);
        master->SeriesData().StapelPics().Insert(picture);
        // partners[k] belongs to others[k]: the search adds one partner per entry in the same
        // order, and an incomplete set does not get here.
        for (size_t k = 0; k < partners.size(); ++k) {
            TSVO_DataSeqPic* partner = partners[k];
            bool valid = false;
            const double c = partner->GetCalulationValue(valid);
            if (valid) {
                if (total == 0) {
                    partner->SetNewValue(0);
                } else if (c > 0) {
                    partner->SetNewValue(base - sum);
                    sum += base * c / total;
                }
            }
            others[k].second->DeleteItem(partner);
            others[k].first->SeriesData().StapelPics().Insert(partner);
        }
    }
    // Has to wait until the loop is done, since the loop still looks up partners in the SONPics
    // lists.
    for (TWClass_DataSeqSerie* serie : series)
        serie->SeriesData().StapelToSONPics();
}

bool TWClass_DataSeqSeries::IsLinkedTo(const QString& aLinkToName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_DataSeqSerie* serie = Serie(i);
        if (!serie || !serie->UseChartLegend())
            continue;
        if (serie->Graphic()->Curve()->CurveLegend()->ChartName().compare(aLinkToName, Qt::CaseInsensitive) ==
            0)
            return true;
    }
    return false;
}

void TWClass_DataSeqSeries::ClearSeriesPictures()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_DataSeqSerie* serie = Serie(i))
            serie->SeriesData().ClearPictures();
    }
}

// A serie without a graphic makes the answer false, while an empty collection gives true.
bool TWClass_DataSeqSeries::AllSeriesAsTabelle() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_DataSeqSerie* serie = Serie(i);
        if (!serie || !serie->Graphic() || !serie->Graphic()->DrawsType(TDataSeqDrawType::dsqdt_table))
            return false;
    }
    return true;
}

bool TWClass_DataSeqSeries::HasGraphWithTab() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_DataSeqSerie* serie = Serie(i);
        if (serie && serie->Graphic() && serie->Graphic()->DrawMiniTable())
            return true;
    }
    return false;
}

bool TWClass_DataSeqSeries::HasMeasurementSerie() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_DataSeqSerie* serie = Serie(i);
        if (serie && serie->ParamDef() && serie->ParamDef()->ParamFromMeasurement())
            return true;
    }
    return false;
}

// One serie with object index 0 is enough for true.
bool TWClass_DataSeqSeries::HasAllMFrameSeries() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_DataSeqSerie* serie = Serie(i);
        if (serie && serie->MFrameObjIndex() == 0)
            return true;
    }
    return false;
}

bool TWClass_DataSeqSeries::HasQVSelectors(std::vector<std::pair<QString, TWClass_Selector*>>* list) const
{
    bool found = false;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_DataSeqSerie* serie = Serie(i);
        const TWClass_PreSelection* preSelection =
            serie && serie->ParamDef() ? serie->ParamDef()->PreSelection() : nullptr;
        if (preSelection && preSelection->HasQVSelectors(list)) {
            found = true;
            if (!list)
                return true;
        }
    }
    return found;
}

// There is no early exit: each pre-selection gets the call, even after another has reported a
// change.
bool TWClass_DataSeqSeries::HasChangedQVSelectors(const QString& selectorName, const QString& selectorParam)
{
    bool changed = false;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_DataSeqSerie* serie = Serie(i);
        TWClass_PreSelection* preSelection =
            serie && serie->ParamDef() ? serie->ParamDef()->PreSelection() : nullptr;
        if (preSelection && preSelection->HasChangedQVSelectors(selectorName, selectorParam))
            changed = true;
    }
    return changed;
}

// Both lengths pass from serie to serie and are not reset here, so the caller must set their start
// values.
void TWClass_DataSeqSeries::GetMaxTxtLen(const TWO_System* world, int32_t& einzelwerte,
                                         int32_t& ausreisser) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_DataSeqSerie* serie = Serie(i))
            serie->GetMaxTxtLen(world, einzelwerte, ausreisser);
    }
}
