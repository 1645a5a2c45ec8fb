#include "graphics/elements/text/TW_TextOut.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/text/TW_TextFrame.h"
#include "graphics/elements/text/TW_TextParams.h"

BORLEX_CLASS_IMPL(TWClass_TextOut, TW_Borlex)

void TWClass_TextOut::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_TextParams>(PropTextParams, 1);
    InitBorlexClass<TWClass_Font>(PropFont, 2);
    InitBorlexClass<TWClass_TextFrame>(PropTextFrame, 3);
}

void TWClass_TextOut::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (const TWClass_Font* font = Font(); font && TextParams())
        font->CheckCyrillicProperty(TextParams(), TWClass_TextParams::PropText);
}

QString TWClass_TextOut::GetUserClassName() const
{
    return LocalizedString(2494);
}

TWClass_TextParams* TWClass_TextOut::TextParams() const
{
    return ChildAs<TWClass_TextParams>(PropTextParams);
}

TWClass_Font* TWClass_TextOut::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}

TWClass_TextFrame* TWClass_TextOut::TextFrame() const
{
    return ChildAs<TWClass_TextFrame>(PropTextFrame);
}
