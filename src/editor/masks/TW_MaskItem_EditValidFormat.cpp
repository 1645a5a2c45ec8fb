/*
 * Keeps the picture as one string property and supplies the class's display name; the text is not
 * checked here.
 */
#include "editor/masks/TW_MaskItem_EditValidFormat.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_MaskItem_EditValidFormat, TW_Borlex)

void TWClass_MaskItem_EditValidFormat::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropFormat);
}

QString TWClass_MaskItem_EditValidFormat::GetUserClassName() const
{
    return LocalizedString(3376);
}
