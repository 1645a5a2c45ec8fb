/*
 * Groups the text parameters, font and frame of one text as three child objects. Clipboard work is
 * not done on this block itself: CopyToClipboardClass looks for the enclosing text element, and
 * the other clipboard methods compare against it or forward to it. Copying falls back to the block
 * when there is no such element, while pasting then does nothing.
 */
#include "graphics/elements/text/TW_TextOut.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/text/TW_TextFrame.h"
#include "graphics/elements/text/TW_TextParams.h"

BORLEX_CLASS_IMPL(TWClass_TextOut, TW_Borlex)

namespace TW_TextOutDetail {

constexpr uint16_t ClassDrawText = 166;
constexpr uint16_t ClassDrawVarText = 209;

} // namespace TW_TextOutDetail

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
    // Both children are needed: the font does the check, and the parameters hold the text property
    // it works on.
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

TW_Borlex* TWClass_TextOut::CopyToClipboardClass() const
{
    // An enclosing class 166 wins over a class 209; the result is null when neither is above the
    // block.
    if (TW_Borlex* text = GetParentClass(TW_TextOutDetail::ClassDrawText))
        return text;
    return GetParentClass(TW_TextOutDetail::ClassDrawVarText);
}

void TWClass_TextOut::GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const
{
    TW_Borlex::GetClipboardInfo(clipboardClass, info);
    const TW_Borlex* owner = CopyToClipboardClass();
    // Metaclasses are compared by address, so the clipboard must hold exactly the owner's class; a
    // derived or a base class does not enable pasting. The flag is added to whatever the base
    // class has already set.
    if (owner && clipboardClass == &owner->ClassType())
        info.ClipboardInfo |= TClipInsertOption::tclpo_PasteClass;
}

void TWClass_TextOut::CopyToClipboard()
{
    if (TW_Borlex* owner = CopyToClipboardClass())
        owner->CopyToClipboard();
    else
        TW_Borlex::CopyToClipboard();
}

void TWClass_TextOut::ExecutePasteFromClipboard(const TW_Borlex* clipClass, TClipInsertOption insertOption)
{
    TW_Borlex* owner = CopyToClipboardClass();
    // The same exact class match as in GetClipboardInfo is repeated here, so a caller that did not
    // ask there first still cannot paste a foreign class. Every mismatch returns without changing
    // anything.
    if (!owner || !clipClass || insertOption != TClipInsertOption::tclpo_PasteClass ||
        &clipClass->ClassType() != &owner->ClassType())
        return;
    owner->ExecutePasteFromClipboard(clipClass, insertOption);
}
