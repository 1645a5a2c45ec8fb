/*
 * Builds the property tree of a well column and gives typed access to its parts. InitProperties
 * creates the five children under their property ids, and each accessor looks its child up again
 * by the same id, so the class keeps no pointers of its own.
 */
#include "logs/params/TW_Well.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_Piezometers.h"
#include "logs/params/TW_WellGraphicOptions.h"
#include "logs/params/TW_WellHorScale.h"
#include "logs/params/TW_WellSourceOptions.h"
#include "logs/params/TW_WellText.h"

BORLEX_CLASS_IMPL(TWClass_Well, TW_Borlex)

void TWClass_Well::InitProperties()
{
    TW_Borlex::InitProperties();
    // Each part is a node of the property tree with its own page; the well itself shows the
    // element-info hint page.
    InitBorlexClass<TWClass_WellHorScale>(PropWellHorScale, 1);
    // The second argument runs 1 to 5 in creation order, one below the property id, so the two
    // numberings must not be mixed up.
    InitBorlexClass<TWClass_WellSourceOptions>(PropWellSourceOptions, 2);
    InitBorlexClass<TWClass_WellGraphicOptions>(PropWellGraphicOptions, 3);
    InitBorlexClass<TWClass_WellText>(PropWellText, 4);
    InitBorlexClass<TWClass_Piezometers>(PropPiezometers, 5);
}

QString TWClass_Well::GetUserClassName() const
{
    return LocalizedString(2494);
}

TWClass_WellHorScale* TWClass_Well::WellHorScale() const
{
    // The type named here must match the one given to InitBorlexClass for this id.
    return ChildAs<TWClass_WellHorScale>(PropWellHorScale);
}

TWClass_WellSourceOptions* TWClass_Well::WellSourceOptions() const
{
    return ChildAs<TWClass_WellSourceOptions>(PropWellSourceOptions);
}

TWClass_WellGraphicOptions* TWClass_Well::WellGraphicOptions() const
{
    return ChildAs<TWClass_WellGraphicOptions>(PropWellGraphicOptions);
}

TWClass_WellText* TWClass_Well::WellText() const
{
    return ChildAs<TWClass_WellText>(PropWellText);
}

TWClass_Piezometers* TWClass_Well::Piezometers() const
{
    return ChildAs<TWClass_Piezometers>(PropPiezometers);
}
