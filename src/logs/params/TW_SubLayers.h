#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TBorlexStringList;
class TWClass_LayerBorders;
class TWClass_SignOutLine;
class TWClass_SubLayersAreaParams;
class TWClass_SubLayersKUBRAN;
class TWClass_SubLayersKWEP;
class TWClass_SubLayersR1;
class TWClass_SubLayersSymbolParams;
class TWClass_SubLayersW1;
class TWClass_SubLayersW3;
class TWClass_SubLayersZ1;

// The family of layer-description object types whose sub-layer parameters apply.
enum class TSubLayerConfigType : uint8_t
{
    slcft_empty,
    slcft_kwep,
    slcft_kubran,
    slcft_w1,
    slcft_w3,
    slcft_r1,
    slcft_z1,
    slcft_jemen,
    slcft_ENISO,
    slcft_sep3,
    slcft_me,
    slcft_OENB4400,
};

// The sub-layers of the column: components drawn as areas or symbols inside a layer, or interbedded
// layers drawn as line patterns. Each object-type family has its own parameter set; ConfigType,
// set from the object type of the drawn object, says which applies, and the derived properties
// read that set.
class TWClass_SubLayers : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SubLayers)

    enum : uint8_t
    {
        PropDrawSubLayers = 1,
        PropConfigType = 2,
        PropSubLayersKWEP = 3,
        PropSubLayersKUBRAN = 4,
        PropSubLayersW1 = 5,
        PropSubLayersW3 = 6,
        PropSubLayersR1 = 7,
        PropSubLayersZ1 = 8,
    };

    void InitProperties() override;
    // A stored choice outside its range becomes the default.
    void CheckPropertyValues() override;
    int32_t ClassImageIndex() const override { return 44; }
    int32_t ClassChangeMsg() const override { return 203; }
    // The parameter sets of the configuration type (the W1 interbedding always, the others while sub-layers
    // are drawn).
    void TreeViewUI_CreateChildNodes() override;
    void AfterComplete() override;
    // "Interbedding / Components".
    QString GetUserClassName() const override;

    bool DrawSubLayers() const { return GetPVBoolean(PropDrawSubLayers); }
    void SetDrawSubLayers(bool value) { SetPVBoolean(PropDrawSubLayers, value); }
    TSubLayerConfigType ConfigType() const;
    void SetConfigType(TSubLayerConfigType value) { SetPVByte(PropConfigType, static_cast<uint8_t>(value)); }
    TWClass_SubLayersKWEP* SubLayersKWEP() const;
    TWClass_SubLayersKUBRAN* SubLayersKUBRAN() const;
    TWClass_SubLayersW1* SubLayersW1() const;
    TWClass_SubLayersW3* SubLayersW3() const;
    TWClass_SubLayersR1* SubLayersR1() const;
    TWClass_SubLayersZ1* SubLayersZ1() const;
    // ConfigType from an object-type code, ignoring case; slcft_empty for any other code.
    void SetConfigTypeByDesc(const QString& objectType);
    // Sets ConfigType from the code as SetConfigTypeByDesc does and returns it.
    TSubLayerConfigType GetConfigTypeByDesc(const QString& objectType);
    // The object-type selector of the property page: an empty line, then "name [code]" for every
    // defined object type of a family; the index of the line of the current ConfigType (a later
    // one wins), 0 when there is none.
    int GetConfigTypeList(TBorlexStringList& list) const;

    // The parameter set of ConfigType for component areas / symbols; none for a type without.
    TWClass_SubLayersAreaParams* AreaSet() const;
    TWClass_SubLayersSymbolParams* SymbolSet() const;
    bool DrawAreaComponents() const;
    int32_t AreaXOffset() const;
    TWClass_LayerBorders* AreaLayerBorders() const;
    bool DrawSymbolComponents() const;
    TWClass_SignOutLine* SymbolSignOutLine() const;
    int32_t SymbolXOffset() const;
    int32_t SymbolXWide() const;
    int32_t SymbolYWide() const;
};
