/*
 * Ties together the options, the macro and the font of a log's text, and has no plain values of
 * its own. Its methods work on these three children: the font checks the macro's text, help ids
 * are handed out, and tree nodes are added. The check and the help ids allow for a missing child.
 */
#include "logs/params/TW_LogText.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "logs/params/TW_LogTextMacro.h"
#include "logs/params/TW_LogTextOptions.h"

BORLEX_CLASS_IMPL(TWClass_LogText, TW_Borlex)

namespace TWLogTextDetail {

// "Text".
constexpr uint16_t TextClassName = 1118;

void SetHelp(TW_Borlex* object, int32_t helpId)
{
    if (object)
        object->SetHelpClassID(helpId);
}

} // namespace TWLogTextDetail

void TWClass_LogText::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_LogTextOptions>(PropLogTextOptions);
    InitBorlexClass<TWClass_LogTextMacro>(PropLogTextMacro, 1);
    InitBorlexClass<TWClass_Font>(PropSchriftart, 2);
}

void TWClass_LogText::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // Both objects are needed, so the check is skipped if either is missing. The font is given the
    // macro object and a property id, not the text itself.
    const TWClass_Font* font = Schriftart();
    if (font && LogTextMacro())
        font->CheckCyrillicProperty(LogTextMacro(), TWClass_LogTextMacro::PropTextMacro);
}

void TWClass_LogText::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 3041;
    TWLogTextDetail::SetHelp(LogTextMacro(), 3286);
    TWLogTextDetail::SetHelp(Schriftart(), 3288);
    // The ticks belong to the options, one level further down, so the options are tested for null
    // before they are asked. The ticks get the same help id as this object.
    TWLogTextDetail::SetHelp(LogTextOptions() ? LogTextOptions()->TextTicks() : nullptr, 3041);
}

QString TWClass_LogText::GetUserClassName() const
{
    return LocalizedString(TWLogTextDetail::TextClassName);
}

TWClass_LogTextOptions* TWClass_LogText::LogTextOptions() const
{
    return ChildAs<TWClass_LogTextOptions>(PropLogTextOptions);
}

TWClass_LogTextMacro* TWClass_LogText::LogTextMacro() const
{
    return ChildAs<TWClass_LogTextMacro>(PropLogTextMacro);
}

TWClass_Font* TWClass_LogText::Schriftart() const
{
    return ChildAs<TWClass_Font>(PropSchriftart);
}

void TWClass_LogText::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    TreeViewUI_AddChildClass(LogTextMacro());
    TreeViewUI_AddChildClass(Schriftart());
    // Only the ticks get a node here; the options object that owns them does not.
    if (TWClass_LogTextOptions* options = LogTextOptions())
        TreeViewUI_AddChildClass(options->TextTicks());
}
