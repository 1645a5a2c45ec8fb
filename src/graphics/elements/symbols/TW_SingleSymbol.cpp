/*
 * Sets up a symbol reference with symbol 1 of the library BRLXDEF as its default, and answers
 * questions about its kind from the library name alone. The three tests for built-in libraries
 * ignore case, and UseSymbolAngle holds only when all three fail. ConvertAngleToWord stands apart
 * from the object's state and just normalises a number.
 */
#include "graphics/elements/symbols/TW_SingleSymbol.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SingleSymbol, TW_Borlex)

namespace TWSingleSymbolDetail {

constexpr uint16_t UserSymbol = 648;
constexpr uint16_t TextSymbol = 1061;

} // namespace TWSingleSymbolDetail

void TWClass_SingleSymbol::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyWord16>(PropIndex))
        SetIndex(1);
    if (InitProperty<TW_PropertyString>(PropSymbTab))
        SetSymbTab(u"BRLXDEF"_s);
    InitProperty<TW_PropertyWord16>(PropSymbolAngle);
    if (InitProperty<TW_PropertyByte>(PropScaleRotatedSymbol))
        SetScaleRotatedSymbol(true);
}

QString TWClass_SingleSymbol::GetUserClassName() const
{
    return LocalizedString(TWSingleSymbolDetail::TextSymbol);
}

int32_t TWClass_SingleSymbol::ClassImageIndex() const
{
    return HasAsParent(TWSingleSymbolDetail::UserSymbol) ? 173 : 32;
}

bool TWClass_SingleSymbol::IsConsistencySymbol() const
{
    return SymbTab().compare(u"$Consistency"_s, Qt::CaseInsensitive) == 0;
}

bool TWClass_SingleSymbol::IsSampleTypesSymbol() const
{
    return SymbTab().compare(u"$Sampletypes"_s, Qt::CaseInsensitive) == 0;
}

bool TWClass_SingleSymbol::IsGroundwaterSymbol() const
{
    return SymbTab().compare(u"$Groundwater"_s, Qt::CaseInsensitive) == 0;
}

bool TWClass_SingleSymbol::UseSymbolAngle() const
{
    return !IsConsistencySymbol() && !IsSampleTypesSymbol() && !IsGroundwaterSymbol();
}

// The C++ remainder keeps the sign of the dividend, which is why negative values get a full turn
// added afterwards: -3700 becomes -100 and then 3500. Both 3600 and -3600 become 0.
uint16_t TWClass_SingleSymbol::ConvertAngleToWord(int32_t angle)
{
    int32_t a = angle;
    if (a >= 3600 || a <= -3600)
        a %= 3600;
    if (a < 0)
        a += 3600;
    return uint16_t(a);
}
