#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TConsistencyRef.h"

#include <QString>

#include <cstdint>

class TSGN_SgnReg;
class TSGN_SymReg;
class TSVO_GWaterPic;
class TSVO_SamplePic;
class TWClass_GrfExpGroup;
class TWClass_Line;
class TWClass_SignOutLine;
class TWClass_SingleSymbol;
class TWO_DeviceContext;
class TWO_System;

// A symbol with its appearance: which symbol (SymbolDefs) and its fill and outline (SignOutLine).
// It draws into a world box of any size, rotated when its angle says so; the marks of the
// built-in libraries are drawn by the sign registry's consistency and sample drawings and by the
// groundwater marks of the sign outline.
class TWClass_GraphicSymbol : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GraphicSymbol)

    enum : uint8_t
    {
        PropSymbolDefs = 1,
        PropSignOutLine = 2,
    };

    void InitProperties() override;
    // "Properties".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }
    int32_t ClassChangeMsg() const override { return 202; }

    TWClass_SingleSymbol* SymbolDefs() const;
    TWClass_SignOutLine* SignOutLine() const;

    // Draws the symbol into the box (x, y, x + xWide, y + yWide), into the export group when one is
    // given. A library that is not loaded or holds no symbol draws nothing, an unknown number the
    // library's first symbol. Never raises: a drawing that fails stops.
    void DrawSymbolToWorld(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                           uint8_t layer, int32_t x, int32_t y, int32_t xWide, int32_t yWide) const;
    // The same with the registries given.
    void DrawSymbolToWorld(const TSGN_SymReg* symbols, const TSGN_SgnReg* signs, TWO_DeviceContext* dc,
                           TWClass_GrfExpGroup* parentClass, const TWO_System& world, uint8_t layer,
                           int32_t x, int32_t y, int32_t xWide, int32_t yWide) const;

    // The symbols of legends made from the log pictures.
    void PrepareFromConsistency(const TConsistencyRef& consistencyRef, const QString& sgnTabDesc,
                                const TWClass_Line& lineType);
    void PrepareFromSample(const TSVO_SamplePic& samplePic, const QString& sgnTabDesc,
                           const QString& symTabDesc, const TWClass_Line& lineType);
    void PrepareFromGroundwater(const TSVO_GWaterPic& gWaterPic, int32_t language,
                                const TWClass_Line& lineType, bool symbolColorFromDictionary);

    // The groundwater table: row n's offsets and its first pair (drawing variant, groundwater type).
    static int32_t GroundwaterRowFor(int32_t variant, int32_t gwType);
};
