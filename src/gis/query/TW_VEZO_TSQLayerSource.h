#pragma once

#include "gis/query/TEGISObjectSearch.h"

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TW_GisLayerVector;
class TW_GisShape;
class TWClass_VEZO_LayerElementarVector;
class TWClass_VEZO_Map;

// Whether several objects of a layer source become one.
enum TMergeMode : uint8_t
{
    mm_None,
    mm_Union,
};

// A source of a topology operation that takes objects of a vector layer of the map: the selected
// ones, those meeting a condition, or all, merged into one when asked. The objects are collected
// on a worker from a snapshot of the layer; only the search started last delivers, so a search
// started anew (a setting changed meanwhile) makes the older one deliver nothing.
class TWClass_VEZO_TSQLayerSource : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_TSQLayerSource)

    enum : uint8_t
    {
        PropLayerName = 1,
        PropSourceType = 2,
        PropCondition = 3,
        PropMergeMode = 4,
    };

    TWClass_VEZO_TSQLayerSource();
    ~TWClass_VEZO_TSQLayerSource() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 210; }
    // Invalid (8227) while a search runs.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    // A changed setting makes the next need search again.
    QString LayerName() const { return GetPVString(PropLayerName); }
    void SetLayerName(const QString& name);
    TTSQLayerSourceType SourceType() const { return static_cast<TTSQLayerSourceType>(GetPVByte(PropSourceType)); }
    void SetSourceType(TTSQLayerSourceType type);
    QString Condition() const { return GetPVString(PropCondition); }
    void SetCondition(const QString& condition);
    TMergeMode MergeMode() const { return static_cast<TMergeMode>(GetPVByte(PropMergeMode)); }
    void SetMergeMode(TMergeMode mode);

    // The map of the enclosing operation; none outside one.
    TWClass_VEZO_Map* TargetMap() const;
    // The display names of the target map's vector layers.
    void GetMapLayerNames(QStringList& list) const;
    // The target map's vector layer of LayerName; none.
    TWClass_VEZO_LayerElementarVector* GetSourceLayer() const;

    // Starts a search of the source layer (telling a running one to stop); with wait it returns
    // when the search has delivered. A source without its layer delivers nothing at once.
    void StartGetSourceObjects(bool wait);
    // Searches with wait unless a search has delivered already; true when it searched.
    bool ExecuteIfNeeded();
    // The object of the result at the index: the merged shape, or the source layer's object of
    // the uid; none when the layer no longer holds it.
    TW_GisShape* GetResultObject(int index) const;
    // Every object of the result in order, the ones the layer no longer holds left out.
    std::vector<const TW_GisShape*> GetResultObjects() const;
    int ResultCount() const { return FResult ? FResult->ResultCounter() : 0; }
    bool HasMergedResult() const { return FResult && FResult->HasGeneratedResult; }
    bool Executed() const { return FExecuted; }
    bool IsSearching() const { return FIsSearching; }
    // The error lines of the last delivered search (a condition that does not read).
    const QStringList& SearchErrors() const { return FSearchErrors; }
    // Merging is allowed unless an operation needs every object on its own.
    bool AllowMerge = true;
    std::function<void()> OnSearchResultAvailable;
    // Waits until no search of the source runs any more, then delivers what is due.
    void WaitForSearches();

private:
    struct TToken
    {
        TWClass_VEZO_TSQLayerSource* Source = nullptr;
    };
    void Changed();
    // The main thread hears that a search ended.
    void OnSearchFinished(uint64_t searchId);
    void Adopt(TEGISObjectSearch& search);
    void ReapFinished();

    std::shared_ptr<TToken> FToken;
    std::vector<std::unique_ptr<TEGISObjectSearch>> FSearches;
    uint64_t FLastSearchId = 0;
    uint64_t FAdoptedSearchId = 0;
    TEGISObjectSearch* FCurrent = nullptr;
    std::shared_ptr<TThreadResultObj> FResult;
    // Holds the merged shape of the last delivered search.
    std::unique_ptr<TW_GisLayerVector> FTempResultLayer;
    QStringList FSearchErrors;
    bool FExecuted = false;
    bool FIsSearching = false;
    bool FWaiting = false;
};
