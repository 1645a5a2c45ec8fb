#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_InputPropertiesValues;
class TWClass_SVQ_GroundWater;
class TWClass_SVQ_LayerSearch;
class TWClass_SVQ_ResultParams;

// A layer classification (layer definition): a named condition over clauses ("$1: and $2:"; "$0:"
// always holds) and values of the layer record, with the restrictions of layer type, sub-layers
// and groundwater, its sign and its result formula.
class TWClass_SVQ_Layer : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_Layer)

    enum : uint8_t
    {
        PropLayerID = 1,
        PropLayerName = 2,
        PropLayerDef = 3,
        PropLayerSearch = 4,
        PropLayerGroundWater = 5,
        PropLayerSign = 6,
        PropLayerResult = 7,
    };

    void InitProperties() override;
    // The name, or "not defined" without one.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 329; }
    int32_t GetHelpClassID(int /*referenceType*/) const override { return 6391; }
    // The smallest positive id no other classification of the collection uses.
    void AfterAddCollectionItem() override;
    // A name, a condition, and within the definitions of a query a condition that passes the
    // syntax check.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    uint16_t LayerID() const { return GetPVWord16(PropLayerID); }
    void SetLayerID(uint16_t value) { SetPVWord16(PropLayerID, value); }
    QString LayerName() const { return GetPVString(PropLayerName); }
    void SetLayerName(const QString& value) { SetPVString(PropLayerName, value); }
    QString LayerDef() const { return GetPVString(PropLayerDef); }
    void SetLayerDef(const QString& value) { SetPVString(PropLayerDef, value); }
    TWClass_SVQ_LayerSearch* LayerSearch() const;
    TWClass_SVQ_GroundWater* LayerGroundWater() const;
    // A graphic sign (made by its class number).
    TW_Borlex* LayerSign() const { return GetChildObject(PropLayerSign); }
    TWClass_SVQ_ResultParams* LayerResult() const;

    // The layer search names the id among its sub-layer classifications.
    bool HasLinkToThisLayerID(uint32_t id) const;
    // The formula with the parameter lines of the result put in, then the input-property values
    // when given, calculated; 0 with calcError on a build or calculation error.
    double CalculateFormel(const QString& formel, bool& calcError,
                           const TWClass_InputPropertiesValues* values = nullptr) const;

    // Set by an evaluation when the result uses the top or the bottom depth; never stored.
    bool ExprHasDepthF = false;
    bool ExprHasDepthT = false;
};
