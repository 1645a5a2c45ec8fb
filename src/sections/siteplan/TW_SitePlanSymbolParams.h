#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_Line;

// The outline pen of a site plan's point symbols; it may take the symbol's fill colour.
class TWClass_SitePlanSymbolParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SitePlanSymbolParams)

    enum : uint8_t
    {
        PropLine = 1,
        PropLineColorFromSymbol = 2,
    };

    void InitProperties() override;
    // "Symbol pen".
    QString GetUserClassName() const override;

    TWClass_Line* Line() const;
    bool LineColorFromSymbol() const { return GetPVBoolean(PropLineColorFromSymbol); }
    void SetLineColorFromSymbol(bool value) { SetPVBoolean(PropLineColorFromSymbol, value); }
};
