// The checks and translations of field contents that the registration offers by descriptor.
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCodeGrammar.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TVAL_Types.h"

using namespace Qt::StringLiterals;

// The SHBPKART dictionary has a text of its own under NetworkYIRM; otherwise text 2803 is filled
// with the descriptor.
QString TWClass_DictionaryRegistration::ValidateMessage_EmptyClass(const TTW_ValidInfo& validInfo) const
{
    if (NetworkYIRM() && Ext_SameTextAZ(validInfo.InFieldDictionary, u"SHBPKART"_s))
        return LocalizedString(9317);
    return LocalizedStringFmt(2803, {validInfo.InFieldDictionary});
}

bool TWClass_DictionaryRegistration::ValidateDictionary(int inpFldType, const QString& fieldData,
                                                        TTW_ValidInfo& validInfo) const
{
    // validInfo may still carry the outcome of an earlier check, so the result fields are reset
    // before the first return.
    validInfo.ErrorMessage.clear();
    validInfo.InFieldDictionaryRestriction.EmptyClass = false;
    validInfo.InLayerValidType = TTW_ValidLayerType::rt_standard;
    validInfo.IsValid = true;
    // Empty content is valid for every field type, even for a descriptor without a dictionary,
    // since the lookup comes later.
    if (fieldData.isEmpty())
        return true;
    const TWClass_Dictionary* dictionary = GetDictionaryByDescriptor(validInfo.InFieldDictionary);
    TDictionaryQueryRestriction& restriction = validInfo.InFieldDictionaryRestriction;
    // Sets both result fields and gives false, so that a failing branch can end in one return.
    const auto fail = [&](const QString& message) {
        validInfo.IsValid = false;
        validInfo.ErrorMessage = message;
        return false;
    };

    if (inpFldType == TVQK_Single || inpFldType == TVQK_SingleNorm) {
        // A single choice cannot be checked without its dictionary, so a missing one is an error
        // here; the other field types accept the text in that case.
        if (!dictionary)
            return fail(ListEntryNotAllowedMessage(true));
        bool emptyClass = false;
        QString code;
        if (dictionary->SEARCH_CodeStringByInputLong(fieldData, restriction.ClassNodes, emptyClass, code))
            return true;
        // The flag is copied on failure only; after a hit EmptyClass stays false as reset above.
        restriction.EmptyClass = emptyClass;
        return fail(emptyClass ? ValidateMessage_EmptyClass(validInfo) : ListEntryNotAllowedMessage(true));
    }
    if (!dictionary)
        return true;

    if (inpFldType == TVQC_Multi) {
        bool valid = false;
        if (dictionary->Description()->IsSEP3()) {
            validInfo.InLayerFieldData = fieldData;
            // KA4 is asked inside the SEP3 branch, so a dictionary is checked as KA4 only if
            // IsSEP3 holds for it too.
            validInfo.InLayerValidType =
                dictionary->Description()->IsKA4() ? TTW_ValidLayerType::rt_ka4 : TTW_ValidLayerType::rt_sep3;
            valid = dictionary->SYNTAX_CheckSEP3KA4(fieldData, validInfo);
        } else {
            valid = dictionary->SYNTAX_CheckField(fieldData, validInfo);
        }
        if (valid)
            return true;
        // The messages have a rank: the empty class first, then a text left by the syntax check,
        // last the text for the error number.
        if (restriction.EmptyClass)
            return fail(ValidateMessage_EmptyClass(validInfo));
        return fail(validInfo.ErrorMessage.isEmpty() ? validInfo.ValidMessageByErrorNumber()
                                                     : validInfo.ErrorMessage);
    }

    QString fz;
    if (dictionary->SEARCH_CODEExistExt(fieldData, fz, &restriction))
        return true;
    if (restriction.EmptyClass)
        return fail(ValidateMessage_EmptyClass(validInfo));
    // A code of such a dictionary may be written joined of its codes, as the code search offers it.
    if (dictionary->SEARCH_IsJoinedCode(fieldData))
        return true;
    if (NetworkYIRM() && Ext_SameTextAZ(validInfo.InFieldDictionary, u"SHBPKART"_s))
        return fail(LocalizedStringFmt(9318, {validInfo.InFieldDictionary}));
    return fail(LocalizedStringFmt(1641, {validInfo.InFieldDictionary}));
}

bool TWClass_DictionaryRegistration::ValidateMultiCode(const QString& fieldData, const QString& dictionary,
                                                       QString& errorMsg) const
{
    TTW_ValidInfo validInfo;
    validInfo.InFieldDictionary = dictionary;
    validInfo.InFieldMaxLen = 254;
    const bool valid = ValidateDictionary(TVQC_Multi, fieldData, validInfo);
    // The message is assigned whatever the outcome, so the return value tells whether the content
    // is valid.
    errorMsg = validInfo.ValidMessageByErrorNumber();
    return valid;
}

QString TWClass_DictionaryRegistration::TRANSLATE_Content(const QString& dicDesc, const QString& content,
                                                          TSVO_TransOpts options, TWB_WhatText what) const
{
    const TWClass_Dictionary* dictionary = GetDictionaryByDescriptor(dicDesc);
    // Without a dictionary the content comes back unchanged and the reader still sees the codes.
    return dictionary ? dictionary->TRANSLATE_Content(content, what, options) : content;
}

void TWClass_DictionaryRegistration::PrepareRussianGrammatik()
{
    TRussianGrammatik& grammatik = RussianGrammatik();
    // The unknown gender shares the ending of gcgrat_man, text 9235.
    grammatik.Endings[gcgrat_unknown] = LocalizedString(9235);
    grammatik.Endings[gcgrat_man] = LocalizedString(9235);
    grammatik.Endings[gcgrat_frau] = LocalizedString(9236);
    grammatik.Endings[gcgrat_es] = LocalizedString(9237);
    grammatik.Endings[gcgrat_mehrzahl] = LocalizedString(9238);
    grammatik.Neutral = LocalizedString(9234);
}
