/*
 * Maps one-based sign positions onto consecutive property ids. Main signs and the help sign are
 * child objects, additional signs plain 16-bit numbers, and a number of 0 means no sign. Access by
 * position goes through ClampIndex, and the counts and Clear build on the same accessors.
 */
#include "graphics/elements/symbols/TW_MergedSign.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/symbols/TW_SingleSign.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

BORLEX_CLASS_IMPL(TWClass_MergedSign, TW_Borlex)

namespace TWMergedSignDetail {

// Falls back to 1, not to the nearest bound: with a count of 4, both 0 and 5 give 1. This keeps
// the property id computed from it inside its own block.
int ClampIndex(int idx, int count)
{
    return idx >= 1 && idx <= count ? idx : 1;
}

} // namespace TWMergedSignDetail

void TWClass_MergedSign::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropSignType))
        SetSignType(FTWL_Brush);
    if (InitProperty<TW_PropertyString>(PropSignTab))
        SetSignTab(IBorlexSignLibraries::Current().DefaultSignTable());
    // Main signs take ids 3 to 6, right below PropHelpSign at 7, so a fifth one would collide with
    // it.
    for (int i = 0; i < MainSignCount; ++i)
        InitBorlexClass<TWClass_SingleSign>(uint8_t(PropMainSign1 + i));
    InitBorlexClass<TWClass_SingleSign>(PropHelpSign);
    for (int i = 0; i < AddSignCount; ++i)
        InitProperty<TW_PropertyWord16>(uint8_t(PropAddSign1 + i));
}

QString TWClass_MergedSign::GetUserClassName() const
{
    return LocalizedString(1172);
}

TWClass_SingleSign* TWClass_MergedSign::MainSign(int idx) const
{
    // The position is one-based, hence the - 1: position 3 gives id 3 - 1 + 3 = 5.
    return ChildAs<TWClass_SingleSign>(
        uint8_t(PropMainSign1 - 1 + TWMergedSignDetail::ClampIndex(idx, MainSignCount)));
}

TWClass_SingleSign* TWClass_MergedSign::HelpSign() const
{
    return ChildAs<TWClass_SingleSign>(PropHelpSign);
}

uint16_t TWClass_MergedSign::GetAddSign(int idx) const
{
    return GetPVWord16(uint8_t(PropAddSign1 - 1 + TWMergedSignDetail::ClampIndex(idx, AddSignCount)));
}

void TWClass_MergedSign::SetAddSign(int idx, uint16_t sign)
{
    // A position out of range overwrites additional sign 1; it is not ignored.
    SetPVWord16(uint8_t(PropAddSign1 - 1 + TWMergedSignDetail::ClampIndex(idx, AddSignCount)), sign);
}

int TWClass_MergedSign::MainSignC() const
{
    int count = 0;
    // With only signs 1 and 3 set the result is 2, so it cannot serve as the last position of a
    // loop.
    for (int i = 1; i <= MainSignCount; ++i)
        if (const TWClass_SingleSign* sign = MainSign(i); sign && sign->Index() != 0)
            ++count;
    return count;
}

int TWClass_MergedSign::AddSignC() const
{
    int count = 0;
    for (int i = 1; i <= AddSignCount; ++i)
        if (GetAddSign(i) != 0)
            ++count;
    return count;
}

void TWClass_MergedSign::Clear()
{
    for (int i = 1; i <= MainSignCount; ++i) {
        if (TWClass_SingleSign* sign = MainSign(i)) {
            sign->SetIndex(0);
            sign->SetIntensity(1);
        }
    }
    if (TWClass_SingleSign* help = HelpSign()) {
        help->SetIndex(0);
        help->SetIntensity(1);
    }
    for (int i = 1; i <= AddSignCount; ++i)
        SetAddSign(i, 0);
}
