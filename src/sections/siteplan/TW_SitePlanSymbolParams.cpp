/*
 * Sets up the outline pen of a point symbol as a line object plus a switch for its colour.
 */
#include "sections/siteplan/TW_SitePlanSymbolParams.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SitePlanSymbolParams, TW_Borlex)

void TWClass_SitePlanSymbolParams::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_Line>(PropLine);
    // The switch starts on, so a new symbol's outline follows the fill colour until the user turns
    // it off.
    if (InitProperty<TW_PropertyByte>(PropLineColorFromSymbol))
        SetLineColorFromSymbol(true);
}

QString TWClass_SitePlanSymbolParams::GetUserClassName() const
{
    return LocalizedString(1462);
}

TWClass_Line* TWClass_SitePlanSymbolParams::Line() const
{
    return ChildAs<TWClass_Line>(PropLine);
}
