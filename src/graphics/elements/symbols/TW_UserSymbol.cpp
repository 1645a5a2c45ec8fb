/*
 * Sets up the properties of a free chart symbol, gives it a display name and provides typed access
 * to its graphic child.
 */
#include "graphics/elements/symbols/TW_UserSymbol.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"

BORLEX_CLASS_IMPL(TWClass_UserSymbol, TW_Borlex)

void TWClass_UserSymbol::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropName);
    // Position and size share the default 0.5, which is set only when InitProperty reports true,
    // so that values already present are not overwritten.
    for (uint8_t ident : {PropRXPos, PropRYPos, PropRXWide, PropRYWide}) {
        if (InitProperty<TW_PropertyReal>(ident))
            SetPVReal(ident, 0.5);
    }
    InitBorlexClass<TWClass_GraphicSymbol>(PropSymbol, 6);
    InitProperty<TW_PropertyByte>(PropAbsoluteCoords);
    InitProperty<TW_PropertyByte>(PropClipSymbol);
}

QString TWClass_UserSymbol::GetUserClassName() const
{
    return Name().isEmpty() ? LocalizedString(1061) : Name();
}

TWClass_GraphicSymbol* TWClass_UserSymbol::Symbol() const
{
    return ChildAs<TWClass_GraphicSymbol>(PropSymbol);
}
