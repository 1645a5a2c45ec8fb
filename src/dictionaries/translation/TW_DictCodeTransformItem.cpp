/*
 * Stores one code mapping as four typed properties and builds its display label from the two
 * codes.
 */
#include "dictionaries/translation/TW_DictCodeTransformItem.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DictCodeTransformItem, TW_Borlex)

void TWClass_DictCodeTransformItem::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropInputCode);
    InitProperty<TW_PropertyString>(PropOutputCode);
    InitProperty<TW_PropertyString>(PropAlternativField);
    InitProperty<TW_PropertyByte>(PropUseDescriptionTag);
}

QString TWClass_DictCodeTransformItem::GetUserClassName() const
{
    // The input code alone decides: a mapping with only an output code still shows the resource
    // text.
    return InputCode().isEmpty() ? LocalizedString(1778) : InputCode() + u" --> "_s + OutputCode();
}
