#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_Dictionary;
class TWClass_UGL_Borehole;
class TWClass_UGL_Description;
class TWClass_UGL_Sample;
class TWClass_UGL_SubLayers;

// A main layer (or a layer of a sample) down to Bottom; its top is the bottom of the layer before.
class TWClass_UGL_Layer : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Layer)

    enum : uint8_t
    {
        PropBottom = 1,
        PropUGL_Description = 2,
        PropUGL_SubLayers = 3,
        PropDescription = 4,
        PropUserDefinedDescription = 5,
        PropGroundUnit = 6,
        PropUnitSymbol = 7,
        PropUGL_LayerGUID = 8,
    };

    void InitProperties() override;
    void CheckPropertyValues() override;
    void AssignRuntime(const TW_Borlex* source) override;
    QString GetUserClassName() const override;
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;
    void TreeViewUI_CreateChildNodes() override;

    double Bottom() const { return GetPVReal(PropBottom); }
    void SetBottom(double value) { SetPVReal(PropBottom, value); }
    TWClass_UGL_Description* UGL_Description() const;
    TWClass_UGL_SubLayers* UGL_SubLayers() const;
    QString Description() const { return GetPVString(PropDescription); }
    void SetDescription(const QString& value) { SetPVString(PropDescription, value); }
    bool UserDefinedDescription() const { return GetPVBoolean(PropUserDefinedDescription); }
    void SetUserDefinedDescription(bool value) { SetPVBoolean(PropUserDefinedDescription, value); }
    QString GroundUnit() const { return GetPVString(PropGroundUnit); }
    void SetGroundUnit(const QString& value) { SetPVString(PropGroundUnit, value); }
    QString UnitSymbol() const { return GetPVString(PropUnitSymbol); }
    void SetUnitSymbol(const QString& value) { SetPVString(PropUnitSymbol, value); }
    QString UGL_LayerGUID() const { return GetPVString(PropUGL_LayerGUID); }
    void RefreshGUIDs();

    TWClass_UGL_Layer* GetPreviousLayer() const;
    TWClass_UGL_Layer* GetNextLayer() const;
    // The loaded unit-symbol code list of the standard, only with the database option for
    // ground-description unit symbols; none otherwise.
    TWClass_Dictionary* GetUnitSymbolDictionary() const;
    // The bottom of the previous layer, 0 for the first.
    double Top() const;
    TWClass_UGL_Sample* Sample() const;
    bool IsSampleLayer() const { return Sample() != nullptr; }
    // The depths measured from the borehole's top (a sample layer's depths count from its sample).
    double TopSampleLayer() const;
    double BottomSampleLayer() const;
    TWClass_UGL_Borehole* Borehole() const;
    QString DescriptionWithoutLF() const;
    QString FullLayerDescription() const;
    // The layer's range clipped to a depth range; false when they do not meet.
    bool CheckInsertToGraphic(bool autoRange, double& newTop, double& newBottom, double rangeBottom,
                              double rangeTop) const;

    bool MustCalcDescription = false;
    bool WasAddedToReport = false;
    bool RuntimeEmptySampleLayer = false;
    int32_t LastFoundedGrammatik = 0;
};

class TWClass_UGL_Layers : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Layers)

    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    TWClass_UGL_Layer* Item(qsizetype index) const;
};
