/*
 * Sets up the grid label properties and carries the two older direction settings over to the four
 * sides of the map.
 */
#include "sections/siteplan/TW_SitePlanGridText.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/graphics/TW_Font.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SitePlanGridText, TW_Borlex)

void TWClass_SitePlanGridText::InitProperties()
{
    TW_Borlex::InitProperties();
    // The older idents must be set up before 7 to 14, because the defaults of those are read
    // through the older getters.
    if (InitProperty<TW_PropertyByte>(PropDrawHorizontalGridText_Deprecated))
        SetDrawHorizontalGridText_Deprecated(true);
    if (InitProperty<TW_PropertyByte>(PropDrawVerticalGridText_Deprecated))
        SetDrawVerticalGridText_Deprecated(true);
    InitProperty<TW_PropertyByte>(PropTextDecimals);
    InitBorlexClass<TWClass_Font>(PropFont);
    InitProperty<TW_PropertyByte>(PropRotateHorizontalGridText_Deprecated);
    InitProperty<TW_PropertyByte>(PropRotateVerticalGridText_Deprecated);
    // Vertical grid lines meet the top and bottom edges, so these two sides follow the vertical
    // flags, while left and right follow the horizontal ones. For example, a stored text with
    // ident 2 off, ident 1 on and none of the newer idents gets no labels at top and bottom but
    // keeps them left and right. A side that already has its own value is not overwritten.
    if (InitProperty<TW_PropertyByte>(PropTopGridText))
        SetTopGridText(DrawVerticalGridText_Deprecated());
    if (InitProperty<TW_PropertyByte>(PropTopGridTextRotate))
        SetTopGridTextRotate(RotateVerticalGridText_Deprecated());
    if (InitProperty<TW_PropertyByte>(PropBottomGridText))
        SetBottomGridText(DrawVerticalGridText_Deprecated());
    if (InitProperty<TW_PropertyByte>(PropBottomGridTextRotate))
        SetBottomGridTextRotate(RotateVerticalGridText_Deprecated());
    if (InitProperty<TW_PropertyByte>(PropLeftGridText))
        SetLeftGridText(DrawHorizontalGridText_Deprecated());
    if (InitProperty<TW_PropertyByte>(PropLeftGridTextRotate))
        SetLeftGridTextRotate(RotateHorizontalGridText_Deprecated());
    if (InitProperty<TW_PropertyByte>(PropRightGridText))
        SetRightGridText(DrawHorizontalGridText_Deprecated());
    if (InitProperty<TW_PropertyByte>(PropRightGridTextRotate))
        SetRightGridTextRotate(RotateHorizontalGridText_Deprecated());
}

QString TWClass_SitePlanGridText::GetUserClassName() const
{
    return LocalizedString(1118);
}

TWClass_Font* TWClass_SitePlanGridText::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}
