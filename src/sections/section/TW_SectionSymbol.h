#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_GraphicSymbol;

// The parameters of a symbol scene: the symbol drawn at each object.
class TWClass_SectionSymbol : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SectionSymbol)

    enum : uint8_t
    {
        PropGraphicSymbol = 1,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Symbol".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 19; }

    TWClass_GraphicSymbol* GraphicSymbol() const;
};
