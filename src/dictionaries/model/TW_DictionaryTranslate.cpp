// The translation of code strings into text, the recoding into database codes and the dictionary
// parameters both read.
#include "dictionaries/model/TDictionaryParseHelper.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryParams.h"
#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"

using namespace Qt::StringLiterals;

namespace TWDictionaryTranslateDetail {

// Appends c (and a second character) unless c is "," and the result already ends with one; the
// null character adds nothing.
void AppendSeparator(QString& result, QChar c, QChar second = QChar())
{
    if (c.isNull())
        return;
    // The second character is dropped together with a suppressed comma.
    if (c == u',' && result.endsWith(u','))
        return;
    result += c;
    if (!second.isNull())
        result += second;
}

// Gives the letter that ends the name of a $TRCODE parameter. A number type not listed adds none,
// so the parameter without a letter is read.
QString NumberTypeLetter(uint8_t numberType)
{
    switch (numberType) {
    case dctnu_Anteil1:
        return u"B"_s;
    case dctnu_Anteil2:
        return u"C"_s;
    case dctnu_Menge1:
        return u"A"_s;
    case dctnu_Menge2:
        return u"D"_s;
    case dctnu_Qualitaet:
        return u"E"_s;
    case dctnu_Menge3:
        return u"F"_s;
    default:
        return QString();
    }
}

// Covers the characters up to the plain blank, 0x20; a no-break space counts as text.
bool IsBlankOrControl(QChar c)
{
    return c.unicode() <= u' ';
}

// What a translated piece gives besides its text.
struct TPieceText
{
    QString Text;
    bool RemoveSeparator = false;
};

// One translation run with its settings. Walk cuts the content, SingleCode or JoinedCode gives the
// text of a piece, and AppendSeparators adds what stood behind it. Own is a reference, so the walk
// must not outlive the dictionary.
struct TTranslateWalk
{
    const TWClass_Dictionary& Own;
    int32_t Language;
    TSVO_TransOpts Options;
    TWB_WhatText What;

    bool LongOutput() const { return What != TWB_WhatText::DIN; }

    // The two language options count for long texts only. A norm text instead carries the number
    // as a suffix taken from the dictionary's parameters.
    QString CodeText(const TWClass_Dictionary& dictionary, const TWClass_DictionaryCode& code,
                     int32_t zahl) const
    {
        if (LongOutput())
            return code.TranslationLong(Language, Options.testFlag(TSVO_TransOpt::to_UseInputLanguage),
                                        Options.testFlag(TSVO_TransOpt::to_UseUILanguage));
        return Ext_AppendMacronSuffix(code.TranslationNorm(Language),
                                      dictionary.PARAMS_GetNormExtension(zahl, Language));
    }

    // Puts the word for the number in front of a long text: "very" and "sandy" give "very sandy".
    // Norm texts pass unchanged, as CodeText has already expressed the number in them.
    QString WithNumberWord(const TWClass_Dictionary& dictionary, const TWClass_DictionaryCode& code,
                           int32_t zahl, const QString& text) const
    {
        if (!LongOutput())
            return text;
        const QString word =
            dictionary.PARAMS_GetNumberTranslation(zahl, Language, code.TranslateNumberType());
        return word.isEmpty() ? text : word + u' ' + text;
    }

    TPieceText SingleCode(const TWClass_Dictionary& dictionary, TDictionaryParseHelper& cutter) const
    {
        TPieceText piece;
        QString fz(cutter.FZ);
        const TWClass_DictionaryCode* code = dictionary.SEARCH_CODEExt(cutter.CutTeil, fz, nullptr);
        // Takes over what the search left of the sign, a blank when nothing is left.
        // AppendSeparators prints a sign other than blank, so without this step a sign the search
        // removed from fz would still appear.
        cutter.FZ = fz.isEmpty() ? QChar(u' ') : fz[0];
        if (code) {
            piece.Text = CodeText(dictionary, *code, cutter.Zahl);
            piece.RemoveSeparator = code->CodeBaseOption(dcbo_TranslateOptionRemoveSeparator);
        }
        // A code without a text in this language shows as it was typed.
        if (piece.Text.isEmpty())
            piece.Text = cutter.CutTeil;
        // The cutter holds the number apart from the piece. For an unknown code it is put back as
        // a digit, so "X" with 3 gives "X3"; for a known one it becomes a word.
        if (!code) {
            if (cutter.Zahl != 0)
                piece.Text += QString::number(cutter.Zahl);
        } else {
            piece.Text = WithNumberWord(dictionary, *code, cutter.Zahl, piece.Text);
        }
        return piece;
    }

    // Looks for the whole piece as one code first and splits it only when that fails, so a code
    // defined for the combination goes before its parts.
    TPieceText JoinedCode(const TWClass_Dictionary& dictionary, TDictionaryParseHelper& cutter) const
    {
        TPieceText piece;
        const bool adjectival = cutter.CutChar == u'=';
        QString fz(cutter.FZ);
        const TWClass_DictionaryCode* lastFound = dictionary.SEARCH_CODEExt(cutter.CutTeil, fz, nullptr);
        cutter.FZ = fz.isEmpty() ? QChar(u' ') : fz[0];
        if (lastFound) {
            const QString text = CodeText(dictionary, *lastFound, cutter.Zahl);
            piece.Text = adjectival ? TWClass_Dictionary::TranslateAdjectival(text, Language) : text;
            piece.RemoveSeparator = lastFound->CodeBaseOption(dcbo_TranslateOptionRemoveSeparator);
        } else {
            const std::vector<TWClass_Dictionary::TConcatPart> parts =
                dictionary.SEARCH_SplitConcatCode(cutter.CutTeil, false);
            for (size_t i = 0; i < parts.size(); ++i) {
                const TWClass_Dictionary::TConcatPart& part = parts[i];
                const QString text = part.Code ? CodeText(dictionary, *part.Code, cutter.Zahl) : QString();
                if (part.Code)
                    lastFound = part.Code;
                // An "=" behind the piece turns only its last part into the adjectival form.
                if (adjectival && i + 1 == parts.size()) {
                    piece.Text += TWClass_Dictionary::TranslateAdjectival(text, Language);
                } else {
                    // Language 5 puts a hyphen between the parts, other languages write them
                    // together.
                    if (Language == 5 && !piece.Text.isEmpty())
                        piece.Text += u'-';
                    piece.Text += text;
                }
            }
        }
        // The number belongs to the piece as a whole, so its word is added once, in front, in the
        // number type of the last code found.
        if (lastFound)
            piece.Text = WithNumberWord(dictionary, *lastFound, cutter.Zahl, piece.Text);
        if (piece.Text.isEmpty())
            piece.Text = cutter.CutTeil;
        return piece;
    }

    QString Walk(const QString& content, int32_t sepDefWB, bool useTheSEP) const
    {
        const bool onlyKlarTexte = Options.testFlag(TSVO_TransOpt::to_OnlyKlarTexte);
        QString result;
        TDictionaryParseHelper cutter(content);
        do {
            cutter.NextCut(Own.Descriptor(), useTheSEP, sepDefWB);
            // Without a dictionary for the piece the walk stops, and the text gathered so far is
            // the result.
            const TWClass_Dictionary* pieceDictionary = cutter.PieceDictionary();
            if (!pieceDictionary)
                break;
            bool removeSeparator = false;
            // Free text is copied in both modes; with to_OnlyKlarTexte it is the only content
            // taken over.
            if (cutter.CutCode == TDictionaryParseHelper::cut_Text)
                result += cutter.CutTeil;
            if (!onlyKlarTexte) {
                // In a SEP content the piece's own dictionary translates it, otherwise the one the
                // walk was started on.
                const bool translated = useTheSEP ? (cutter.CutCode >= TDictionaryParseHelper::cut_SEPFirst &&
                                                     cutter.CutCode <= TDictionaryParseHelper::cut_SEPLast)
                                                  : cutter.CutCode == TDictionaryParseHelper::cut_Code;
                if (translated) {
                    const TWClass_Dictionary& dictionary = useTheSEP ? *pieceDictionary : Own;
                    const TPieceText piece = dictionary.Description()->AllowConcatCode()
                                                 ? JoinedCode(dictionary, cutter)
                                                 : SingleCode(dictionary, cutter);
                    result += piece.Text;
                    removeSeparator = piece.RemoveSeparator;
                }
            }
            AppendSeparators(result, cutter, useTheSEP ? *pieceDictionary : Own, removeSeparator);
        } while (cutter.CutCode > TDictionaryParseHelper::cut_OpenText);

        // In this mode the separator behind the last text has nothing to separate and is cut off.
        // Only one character goes, and a closing bracket stays.
        if (onlyKlarTexte && !result.isEmpty()) {
            const QChar last = result.back();
            if (last != u')' && Own.Description()->Dic_CutChar().contains(last))
                result.chop(1);
        }
        return result;
    }

    void AppendSeparators(QString& result, const TDictionaryParseHelper& cutter,
                          const TWClass_Dictionary& wordDictionary, bool removeSeparator) const
    {
        // Separators ahead of the first text are dropped, since the codes they belonged to are not
        // in the result.
        if (Options.testFlag(TSVO_TransOpt::to_OnlyKlarTexte)) {
            if (!result.isEmpty())
                AppendSeparator(result, cutter.CutChar);
            return;
        }
        // The sign belongs to the code and so has to come before the separator.
        if (cutter.FZ != u' ')
            AppendSeparator(result, cutter.FZ);
        const QChar c = cutter.CutChar;
        // The "=" is not printed here, as JoinedCode has already put it into the text through
        // TranslateAdjectival.
        if (c.isNull() || c == u'=')
            return;
        // Minus and plus are replaced by the dictionary's words for them, and without such a word
        // the character itself is printed.
        if (c == u'-') {
            const QString word = wordDictionary.PARAMS_GetMinusTranslation(Language, What);
            result += word.isEmpty() ? u"-"_s : word;
        } else if (c == u'+') {
            const QString word = wordDictionary.PARAMS_GetPlusTranslation(Language, What);
            result += word.isEmpty() ? u"+"_s : word;
        } else if (cutter.CutCode == TDictionaryParseHelper::cut_Delimiter) {
            AppendSeparator(result, c);
        } else if (cutter.CutCode >= TDictionaryParseHelper::cut_Text) {
            // An opening bracket gets a blank in front. After a code that removes its separator,
            // other characters become a blank, so "A,B" gives the two texts with a blank between;
            // only ")" is kept.
            if (c == u'(')
                AppendSeparator(result, u' ', u'(');
            else if (removeSeparator)
                AppendSeparator(result, c == u')' ? c : QChar(u' '));
            else
                AppendSeparator(result, c);
        }
    }
};

} // namespace TWDictionaryTranslateDetail

// For languages 1, 25 and 34 each small a and o becomes an umlaut and "lich" is added, so "Sand"
// gives "Sändlich". Other languages keep the "=" behind the text.
QString TWClass_Dictionary::TranslateAdjectival(const QString& text, int32_t translateLanguage)
{
    if (translateLanguage == 1 || translateLanguage == 25 || translateLanguage == 34) {
        QString form = text;
        form.replace(u'a', u'ä').replace(u'o', u'ö');
        return form + u"lich"_s;
    }
    return text + u'=';
}

// Splits from left to right and takes the shortest code that fits at each place, without going
// back. With the codes A, AB and B, the text "AB" gives A and B, not AB. A rest that starts with
// no code becomes one last part with a null Code.
std::vector<TWClass_Dictionary::TConcatPart> TWClass_Dictionary::SEARCH_SplitConcatCode(const QString& text,
                                                                                        bool withEquals) const
{
    std::vector<TConcatPart> parts;
    const TWClass_DictionaryCodes* codes = Codes();
    const qsizetype longest = codes->LongestCodeLength();
    qsizetype at = 0;
    while (at < text.size()) {
        // The sign is no part itself but marks the part before it; at the very start it is passed
        // over.
        if (withEquals && text[at] == u'=') {
            if (!parts.empty())
                parts.back().Adjectival = true;
            ++at;
            continue;
        }
        TWClass_DictionaryCode* found = nullptr;
        qsizetype length = 1;
        const qsizetype limit = std::min(longest, text.size() - at);
        for (; length <= limit && !found; ++length)
            found = codes->SEARCH_SearchCode(text.mid(at, length), false);
        if (!found) {
            parts.push_back({text.mid(at), nullptr, false});
            break;
        }
        // The loop counts once more after a hit: a code of two characters leaves length at 3, and
        // this step brings it back to 2.
        --length;
        parts.push_back({text.mid(at, length), found, false});
        at += length;
    }
    return parts;
}

bool TWClass_Dictionary::SEARCH_IsJoinedCode(const QString& text) const
{
    // Without joined codes in the dictionary there is nothing to split, even if the text would
    // fall apart into codes.
    if (!Description()->AllowConcatCode())
        return false;
    // The split ends at the first part that is no code.
    const std::vector<TConcatPart> parts = SEARCH_SplitConcatCode(text, false);
    // Looking at the last part is therefore enough. An empty text has no parts and is no joined
    // code.
    return !parts.empty() && parts.back().Code != nullptr;
}

QString TWClass_Dictionary::TRANSLATE_Content(const QString& content, int32_t translateLanguage,
                                              int32_t sepDefWB, bool useTheSEP, TSVO_TransOpts options,
                                              TWB_WhatText what) const
{
    // Trims only to find out whether there is content at all; the walk below still gets the
    // content with its trailing blanks.
    qsizetype end = content.size();
    while (end > 0 && TWDictionaryTranslateDetail::IsBlankOrControl(content[end - 1]))
        --end;
    if (end == 0)
        return QString();
    const int32_t language = translateLanguage == 0 ? GetLanguageID() : translateLanguage;
    const TWClass_DictionaryDescription* description = Description();
    // SEP3 content has its own translation and does not go through the walk. When only free texts
    // are wanted it yields an empty result.
    if (description->IsSEP3()) {
        if (options.testFlag(TSVO_TransOpt::to_OnlyKlarTexte))
            return QString();
        return SEP3TranslateLayerText(Descriptor(), description->IsKA4(), Ext_TrimRightBlanks(content),
                                      options.testFlag(TSVO_TransOpt::to_AppendBlanks), false, what,
                                      static_cast<uint8_t>(language));
    }
    const TWDictionaryTranslateDetail::TTranslateWalk walk{*this, language, options, what};
    const QString result = walk.Walk(content, sepDefWB, useTheSEP);
    return options.testFlag(TSVO_TransOpt::to_AppendBlanks) ? Ext_BlankAfterSeparators(result) : result;
}

// Short form for a field of this dictionary: language 0 stands for the current one, and pieces are
// not assigned to other dictionaries.
QString TWClass_Dictionary::TRANSLATE_Content(const QString& content, TWB_WhatText what,
                                              TSVO_TransOpts options) const
{
    return TRANSLATE_Content(content, 0, 0, false, options, what);
}

// Takes the content as a plain list of codes, without the cutter. Empty entries fall away and
// unknown ones stay as typed: "A, x," gives the text of A, then "x".
QString TWClass_Dictionary::TRANSLATE_MultiCodeInputContent(const QString& content) const
{
    QStringList texts;
    for (const QString& rawPart : content.split(u',')) {
        const QString part = rawPart.trimmed();
        if (part.isEmpty())
            continue;
        const TWClass_DictionaryCode* code = Codes()->SEARCH_SearchCode(part, false);
        texts.append(code ? code->TranslationInputLong() : part);
    }
    return texts.join(u", "_s);
}

// Reads a ground water entry, a code with a depth and an optional remark in brackets. Only on true
// are all results set. On false drawType and alg keep the caller's values, while gesamtangabe and
// klarText may already be filled if the depth was the part that failed.
bool TWClass_Dictionary::TRANSLATE_GroundWater(int32_t trcDrv, TDictionaryParseHelper& cutter,
                                               QString& gesamtangabe, QString& zusText, QString& klarText,
                                               int32_t& drawColor, int32_t& drawType, double& alg) const
{
    klarText.clear();
    zusText.clear();
    gesamtangabe.clear();
    drawColor = -1;
    QString fz(cutter.FZ);
    const TWClass_DictionaryCode* code = SEARCH_CODEExt(cutter.CutTeil, fz, nullptr);
    if (!code || code->SymbolLogGroup() != 2)
        return false;
    // Value 0 for trcDrv selects the current language. A code without a definition for the
    // language has no graphic to draw and ends the call.
    const TWClass_DictionaryCodeDef* definition =
        code->CodeDefs()->FindCodeDef(trcDrv == 0 ? GetLanguageID() : trcDrv);
    if (!definition)
        return false;
    gesamtangabe = code->Code();
    klarText = code->DefaultLong();
    QString depthText;
    QString inBrackets;
    if (cutter.CutChar == u'(' && cutter.TakeRestUpToClosingBracket(inBrackets)) {
        gesamtangabe += u'(' + inBrackets + u')';
        qsizetype split = -1;
        // Starts at 1 so that a leading minus stays with the depth. "-2.5 a/b" is split at 4 into
        // the depth "-2.5" and the remark "a/b", whose slash then becomes a line break.
        for (qsizetype i = 1; i < inBrackets.size() && split < 0; ++i) {
            if (QStringView(u"; -=").contains(inBrackets[i]))
                split = i;
        }
        if (split >= 0) {
            depthText = inBrackets.left(split);
            zusText = inBrackets.mid(split + 1).trimmed();
            zusText.replace(u'/', QChar(13));
        } else {
            depthText = inBrackets;
        }
    }
    double depth = 0.0;
    if (!Ext_TryStrToFloat(depthText, depth))
        return false;
    // A plus sign turns the value round: "+1.5" gives -1.5, while "1.5" stays 1.5.
    alg = depthText.trimmed().startsWith(u'+') ? -depth : depth;
    drawType = definition->Graphic()->GraphicType();
    const uint32_t back = definition->Sign()->BackColor();
    // The back colour 0xFFFFFF counts as no colour, so drawColor keeps the -1 set at the start.
    if (back != 0xFFFFFFu)
        drawColor = static_cast<int32_t>(back);
    return true;
}

// Gives the database form of a code, or the code itself when it is unknown or has no such form.
QString TWClass_Dictionary::SEARCH_GetRecodeDB(const QString& code, QChar fz) const
{
    if (code.isEmpty())
        return code;
    const TWClass_DictionaryCodes* codes = Codes();
    const TWClass_DictionaryCode* found = codes->SEARCH_SearchCode(code, false);
    // A code may be defined with its sign as the last character. The bare code is tried first, and
    // "A" with "?" is then searched as "A?".
    if (!found && (fz == u'?' || fz == u'!'))
        found = codes->SEARCH_SearchCode(code + fz, false);
    if (found && !found->CodeDB().isEmpty())
        return found->CodeDB();
    return code;
}

// Cuts the field and puts it together again with each code in its database form. What the cutter
// split off, such as quotes, prefixes and extensions, has to be written back here, or it would be
// missing from the result.
QString TWClass_Dictionary::EDIT_RecodeCodes(const QString& fieldData, bool useTheSEP, int32_t sepDefWB) const
{
    static const QString prefixes[] = {u"S:"_s, u"P:"_s, u"G:"_s, u"F:"_s, u"Z:"_s};
    QString result;
    TDictionaryParseHelper cutter(fieldData);
    do {
        cutter.NextCut(Descriptor(), useTheSEP, sepDefWB);
        const TWClass_Dictionary* pieceDictionary = cutter.PieceDictionary();
        if (!pieceDictionary)
            break;
        if (cutter.CutCode == TDictionaryParseHelper::cut_Text) {
            result += u'\'' + cutter.CutTeil + u'\'';
            if (!cutter.CutChar.isNull())
                result += cutter.CutChar;
        } else if (cutter.CutCode == TDictionaryParseHelper::cut_OpenText) {
            // The opening character is replaced by a quote and no closing one is added, so the
            // text stays open as it was in the field.
            result += u'\'' + cutter.CutTeil.mid(1);
        } else if (cutter.CutCode >= TDictionaryParseHelper::cut_Code) {
            // SatzCode 4 to 8 picks prefix 0 to 4: 4 writes "S:" and 8 writes "Z:". The range test
            // keeps the index inside the array.
            if (cutter.SatzCode >= 4 && cutter.SatzCode <= 8)
                result += prefixes[cutter.SatzCode - 4];
            if (!cutter.CutTeil.isEmpty()) {
                const TWClass_Dictionary& dictionary = useTheSEP ? *pieceDictionary : *this;
                result += dictionary.SEARCH_GetRecodeDB(cutter.CutTeil, cutter.FZ);
            }
            // The helper gets the whole result so far and returns it extended, hence an assignment
            // and not an addition.
            result = cutter.AppendCodeExtensions(result);
        }
    } while (cutter.CutCode > TDictionaryParseHelper::cut_OpenText);
    return result;
}

// Number and type form the parameter name: 3 with dctnu_Menge1 reads "$TRCODE3A". Here 0 is a
// valid number, unlike in the $TRNUMB methods below. Outside 0 to 9 the result is empty.
QString TWClass_Dictionary::PARAMS_GetNumberTranslation(int32_t number, int32_t translateLanguage,
                                                        uint8_t numberType) const
{
    if (number < 0 || number > 9)
        return QString();
    return Params()->GetParamContent(u"$TRCODE"_s + QString::number(number) +
                                         TWDictionaryTranslateDetail::NumberTypeLetter(numberType),
                                     translateLanguage);
}

// Numbers from 1 to 9 have an extension, 3 being read from "$TRNUMB3"; 0, the value of a piece
// without a number, gives none.
QString TWClass_Dictionary::PARAMS_GetNormExtension(int32_t number, int32_t translateLanguage) const
{
    if (number < 1 || number > 9)
        return QString();
    return Params()->GetParamNorm(u"$TRNUMB"_s + QString::number(number), translateLanguage);
}

// Reads the content of the same $TRNUMB parameter as a whole number. " 30 " gives 30; a text that
// is no plain integer, such as "30%", gives 0, just like a number outside 1 to 9.
int32_t TWClass_Dictionary::PARAMS_GetProzent(int32_t number) const
{
    if (number < 1 || number > 9)
        return 0;
    bool ok = false;
    const int32_t value =
        Params()->GetParamContent(u"$TRNUMB"_s + QString::number(number), 0).trimmed().toInt(&ok);
    return ok ? value : 0;
}

// DIN output takes the parameter's norm text, other output its content. An empty result makes
// AppendSeparators print the sign itself.
QString TWClass_Dictionary::PARAMS_GetMinusTranslation(int32_t translateLanguage, TWB_WhatText what) const
{
    return what == TWB_WhatText::DIN ? Params()->GetParamNorm(u"$TRMINUS"_s, translateLanguage)
                                     : Params()->GetParamContent(u"$TRMINUS"_s, translateLanguage);
}

QString TWClass_Dictionary::PARAMS_GetPlusTranslation(int32_t translateLanguage, TWB_WhatText what) const
{
    return what == TWB_WhatText::DIN ? Params()->GetParamNorm(u"$TRPLUS"_s, translateLanguage)
                                     : Params()->GetParamContent(u"$TRPLUS"_s, translateLanguage);
}
