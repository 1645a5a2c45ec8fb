#include "measurements/data/TW_ShortCut.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_ShortCut, TW_Borlex)

void TWClass_ShortCut::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropShift);
    InitProperty<TW_PropertyByte>(PropCtrl);
    InitProperty<TW_PropertyByte>(PropAlt);
    InitProperty<TW_PropertyString>(PropLetter);
}

bool TWClass_ShortCut::IsSameShortCut(const TWClass_ShortCut& other) const
{
    return Shift() == other.Shift() && Ctrl() == other.Ctrl() && Alt() == other.Alt() &&
           Letter() == other.Letter();
}

bool TWClass_ShortCut::IsValidCombination() const
{
    const bool modifier = Shift() || Ctrl() || Alt();
    return Letter().isEmpty() ? !modifier : modifier;
}
