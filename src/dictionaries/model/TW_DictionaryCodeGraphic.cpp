/*
 * Registers the graphic settings as two 16-bit and three 8-bit properties, the widths that the
 * accessors read and write.
 */
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_DictionaryCodeGraphic, TW_Borlex)

void TWClass_DictionaryCodeGraphic::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropGraphicType);
    InitProperty<TW_PropertyWord16>(PropSymbolNumber);
    InitProperty<TW_PropertyByte>(PropLineStyle);
    InitProperty<TW_PropertyByte>(PropDrawOrder);
    InitProperty<TW_PropertyByte>(PropTextAlign);
}
