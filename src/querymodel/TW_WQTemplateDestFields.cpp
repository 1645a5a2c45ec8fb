/*
 * Keeps the names of the result columns as strings in slots 1 to 7 and tells whether enough of
 * them are named to identify a result object. The slot numbers are repeated in the header's
 * accessors and must match them.
 */
#include "querymodel/TW_WQTemplateDestFields.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TWFrame_GISQueryTemplateDestFields.h"
#include "querymodel/TW_WQFrameQueries.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WQTemplateDestFields, TW_Borlex)

void TWClass_WQTemplateDestFields::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
    InitProperty<TW_PropertyString>(2);
    InitProperty<TW_PropertyString>(3);
    // Only the two coordinate names get a default, and only when InitProperty returns true, so a
    // name already held is not overwritten.
    if (InitProperty<TW_PropertyString>(4))
        SetDestXCOORDField(u"XCOORD"_s);
    if (InitProperty<TW_PropertyString>(5))
        SetDestYCOORDField(u"YCOORD"_s);
    InitProperty<TW_PropertyString>(6);
    InitProperty<TW_PropertyString>(7);
}

void TWClass_WQTemplateDestFields::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 6977;
}

QString TWClass_WQTemplateDestFields::GetUserClassName() const
{
    return LocalizedString(3036);
}

bool TWClass_WQTemplateDestFields::Dest_PRJIDLOCID_Defined() const
{
    return !DestPRJIDField().isEmpty() && !DestLOCIDField().isEmpty();
}

bool TWClass_WQTemplateDestFields::Dest_INVID_Defined() const
{
    return !DestINVIDField().isEmpty();
}

bool TWClass_WQTemplateDestFields::Dest_Fields_Defined() const
{
    // Either key is enough. Coordinates, OID and EPSG do not count: with only the defaults XCOORD
    // and YCOORD set, the answer is false.
    return Dest_PRJIDLOCID_Defined() || Dest_INVID_Defined();
}

const TW_MetaClass& TWClass_WQTemplateDestFields::GetFrameClass(const TW_Borlex* referenceType) const
{
    if (GetParentClass(TWClass_WQFrameQueries::StaticClass()))
        return TWFrame_GISQueryTemplateDestFields::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}
