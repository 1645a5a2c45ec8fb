/*
 * Stores the choice between graphic and table presentation and creates the options of both,
 * whichever is chosen. The property tree then follows DrawType and offers one of the two children.
 */
#include "logs/params/TW_SampleDrawType.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_SampleGraphicOptions.h"
#include "logs/params/TW_SampleTable.h"

BORLEX_CLASS_IMPL(TWClass_SampleDrawType, TW_Borlex)

void TWClass_SampleDrawType::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropDrawType))
        SetDrawType(0);
    if (InitProperty<TW_PropertyByte>(PropAutoXWide))
        SetAutoXWide(false);
    // Both children exist whatever the draw type, so a change of presentation needs no new object.
    InitBorlexClass<TWClass_SampleGraphicOptions>(PropSampleGraphicOptions);
    InitBorlexClass<TWClass_SampleTable>(PropSampleTable);
}

QString TWClass_SampleDrawType::GetUserClassName() const
{
    return LocalizedString(1152);
}

TWClass_SampleGraphicOptions* TWClass_SampleDrawType::SampleGraphicOptions() const
{
    return ChildAs<TWClass_SampleGraphicOptions>(PropSampleGraphicOptions);
}

TWClass_SampleTable* TWClass_SampleDrawType::SampleTable() const
{
    return ChildAs<TWClass_SampleTable>(PropSampleTable);
}

void TWClass_SampleDrawType::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    // Only the value 1 selects the table; 0 and any other stored byte lead to the graphic options.
    if (DrawType() == 1)
        TreeViewUI_AddChildClass(SampleTable());
    else
        TreeViewUI_AddChildClass(SampleGraphicOptions());
}
