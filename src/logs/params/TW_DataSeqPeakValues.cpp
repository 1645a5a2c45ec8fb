/*
 * Keeps the settings for peak values, with their font and tag line as child objects that
 * InitProperties creates and the getters fetch by property id. Pasting splits by content: a font
 * goes into the font child, other content is left to the base class.
 */
#include "logs/params/TW_DataSeqPeakValues.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "logs/params/TLogFontPaste.h"

BORLEX_CLASS_IMPL(TWClass_DataSeqPeakValues, TW_Borlex)

void TWClass_DataSeqPeakValues::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropDrawValues);
    InitBorlexClass<TWClass_Font>(PropSchriftart);
    InitBorlexClass<TWClass_Line>(PropAnstrich);
}

void TWClass_DataSeqPeakValues::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 1603;
}

QString TWClass_DataSeqPeakValues::GetUserClassName() const
{
    return LocalizedString(3062);
}

void TWClass_DataSeqPeakValues::GetClipboardInfo(const TW_MetaClass* clipboardClass,
                                                 TTW_ClipboardInfo& info) const
{
    TW_Borlex::GetClipboardInfo(clipboardClass, info);
    AddFontPasteTarget(clipboardClass, info);
}

void TWClass_DataSeqPeakValues::ExecutePasteFromClipboard(const TW_Borlex* clipClass,
                                                          TClipInsertOption insertOption)
{
    // Other insert options and a null source end here without reaching the base class.
    if (insertOption != TClipInsertOption::tclpo_PasteClass || !clipClass)
        return;
    // The result of PasteFontInto decides: the base paste runs only when it is false, so a font
    // taken by the child does not also replace this whole object.
    if (!PasteFontInto(Schriftart(), clipClass))
        TW_Borlex::ExecutePasteFromClipboard(clipClass, insertOption);
}

TWClass_Font* TWClass_DataSeqPeakValues::Schriftart() const
{
    return ChildAs<TWClass_Font>(PropSchriftart);
}

TWClass_Line* TWClass_DataSeqPeakValues::Anstrich() const
{
    return ChildAs<TWClass_Line>(PropAnstrich);
}
