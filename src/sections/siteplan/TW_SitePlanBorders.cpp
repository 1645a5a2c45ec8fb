/*
 * Sets up the outline settings as properties, with all four sides drawn by default, and hands out
 * the one pen they share.
 */
#include "sections/siteplan/TW_SitePlanBorders.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SitePlanBorders, TW_Borlex)

void TWClass_SitePlanBorders::InitProperties()
{
    // The base properties come first. A side is then set to drawn only where InitProperty returns
    // true, so a side already stored as off is not switched on again.
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropDrawLeftBorder))
        SetDrawLeftBorder(true);
    if (InitProperty<TW_PropertyByte>(PropDrawRightBorder))
        SetDrawRightBorder(true);
    if (InitProperty<TW_PropertyByte>(PropDrawTopBorder))
        SetDrawTopBorder(true);
    if (InitProperty<TW_PropertyByte>(PropDrawBottomBorder))
        SetDrawBottomBorder(true);
    InitBorlexClass<TWClass_Line>(PropBorderLine);
}

QString TWClass_SitePlanBorders::GetUserClassName() const
{
    return LocalizedString(1030);
}

TWClass_Line* TWClass_SitePlanBorders::BorderLine() const
{
    return ChildAs<TWClass_Line>(PropBorderLine);
}
