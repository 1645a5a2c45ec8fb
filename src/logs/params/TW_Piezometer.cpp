/*
 * Creates the draw flag and offset of one piezometer, by default drawn and at offset 0, and builds
 * its display name from its place in the parent list.
 */
#include "logs/params/TW_Piezometer.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_Piezometer, TW_Borlex)

void TWClass_Piezometer::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropDrawPiezometer))
        SetDrawPiezometer(true);
    if (InitProperty<TW_PropertyInt16>(PropPiezometerOffset))
        SetPiezometerOffset(0);
}

namespace TWPiezometerDetail {
constexpr uint16_t TextPiezometerNumber = 3248;
}

// The name depends on Ident(), so moving the piezometer ids in the parent's enum would shift the
// numbers shown.
QString TWClass_Piezometer::GetUserClassName() const
{
    // The piezometers sit in items 2 to 10 of their list: numbers 1 to 9.
    return LocalizedString(TWPiezometerDetail::TextPiezometerNumber) + u' ' + QString::number(Ident() - 1);
}
