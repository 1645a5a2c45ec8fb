/*
 * Forms the root of a sample column's parameters and holds three children: data source,
 * presentation and texts. InitProperties registers them, the accessors fetch them by id, and the
 * tree code offers all three as nodes. Further levels, such as the macro and font below the texts,
 * are added by the children themselves.
 */
#include "logs/params/TW_Samples.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_SampleDrawType.h"
#include "logs/params/TW_SampleSourceOptions.h"
#include "logs/params/TW_SampleText.h"

BORLEX_CLASS_IMPL(TWClass_Samples, TW_Borlex)

void TWClass_Samples::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SampleSourceOptions>(PropSampleSourceOptions);
    InitBorlexClass<TWClass_SampleDrawType>(PropSampleDrawType);
    InitBorlexClass<TWClass_SampleText>(PropSampleText);
}

QString TWClass_Samples::GetUserClassName() const
{
    return LocalizedString(2494);
}

TWClass_SampleSourceOptions* TWClass_Samples::SampleSourceOptions() const
{
    return ChildAs<TWClass_SampleSourceOptions>(PropSampleSourceOptions);
}

TWClass_SampleDrawType* TWClass_Samples::SampleDrawType() const
{
    return ChildAs<TWClass_SampleDrawType>(PropSampleDrawType);
}

TWClass_SampleText* TWClass_Samples::SampleText() const
{
    return ChildAs<TWClass_SampleText>(PropSampleText);
}

void TWClass_Samples::TreeViewUI_CreateChildNodes()
{
    // Without a connection the method leaves before it touches the children.
    if (!TreeViewUI_HasConnection())
        return;
    // The order of these calls is the order in which the nodes are added.
    TreeViewUI_AddChildClass(SampleSourceOptions());
    TreeViewUI_AddChildClass(SampleDrawType());
    TreeViewUI_AddChildClass(SampleText());
}
