/*
 * Builds a point symbol's settings from four child objects and gives typed access to them.
 * InitProperties creates each child under its property number, and the accessors look it up again
 * under the same number, so both sides must use the same constant.
 */
#include "sections/siteplan/TW_SitePlanSymbol.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "sections/siteplan/TW_SitePlanColorType.h"
#include "sections/siteplan/TW_SitePlanSizeType.h"
#include "sections/siteplan/TW_SitePlanSymbolParams.h"
#include "sections/siteplan/TW_SitePlanSymbolType.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SitePlanSymbol, TW_Borlex)

void TWClass_SitePlanSymbol::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SitePlanSymbolType>(PropSymbolType, 1);
    InitBorlexClass<TWClass_SitePlanColorType>(PropColorType, 2);
    InitBorlexClass<TWClass_SitePlanSizeType>(PropSizeType, 3);
    InitBorlexClass<TWClass_SitePlanSymbolParams>(PropSymbolParams, 4);
}

void TWClass_SitePlanSymbol::AfterComplete()
{
    TW_Borlex::AfterComplete();
    // Set after the base call, so it stands whatever the base stored there.
    FHelpClassID = 7456;
}

QString TWClass_SitePlanSymbol::GetUserClassName() const
{
    return LocalizedString(1061);
}

// Like the three accessors below, it looks the child up on each call and keeps no pointer.
TWClass_SitePlanSymbolType* TWClass_SitePlanSymbol::SymbolType() const
{
    return ChildAs<TWClass_SitePlanSymbolType>(PropSymbolType);
}

TWClass_SitePlanColorType* TWClass_SitePlanSymbol::ColorType() const
{
    return ChildAs<TWClass_SitePlanColorType>(PropColorType);
}

TWClass_SitePlanSizeType* TWClass_SitePlanSymbol::SizeType() const
{
    return ChildAs<TWClass_SitePlanSizeType>(PropSizeType);
}

TWClass_SitePlanSymbolParams* TWClass_SitePlanSymbol::SymbolParams() const
{
    return ChildAs<TWClass_SitePlanSymbolParams>(PropSymbolParams);
}
