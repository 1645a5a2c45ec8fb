/*
 * Keeps the settings of a data sequence heading, with its font, offsets and drawing switch, and
 * takes a font from the clipboard. GetClipboardInfo offers the font as a paste target, and
 * ExecutePasteFromClipboard carries the paste out.
 */
#include "logs/params/TW_DataSeqCaption.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TLogFontPaste.h"

BORLEX_CLASS_IMPL(TWClass_DataSeqCaption, TW_Borlex)

void TWClass_DataSeqCaption::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropDrawCaption))
        SetDrawCaption(true);
    // Only a newly made font gets this alignment; an existing one keeps its own.
    if (InitBorlexClass<TWClass_Font>(PropSchriftart))
        Schriftart()->SetTextAlign(NewTextAlign);
    InitProperty<TW_PropertyInt16>(PropXOffset);
    InitProperty<TW_PropertyInt16>(PropYOffset);
}

QString TWClass_DataSeqCaption::GetUserClassName() const
{
    return LocalizedString(3171);
}

void TWClass_DataSeqCaption::GetClipboardInfo(const TW_MetaClass* clipboardClass,
                                              TTW_ClipboardInfo& info) const
{
    TW_Borlex::GetClipboardInfo(clipboardClass, info);
    AddFontPasteTarget(clipboardClass, info);
}

void TWClass_DataSeqCaption::ExecutePasteFromClipboard(const TW_Borlex* clipClass,
                                                       TClipInsertOption insertOption)
{
    // Other insert options and a null object end here without reaching the base class. Past this
    // point a font is copied into the heading's font, and anything else goes to the base class, as
    // does a font when Schriftart is missing.
    if (insertOption != TClipInsertOption::tclpo_PasteClass || !clipClass)
        return;
    TWClass_Font* font = Schriftart();
    // The heading keeps the pasted font as it is.
    if (font && clipClass->InheritsFrom(TWClass_Font::StaticClass()))
        font->AssignClass(clipClass);
    else
        TW_Borlex::ExecutePasteFromClipboard(clipClass, insertOption);
}

TWClass_Font* TWClass_DataSeqCaption::Schriftart() const
{
    return ChildAs<TWClass_Font>(PropSchriftart);
}
