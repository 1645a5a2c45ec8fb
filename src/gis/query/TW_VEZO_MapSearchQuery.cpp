/*
 * Searches the vector layers of a map for features that meet a condition. DoSearch can first check
 * that the required layers and fields exist, then runs one of three modes: select all matches,
 * show one match per call, or give the condition to the layers as their scope. The two selecting
 * modes visit only layers marked for search, a mark kept by the layers themselves. The mode with
 * one match per call keeps its matches and a cursor between calls; the setters make it collect
 * anew.
 */
#include "gis/query/TW_VEZO_MapSearchQuery.h"

#include "gis/kernel/TW_GisCondition.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/query/TW_VEZO_MapSearchRequiredLayer.h"
#include "gis/query/TW_VEZO_MapSearchRequiredLayers.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_VEZO_MapSearchQuery, TW_Borlex)

namespace TWVEZOMapSearchQueryDetail {

constexpr uint16_t TextSearch = 5002;
constexpr uint16_t TextMatches = 5009;
// Filled with the layer name. TextQueryNotExecuted takes the search condition, TextFieldMissing
// the layer name and then the field, in that order.
constexpr uint16_t TextLayerMissing = 8131;
constexpr uint16_t TextQueryNotExecuted = 8132;
constexpr uint16_t TextFieldMissing = 8133;

} // namespace TWVEZOMapSearchQueryDetail

void TWClass_VEZO_MapSearchQuery::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropSearchExtentType))
        SetPVByte(PropSearchExtentType, mse_MapExtent);
    if (InitProperty<TW_PropertyByte>(PropSearchMode))
        SetPVByte(PropSearchMode, msm_SelectAllMatches);
    InitProperty<TW_PropertyString>(PropSearchCondition);
    InitBorlexClass<TWClass_VEZO_MapSearchRequiredLayers>(PropRequiredLayers);
    if (InitProperty<TW_PropertyByte>(PropMoveToResults))
        SetMoveToResults(false);
}

void TWClass_VEZO_MapSearchQuery::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // Makes the first successive search collect its matches instead of relying on the empty list.
    FFirstSearch = true;
    FResults.clear();
    FResultCount = 0;
    FResultText.clear();
    FResultExtent = TGisExtent();
    FCursor = 0;
    FPercentageDone = -1;
}

QString TWClass_VEZO_MapSearchQuery::GetUserClassName() const
{
    return LocalizedString(TWVEZOMapSearchQueryDetail::TextSearch);
}

void TWClass_VEZO_MapSearchQuery::SetSearchExtentType(TMapSearchExtent type)
{
    SetPVByte(PropSearchExtentType, type);
    // Set even when the value is unchanged, so calling a setter again restarts the successive
    // search at its first match.
    FFirstSearch = true;
}

void TWClass_VEZO_MapSearchQuery::SetSearchMode(TMapSearchMode mode)
{
    SetPVByte(PropSearchMode, mode);
    FFirstSearch = true;
}

void TWClass_VEZO_MapSearchQuery::SetSearchCondition(const QString& condition)
{
    SetPVString(PropSearchCondition, condition);
    FFirstSearch = true;
}

TWClass_VEZO_MapSearchRequiredLayers* TWClass_VEZO_MapSearchQuery::RequiredLayers() const
{
    return ChildAs<TWClass_VEZO_MapSearchRequiredLayers>(PropRequiredLayers);
}

TW_GisViewer* TWClass_VEZO_MapSearchQuery::GIS() const
{
    return FMap ? FMap->GISView() : nullptr;
}

bool TWClass_VEZO_MapSearchQuery::HasActiveFilters() const
{
    if (!FMap)
        return false;
    // A scope counts whoever set it, not only one that came from HideNotMatching.
    for (TWClass_VEZO_LayerElementarVector* layer : FMap->VEZO_Layers()->VectorLayers()) {
        if (layer->HasScopeCondition())
            return true;
    }
    return false;
}

void TWClass_VEZO_MapSearchQuery::AddRequiredLayer(const QString& layerName, const QStringList& fields)
{
    // This only records what CheckRequiredLayers demands later, and only if DoSearch is called
    // with checks. It does not mark the layer for search; AddSearchLayerByName does that.
    TWClass_VEZO_MapSearchRequiredLayer* layer = RequiredLayers()->AddRequiredLayer();
    layer->SetName(layerName);
    for (const QString& field : fields)
        layer->FieldList()->AddString(field);
}

void TWClass_VEZO_MapSearchQuery::AddRequiredLayer(const QString& layerName, const QString& field)
{
    AddRequiredLayer(layerName, QStringList{field});
}

void TWClass_VEZO_MapSearchQuery::ClearSearchLayerList()
{
    if (!FMap)
        return;
    // The mark belongs to the map's layers, so clearing it also affects another query object
    // working on the same map.
    for (TWClass_VEZO_LayerElementarVector* layer : FMap->VEZO_Layers()->VectorLayers())
        layer->SwitchUseForSearch(false);
}

void TWClass_VEZO_MapSearchQuery::AddSearchLayerByName(const QString& layerName)
{
    // Without a map the name cannot be resolved, which ends in the same error as an unknown layer.
    TWClass_VEZO_LayerElementar* layer = FMap ? FMap->GetBorlexLayer(layerName) : nullptr;
    if (!layer)
        throw EBorlexError::CreateResFmt(TWVEZOMapSearchQueryDetail::TextLayerMissing, {layerName});
    // A layer that exists but is no vector layer is passed over without an error.
    if (auto* vector = dynamic_cast<TWClass_VEZO_LayerElementarVector*>(layer))
        vector->SwitchUseForSearch(true);
}

TWClass_VEZO_LayerElementarVector* TWClass_VEZO_MapSearchQuery::GetLayerByFieldName(const QString& field) const
{
    if (!FMap)
        return nullptr;
    // If several layers have the field, the first in the order of VectorLayers is returned.
    for (TWClass_VEZO_LayerElementarVector* layer : FMap->VEZO_Layers()->VectorLayers()) {
        if (layer->HasField(field))
            return layer;
    }
    return nullptr;
}

void TWClass_VEZO_MapSearchQuery::CheckRequiredLayers() const
{
    using namespace TWVEZOMapSearchQueryDetail;
    const TWClass_VEZO_MapSearchRequiredLayers* required = RequiredLayers();
    for (qsizetype i = 0; required && i < required->Count(); ++i) {
        const TWClass_VEZO_MapSearchRequiredLayer* item = required->RequiredLayer(i);
        if (!item)
            continue;
        // FMap is used untested here; DoSearch returns early without a map. The first missing
        // layer or field ends the check with an error.
        TWClass_VEZO_LayerElementar* layer = FMap->GetBorlexLayer(item->Name());
        if (!layer)
            throw EBorlexError::CreateResFmt(TextLayerMissing, {item->Name()});
        // A layer of another kind has to exist, but its fields are not checked.
        const auto* vector = dynamic_cast<const TWClass_VEZO_LayerElementarVector*>(layer);
        if (!vector)
            continue;
        QStringList names;
        vector->GetFieldNames(names);
        for (const QString& field : item->FieldNames()) {
            if (!names.contains(field, Qt::CaseInsensitive))
                throw EBorlexError::CreateResFmt(TextFieldMissing, {item->Name(), field});
        }
    }
}

TGisExtent TWClass_VEZO_MapSearchQuery::SearchExtent() const
{
    const TW_GisViewer* viewer = GIS();
    if (!viewer)
        return TGisExtent();
    return SearchExtentType() == mse_VisibleExtent ? viewer->VisibleExtent() : viewer->FullExtent();
}

std::vector<TWClass_VEZO_LayerElementarVector*> TWClass_VEZO_MapSearchQuery::SearchLayers() const
{
    std::vector<TWClass_VEZO_LayerElementarVector*> layers;
    for (TWClass_VEZO_LayerElementarVector* layer : FMap->VEZO_Layers()->VectorLayers()) {
        // Layers without a kernel layer are left out here, so the searches can use
        // TatukVectorLayer() without testing it.
        if (layer->UseForSearch() && layer->TatukVectorLayer())
            layers.push_back(layer);
    }
    return layers;
}

void TWClass_VEZO_MapSearchQuery::DoSearch(bool doQueryChecks)
{
    using namespace TWVEZOMapSearchQueryDetail;
    if (!FMap)
        return;
    FResultExtent = TGisExtent();
    FResultText.clear();
    try {
        if (doQueryChecks)
            CheckRequiredLayers();
        switch (SearchMode()) {
        case msm_SelectSuccessively:
            SearchSuccessively();
            break;
        case msm_HideNotMatching:
            HideNotMatching();
            break;
        default:
            SearchAllMatches();
            break;
        }
    } catch (const EBorlexError& e) {
        // Errors from the checks and from parsing the condition both arrive here and are chained
        // to a text that names the condition. Exceptions of other types pass through unchanged.
        RaiseChainedErrorRes(e, 2, TextQueryNotExecuted, -1, {SearchCondition()});
    }
    FMap->FireMapSelectionChanged();
}

void TWClass_VEZO_MapSearchQuery::SearchAllMatches()
{
    using namespace TWVEZOMapSearchQueryDetail;
    // Parsed before the selection is cleared, so a condition that does not read leaves the old
    // selection in place.
    const std::unique_ptr<TW_GisCondition> condition = TW_GisCondition::Parse(SearchCondition());
    FMap->ClearSelection();
    const TGisExtent extent = SearchExtent();
    int count = 0;
    TGisExtent found;
    // Lies outside 0 to 100, so the first match always counts as a change and is reported.
    FPercentageDone = -1;
    for (TWClass_VEZO_LayerElementarVector* layer : SearchLayers()) {
        TW_GisLayerVector* vector = layer->TatukVectorLayer();
        const int64_t lastUid = vector->LastUid();
        vector->ForEachShape(condition.get(), extent, [&](TW_GisShape& shape) {
            layer->SelectShape(shape, true);
            layer->DoShapeSelectionChanged(&shape);
            ++count;
            if (MoveToResults())
                found.Add(shape.Extent());
            // Progress is estimated from the uid: with a last uid of 400, uid 3 gives 0 and uid 4
            // gives 1. Listeners are called only when the whole number changes, not for every
            // match. The test for zero avoids a division by zero.
            const int percentage = lastUid > 0 ? static_cast<int>(shape.Uid() * 100 / lastUid) : 100;
            if (percentage != FPercentageDone) {
                FPercentageDone = percentage;
                if (OnStatusChanged)
                    OnStatusChanged();
            }
            return true;
        });
    }
    // Shape extents are added only with MoveToResults, so without it, or without a match, the
    // extent stays empty and the view does not move.
    FResultExtent = found;
    if (!found.Empty && GIS())
        GIS()->SetVisibleExtent(found);
    FResultText = LocalizedStringColonBlank(TextMatches) + QString::number(count);
    FResultCount = count;
}

// Each call shows one match and advances the cursor. With three matches the calls report 1 / 3, 2
// / 3, 3 / 3 and then 1 / 3 again.
void TWClass_VEZO_MapSearchQuery::SearchSuccessively()
{
    using namespace TWVEZOMapSearchQueryDetail;
    // A value written by a frame rather than through the setters is noticed here.
    const QString collectedFor =
        QString::number(SearchExtentType()) + u'\n' + QString::number(SearchMode()) + u'\n' + SearchCondition();
    const std::vector<TWClass_VEZO_LayerElementarVector*> layers = SearchLayers();
    // The match of the cursor in the layers as they are now; none when its layer or shape is gone.
    const auto current = [&]() -> std::pair<TWClass_VEZO_LayerElementarVector*, TW_GisShape*> {
        if (FCursor >= static_cast<qsizetype>(FResults.size()))
            return {nullptr, nullptr};
        const TResult& result = FResults[static_cast<size_t>(FCursor)];
        // The stored layer pointer is only compared with the present layers, never dereferenced,
        // because its layer may be gone. The shape is looked up by uid each time for the same
        // reason.
        for (TWClass_VEZO_LayerElementarVector* layer : layers)
            if (layer == result.Layer && layer->TatukVectorLayer())
                if (TW_GisShape* shape = layer->TatukVectorLayer()->ShapeByUid(result.Uid))
                    return {layer, shape};
        return {nullptr, nullptr};
    };
    // After the last match the search starts again at the first.
    if (!FResults.empty() && FCursor >= static_cast<qsizetype>(FResults.size()))
        FCursor = 0;
    // Collects anew after a setter call, after a changed value, or when the match at the cursor no
    // longer exists. The view's position is not compared, so centring on a match below does not
    // disturb the list.
    if (FFirstSearch || collectedFor != FCollectedFor || (!FResults.empty() && !current().second)) {
        // Parsed before the old matches are dropped; the flag and the key are updated only after
        // the loop, so a condition that fails to parse is tried again on the next call.
        const std::unique_ptr<TW_GisCondition> condition = TW_GisCondition::Parse(SearchCondition());
        FResults.clear();
        FCursor = 0;
        const TGisExtent extent = SearchExtent();
        for (TWClass_VEZO_LayerElementarVector* layer : layers) {
            layer->TatukVectorLayer()->ForEachShape(condition.get(), extent, [&](TW_GisShape& shape) {
                FResults.push_back(TResult{layer, shape.Uid()});
                return true;
            });
        }
        FFirstSearch = false;
        FCollectedFor = collectedFor;
    }
    if (const auto [layer, shape] = current(); shape) {
        FMap->ClearSelection();
        layer->SelectShape(*shape, true);
        layer->DoShapeSelectionChanged(shape);
        if (MoveToResults()) {
            const TGisPoint3D centre = shape->Centroid();
            if (GIS())
                GIS()->SetCenter(centre.X, centre.Y);
            if (OnFlashShape)
                OnFlashShape(*shape);
        }
        // The cursor counts from zero, so one is added for display. It moves on only afterwards
        // and may then equal the number of matches, which the next call turns back to zero.
        FResultText = LocalizedStringColonBlank(TextMatches) + QString::number(FCursor + 1) + u" / "_s +
                      QString::number(FResults.size());
        ++FCursor;
    } else {
        FResultText = LocalizedStringColonBlank(TextMatches) + u"0"_s;
    }
    FResultCount = static_cast<int>(FResults.size());
}

void TWClass_VEZO_MapSearchQuery::HideNotMatching()
{
    // Parsed first, so that a condition that does not read leaves every layer's scope as it was.
    TW_GisCondition::Parse(SearchCondition());
    FMap->ClearSelection();
    // All vector layers of the map take the condition, including those not marked for search, and
    // the search extent plays no part.
    for (TWClass_VEZO_LayerElementarVector* layer : FMap->VEZO_Layers()->VectorLayers())
        layer->SetScopeCondition(SearchCondition());
    if (GIS())
        GIS()->NotifyChanged();
    // Nothing is counted in this mode; -1 tells that apart from a search with zero matches. The
    // result text stays empty, as DoSearch left it.
    FResultCount = -1;
}
