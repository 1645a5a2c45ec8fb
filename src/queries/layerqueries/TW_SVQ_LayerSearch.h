#pragma once

#include "foundation/model/TW_Borlex.h"
#include "queries/layerqueries/SV_QTC.h"

class TWClass_IDList;

// Which layers a layer classification examines, and what the sub-layers of a main layer have to
// be: classifications one of them must fulfil, and the only (or the excluded) ones they may.
class TWClass_SVQ_LayerSearch : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_LayerSearch)

    enum : uint8_t
    {
        PropLayerSearch = 1,
        PropLayerSub = 2,
        PropLayerSubMust = 3,
        PropLayerSubOE = 4,
        PropLayerSubOEDef = 5,
    };

    void InitProperties() override;
    // Stored choices outside their range become the defaults.
    void CheckPropertyValues() override;
    // "Layer types".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 43; }
    // Within the definitions of a query: the sub-layer lists name existing classifications that
    // do not themselves search main layers only, and a classification that searches main layers
    // only is not used to confine sub-layers.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    TSVQ_LayerSearch LayerSearch() const;
    void SetLayerSearch(TSVQ_LayerSearch value) { SetPVByte(PropLayerSearch, static_cast<uint8_t>(value)); }
    TSVQ_LayerSub LayerSub() const;
    void SetLayerSub(TSVQ_LayerSub value) { SetPVByte(PropLayerSub, static_cast<uint8_t>(value)); }
    TWClass_IDList* LayerSubMust() const;
    TSVQ_LayerSubOnlyExcl LayerSubOE() const;
    void SetLayerSubOE(TSVQ_LayerSubOnlyExcl value) { SetPVByte(PropLayerSubOE, static_cast<uint8_t>(value)); }
    TWClass_IDList* LayerSubOEDef() const;

    // One of the sub-layer lists holds the id.
    bool HasLinkToThisLayerID(uint32_t id) const;
};
