/*
 * Keeps a curve's type and quality as stored properties and reads an unknown type as straight.
 */
#include "foundation/graphics/TW_PolyCurve.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_PolyCurve, TW_Borlex)

void TWClass_PolyCurve::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropPolyCurveType);
    if (InitProperty<TW_PropertyInt32>(PropSplineQuality))
        SetSplineQuality(10);
}

QString TWClass_PolyCurve::GetUserClassName() const
{
    return LocalizedString(1205);
}

TBorlexPolyCurveType TWClass_PolyCurve::PolyCurveType() const
{
    // A type this program does not know is drawn straight.
    const uint8_t type = GetPVByte(PropPolyCurveType);
    // Compared as a byte before the cast; the stored value stays unchanged.
    return type <= twpdt_bezier ? TBorlexPolyCurveType(type) : twpdt_linear;
}

int32_t TWClass_PolyCurve::CurrentQuality() const
{
    // Asks PolyCurveType, not the raw byte, so an unknown type gives 0 too.
    return PolyCurveType() == twpdt_linear ? 0 : SplineQuality();
}
