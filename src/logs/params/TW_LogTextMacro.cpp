/*
 * Creates the stored settings of the text macro and guards the text kind against values beyond
 * UserDef. The guard works twice: CheckPropertyValues corrects the stored byte, and TextType
 * applies the same limit on reading, so a caller gets a kind in range even before the check has
 * run.
 */
#include "logs/params/TW_LogTextMacro.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_LogTextMacro, TW_Borlex)

namespace TWLogTextMacroDetail {

// "Text macro".
constexpr uint16_t TextClassName = 1142;

} // namespace TWLogTextMacroDetail

void TWClass_LogTextMacro::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropTextType))
        SetTextType(TWB_WhatText::Klartext);
    InitProperty<TW_PropertyString>(PropTextMacro);
    InitProperty<TW_PropertyByte>(PropIgnoreBackSlashInDBFields);
    InitProperty<TW_PropertyByte>(PropReduce);
    InitProperty<TW_PropertyByte>(PropIgnoreUnknownFields);
}

void TWClass_LogTextMacro::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // UserDef serves as the upper limit, so a kind with a higher value would be reset to Klartext
    // here and read as Klartext in TextType.
    if (GetPVByte(PropTextType) > static_cast<uint8_t>(TWB_WhatText::UserDef))
        SetTextType(TWB_WhatText::Klartext);
}

QString TWClass_LogTextMacro::GetUserClassName() const
{
    return LocalizedString(TWLogTextMacroDetail::TextClassName);
}

TWB_WhatText TWClass_LogTextMacro::TextType() const
{
    const uint8_t value = GetPVByte(PropTextType);
    return value <= static_cast<uint8_t>(TWB_WhatText::UserDef) ? static_cast<TWB_WhatText>(value)
                                                                : TWB_WhatText::Klartext;
}

TW_Borlex* TWClass_LogTextMacro::GetFrameInfoHandler()
{
    // Without a graphic element above, the macro answers itself, so the result is not null.
    TW_Borlex* element = GetParentGraphicElementar();
    return element ? element : this;
}
