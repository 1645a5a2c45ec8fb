#include "logs/params/TW_GWaterGraphicOptions.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"

BORLEX_CLASS_IMPL(TWClass_GWaterGraphicOptions, TW_Borlex)

void TWClass_GWaterGraphicOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropDrawTicks))
        SetDrawTicks(true);
    if (InitProperty<TW_PropertyByte>(PropAutoXWide))
        SetAutoXWide(true);
    InitBorlexClass<TWClass_Line>(PropSymbols, 1);
    InitBorlexClass<TWClass_Line>(PropTicks, 2);
    if (InitProperty<TW_PropertyByte>(PropDrawSymbol))
        SetDrawSymbol(true);
    if (InitProperty<TW_PropertyByte>(PropDrawToLeft))
        SetDrawToLeft(true);
    if (InitProperty<TW_PropertyByte>(PropSymbolColorFromDictionary))
        SetSymbolColorFromDictionary(false);
    if (InitProperty<TW_PropertyByte>(PropTickColorFromDictionary))
        SetTickColorFromDictionary(false);
    if (InitProperty<TW_PropertyByte>(PropTextColorFromDictionary))
        SetTextColorFromDictionary(false);
    if (InitProperty<TW_PropertyByte>(PropLanguage))
        SetLanguage(0);
    if (InitProperty<TW_PropertyByte>(PropShowInLegend))
        SetShowInLegend(true);
}

QString TWClass_GWaterGraphicOptions::GetUserClassName() const
{
    return LocalizedString(3240);
}

TWClass_Line* TWClass_GWaterGraphicOptions::Symbols() const
{
    return ChildAs<TWClass_Line>(PropSymbols);
}

TWClass_Line* TWClass_GWaterGraphicOptions::Ticks() const
{
    return ChildAs<TWClass_Line>(PropTicks);
}
