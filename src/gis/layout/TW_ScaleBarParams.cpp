/*
 * Holds the parts that shape a scale bar as four child objects and gives new bars their colors.
 * InitProperties notes which bars it created, and CheckPropertyValues later uses those notes and
 * clears them, so it has to run second.
 */
#include "gis/layout/TW_ScaleBarParams.h"

#include "gis/layout/TW_ScaleBar.h"
#include "gis/layout/TW_ScaleBarText.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"

BORLEX_CLASS_IMPL(TWClass_ScaleBarParams, TW_Borlex)

void TWClass_ScaleBarParams::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_ScaleBar>(PropScaleBar, 1);
    InitBorlexClass<TWClass_ScaleBarText>(PropScaleBarText, 2);
    // The result is kept because the colors are set later, in CheckPropertyValues, which by then
    // could not tell a new bar from one that was read.
    FFirstBarCreated = InitBorlexClass<TWClass_SignOutLine>(PropFirstBar, 3);
    FSecondBarCreated = InitBorlexClass<TWClass_SignOutLine>(PropSecondBar, 4);
}

void TWClass_ScaleBarParams::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // Values read from a stream stay as read.
    if (FFirstBarCreated && FirstBar()) {
        FirstBar()->SetSolidSingleColor(0x000000);
        if (FirstBar()->OutLine())
            FirstBar()->OutLine()->SetColor(0);
        FirstBar()->SetHelpClassID(10560);
    }
    if (FSecondBarCreated && SecondBar()) {
        SecondBar()->SetSolidSingleColor(0xFFFFFF);
        if (SecondBar()->OutLine())
            SecondBar()->OutLine()->SetColor(0);
        SecondBar()->SetHelpClassID(10561);
    }
    // Cleared even if a bar was absent, so a second call leaves colors changed in the meantime
    // alone.
    FFirstBarCreated = false;
    FSecondBarCreated = false;
}

QString TWClass_ScaleBarParams::GetUserClassName() const
{
    return LocalizedString(2494);
}

TWClass_ScaleBar* TWClass_ScaleBarParams::ScaleBar() const
{
    return ChildAs<TWClass_ScaleBar>(PropScaleBar);
}

TWClass_ScaleBarText* TWClass_ScaleBarParams::ScaleBarText() const
{
    return ChildAs<TWClass_ScaleBarText>(PropScaleBarText);
}

TWClass_SignOutLine* TWClass_ScaleBarParams::FirstBar() const
{
    return ChildAs<TWClass_SignOutLine>(PropFirstBar);
}

TWClass_SignOutLine* TWClass_ScaleBarParams::SecondBar() const
{
    return ChildAs<TWClass_SignOutLine>(PropSecondBar);
}
