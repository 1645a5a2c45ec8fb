#include "graphics/elements/text/TW_WLTextRenderOptions.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WLTextRenderOptions, TW_Borlex)

void TWClass_WLTextRenderOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropTextRenderType);
}

QString TWClass_WLTextRenderOptions::GetUserClassName() const
{
    return LocalizedString(4126);
}

TTextRenderType TWClass_WLTextRenderOptions::TextRenderType() const
{
    return GetPVByte(PropTextRenderType) == ptro_html ? ptro_html : ptro_image;
}
