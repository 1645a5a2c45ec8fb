#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_Geometry.h"

#include <QString>

#include <cstdint>

class TWClass_DataSeqSymbol;
class TWClass_GraphicSymbol;
class TWClass_LegendSymbols;
class TWClass_Line;
class TWClass_SignOutLine;

// The kinds of legend items, in the order of the stored byte. Filters are sets of them (bit n =
// member n).
enum TLegendItemType : uint8_t
{
    legit_NotSpecified = 0,
    legit_LayerMainSign = 1,
    legit_LayerSubSign = 2,
    legit_Consistency = 3,
    legit_Samples = 4,
    legit_Groundwater = 5,
    legit_LayerComponent = 6,
    legit_MeasurementPoint = 7,
};

using TLegendItemTypes = uint32_t;
constexpr TLegendItemTypes LegendItemTypeBit(TLegendItemType type)
{
    return TLegendItemTypes(1) << type;
}

// One entry of a legend: a text (merged items hold several texts joined by a separator), the
// symbols drawn for it and its kind. Where its text and symbol go is laid out by the item list.
class TWClass_LegendItem : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LegendItem)

    enum : uint8_t
    {
        PropText = 1,
        PropLegendSymbols = 2,
        PropItemType = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return Text(); }
    TWVariant GetSortValue() const override { return TWVariant::FromWord32(DrawOrder); }

    QString Text() const { return GetPVString(PropText); }
    void SetText(const QString& text) { SetPVString(PropText, text); }
    TLegendItemType ItemType() const { return TLegendItemType(GetPVByte(PropItemType)); }
    void SetItemType(TLegendItemType type) { SetPVByte(PropItemType, type); }
    TWClass_LegendSymbols* LegendSymbols() const;

    // --- Run-time fields: the measured text and text-symbol sizes, the sort value and the laid-out
    // rectangles (page units of the legend element).
    int32_t TextSizeX = 0;
    int32_t TextSizeY = 0;
    int32_t SymbolTextSizeX = 0;
    int32_t SymbolTextSizeY = 0;
    uint32_t DrawOrder = 0;
    TWRect SymbolRect;
    TWRect TextRect;

    void AddLineLegendSymbol(const TWClass_Line& line);
    void AddLineFromSignOutLine(const TWClass_SignOutLine& signOutLine);
    void AddSignOutLineFromSignOutLine(const TWClass_SignOutLine& signOutLine);
    // The outline alone for an empty fill, else the whole sign outline.
    void AddCurveLegendSymbol(const TWClass_SignOutLine& signOutLine);
    void AddSymbolLegendSymbol(const TWClass_DataSeqSymbol& symbol);
    void AddLegendSymbol(const TWClass_GraphicSymbol& symbol, int16_t xWide, int16_t yWide);
    // The first legend symbol is a symbol text.
    bool HasTextSymbol() const;
};
