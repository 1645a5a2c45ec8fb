/*
 * Declares the sub-layer of a main layer and the collection that holds such sub-layers. Depths are
 * stored as value and flag pairs, and the raw value has meaning only with its flag, so code that
 * needs a real range goes through the calculated depths.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_UGL_Description;
class TWClass_UGL_Layer;

// A part of a main layer (from Top when TopDefined to Bottom when BottomDefined) or a remark at
// one depth (AtDefined; the depth is Top).
class TWClass_UGL_SubLayer : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_SubLayer)

    enum : uint8_t
    {
        // Each number identifies one property for InitProperties and the accessors, so no two
        // entries may share one.
        PropTop = 1,
        PropTopDefined = 2,
        PropBottom = 3,
        PropBottomDefined = 4,
        PropUGL_Description = 5,
        PropDescription = 6,
        PropPlotToGraphic = 7,
        PropTransparentGraphic = 8,
        PropUserDefinedDescription = 9,
        PropAtDefined = 10,
        PropUGL_SubLayerGUID = 11,
    };

    void InitProperties() override;
    void CheckPropertyValues() override;
    QString GetUserClassName() const override;
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;
    void TreeViewUI_CreateChildNodes() override;

    // The stored value, returned even when TopDefined is false; TopCalculated falls back to the
    // main layer.
    double Top() const { return GetPVReal(PropTop); }
    void SetTop(double value) { SetPVReal(PropTop, value); }
    bool TopDefined() const { return GetPVBoolean(PropTopDefined); }
    void SetTopDefined(bool value) { SetPVBoolean(PropTopDefined, value); }
    double Bottom() const { return GetPVReal(PropBottom); }
    void SetBottom(double value) { SetPVReal(PropBottom, value); }
    bool BottomDefined() const { return GetPVBoolean(PropBottomDefined); }
    void SetBottomDefined(bool value) { SetPVBoolean(PropBottomDefined, value); }
    TWClass_UGL_Description* UGL_Description() const;
    // The description text itself, stored apart from the UGL_Description object that holds the
    // ground types.
    QString Description() const { return GetPVString(PropDescription); }
    void SetDescription(const QString& value) { SetPVString(PropDescription, value); }
    bool UserDefinedDescription() const { return GetPVBoolean(PropUserDefinedDescription); }
    void SetUserDefinedDescription(bool value) { SetPVBoolean(PropUserDefinedDescription, value); }
    bool AtDefined() const { return GetPVBoolean(PropAtDefined); }
    void SetAtDefined(bool value) { SetPVBoolean(PropAtDefined, value); }
    // Set when the property is first created and replaced by RefreshGUIDs.
    QString UGL_SubLayerGUID() const { return GetPVString(PropUGL_SubLayerGUID); }
    void RefreshGUIDs();

    // Found by walking up the parents, null when the sub-layer does not hang under a layer.
    TWClass_UGL_Layer* MainLayer() const;
    double TopCalculated() const;
    double BottomCalculated() const;
    // Where a remark is drawn.
    double RemarkDepth() const;
    QString DescriptionWithoutLF() const;

    // Runtime state, not a stored property. While it is true, validation refuses a sub-layer with
    // a user-defined description, because that text counts as stale.
    bool MustCalcDescription = false;
};

class TWClass_UGL_SubLayers : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_SubLayers)

    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    TWClass_UGL_SubLayer* Item(qsizetype index) const;
};
