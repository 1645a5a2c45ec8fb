#include "dictionaries/TW_DictionaryQuery.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/TW_DictionaryInputHooks.h"
#include "dictionaries/model/TDictionaryQueryHelper.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "foundation/text/Ext_Strings.h"

#include <algorithm>

namespace TWDictionaryQueryDetail {

QString TranslatedCodes(const TWClass_Dictionary* dictionary, const TDictionaryQueryHelper& queryHelper,
                        const QString& codes)
{
    if (!dictionary)
        return QString();
    return dictionary->TRANSLATE_Content(codes, 0, queryHelper.SEPDefWB, queryHelper.IsSEPCompatible,
                                         TSVO_TransOpt::to_AppendBlanks, TWB_WhatText::Klartext);
}

// The chosen code goes into the edit text: it replaces a selection of the whole text, else it is
// inserted at the caret behind the dictionary's default delimiter (or, at the start of the text, in
// front of it).
void InsertChosenCode(const TWClass_Dictionary* dictionary, TDictionaryQueryHelper& queryHelper,
                      const QString& result)
{
    QString text = queryHelper.EditText;
    if (queryHelper.EditSelLength == text.size()) {
        text = result;
        queryHelper.EditSelStart = static_cast<int32_t>(result.size());
    } else {
        const qsizetype caret = std::clamp<qsizetype>(queryHelper.EditSelStart, 0, text.size());
        QString inserted = result;
        const QChar delimiter = dictionary && !dictionary->Description()->IsSEP3()
                                    ? dictionary->Description()->Dic_CutDef()
                                    : QChar();
        if (!delimiter.isNull() && !text.isEmpty()) {
            if (caret == 0)
                inserted += delimiter;
            else if (text[caret - 1] != delimiter)
                inserted.prepend(delimiter);
        }
        text.insert(caret, inserted);
        queryHelper.EditSelStart =
            static_cast<int32_t>(std::min<qsizetype>(caret + inserted.size(), text.size()));
    }
    queryHelper.EditText = text;
    queryHelper.EditSelLength = 0;
    queryHelper.FieldData = text;
}

} // namespace TWDictionaryQueryDetail

bool ExecuteDictionaryQuery(TWClass_Dictionary* dictionary, TDictionaryQueryHelper& queryHelper)
{
    using namespace TWDictionaryQueryDetail;
    queryHelper.QK_MultiChanged = false;
    const TVAL_InpFldType type = queryHelper.InpFldType;
    if (type == TVQK_Single || type == TVQK_SingleNorm || type == TVQK_Multi)
        queryHelper.SIDOptions |= TSIDOption::sido_GetLong;
    if (type == TVQK_Multi)
        queryHelper.SIDOptions |= TSIDOption::sido_EditMultiLong;
    const bool getLong = queryHelper.SIDOptions.testFlag(TSIDOption::sido_GetLong);

    QString codes;
    QString translation;
    if (getLong) {
        codes = queryHelper.FieldData;
        translation = Ext_TrimRightBlanks(queryHelper.EditText);
        if (type == TVQK_SingleNorm && dictionary) {
            if (const TWClass_DictionaryCode* code =
                    dictionary->Codes()->SEARCH_SearchCodeByDefaultNormText(queryHelper.FieldData)) {
                codes = code->Code();
                translation = code->DefaultLong();
            }
        }
    } else {
        codes = Ext_TrimRightBlanks(queryHelper.EditText);
        translation = TranslatedCodes(dictionary, queryHelper, codes);
    }

    TWClass_DictionaryCode* chosen = nullptr;
    QString result;
    if (!IBorlexDictionaryInputUI::Current().RunCodeSearchDialog(dictionary, codes, translation, chosen,
                                                                 result, queryHelper))
        return false;
    queryHelper.SingleResult = result;

    if (type == TVQC_Single || type == TVQK_Single || type == TVQK_SingleNorm) {
        queryHelper.EditText = result;
        queryHelper.FieldData = type == TVQC_Single ? result : (chosen ? chosen->Code() : QString());
        queryHelper.EditSelStart = static_cast<int32_t>(result.size());
        queryHelper.EditSelLength = 0;
    } else if (getLong) {
        queryHelper.FieldData = result;
        queryHelper.QK_MultiChanged = true;
        queryHelper.EditText = TranslatedCodes(dictionary, queryHelper, result);
    } else {
        InsertChosenCode(dictionary, queryHelper, result);
    }
    return true;
}

bool SearchDictionaryCode(TWClass_Dictionary* dictionary, const QString& text, TSIDOptions searchOptions,
                          QString& result)
{
    TDictionaryQueryHelper queryHelper;
    queryHelper.SIDOptions = searchOptions;
    TWClass_DictionaryCode* code = nullptr;
    QString chosen;
    if (!IBorlexDictionaryInputUI::Current().RunCodeSearchDialog(dictionary, text, QString(), code, chosen,
                                                                 queryHelper))
        return false;
    result = chosen;
    return true;
}

bool AppendDictionaryCodeToEdit(TWClass_Dictionary* dictionary, QString& editText)
{
    if (!dictionary) {
        MessageBoxRes(2737, 4084, mtInformation);
        return false;
    }
    QString result;
    if (!SearchDictionaryCode(dictionary, editText, {}, result))
        return false;
    editText = editText.isEmpty() ? result : editText + u',' + result;
    return true;
}
