/*
 * Sets up a legend made of three child objects and a start and end offset. InitProperties creates
 * them with their defaults, AfterComplete gives the legend and its children their help ids, and
 * the accessors fetch the children by property key.
 */
#include "graphics/elements/legends/TW_GraphicLegend.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/legends/TW_LegendItemStructure.h"
#include "graphics/elements/legends/TW_LegendOptions.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"

BORLEX_CLASS_IMPL(TWClass_GraphicLegend, TW_Borlex)

void TWClass_GraphicLegend::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_LegendOptions>(PropLegendOptions, 1);
    InitBorlexClass<TWClass_LegendItemStructure>(PropLegendItemStructure, 2);
    InitBorlexClass<TWClass_SignOutLine>(PropSignOutline, 3);
    // The default is written only when InitProperty returns true. Together with the end offset
    // below, the defaults reach from -200 to 200, a span of 400 around zero.
    if (InitProperty<TW_PropertyInt16>(PropLegendStartOffsetX))
        SetLegendStartOffsetX(-200);
    if (InitProperty<TW_PropertyInt16>(PropLegendEndOffsetX))
        SetLegendEndOffsetX(200);
}

// Each object is tested before its own children are visited, so a missing one leaves out only its
// branch. Without a sign, its SignDefs and Colors are skipped, while the OutLine of the same
// outline still gets its help id.
void TWClass_GraphicLegend::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(2701);
    if (TWClass_LegendOptions* options = LegendOptions())
        options->SetHelpClassID(2696);
    if (TWClass_LegendItemStructure* structure = LegendItemStructure()) {
        structure->SetHelpClassID(2703);
        if (TWClass_Font* font = structure->Font())
            font->SetHelpClassID(2734);
    }
    if (TWClass_SignOutLine* outline = SignOutline()) {
        outline->SetHelpClassID(2716);
        if (TWClass_GraphicSign* sign = outline->Sign()) {
            sign->SetHelpClassID(2718);
            if (TW_Borlex* defs = sign->SignDefs())
                defs->SetHelpClassID(2720);
            if (TW_Borlex* colours = sign->Colors())
                colours->SetHelpClassID(2722);
        }
        if (TW_Borlex* line = outline->OutLine())
            line->SetHelpClassID(2724);
    }
}

QString TWClass_GraphicLegend::GetUserClassName() const
{
    return LocalizedString(2494);
}

// The child is looked up on each call and not kept in a member. AfterComplete tests the result for
// null before using it, and does the same for the two accessors below.
TWClass_LegendOptions* TWClass_GraphicLegend::LegendOptions() const
{
    return ChildAs<TWClass_LegendOptions>(PropLegendOptions);
}

TWClass_LegendItemStructure* TWClass_GraphicLegend::LegendItemStructure() const
{
    return ChildAs<TWClass_LegendItemStructure>(PropLegendItemStructure);
}

TWClass_SignOutLine* TWClass_GraphicLegend::SignOutline() const
{
    return ChildAs<TWClass_SignOutLine>(PropSignOutline);
}
