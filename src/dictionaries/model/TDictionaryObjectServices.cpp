#include "dictionaries/model/TDictionaryObjectServices.h"

#include "dictionaries/model/TDictionaryParseHelper.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"
#include "dictionaries/model/TW_DictionaryCodes.h"

using namespace Qt::StringLiterals;

bool TDictionaryObjectServices::CutContent(const QString& dictionaryDesc, bool useTheSEP, int32_t sepDefWB,
                                           const QString& content,
                                           std::vector<TObjectCodePiece>& pieces) const
{
    pieces.clear();
    if (!TWClass_Dictionary::FindLoaded(dictionaryDesc))
        return false;
    static const QString SetPrefixes[] = {u"S:"_s, u"P:"_s, u"G:"_s, u"F:"_s, u"Z:"_s};
    TDictionaryParseHelper helper(content);
    // Every cut takes at least one character: the walk ends within the length of the content.
    for (qsizetype guard = 0; guard <= content.size(); ++guard) {
        helper.NextCut(dictionaryDesc, useTheSEP, sepDefWB);
        if (helper.CutCode == TDictionaryParseHelper::cut_Nothing)
            break;
        TObjectCodePiece piece;
        piece.CutCode = helper.CutCode;
        piece.Separator = helper.CutChar;
        if (helper.CutCode >= TDictionaryParseHelper::cut_Code) {
            // A code of a SEP field kind named by its prefix keeps the prefix.
            if (helper.CutCode >= 4 && helper.CutCode <= 8)
                piece.Text = SetPrefixes[helper.CutCode - 4];
            piece.Text += helper.CutTeil;
            if (helper.Zahl > 0)
                piece.Text += QString::number(helper.Zahl);
            if (helper.FZ != u' ')
                piece.Text += helper.FZ;
        } else {
            piece.Text = helper.CutTeil;
            if (helper.CutCode == TDictionaryParseHelper::cut_OpenText && piece.Text.startsWith(u'\''))
                piece.Text.remove(0, 1);
        }
        pieces.push_back(piece);
        if (helper.CutCode == TDictionaryParseHelper::cut_OpenText)
            break;
    }
    return true;
}

bool TDictionaryObjectServices::IsMeasurementPointCode(const QString& dictionaryDesc, const QString& code,
                                                       bool& known) const
{
    const TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(dictionaryDesc);
    known = dictionary != nullptr;
    return known && dictionary->SEARCH_CODEIsMeasurementPointCode(code);
}

bool TDictionaryObjectServices::SitePlanSymbol(const QString& dictionaryDesc, const QString& code,
                                               int32_t& symbol, QString& description, int32_t& order) const
{
    symbol = 0;
    order = 0;
    description.clear();
    const TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(dictionaryDesc);
    const TWClass_DictionaryCode* found =
        dictionary ? dictionary->Codes()->SEARCH_SearchCode(code, false) : nullptr;
    if (!found)
        return false;
    description = found->DefaultLong();
    const TWClass_DictionaryCodeDef* definition = found->DefaultCodeDef();
    const TWClass_DictionaryCodeGraphic* graphic = definition ? definition->Graphic() : nullptr;
    if (!graphic)
        return false;
    symbol = graphic->SymbolNumber();
    order = graphic->DrawOrder();
    return true;
}
