/*
 * Groups the text settings of a sample column into three children: options, macro and font.
 * InitProperties registers them, the accessors look them up by id, and the tree code uses those
 * accessors to offer two of the three as nodes.
 */
#include "logs/params/TW_SampleText.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_SampleTextMacro.h"
#include "logs/params/TW_SampleTextOptions.h"

BORLEX_CLASS_IMPL(TWClass_SampleText, TW_Borlex)

void TWClass_SampleText::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SampleTextOptions>(PropSampleTextOptions);
    InitBorlexClass<TWClass_SampleTextMacro>(PropSampleTextMacro, 1);
    InitBorlexClass<TWClass_Font>(PropSchriftart, 2);
}

QString TWClass_SampleText::GetUserClassName() const
{
    return LocalizedString(1118);
}

TWClass_SampleTextOptions* TWClass_SampleText::SampleTextOptions() const
{
    return ChildAs<TWClass_SampleTextOptions>(PropSampleTextOptions);
}

TWClass_SampleTextMacro* TWClass_SampleText::SampleTextMacro() const
{
    return ChildAs<TWClass_SampleTextMacro>(PropSampleTextMacro);
}

TWClass_Font* TWClass_SampleText::Schriftart() const
{
    return ChildAs<TWClass_Font>(PropSchriftart);
}

void TWClass_SampleText::TreeViewUI_CreateChildNodes()
{
    // Without a connection no nodes are added.
    if (!TreeViewUI_HasConnection())
        return;
    // SampleTextOptions gets no node, so code that needs it has to go through its accessor. The
    // macro is added before the font.
    TreeViewUI_AddChildClass(SampleTextMacro());
    TreeViewUI_AddChildClass(Schriftart());
}
