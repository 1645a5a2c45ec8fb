/*
 * Stores a text with its expansion and wrapping settings, and adapts its editor, caption and image
 * to the element that contains it. The containing element is found by class number among the
 * parents, so the same block answers differently in different places of the tree. PlainText and
 * SetPlainText hide whether the stored text is rich text, and PrepareTranslationParams packs the
 * settings for the macro expansion.
 */
#include "graphics/elements/text/TW_TextParams.h"

#include "foundation/formats/TBorlexRTF.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_TextParams, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_VarTextMacro, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_RTFSimpleText, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_RTFVarTextMacro, TW_Borlex)

namespace TW_TextParamsDetail {

// The owners that decide the text block's look in the property tree.
constexpr uint16_t ClassDrawVarText = 209;
constexpr uint16_t ClassSitePlan = 299;
constexpr uint16_t ClassSitePlanScene = 296;
constexpr uint16_t ClassDrawText = 166;
constexpr uint16_t ClassSectionScene = 221;

} // namespace TW_TextParamsDetail

void TWClass_TextParams::InitProperties()
{
    TW_Borlex::InitProperties();
    // The localized default is written only when InitProperty reports true, which leaves a text
    // that is already there alone.
    if (InitProperty<TW_PropertyString>(PropText))
        SetText(LocalizedString(1008));
    InitProperty<TW_PropertyByte>(PropTranslation);
    InitProperty<TW_PropertyByte>(PropWordBreak);
    // With widths in tenths of a millimetre, 500 means 50 mm.
    if (InitProperty<TW_PropertyInt32>(PropWordBreakBy))
        SetWordBreakBy(500);
    InitProperty<TW_PropertyByte>(PropIgnoreDBBackSlash);
    InitProperty<TW_PropertyByte>(PropReplaceDBBackSlash);
    InitProperty<TW_PropertyByte>(PropAllowQuickConfig);
    InitProperty<TW_PropertyByte>(PropAsRTF);
    InitProperty<TW_PropertyByte>(PropIgnoreUnknownFields);
}

const TW_MetaClass& TWClass_TextParams::GetFrameClass(const TW_Borlex* referenceType) const
{
    // The order of the tests decides when several of these classes are above the text: a site-plan
    // scene wins over a variable text or section scene, and these win over a plain text element.
    if (HasAsParent(TW_TextParamsDetail::ClassSitePlanScene))
        return TWFrame_VarTextMacro::StaticClass();
    if (HasAsParent(TW_TextParamsDetail::ClassDrawVarText) ||
        HasAsParent(TW_TextParamsDetail::ClassSectionScene))
        return TWFrame_RTFVarTextMacro::StaticClass();
    if (HasAsParent(TW_TextParamsDetail::ClassDrawText))
        return TWFrame_RTFSimpleText::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

QString TWClass_TextParams::GetUserClassName() const
{
    return LocalizedString(HasAsParent(TW_TextParamsDetail::ClassDrawVarText) ? 1142 : 1008);
}

int32_t TWClass_TextParams::ClassImageIndex() const
{
    return HasAsParent(TW_TextParamsDetail::ClassDrawVarText) ? 50 : 34;
}

TW_Borlex* TWClass_TextParams::GetFrameInfoHandler()
{
    if (TW_Borlex* element = GetParentGraphicElementar())
        return element;
    // Can be null when the text has neither a graphic element nor a site plan above it.
    return GetParentClass(TW_TextParamsDetail::ClassSitePlan);
}

QString TWClass_TextParams::PlainText() const
{
    return AsRTF() ? RTFToPlainText(Text(), false) : Text();
}

void TWClass_TextParams::SetPlainText(const QString& text)
{
    // The current rich text is read as the template for the new one, so AsRTF has to match what
    // Text holds at this moment.
    SetText(AsRTF() ? RTFWithText(Text(), text) : text);
}

void TWClass_TextParams::PrepareTranslationParams(int32_t defaultLanguage, int32_t& resultLanguage,
                                                  uint32_t& transOptions) const
{
    // A stored language of 0 is not a language but the mark for the default: with Translation 0
    // and a default of 3 the result is 3, with Translation 2 it is 2.
    resultLanguage = Translation() != 0 ? Translation() : defaultLanguage;
    // Both results are overwritten, so the caller need not initialize them. The base bit is set in
    // every case; with IgnoreDBBackSlash and IgnoreUnknownFields on, the word becomes 0x1 | 0x2 |
    // 0x100 = 0x103.
    transOptions = TransOptionBase;
    if (IgnoreDBBackSlash())
        transOptions |= TransOptionIgnoreDBBackSlash;
    if (ReplaceDBBackSlash())
        transOptions |= TransOptionReplaceDBBackSlash;
    if (IgnoreUnknownFields())
        transOptions |= TransOptionIgnoreUnknownFields;
}
