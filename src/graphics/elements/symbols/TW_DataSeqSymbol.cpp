#include "graphics/elements/symbols/TW_DataSeqSymbol.h"

#include "foundation/model/TW_Property.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"

BORLEX_CLASS_IMPL(TWClass_DataSeqSymbol, TW_Borlex)

void TWClass_DataSeqSymbol::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_GraphicSymbol>(PropSymbol, 1);
    if (InitProperty<TW_PropertyInt16>(PropXWide))
        SetXWide(-1);
    if (InitProperty<TW_PropertyInt16>(PropYWide))
        SetYWide(-1);
}

TWClass_GraphicSymbol* TWClass_DataSeqSymbol::Symbol() const
{
    return ChildAs<TWClass_GraphicSymbol>(PropSymbol);
}
