#pragma once

#include "gis/kernel/TW_GisShape.h"

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

#include <functional>
#include <vector>

class TW_GisViewer;
class TWClass_VEZO_LayerElementarVector;
class TWClass_VEZO_Map;
class TWClass_VEZO_MapSearchRequiredLayers;

// Where a map search looks.
enum TMapSearchExtent : uint8_t
{
    mse_MapExtent,
    mse_VisibleExtent,
};

// What a map search does with its matches.
enum TMapSearchMode : uint8_t
{
    msm_SelectAllMatches,
    msm_SelectSuccessively,
    msm_HideNotMatching,
};

// The map's stored search: an attribute condition over the vector layers marked for search, inside
// the map's full or visible extent. It selects every match, steps through the matches one by one
// (after the last it starts again at the first), or hides what does not match.
class TWClass_VEZO_MapSearchQuery : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_MapSearchQuery)

    enum : uint8_t
    {
        PropSearchExtentType = 1,
        PropSearchMode = 2,
        PropSearchCondition = 3,
        PropRequiredLayers = 4,
        PropMoveToResults = 5,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 90; }

    // Writing the extent type, the mode or the condition makes the next successive search collect
    // its matches anew (so does a value changed by a frame, which the search notices).
    TMapSearchExtent SearchExtentType() const { return static_cast<TMapSearchExtent>(GetPVByte(PropSearchExtentType)); }
    void SetSearchExtentType(TMapSearchExtent type);
    TMapSearchMode SearchMode() const { return static_cast<TMapSearchMode>(GetPVByte(PropSearchMode)); }
    void SetSearchMode(TMapSearchMode mode);
    QString SearchCondition() const { return GetPVString(PropSearchCondition); }
    void SetSearchCondition(const QString& condition);
    bool MoveToResults() const { return GetPVBoolean(PropMoveToResults); }
    void SetMoveToResults(bool on) { SetPVBoolean(PropMoveToResults, on); }
    TWClass_VEZO_MapSearchRequiredLayers* RequiredLayers() const;

    // The map searched; the search does nothing without one.
    TWClass_VEZO_Map* ParentMap() const { return FMap; }
    void SetParentMap(TWClass_VEZO_Map* map) { FMap = map; }
    TW_GisViewer* GIS() const;
    bool HasActiveFilters() const;

    // Runs the search; with query checks the required layers and fields are tested first (8131,
    // 8133, chained with 8132 and the condition). A condition that does not parse raises 10974,
    // chained with 8132 and the condition.
    void DoSearch(bool doQueryChecks);
    void AddRequiredLayer(const QString& layerName, const QStringList& fields);
    void AddRequiredLayer(const QString& layerName, const QString& field);
    // Clears the search flag of every vector layer of the map.
    void ClearSearchLayerList();
    // The vector layer of the name is searched; a name the map does not hold raises 8131.
    void AddSearchLayerByName(const QString& layerName);
    // The first vector layer of the map with the field; none.
    TWClass_VEZO_LayerElementarVector* GetLayerByFieldName(const QString& field) const;
    bool MoveToResultPossible() const { return SearchMode() != msm_HideNotMatching; }

    int ResultCount() const { return FResultCount; }
    const QString& ResultText() const { return FResultText; }
    // The extent of the last search's matches (with MoveToResults); empty when unset.
    const TGisExtent& ResultExtent() const { return FResultExtent; }
    int PercentageDone() const { return FPercentageDone; }
    std::function<void()> OnStatusChanged;
    // Called for the match a successive search moved to, so that the window can flash it.
    std::function<void(const TW_GisShape&)> OnFlashShape;

private:
    // A match by its layer and the shape's uid: layers are rebuilt and shapes deleted between two
    // steps, so both are found again at every step.
    struct TResult
    {
        const TWClass_VEZO_LayerElementarVector* Layer = nullptr;
        int64_t Uid = 0;
    };

    void CheckRequiredLayers() const;
    TGisExtent SearchExtent() const;
    void SearchAllMatches();
    void SearchSuccessively();
    void HideNotMatching();
    std::vector<TWClass_VEZO_LayerElementarVector*> SearchLayers() const;

    TWClass_VEZO_Map* FMap = nullptr;
    bool FFirstSearch = true;
    // Extent type, mode and condition of the collected matches.
    QString FCollectedFor;
    std::vector<TResult> FResults;
    int FResultCount = 0;
    QString FResultText;
    TGisExtent FResultExtent;
    qsizetype FCursor = 0;
    int FPercentageDone = -1;
};
