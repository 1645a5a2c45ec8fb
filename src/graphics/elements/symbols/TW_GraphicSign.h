#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TDrawSign.h"
#include "foundation/util/W3_TC.h"

#include <cstdint>

class TWClass_MergedSign;
class TWClass_SignColors;
class TWO_DeviceContext;
struct TWRect;

// The fill of closed elements, log layers, samples and legend entries: which signs (SignDefs) in
// which colours (Colors). Drawing takes it flattened into a TDrawSign.
class TWClass_GraphicSign : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GraphicSign)

    enum : uint8_t
    {
        PropSignDefs = 1,
        PropColors = 2,
    };

    void InitProperties() override;
    // "Background" in report headers and layouts, "Fill" in layer queries, "Column heading" in
    // grain-size reports, else "Fill".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 30; }
    int32_t ClassChangeMsg() const override { return 201; }
    // The simple vector-sign frame for the fills of layer queries and symbols.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;
    // Pasting a sign copies its content; in the simple vector-sign frame its two parts are then
    // not shown as nodes of their own.
    void ExecutePasteFromClipboard(const TW_Borlex* clipClass, TClipInsertOption insertOption) override;

    TWClass_MergedSign* SignDefs() const;
    TWClass_SignColors* Colors() const;

    // The flattened fill: all four main signs, MainSignC counting those with a number; the help
    // sign; the colours; the first AddSignC additional signs.
    TDrawSign DrawSign() const;
    // The signs of a library as vector fill: main sign 1 (intensity 1), and main sign 2 when not
    // 0 (both at intensity 3), in the given colours, set explicitly. Transparency stays.
    void SetVectorSign(const QString& signTab, uint16_t signIdx, uint32_t signCol, uint32_t signBCol,
                       uint16_t signIdx2);
    void BuildFromLegendSign(const QString& signTab, const TLegendSign& legendSign);
    // The signs and colours of a flattened fill: main signs 1 .. MainSignC, additional signs
    // 1 .. AddSignC; fill type and library stay.
    void BuildFromDrawSign(const TDrawSign& drawSign);

    // A vector fill not transparent; a brush fill with a brush and not transparent.
    bool HasSolidHatch() const;
    // A brush fill without a brush.
    bool IsEmptySign() const;
    bool HasVectorSign() const;
    // The colour the fill shows most: the background of vector signs, the colour of a brush.
    uint32_t GetMasterColor() const;
    uint16_t MainSignIndex() const;
    // The library's own colour of main sign 1 (vector fill) or white, and black.
    void GetDefaultColors(uint32_t& backColor, uint32_t& signColor) const;
    // The fill as a preview in the device rectangle: its background, and over it the pattern of
    // the library drawn into a square of vectorWide world units stretched onto the rectangle.
    void DrawVectorPreview(TWO_DeviceContext& dc, const TWRect& destRect, int32_t vectorWide) const;
};
