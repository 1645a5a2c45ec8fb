/*
 * Answers dictionary questions by descriptor: each call that takes one looks the dictionary up
 * with FindLoaded and gives a neutral result (false, 0, an empty string or no action) when it is
 * not loaded. Coded contents are walked with TDictionaryParseHelper, either in Cut, which
 * CutContent and CutCodes share, or in GroundWaterCodes. Cut and FindCode both hand a found code
 * to FillCodeInfo, so a code is described the same way on either path. The object keeps no state
 * between calls; BuildValidKeysTree is the one method here that asks a dictionary to change.
 */
#include "dictionaries/model/TDictionaryObjectServices.h"

#include "schema/formula/FormulaLanguage.h"

#include "dictionaries/model/TDictionaryParseHelper.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "dictionaries/translation/TW_TranslationTypes.h"

using namespace Qt::StringLiterals;

namespace TDictionaryObjectServicesDetail {

// The code in the translation language (0: the dictionary's class language).
void FillCodeInfo(const TWClass_Dictionary& dictionary, const TWClass_DictionaryCode& found,
                  int32_t translateLanguage, bool withTranslations, TObjectCodeInfo& info)
{
    // The reset comes first because the function can return early below; a reused info must not
    // keep the definition or sign of an earlier code.
    info = TObjectCodeInfo();
    info.Code = found.Code();
    info.SymbolLogGroup = found.SymbolLogGroup();
    info.IsKonsistenz = found.IsKonsistenz();
    info.GraphicOptionRemoveSign = found.CodeBaseOption(dcbo_GraphicOptionRemoveSign);
    info.UseCommaSeparator = found.CodeBaseOption(dcbo_TranslateOptionUseCommaSeparator);
    info.TranslateNumberType = found.TranslateNumberType();
    info.CodeGroupOptions = found.CodeGroupOptions();
    info.TopDepthOnly = found.TranslateOptionTopDepthOnly();
    // These three fields stay at their defaults unless asked for, so an empty TranslationLong does
    // not by itself mean that a translation is missing.
    if (withTranslations) {
        info.DefaultLong = found.DefaultLong();
        info.TranslationNorm = found.TranslationNorm(translateLanguage);
        info.TranslationLong = found.TranslationLong(translateLanguage, true);
    }
    // Only the definition lookup replaces 0 by the language of the dictionary; the translation
    // calls above get translateLanguage as passed, 0 included.
    const int32_t language = translateLanguage == 0 ? dictionary.GetLanguageID() : translateLanguage;
    // With no definition in that language the caller still gets the base fields filled above, and
    // HasDefinition stays at its reset value. In Cut such a piece still counts as found.
    const TWClass_DictionaryCodeDef* definition = found.CodeDefs()->FindCodeDef(language);
    if (!definition)
        return;
    info.HasDefinition = true;
    info.Long = definition->Long();
    info.Norm = definition->Norm();
    info.LongWithoutComment = definition->LongWithoutComment();
    // Without a sign the intensity and the other sign fields keep their reset values; Cut later
    // reads Intensity as a stand-by for a missing number.
    if (const TWClass_DictionaryCodeSign* sign = definition->Sign()) {
        info.Intensity = sign->Intensity();
        info.Sign1 = sign->Sign1();
        info.Sign2 = sign->Sign2();
        info.SignColor = sign->SignColor();
        info.BackColor = sign->BackColor();
        info.BarWide = sign->BarWide();
        info.PercentFormula = sign->PercentFormula();
        info.DrawSign = sign->DrawSign();
    }
    if (const TWClass_DictionaryCodeGraphic* graphic = definition->Graphic()) {
        // Every definition carries a graphic; one with nothing set counts as none.
        info.HasGraphic =
            graphic->GraphicType() != 0 || graphic->SymbolNumber() != 0 || graphic->LineStyle() != 0;
        // The values are copied even when HasGraphic is false: a graphic with only a draw order of
        // 5 gives HasGraphic false and DrawOrder 5. Test HasGraphic before using them.
        info.GraphicType = graphic->GraphicType();
        info.SymbolNumber = graphic->SymbolNumber();
        info.LineStyle = graphic->LineStyle();
        info.DrawOrder = graphic->DrawOrder();
        info.TextAlign = graphic->TextAlign();
    }
}

// Walks the content with the parse helper; with a language (not -1) every code piece gets its
// code.
bool Cut(const QString& dictionaryDesc, bool useTheSEP, int32_t sepDefWB, const QString& content,
         int32_t translateLanguage, bool withTranslations, std::vector<TObjectCodePiece>& pieces)
{
    // The list is emptied before the dictionary is checked, so a false result comes with no
    // pieces. An empty content of a loaded dictionary gives true, also with no pieces.
    pieces.clear();
    if (!TWClass_Dictionary::FindLoaded(dictionaryDesc))
        return false;
    // Indexed by CutCode - 4, so the order must follow the kinds 4 to 8 of the parse helper. A
    // kind taken over from a range or from the field's default gets its prefix too: with "-" as a
    // delimiter, "S:a-b" gives the texts "S:a" and "S:b".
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
        piece.CutTeil = helper.CutTeil;
        piece.FZ = helper.FZ;
        piece.Zahl = helper.Zahl;
        const TWClass_Dictionary* pieceDictionary = helper.PieceDictionary();
        // The descriptor is the one of the SEP dictionary when the helper switched to it,
        // otherwise that of the field's own dictionary; plain texts and lone delimiters carry the
        // latter.
        if (pieceDictionary)
            piece.PieceDictionary = pieceDictionary->Descriptor();
        // The text is put together again from the parts the helper split off, without the
        // separator: the parts "fS", 3 and "?" of kind 5 give "P:fS3?". A lone delimiter also
        // comes this way, but its parts are empty, so its text is empty and only Separator tells
        // what it was.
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
            // For an open text the helper leaves the opening apostrophe in CutTeil; it is dropped
            // from Text only, and the CutTeil of the piece keeps it.
            piece.Text = helper.CutTeil;
            if (helper.CutCode == TDictionaryParseHelper::cut_OpenText && piece.Text.startsWith(u'\''))
                piece.Text.remove(0, 1);
        }
        const bool codePiece = helper.CutCode >= TDictionaryParseHelper::cut_Code &&
                               helper.CutCode <= TDictionaryParseHelper::cut_SEPLast;
        // CutContent passes -1 and so skips the lookup; 0 is a real request for the class language
        // and must pass this test. The search uses the dictionary of the piece, which in SEP
        // fields can change from one piece to the next.
        if (translateLanguage >= 0 && codePiece && pieceDictionary && !helper.CutTeil.isEmpty()) {
            QString fz = helper.FZ == u' ' ? QString() : QString(helper.FZ);
            if (const TWClass_DictionaryCode* found =
                    pieceDictionary->SEARCH_CODEExt(helper.CutTeil, fz, nullptr)) {
                piece.CodeFound = true;
                FillCodeInfo(*pieceDictionary, *found, translateLanguage, withTranslations, piece.Code);
                // A number written in the content wins; without one the intensity of the code's
                // sign is used. With no number and an intensity of 3 the values below are those
                // for 3, while piece.Zahl remains 0.
                const int32_t number = piece.Zahl != 0 ? piece.Zahl : piece.Code.Intensity;
                // Numbers from 10 to 25 are left out, both ends included: 9 and 26 are looked up,
                // 10 and 25 keep the default percentage and extension.
                if (number < 10 || number > 25) {
                    piece.NumberProzent = pieceDictionary->PARAMS_GetProzent(number);
                    piece.NumberNormExtension =
                        pieceDictionary->PARAMS_GetNormExtension(number, translateLanguage);
                }
            }
        }
        pieces.push_back(std::move(piece));
        // The helper does not take an open text out of its rest, so another NextCut would deliver
        // the same piece again until the guard ran out.
        if (helper.CutCode == TDictionaryParseHelper::cut_OpenText)
            break;
    }
    return true;
}

} // namespace TDictionaryObjectServicesDetail

// The language -1 switches the code lookup off: the pieces are cut and their texts rebuilt, but
// CodeFound and Code are never set.
bool TDictionaryObjectServices::CutContent(const QString& dictionaryDesc, bool useTheSEP, int32_t sepDefWB,
                                           const QString& content,
                                           std::vector<TObjectCodePiece>& pieces) const
{
    return TDictionaryObjectServicesDetail::Cut(dictionaryDesc, useTheSEP, sepDefWB, content, -1, false,
                                                pieces);
}

bool TDictionaryObjectServices::CutCodes(const QString& dictionaryDesc, bool useTheSEP, int32_t sepDefWB,
                                         const QString& content, int32_t translateLanguage,
                                         bool withTranslations, std::vector<TObjectCodePiece>& pieces) const
{
    // The clamp keeps a negative language from turning the lookup off, as -1 does in CutContent;
    // it is treated as 0, the class language.
    return TDictionaryObjectServicesDetail::Cut(dictionaryDesc, useTheSEP, sepDefWB, content,
                                                std::max(translateLanguage, 0), withTranslations, pieces);
}

// A false result has two meanings, and known tells them apart: false when the dictionary is not
// loaded, true when the dictionary was asked and said no.
bool TDictionaryObjectServices::IsMeasurementPointCode(const QString& dictionaryDesc, const QString& code,
                                                       bool& known) const
{
    const TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(dictionaryDesc);
    known = dictionary != nullptr;
    // known must be tested first; it guards the pointer against being used when it is null.
    return known && dictionary->SEARCH_CODEIsMeasurementPointCode(code);
}

bool TDictionaryObjectServices::GroundWaterCodes(const QString& dictionaryDesc, bool useTheSEP,
                                                 int32_t sepDefWB, const QString& content, int32_t language,
                                                 std::vector<TObjectGroundWaterCode>& codes) const
{
    codes.clear();
    const TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(dictionaryDesc);
    if (!dictionary)
        return false;
    TDictionaryParseHelper helper(content);
    // Every cut takes at least one character: the walk ends within the length of the content.
    for (qsizetype guard = 0; guard <= content.size(); ++guard) {
        helper.NextCut(dictionaryDesc, useTheSEP, sepDefWB);
        if (helper.CutCode == TDictionaryParseHelper::cut_Nothing)
            break;
        // Lone delimiters and pieces that trimming left empty have nothing to translate. The
        // helper has already moved past them, and an open text is never empty, so this cannot skip
        // the end test at the bottom of the loop.
        if (helper.CutTeil.isEmpty())
            continue;
        // Outside SEP fields the field's own dictionary answers; in SEP fields it is the one the
        // helper chose for this piece. Plain texts are offered as well, since only empty pieces
        // are skipped.
        const TWClass_Dictionary* pieceDictionary =
            useTheSEP && helper.PieceDictionary() ? helper.PieceDictionary() : dictionary;
        TObjectGroundWaterCode code;
        int32_t colour = -1;
        int32_t kind = 0;
        double depth = 0.0;
        // The call decides whether the piece belongs in the list. The entry is stored only on
        // true, so codes can be shorter than the list CutCodes gives for the same content.
        if (pieceDictionary->TRANSLATE_GroundWater(language, helper, code.CodeText, code.AddText,
                                                   code.LongText, colour, kind, depth)) {
            code.Depth = depth;
            code.Kind = kind;
            code.Colour = colour;
            codes.push_back(std::move(code));
        }
        if (helper.CutCode == TDictionaryParseHelper::cut_OpenText)
            break;
    }
    return true;
}

// An empty code and a dictionary that is not loaded both give an empty string; a caller that must
// tell them apart can ask DictionaryInfo first.
QString TDictionaryObjectServices::DefaultLongOfCode(const QString& dictionaryDesc, const QString& code) const
{
    const TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(dictionaryDesc);
    return dictionary && !code.isEmpty() ? dictionary->SEARCH_DefaultLong(code, false) : QString();
}

// The opposite direction of DefaultLongOfCode, with the same empty result for empty input or a
// dictionary that is not loaded.
QString TDictionaryObjectServices::CodeOfDefaultLong(const QString& dictionaryDesc,
                                                     const QString& defaultLong) const
{
    const TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(dictionaryDesc);
    return dictionary && !defaultLong.isEmpty()
               ? dictionary->SEARCH_CodeStringByDefaultLong(defaultLong, false)
               : QString();
}

bool TDictionaryObjectServices::SitePlanSymbol(const QString& dictionaryDesc, const QString& code,
                                               int32_t& symbol, QString& description, int32_t& order) const
{
    // The outputs are reset first, so they are defined on each way out.
    symbol = 0;
    order = 0;
    description.clear();
    const TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(dictionaryDesc);
    const TWClass_DictionaryCode* found =
        dictionary ? dictionary->Codes()->SEARCH_SearchCode(code, false) : nullptr;
    if (!found)
        return false;
    // The description is set before the graphic is checked, so a false result can still carry the
    // text of a code that was found. Text and graphic come from the default definition; no
    // language is involved.
    description = found->DefaultLong();
    const TWClass_DictionaryCodeDef* definition = found->DefaultCodeDef();
    const TWClass_DictionaryCodeGraphic* graphic = definition ? definition->Graphic() : nullptr;
    if (!graphic)
        return false;
    // An existing graphic with nothing set still returns true with symbol 0, whereas FillCodeInfo
    // reports such a graphic as none.
    symbol = graphic->SymbolNumber();
    order = graphic->DrawOrder();
    return true;
}

bool TDictionaryObjectServices::DictionaryInfo(const QString& dictionaryDesc,
                                               TObjectDictionaryInfo& info) const
{
    info = TObjectDictionaryInfo();
    const TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(dictionaryDesc);
    if (!dictionary)
        return false;
    const TWClass_DictionaryDescription* description = dictionary->Description();
    info.IsSEP3 = description->IsSEP3();
    // CutMain and Delimiters are copies of the dictionary's settings; the delimiters are the same
    // characters the parse helper cuts at.
    info.CutMain = description->Dic_CutMain();
    info.Delimiters = description->Dic_CutChar();
    return true;
}

// No piece is cut here: code goes to the search of the named dictionary as given, with no switch
// to a SEP dictionary. True means the code exists; whether it has a definition in the language is
// told by info.HasDefinition.
bool TDictionaryObjectServices::FindCode(const QString& dictionaryDesc, const QString& code, QChar marker,
                                         int32_t translateLanguage, TObjectCodeInfo& info,
                                         bool withTranslations) const
{
    info = TObjectCodeInfo();
    const TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(dictionaryDesc);
    if (!dictionary || code.isEmpty())
        return false;
    // A null or blank marker becomes an empty string, matching the blank FZ with which the helper
    // says that a piece has no marker.
    QString fz = marker.isNull() || marker == u' ' ? QString() : QString(marker);
    const TWClass_DictionaryCode* found = dictionary->SEARCH_CODEExt(code, fz, nullptr);
    if (!found)
        return false;
    TDictionaryObjectServicesDetail::FillCodeInfo(*dictionary, *found, translateLanguage, withTranslations,
                                                  info);
    return true;
}

// Looks up any number given, including 10 to 25, which Cut leaves out. A result of 0 also stands
// for a dictionary that is not loaded.
int32_t TDictionaryObjectServices::NumberProzent(const QString& dictionaryDesc, int32_t number) const
{
    const TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(dictionaryDesc);
    return dictionary ? dictionary->PARAMS_GetProzent(number) : 0;
}

QString TDictionaryObjectServices::NumberNormExtension(const QString& dictionaryDesc, int32_t number,
                                                       int32_t translateLanguage) const
{
    const TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(dictionaryDesc);
    return dictionary ? dictionary->PARAMS_GetNormExtension(number, translateLanguage) : QString();
}

// The number type is passed through unchecked; the dictionary interprets it.
QString TDictionaryObjectServices::NumberTranslation(const QString& dictionaryDesc, int32_t number,
                                                     int32_t translateLanguage, uint8_t numberType) const
{
    const TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(dictionaryDesc);
    return dictionary ? dictionary->PARAMS_GetNumberTranslation(number, translateLanguage, numberType)
                      : QString();
}

// Always asks for the Klartext form, as PlusTranslation does.
QString TDictionaryObjectServices::MinusTranslation(const QString& dictionaryDesc,
                                                    int32_t translateLanguage) const
{
    const TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(dictionaryDesc);
    return dictionary ? dictionary->PARAMS_GetMinusTranslation(translateLanguage, TWB_WhatText::Klartext)
                      : QString();
}

QString TDictionaryObjectServices::PlusTranslation(const QString& dictionaryDesc,
                                                   int32_t translateLanguage) const
{
    const TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(dictionaryDesc);
    return dictionary ? dictionary->PARAMS_GetPlusTranslation(translateLanguage, TWB_WhatText::Klartext)
                      : QString();
}

void TDictionaryObjectServices::SEP3ComponentShares(const QString& dictionaryDesc, const QString& text,
                                                    int32_t translateLanguage, TConsistencyRefs& konsistenz,
                                                    TWBO_GAnteile& parts) const
{
    // When the dictionary is not loaded, konsistenz and parts stay as the caller passed them; they
    // are not cleared. The leading :: is needed: without it the name finds this method, which
    // would call itself without end. The cast keeps the low 8 bits only, so the language has to
    // lie within 0 to 255.
    if (TWClass_Dictionary::FindLoaded(dictionaryDesc))
        ::SEP3ComponentShares(dictionaryDesc, text, static_cast<uint8_t>(translateLanguage), konsistenz,
                              parts);
}

// The range is checked before the cast because the cast would wrap: 65536 would become 0 and fetch
// the table of another type.
QString TDictionaryObjectServices::SignTable(int32_t translationType) const
{
    return translationType < 0 || translationType > 0xFFFF
               ? QString()
               : TranslationTypes().GetSignTable(static_cast<uint16_t>(translationType));
}

QString TDictionaryObjectServices::CalcMacroValue(const QString& macroText, double datum) const
{
    // Only exceptions derived from std::exception are turned into an empty result; others reach
    // the caller. The leading :: picks the free function, which this method's name would otherwise
    // hide.
    try {
        return ::CalcMacroValue(macroText, true, datum);
    } catch (const std::exception&) {
        // A formula that cannot be worked out gives no value.
        return QString();
    }
}

// The method is const for the service object only. It works on the loaded dictionary itself, so
// everyone who uses that dictionary sees the new tree.
void TDictionaryObjectServices::BuildValidKeysTree(const QString& dictionaryDesc,
                                                   const QStringList& keys) const
{
    TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(dictionaryDesc);
    if (!dictionary)
        return;
    // An empty list means no restriction to keys and resets the tree instead of building one from
    // nothing.
    if (keys.isEmpty())
        dictionary->TREE_Reset();
    else
        dictionary->TREE_BuildValidKeysTree(keys);
}
