/*
 * Lets a text take over a clipboard font: AddFontPasteTarget announces the paste from the class
 * alone, and PasteFontInto tests the actual object again before copying.
 */
#include "logs/params/TLogFontPaste.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"

void AddFontPasteTarget(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info)
{
    if (clipboardClass && clipboardClass->InheritsFrom(TWClass_Font::StaticClass())) {
        // Or-ed in, so options already set in the info survive.
        info.ClipboardInfo |= TClipInsertOption::tclpo_PasteClass;
        // "Font".
        info.ItemClassName = LocalizedString(1022);
    }
}

bool PasteFontInto(TWClass_Font* font, const TW_Borlex* clipClass)
{
    if (!font || !clipClass || !clipClass->InheritsFrom(TWClass_Font::StaticClass()))
        return false;
    font->AssignClass(clipClass);
    // Has to follow AssignClass, since it is the copied settings that are reset.
    font->ResetSimpleFontParams();
    return true;
}
