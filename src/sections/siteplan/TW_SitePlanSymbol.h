/*
 * Declares the template of a point-symbol scene, which holds no drawing values itself but groups
 * four parts that do.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

// Forward declarations are enough for the pointers returned below; code that calls into a part
// must include that part's header.
class TWClass_SitePlanColorType;
class TWClass_SitePlanSizeType;
class TWClass_SitePlanSymbolParams;
class TWClass_SitePlanSymbolType;

// What a site plan's point-symbol scene draws at every object: symbol, colour, size and pen.
class TWClass_SitePlanSymbol : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SitePlanSymbol)

    enum : uint8_t
    {
        // Each number is the key of one child and must stay unique within the class.
        PropSymbolType = 1,
        PropColorType = 2,
        PropSizeType = 3,
        PropSymbolParams = 4,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Symbol".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 19; }

    TWClass_SitePlanSymbolType* SymbolType() const;
    TWClass_SitePlanColorType* ColorType() const;
    TWClass_SitePlanSizeType* SizeType() const;
    TWClass_SitePlanSymbolParams* SymbolParams() const;
};
