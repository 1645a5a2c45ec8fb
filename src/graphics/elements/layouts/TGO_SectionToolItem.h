#pragma once

#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/util/TLayerSign.h"
#include "foundation/util/W3_TC.h"

#include <QString>

#include <cstdint>

class TW_Borlex;

// One layer the connection tool picked in a column of a section: the element, what was picked
// and its rectangle (page units), the layer's signs and sign library.
class TGO_SectionToolItem
{
public:
    TW_Borlex* GraphicElement = nullptr;
    TWL_RightInfo RightInfo;
    TLayerSign LayerSign;
    QString SignTab;
    TLayerSignType SignMergeTRC = dlogst_auto;
    int32_t BreakProz = 0;
};
