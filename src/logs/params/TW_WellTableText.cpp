/*
 * Sets up the properties of one table text and turns its ident into a title and a table number.
 * Settings() then packs the current property values and that number into one plain object.
 */
#include "logs/params/TW_WellTableText.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logdata/TWellTextSettings.h"

BORLEX_CLASS_IMPL(TWClass_WellTableText, TW_Borlex)

void TWClass_WellTableText::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropDrawText))
        SetDrawText(true);
    if (InitProperty<TW_PropertyByte>(PropTextType))
        SetTextType(0);
    InitProperty<TW_PropertyString>(PropTextMacro);
    if (InitProperty<TW_PropertyByte>(PropTickAlign))
        SetTickAlign(0);
}

namespace TWWellTableTextDetail {
constexpr uint16_t TextBorehole = 1132;
constexpr uint16_t TextBackfill = 1133;
constexpr uint16_t TextWellDesign = 1134;
constexpr uint16_t TextSpecial = 1135;
constexpr uint16_t TextFilter = 1136;
} // namespace TWWellTableTextDetail

QString TWClass_WellTableText::GetUserClassName() const
{
    using namespace TWWellTableTextDetail;
    // The cases match the property numbers PropTextBorehole (3) to PropTextSpecial (6) of
    // TWClass_WellText. PropTextFilter (7) has no case of its own and shares the default with
    // every other ident.
    switch (Ident()) {
    case 3:
        return LocalizedString(TextBorehole);
    case 4:
        return LocalizedString(TextBackfill);
    case 5:
        return LocalizedString(TextWellDesign);
    case 6:
        return LocalizedString(TextSpecial);
    default:
        return LocalizedString(TextFilter);
    }
}

int32_t TWClass_WellTableText::TabType() const
{
    const int32_t ident = Ident();
    // Idents 3 to 7 give tables 4 to 8, so 3 becomes 4 and 7 becomes 8; an ident outside that
    // range gives 0.
    return ident >= 3 && ident <= 7 ? ident + 1 : 0;
}

TWellTableTextSettings TWClass_WellTableText::Settings() const
{
    TWellTableTextSettings settings;
    settings.DrawText = DrawText();
    settings.TextType = TextType();
    settings.TextMacro = TextMacro();
    settings.TickAlign = TickAlign();
    settings.TabType = static_cast<uint16_t>(TabType());
    return settings;
}
