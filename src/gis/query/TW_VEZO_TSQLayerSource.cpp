/*
 * Collects objects of a map layer on worker threads and keeps the last delivered result as uids. A
 * start takes a snapshot of the layer, numbers the search and runs it; the result is adopted
 * either directly after a wait or when the finish notice arrives. FSearches owns every search
 * until it is reaped, while FCurrent points to the one still due to deliver. A merged shape lives
 * in a private temporary layer, so the getters first decide which layer the uids belong to.
 */
#include "gis/query/TW_VEZO_TSQLayerSource.h"

#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/query/TW_VEZO_TopoOperation.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/resources/LocalizedString.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_VEZO_TSQLayerSource, TW_Borlex)

namespace TWVEZOTSQLayerSourceDetail {

constexpr uint16_t TextSelection = 4891;
constexpr uint16_t TextNoCondition = 8217;
constexpr uint16_t TextAllObjects = 2316;
constexpr uint16_t TextSearching = 8227;

} // namespace TWVEZOTSQLayerSourceDetail

TWClass_VEZO_TSQLayerSource::TWClass_VEZO_TSQLayerSource() = default;

TWClass_VEZO_TSQLayerSource::~TWClass_VEZO_TSQLayerSource()
{
    if (FToken)
        FToken->Source = nullptr;
    // Each search is told to stop and waited for; their notices find no source any more.
    for (auto& search : FSearches)
        search->Stop();
    FSearches.clear();
}

void TWClass_VEZO_TSQLayerSource::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropLayerName);
    if (InitProperty<TW_PropertyByte>(PropSourceType))
        SetPVByte(PropSourceType, lst_Condition);
    InitProperty<TW_PropertyString>(PropCondition);
    if (InitProperty<TW_PropertyByte>(PropMergeMode))
        SetPVByte(PropMergeMode, mm_Union);
}

void TWClass_VEZO_TSQLayerSource::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // Finish notices hold this token weakly instead of a pointer to the source, so one that
    // arrives after the source is gone finds nothing to call.
    FToken = std::make_shared<TToken>(TToken{this});
    FTempResultLayer = std::make_unique<TW_GisLayerVector>(u"TempResult"_s);
    FResult = std::make_shared<TThreadResultObj>();
    FExecuted = false;
    FIsSearching = false;
    FWaiting = false;
    AllowMerge = true;
}

void TWClass_VEZO_TSQLayerSource::DoneRuntimeFields()
{
    // The token is cut off before the searches are stopped, so their notices no longer reach this
    // object. FCurrent is reset because it pointed into the cleared list.
    if (FToken)
        FToken->Source = nullptr;
    for (auto& search : FSearches)
        search->Stop();
    FSearches.clear();
    FCurrent = nullptr;
    TW_Borlex::DoneRuntimeFields();
}

QString TWClass_VEZO_TSQLayerSource::GetUserClassName() const
{
    using namespace TWVEZOTSQLayerSourceDetail;
    switch (SourceType()) {
    case lst_activeSelection:
        return LocalizedString(TextSelection);
    case lst_allObjects:
        return LocalizedString(TextAllObjects);
    default:
        break;
    }
    const QString condition = Condition();
    if (condition.isEmpty())
        return LocalizedString(TextNoCondition);
    // Only the first line of a condition is shown: "A > 5" followed by a line break and more text
    // becomes "A > 5...".
    const qsizetype lineBreak = condition.indexOf(QRegularExpression(u"[\r\n]"_s));
    return lineBreak < 0 ? condition : condition.left(lineBreak) + u"..."_s;
}

bool TWClass_VEZO_TSQLayerSource::ClassIsValid(TTW_ValidInfo& validInfo)
{
    if (!FIsSearching)
        return TW_Borlex::ClassIsValid(validInfo);
    validInfo.IsValid = false;
    validInfo.InvalidClass = this;
    validInfo.ErrorNumber = TWVEZOTSQLayerSourceDetail::TextSearching;
    validInfo.ErrorMessage = LocalizedString(TWVEZOTSQLayerSourceDetail::TextSearching);
    return false;
}

// Only marks the result as outdated. The old result stays readable, and a running search is not
// stopped, until the next start.
void TWClass_VEZO_TSQLayerSource::Changed()
{
    FExecuted = false;
}

void TWClass_VEZO_TSQLayerSource::SetLayerName(const QString& name)
{
    SetPVString(PropLayerName, name);
    Changed();
}

void TWClass_VEZO_TSQLayerSource::SetSourceType(TTSQLayerSourceType type)
{
    SetPVByte(PropSourceType, type);
    Changed();
}

void TWClass_VEZO_TSQLayerSource::SetCondition(const QString& condition)
{
    SetPVString(PropCondition, condition);
    Changed();
}

void TWClass_VEZO_TSQLayerSource::SetMergeMode(TMergeMode mode)
{
    SetPVByte(PropMergeMode, mode);
    Changed();
}

TWClass_VEZO_Map* TWClass_VEZO_TSQLayerSource::TargetMap() const
{
    const auto* operation = ParentSupports<TWClass_VEZO_TopoOperation>();
    return operation ? operation->TargetMap() : nullptr;
}

void TWClass_VEZO_TSQLayerSource::GetMapLayerNames(QStringList& list) const
{
    list.clear();
    if (const TWClass_VEZO_Map* map = TargetMap()) {
        for (const TWClass_VEZO_LayerElementarVector* layer : map->VEZO_Layers()->VectorLayers())
            list.append(layer->DisplayName());
    }
}

TWClass_VEZO_LayerElementarVector* TWClass_VEZO_TSQLayerSource::GetSourceLayer() const
{
    const TWClass_VEZO_Map* map = TargetMap();
    if (!map)
        return nullptr;
    // With several layers of the same display name, the first one wins.
    for (TWClass_VEZO_LayerElementarVector* layer : map->VEZO_Layers()->VectorLayers()) {
        if (layer->DisplayName() == LayerName())
            return layer;
    }
    return nullptr;
}

void TWClass_VEZO_TSQLayerSource::StartGetSourceObjects(bool wait)
{
    FIsSearching = true;
    FWaiting = wait;
    ReapFinished();
    const TWClass_VEZO_LayerElementarVector* layer = GetSourceLayer();
    const TW_GisLayerVector* vector = layer ? layer->TatukVectorLayer() : nullptr;
    // A search still running is told to stop; it delivers nothing.
    if (FCurrent)
        FCurrent->Stop();
    FCurrent = nullptr;
    // Without a layer the old result is emptied, and FExecuted is left alone and no handler is
    // called.
    if (!vector) {
        FResult = std::make_shared<TThreadResultObj>();
        FTempResultLayer->Clear();
        FIsSearching = false;
        FWaiting = false;
        return;
    }
    // The settings are passed to the search as arguments here, together with the snapshot.
    // AllowMerge can veto the union without changing the stored merge mode.
    const bool merge = AllowMerge && MergeMode() == mm_Union;
    auto search = std::make_unique<TEGISObjectSearch>(TGisLayerSnapshot::Take(*vector), SourceType(), Condition(), merge);
    // Ids start at 1, so the initial FAdoptedSearchId of 0 matches no search.
    search->SearchId = ++FLastSearchId;
    const std::weak_ptr<TToken> token = FToken;
    const uint64_t id = search->SearchId;
    search->OnFinishedMainThread = [token, id] {
        ApplicationRunGuarded([&] {
            if (const std::shared_ptr<TToken> alive = token.lock(); alive && alive->Source)
                alive->Source->OnSearchFinished(id);
        });
    };
    FCurrent = search.get();
    FSearches.push_back(std::move(search));
    FCurrent->start();
    if (!wait)
        return;
    // After the wait the result is adopted here. The search's own notice may still come later; it
    // then finds FCurrent cleared and the id already adopted, and only reaps.
    FCurrent->wait();
    Adopt(*FCurrent);
    FCurrent = nullptr;
    FIsSearching = false;
    FWaiting = false;
    FExecuted = true;
    if (OnSearchResultAvailable)
        OnSearchResultAvailable();
}

// Decides whether a notice still matters. If search 1 reports after search 2 was started, 1
// differs from FLastSearchId and is merely reaped. The newest search is adopted once, unless a
// waiting start is about to do so itself.
void TWClass_VEZO_TSQLayerSource::OnSearchFinished(uint64_t searchId)
{
    if (searchId != FLastSearchId) {
        ReapFinished();
        return;
    }
    FIsSearching = false;
    if (FCurrent && FCurrent->SearchId == searchId && !FWaiting && FAdoptedSearchId != searchId) {
        // The notice can come before the thread has fully ended, so it is waited for before its
        // result is read.
        FCurrent->wait();
        Adopt(*FCurrent);
        // Cleared before the handler runs, so the handler may start a new search without touching
        // the delivered one.
        FCurrent = nullptr;
        FExecuted = true;
        if (OnSearchResultAvailable)
            OnSearchResultAvailable();
    }
    ReapFinished();
}

// Takes over result and errors, replacing the previous merged shape. The merged shape moves into
// the temporary layer, and its uid there becomes the only result uid, so a union of five objects
// counts as one.
void TWClass_VEZO_TSQLayerSource::Adopt(TEGISObjectSearch& search)
{
    FAdoptedSearchId = search.SearchId;
    FResult = search.Result();
    FSearchErrors = search.Errors();
    FTempResultLayer->Clear();
    if (FResult->HasGeneratedResult && FResult->Merged) {
        TW_GisShape* merged = FTempResultLayer->AddShape(std::move(FResult->Merged));
        FResult->ResultUIDs = {merged->Uid()};
    }
}

void TWClass_VEZO_TSQLayerSource::ReapFinished()
{
    std::erase_if(FSearches, [this](const std::unique_ptr<TEGISObjectSearch>& search) {
        // The current search is kept even when finished, because its result has yet to be adopted
        // and FCurrent still points to it.
        return search.get() != FCurrent && search->isFinished();
    });
}

void TWClass_VEZO_TSQLayerSource::WaitForSearches()
{
    for (auto& search : FSearches)
        search->wait();
    // Delivers directly instead of waiting for the notice; a notice arriving afterwards sees the
    // adopted id and does not deliver twice.
    if (FCurrent && !FWaiting && FAdoptedSearchId != FCurrent->SearchId)
        OnSearchFinished(FCurrent->SearchId);
    ReapFinished();
}

bool TWClass_VEZO_TSQLayerSource::ExecuteIfNeeded()
{
    if (FExecuted)
        return false;
    // The handler is removed first, so this search reports only through the return value and the
    // result getters.
    OnSearchResultAvailable = nullptr;
    StartGetSourceObjects(true);
    return true;
}

TW_GisShape* TWClass_VEZO_TSQLayerSource::GetResultObject(int index) const
{
    if (!FResult || index < 0 || index >= FResult->ResultCounter())
        return nullptr;
    const int64_t uid = FResult->ResultUIDs[static_cast<size_t>(index)];
    if (MergeMode() == mm_Union && FResult->HasGeneratedResult)
        return FTempResultLayer->ShapeByUid(uid);
    const TWClass_VEZO_LayerElementarVector* layer = GetSourceLayer();
    return layer && layer->TatukVectorLayer() ? layer->TatukVectorLayer()->ShapeByUid(uid) : nullptr;
}

std::vector<const TW_GisShape*> TWClass_VEZO_TSQLayerSource::GetResultObjects() const
{
    std::vector<const TW_GisShape*> objects;
    if (!FResult)
        return objects;
    const bool merged = MergeMode() == mm_Union && FResult->HasGeneratedResult;
    // The source layer is looked up by name only for unmerged results, so renaming or removing it
    // does not affect a merged shape.
    const TWClass_VEZO_LayerElementarVector* layer = merged ? nullptr : GetSourceLayer();
    const TW_GisLayerVector* vector = merged ? FTempResultLayer.get() : layer ? layer->TatukVectorLayer() : nullptr;
    if (!vector)
        return objects;
    return vector->ShapesByUids(FResult->ResultUIDs);
}
