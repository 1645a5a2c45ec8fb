/*
 * Turns evaluated layers into result records and moves layers and details between their owners.
 * Every result starts from DepthResult, which copies the record and depths; the three getters then
 * add the id, value and uniqueness for a single layer, a packet or a sequence. Merged layers
 * gather such results in GenDetails, and the uniqueness of the details decides that of the merged
 * layer. The questions about true definitions all read the entries of CalcLay.
 */
#include "queries/layerqueries/TSVO_QSchichten.h"

#include "foundation/model/TW_IDList.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"

#include <algorithm>

int32_t TSVQ_CalculatedLayers::TrueCount() const
{
    return static_cast<int32_t>(std::count_if(CalculatedLayers.begin(), CalculatedLayers.end(),
                                              [](const TSVQ_CalculatedSingleLayer& layer) { return layer.LayerTrue; }));
}

const TSVQ_CalculatedSingleLayer* TSVQ_CalculatedLayers::FirstTrue() const
{
    for (const TSVQ_CalculatedSingleLayer& layer : CalculatedLayers) {
        if (layer.LayerTrue)
            return &layer;
    }
    return nullptr;
}

TSVO_WLQExecuteResult TSVO_QSSchicht::GetExecuteResult() const
{
    const TSVQ_CalculatedSingleLayer* first = CalcLay.FirstTrue();
    // Id 0 stands for no true definition; the result then keeps its defaults, Unique true and
    // ExprError true.
    TSVO_WLQExecuteResult result = DepthResult(first ? first->LayerID : 0);
    if (first) {
        result.ExprValue = first->ExprValue;
        result.ExprError = first->ExprErr;
        // With definitions 3 and 7 both true, the result carries id 3 and the value of 3, and is
        // not unique.
        result.Unique = CalcLay.TrueCount() == 1;
    }
    return result;
}

bool TSVO_QSSchicht::AllDetailsUnique() const
{
    // Holds for an empty list too, so a layer without details counts as unique.
    return std::all_of(GenDetails.begin(), GenDetails.end(),
                       [](const std::unique_ptr<TSVO_WLQExeResult>& detail) { return detail->Result.Unique; });
}

TSVO_WLQExecuteResult TSVO_QSSchicht::DepthResult(uint16_t mainID) const
{
    TSVO_WLQExecuteResult result;
    result.PLayerRecord = PLayerRecord;
    result.SHG = HG;
    result.SLG = LG;
    result.MainID = mainID;
    return result;
}

TSVO_WLQExecuteResult TSVO_QSSchicht::GetGeneralResult() const
{
    TSVO_WLQExecuteResult result = DepthResult(PaketID);
    result.Unique = AllDetailsUnique();
    result.ExprValue = PaketExprValue;
    result.ExprError = PaketExprError;
    return result;
}

TSVO_WLQExecuteResult TSVO_QSSchicht::GetFolgeResult() const
{
    TSVO_WLQExecuteResult result = DepthResult(FolgeID);
    // A layer in no sequence (id 0) is unique whatever its details say.
    result.Unique = FolgeID == 0 || AllDetailsUnique();
    return result;
}

void TSVO_QSSchicht::AddExecuteResultToGenDetails(const TSVO_QSSchicht& source)
{
    auto detail = std::make_unique<TSVO_WLQExeResult>();
    detail->Result = source.GetExecuteResult();
    GenDetails.push_back(std::move(detail));
}

void TSVO_QSSchicht::AddGeneralResultToGenDetails(const TSVO_QSSchicht& source)
{
    auto detail = std::make_unique<TSVO_WLQExeResult>();
    detail->Result = source.GetGeneralResult();
    GenDetails.push_back(std::move(detail));
}

void TSVO_QSSchicht::MoveGenDetails(TSVO_QSSchicht& source)
{
    // Appending to the list being iterated would invalidate the loop, and the clear below would
    // then drop every detail.
    if (&source == this)
        return;
    for (std::unique_ptr<TSVO_WLQExeResult>& detail : source.GenDetails)
        GenDetails.push_back(std::move(detail));
    // The moves leave null pointers behind, which AllDetailsUnique would dereference.
    source.GenDetails.clear();
}

bool TSVO_QSSchicht::IsOneTrueLayerIDInList(const TWClass_IDList& ids) const
{
    return std::any_of(CalcLay.CalculatedLayers.begin(), CalcLay.CalculatedLayers.end(),
                       [&ids](const TSVQ_CalculatedSingleLayer& layer) { return layer.LayerTrue && ids.HasID(layer.LayerID); });
}

bool TSVO_QSSchicht::AllTrueLayerIDsInList(const TWClass_IDList& ids) const
{
    // Tells "all true entries listed" from "no true entry": with ids {3, 5}, true entries 3 and 5
    // give true, 3 and 7 give false, and none gives false.
    bool any = false;
    for (const TSVQ_CalculatedSingleLayer& layer : CalcLay.CalculatedLayers) {
        if (!layer.LayerTrue)
            continue;
        if (!ids.HasID(layer.LayerID))
            return false;
        any = true;
    }
    return any;
}

TWClass_SVQ_Layer* TSVO_QSSchicht::FirstTrueLayer(const TWClass_SVQ_LayerQuery& query) const
{
    const TSVQ_CalculatedSingleLayer* first = CalcLay.FirstTrue();
    return first ? query.FindLayer(first->LayerID) : nullptr;
}

TSVO_QMSchicht::TSVO_QMSchicht() : MSchicht(std::make_unique<TSVO_QSSchicht>())
{
}

void TSVO_QMSchicht::SetHGLG(double top, double bottom)
{
    // Sets the layer's own depths and its range alike, so RangeMaecht equals Thickness afterwards;
    // sub-layers keep their depths.
    MSchicht->HG = top;
    MSchicht->RangeHG = top;
    MSchicht->LG = bottom;
    MSchicht->RangeLG = bottom;
}

TSVO_QMSchicht* TSVO_QSchichten::Add()
{
    Schichten.push_back(std::make_unique<TSVO_QMSchicht>());
    // The list holds pointers, so the returned layer stays at its address when later additions
    // make the vector grow.
    return Schichten.back().get();
}

void TSVO_QSchichten::AddFrom(TSVO_QSchichten& other)
{
    // Only ownership moves; pointers to the layers taken over stay valid.
    for (std::unique_ptr<TSVO_QMSchicht>& layer : other.Schichten)
        Schichten.push_back(std::move(layer));
    other.Schichten.clear();
}
