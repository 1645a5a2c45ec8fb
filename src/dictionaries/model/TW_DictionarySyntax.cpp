// The checks of coded input against a dictionary and the spelling marks of coded edits.
#include "dictionaries/TW_DictionaryInputHooks.h"
#include "dictionaries/model/TDictionaryParseHelper.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "foundation/model/TBorlexEditSpellChecker.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"

using namespace Qt::StringLiterals;

namespace TWDictionarySyntaxDetail {

// The length a field takes: its own maximum (none when not set), and never more than a coded
// input may hold.
int32_t EffectiveMaxLen(const TTW_ValidInfo& validInfo)
{
    // A field maximum of 0 or less counts as not set. With 30 set the limit is the smaller of 30
    // and the cap, with 0 it is the cap alone.
    const int32_t cap = TBorlexTreeSEP3::MaxInputLength;
    return validInfo.InFieldMaxLen > 0 ? std::min(validInfo.InFieldMaxLen, cap) : cap;
}

// A content over the length: 8894 over its whole length.
bool CheckLength(const QString& content, TTW_ValidInfo& validInfo)
{
    const int32_t maxLen = EffectiveMaxLen(validInfo);
    if (content.size() <= maxLen)
        return true;
    validInfo.IsValid = false;
    validInfo.ErrorNumber = 8894;
    validInfo.ErrorLength = static_cast<int32_t>(content.size());
    // When the cap decided instead of the field's own maximum, the message has to name the cap.
    // Otherwise ErrorMessage stays as the caller left it.
    if (maxLen != validInfo.InFieldMaxLen)
        validInfo.ErrorMessage = LocalizedStringFmt(8894, {maxLen});
    return false;
}

// Returns false in every case so that a check can end with "return Invalid(...)". ErrorStart and
// ErrorLength are left alone and have to be set before the call.
bool Invalid(TTW_ValidInfo& validInfo, int32_t number)
{
    validInfo.IsValid = false;
    validInfo.ErrorNumber = number;
    return false;
}

// The SEP kinds form one closed range of cut codes, so both bounds belong to it.
bool IsSEPKind(uint8_t cutCode)
{
    return cutCode >= TDictionaryParseHelper::cut_SEPFirst && cutCode <= TDictionaryParseHelper::cut_SEPLast;
}

} // namespace TWDictionarySyntaxDetail

// Decides whether a piece that is no code may stand as a number. For a SEP3 dictionary all
// trailing percent signs are dropped first, so "30%%" is judged as "30"; elsewhere the sign stays
// in the text that is judged.
bool TWClass_Dictionary::SYNTAX_CheckSimpleNumber(const QString& piece) const
{
    QString number = piece;
    if (Description()->IsSEP3()) {
        while (number.endsWith(u'%'))
            number.chop(1);
    }
    return Ext_IsFloat(number);
}

// Checks the piece the cutter stands on and leaves the code's colon and parenthesis options in the
// cutter, where SYNTAX_CheckField and SYNTAX_CodeSpell read them to judge what follows. On failure
// it sets the error number and length, but not ErrorStart, which is the caller's to set.
bool TWClass_Dictionary::SYNTAX_CheckPiece(TDictionaryParseHelper& cutter, TTW_ValidInfo& validInfo) const
{
    // Both options are cleared before the first return, or a piece that is no code would inherit
    // the demands of the piece before it.
    cutter.SyntaxOptionColon = false;
    cutter.SyntaxOptionParenthesis = false;
    const TWClass_Dictionary* dictionary = nullptr;
    // In a SEP layer the dictionary comes from the piece, otherwise a code piece is checked
    // against this one. A piece that finds no dictionary here, be it of another kind or one whose
    // dictionary is not loaded, passes unchecked.
    if (validInfo.InFieldLayerSEP1) {
        if (TWDictionarySyntaxDetail::IsSEPKind(cutter.CutCode))
            dictionary = TWClass_Dictionary::FindLoaded(cutter.SEPWB);
    } else if (cutter.CutCode == TDictionaryParseHelper::cut_Code) {
        dictionary = this;
    }
    if (!dictionary)
        return true;
    TDictionaryQueryRestriction& restriction = validInfo.InFieldDictionaryRestriction;
    const QString& piece = cutter.CutTeil;
    bool passed = false;
    if (!dictionary->Description()->AllowConcatCode()) {
        // The search works on a copy of the sign, so cutter.FZ keeps its value during the check.
        QString fz(cutter.FZ);
        const TWClass_DictionaryCode* code = dictionary->SEARCH_CODEExt(piece, fz, &restriction);
        if (code) {
            cutter.SyntaxOptionColon = code->CodeBaseOption(dcbo_SyntaxOptionColon);
            cutter.SyntaxOptionParenthesis = code->CodeBaseOption(dcbo_SyntaxOptionParenthesis);
            // A code outside the wanted input category still passes; only the warning flag is
            // raised. Without a wanted category there is no warning. The other branches clear the
            // flag so that it speaks for the current piece only.
            restriction.InputCategoryWarning = !restriction.InputCategory.isEmpty() &&
                                               !code->CodeHasInputCategory(restriction.InputCategory);
            passed = true;
        } else {
            restriction.InputCategoryWarning = false;
            passed = dictionary->SYNTAX_CheckSimpleNumber(piece);
        }
    } else {
        restriction.InputCategoryWarning = false;
        bool wellFormed = false;
        // A well-formed Munsell notation passes without a look into the codes. A piece that is not
        // well formed goes on to the code search like other pieces.
        if ((cutter.CutCode == 7 || Ext_SameTextAZ(cutter.SEPWB, u"S3FARBE"_s)) &&
            Ext_MunsellNotation(piece, wellFormed) && wellFormed) {
            passed = true;
        } else {
            QString fz(cutter.FZ);
            passed = dictionary->SEARCH_CODEExistExt(piece, fz, &restriction);
            // The split into joined codes is tried only while EmptyClass is unset. The number test
            // comes last and does not depend on that flag.
            if (!passed && !restriction.EmptyClass)
                passed = dictionary->SEARCH_IsJoinedCode(piece);
            if (!passed)
                passed = dictionary->SYNTAX_CheckSimpleNumber(piece);
        }
    }
    // The accepted pieces are gathered in the cutter, so uniqueness holds for one walk over one
    // content. With A,B,A the third piece fails with 3492. The plain error 1857 hangs on the outer
    // condition and therefore does not overwrite 3492.
    if (passed && dictionary->Description()->UniqueCodeInput()) {
        if (cutter.CodeList.contains(piece)) {
            validInfo.ErrorNumber = 3492;
            validInfo.ErrorMessage = LocalizedStringFmt(3492, {piece});
            passed = false;
        } else {
            cutter.CodeList.insert(piece);
        }
    } else if (!passed) {
        validInfo.ErrorNumber = 1857;
    }
    if (!passed) {
        validInfo.IsValid = false;
        validInfo.ErrorLength = static_cast<int32_t>(piece.size()) + cutter.LenKorr;
    }
    return passed;
}

// Checks a whole field from the cheap tests to the dear ones: length, first and last character,
// count of the main delimiter, then piece by piece. The first finding ends the check. Success
// returns true and clears the error position, but does not set IsValid.
bool TWClass_Dictionary::SYNTAX_CheckField(const QString& fieldContent, TTW_ValidInfo& validInfo) const
{
    using namespace TWDictionarySyntaxDetail;
    validInfo.ErrorLength = 0;
    validInfo.ErrorStart = 0;
    validInfo.InFieldDictionaryRestriction.EmptyClass = false;
    if (fieldContent.isEmpty())
        return true;
    if (!CheckLength(fieldContent, validInfo))
        return false;
    const TWClass_DictionaryDescription* description = Description();
    // For SEP3 the length is all that is checked here; the delimiter rules below are not applied
    // to it.
    if (description->IsSEP3())
        return true;
    const QString& delimiters = description->Dic_CutChar();
    const QChar mainDelimiter = description->Dic_CutMain();
    const QChar first = fieldContent.front();
    // A field may open with a bracket or a minus, but with no other delimiter. ErrorStart is still
    // 0 here and so points at that character.
    if (delimiters.contains(first) && first != u'(' && first != u'[' && first != u'-')
        return Invalid(validInfo, 1853);
    // Set ahead of the test so that a finding on the last character points at it.
    validInfo.ErrorStart = static_cast<int32_t>(fieldContent.size()) - 1;
    const QChar last = fieldContent.back();
    // A closing bracket, "=" or the main delimiter may end the field.
    if (delimiters.contains(last) && last != u')' && last != u']' && last != u'=' &&
        (mainDelimiter.isNull() || last != mainDelimiter))
        return Invalid(validInfo, 1853);
    // One main delimiter is allowed. If it is "/", the field "A/B/C" fails with ErrorStart 3, the
    // place of the last one.
    if (!mainDelimiter.isNull() && fieldContent.count(mainDelimiter) >= 2) {
        validInfo.ErrorChar = mainDelimiter;
        validInfo.ErrorStart = static_cast<int32_t>(fieldContent.lastIndexOf(mainDelimiter));
        return Invalid(validInfo, 1855);
    }

    // Carries the demand of a code with the colon option over to the next piece, which then has to
    // be a number and is not looked up as a code.
    bool numberExpected = false;
    int depth = 0;
    // True exactly while depth is above 0 in a walk that goes on, as a closing bracket without an
    // open one ends the check with 1850.
    bool bracketOpen = false;
    int32_t lastOpen = 0;
    const bool sepField = validInfo.InFieldLayerSEP1;
    TDictionaryParseHelper cutter(fieldContent);
    do {
        cutter.NextCut(Descriptor(), sepField, validInfo.InFieldLayerSEP1Dict);
        const int32_t length = static_cast<int32_t>(cutter.CutTeil.size());
        validInfo.ErrorStart = cutter.ActCutPos;
        bool pieceDone = false;
        if (numberExpected) {
            if (!Ext_IsFloat(cutter.CutTeil)) {
                validInfo.ErrorLength = length;
                return Invalid(validInfo, 1849);
            }
            numberExpected = false;
        } else if (length > 0 && cutter.CutCode != TDictionaryParseHelper::cut_Text) {
            if (!SYNTAX_CheckPiece(cutter, validInfo))
                return false;
            // Such a code needs the colon directly behind it: for "A:12" the piece A passes here
            // and 12 is tested as a number in the next round.
            if (cutter.SyntaxOptionColon) {
                if (cutter.CutChar != u':') {
                    validInfo.ErrorLength = length;
                    return Invalid(validInfo, 1849);
                }
                numberExpected = true;
            }
            // A ")" directly behind the code closes a bracket around it, so in that place the code
            // may go without its own bracket.
            if (cutter.SyntaxOptionParenthesis && cutter.CutChar != u')') {
                if (cutter.CutChar != u'(') {
                    validInfo.ErrorLength = length;
                    return Invalid(validInfo, 1856);
                }
                QString inBrackets;
                if (!cutter.TakeRestUpToClosingBracket(inBrackets)) {
                    validInfo.ErrorStart = cutter.ActCutPos + length;
                    return Invalid(validInfo, 1851);
                }
                // Only the part before the first semicolon, minus, blank or "=" has to be a
                // number: "2.5;x" is cut at 3 and "2.5" is tested.
                qsizetype end = inBrackets.size();
                for (qsizetype i = 0; i < inBrackets.size(); ++i) {
                    if (QStringView(u";- =").contains(inBrackets[i])) {
                        end = i;
                        break;
                    }
                }
                if (!Ext_IsFloat(inBrackets.left(end))) {
                    validInfo.ErrorLength = length;
                    validInfo.ErrorStart = cutter.ActCutPos;
                    return Invalid(validInfo, 1856);
                }
                // The helper has already taken the bracket up to its end, so the depth count below
                // must not see the opening one, or it would wait for a closing one that does not
                // come.
                pieceDone = true;
            }
        }
        if (!pieceDone) {
            // For the brackets "(", "(", ")", ")" the depth runs 1, 2, 1, 0. lastOpen keeps the
            // start of the piece ahead of the bracket, for error 1851 after the walk.
            if (cutter.CutChar == u'(') {
                ++depth;
                bracketOpen = true;
                lastOpen = cutter.ActCutPos;
            } else if (cutter.CutChar == u')') {
                if (!bracketOpen)
                    return Invalid(validInfo, 1850);
                if (--depth == 0)
                    bracketOpen = false;
            }
            if (cutter.CutCode == TDictionaryParseHelper::cut_OpenText)
                return Invalid(validInfo, 1847);
            // In a SEP field a semicolon may not stand inside an open bracket. The position is
            // moved behind the piece, onto the semicolon itself; the next round or the end of the
            // check sets it anew.
            if (sepField && cutter.CutChar == u';') {
                validInfo.ErrorStart = cutter.ActCutPos + length;
                if (bracketOpen)
                    return Invalid(validInfo, 1854);
            }
        }
    } while (cutter.CutCode >= TDictionaryParseHelper::cut_Text);
    if (bracketOpen) {
        validInfo.ErrorStart = lastOpen;
        return Invalid(validInfo, 1851);
    }
    validInfo.ErrorStart = 0;
    validInfo.ErrorLength = 0;
    return true;
}

// Checks a long text by looking for the code it stands for. A long edit and an empty text pass
// without a search.
bool TWClass_Dictionary::SYNTAX_CheckLong(const QString& longText, bool longEdit,
                                          TTW_ValidInfo& validInfo) const
{
    validInfo.ErrorStart = 0;
    validInfo.ErrorLength = 0;
    validInfo.InFieldDictionaryRestriction.EmptyClass = false;
    if (longEdit || longText.isEmpty())
        return true;
    if (!TWDictionarySyntaxDetail::CheckLength(longText, validInfo))
        return false;
    bool emptyClass = false;
    QString code;
    if (SEARCH_CodeStringByInputLong(longText, QString(), emptyClass, code))
        return true;
    // The search result is handed on so that the caller can tell an empty class from an unknown
    // text. The error covers the whole text from position 0.
    validInfo.InFieldDictionaryRestriction.EmptyClass = emptyClass;
    validInfo.ErrorLength = static_cast<int32_t>(longText.size());
    return TWDictionarySyntaxDetail::Invalid(validInfo, 1866);
}

// Leaves the grammar to a tree built for this one call. A null result of CheckSyntax means valid,
// and IsValid is written in both cases, unlike in SYNTAX_CheckField. Empty content returns before
// that and leaves IsValid as it was.
bool TWClass_Dictionary::SYNTAX_CheckSEP3KA4(const QString& content, TTW_ValidInfo& validInfo) const
{
    validInfo.ErrorStart = 0;
    validInfo.ErrorLength = 0;
    if (content.isEmpty())
        return true;
    if (!TWDictionarySyntaxDetail::CheckLength(content, validInfo))
        return false;
    auto tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    const bool valid = tree->CheckSyntax(Descriptor(), Description()->IsKA4(), content, validInfo) == nullptr;
    validInfo.IsValid = valid;
    return valid;
}

// Walks the content like SYNTAX_CheckField, but goes on after a bad piece so that one call can
// mark several. Brackets and delimiters get no marks of their own.
void TWClass_Dictionary::SYNTAX_CodeSpell(TBorlexEditSpellChecker& spellChecker,
                                          TTW_ValidInfo& validInfo) const
{
    const QString& content = spellChecker.Content;
    if (content.isEmpty())
        return;
    // The marks change no finding of the caller's record.
    TTW_ValidInfo check = validInfo;
    const bool skipTypedWord = IBorlexDictionaryInputUI::Current().SpellCheckerWord();
    TDictionaryParseHelper cutter(content);
    do {
        cutter.NextCut(Descriptor(), check.InFieldLayerSEP1, check.InFieldLayerSEP1Dict);
        // An unclosed text ends the walk without a mark, as does the end of the content.
        if (cutter.CutCode <= TDictionaryParseHelper::cut_OpenText)
            break;
        if (cutter.CutTeil.isEmpty() || cutter.CutCode == TDictionaryParseHelper::cut_Text)
            continue;
        const int32_t position = cutter.ActCutPos;
        // The correction is added as in the ErrorLength of SYNTAX_CheckPiece, so a mark covers the
        // same stretch as the error.
        const int32_t length = static_cast<int32_t>(cutter.CutTeil.size()) + cutter.LenKorr;
        if (SYNTAX_CheckPiece(cutter, check)) {
            if (check.InFieldDictionaryRestriction.InputCategoryWarning)
                spellChecker.SpellElements.emplace_back(static_cast<uint32_t>(position),
                                                        content.mid(position, length),
                                                        TSpellErrorType::mispct_InputCategoryWarning);
            // What stands in the bracket of such a code is no list of codes and is skipped.
            // Without a closing bracket nothing behind it can be judged, so the walk ends.
            if (cutter.SyntaxOptionParenthesis) {
                QString skipped;
                if (!cutter.TakeRestUpToClosingBracket(skipped))
                    break;
            }
        } else {
            // A word still being typed gets no error mark: in "A,Bx" the piece Bx starts at 2 with
            // length 2, so with the cursor at 4 it is left out, and with the cursor at 1 it is
            // marked.
            const bool typing = skipTypedWord && spellChecker.CursorPos >= content.size() &&
                                position + length == spellChecker.CursorPos;
            if (!typing)
                spellChecker.SpellElements.emplace_back(static_cast<uint32_t>(position),
                                                        content.mid(position, length),
                                                        TSpellErrorType::mispct_Error);
        }
    } while (cutter.CutCode > TDictionaryParseHelper::cut_OpenText);
}
