/*
 * Cuts a coded content from the front, one piece per NextCut, with ActContent holding what is
 * left. CutPiece does the plain cutting by the delimiters of the field's own dictionary; NextCut
 * then settles the field kind and the dictionary, and last splits marker and number off the piece.
 * In SEP fields VCutCode and FieldZAn carry the kind of one piece over to the next, so a content
 * must be walked in order with the same arguments.
 */
#include "dictionaries/model/TDictionaryParseHelper.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "foundation/text/Ext_CodeTexts.h"

using namespace Qt::StringLiterals;

namespace TDictionaryParseHelperDetail {

// The standard SEP dictionaries of the kinds 4-12.
constexpr const char16_t* StandardSEP[] = {u"SGSTRAT", u"SGPETRO", u"SGGENES", u"SGFARBE", u"SGZUSA",
                                           u"SGBSBG",  u"SGBSBV",  u"SGBOGRP", u"SGKALK"};
// The kinds 4-8 of the families with names of their own.
constexpr const char16_t* FamilyDLM[] = {u"DLMSTRA", u"DLMPETR", u"DLMGENE", u"DLMFARB", u"DLMZUSA"};
constexpr const char16_t* FamilyKLE[] = {u"KLESTRA", u"KLEPETR", u"KLEGENE", u"KLEFARB", u"KLEZUSA"};
constexpr const char16_t* FamilyGOXT[] = {u"GOXTS", u"GOXTP", u"GOXTG", u"GOXTF", u"GOXTZ"};

// Counts every character up to the space, control characters included, but not wider Unicode
// spaces such as the no-break space, which QString::trimmed would remove.
bool IsBlank(QChar c)
{
    return c.unicode() <= u' ';
}

QString TrimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    // Text made of blanks only ends with first equal to last and gives an empty string.
    return first == 0 && last == text.size() ? text : text.mid(first, last - first);
}

// The SEP field kind 4-8 of a prefix such as "S:"; 0 for none.
uint8_t PrefixKind(const QString& piece)
{
    // The letter must be upper case and stand first in the piece, directly before the colon.
    if (piece.size() < 2 || piece[1] != u':')
        return 0;
    switch (piece[0].unicode()) {
    case u'S':
        return 4;
    case u'P':
        return 5;
    case u'G':
        return 6;
    case u'F':
        return 7;
    case u'Z':
        return 8;
    default:
        return 0;
    }
}

} // namespace TDictionaryParseHelperDetail

// ContentLen stays fixed while ActContent shrinks; NextCut derives the position of a piece from
// the difference.
TDictionaryParseHelper::TDictionaryParseHelper(const QString& fieldContent)
    : ActContent(fieldContent), ContentLen(static_cast<int32_t>(fieldContent.size()))
{
}

QString TDictionaryParseHelper::SEPDictionaryDescriptor(const QString& ownDescriptor, int32_t kind)
{
    using namespace TDictionaryParseHelperDetail;
    if (kind < 4 || kind > 12)
        return QString();
    const QString standard = QString::fromUtf16(StandardSEP[kind - 4]);
    // These families replace the first two letters of the standard name: kind 5 for a descriptor
    // starting with "BW" turns "SGPETRO" into "BWPETRO".
    for (const char16_t* family : {u"LB", u"BW", u"S3", u"RP", u"NU"}) {
        if (ownDescriptor.startsWith(QStringView(family)))
            return QString::fromUtf16(family) + standard.mid(2);
    }
    // The family tables below have five entries, for the kinds 4 to 8, so the kinds 9 to 12 must
    // leave here before kind - 4 is used as their index.
    if (kind > 8)
        return standard;
    if (ownDescriptor.startsWith(u"DLM"))
        return QString::fromUtf16(FamilyDLM[kind - 4]);
    if (ownDescriptor.startsWith(u"KLE"))
        return QString::fromUtf16(FamilyKLE[kind - 4]);
    if (ownDescriptor.startsWith(u"GOXT"))
        return QString::fromUtf16(FamilyGOXT[kind - 4]);
    return standard;
}

void TDictionaryParseHelper::CutPiece(const TWClass_Dictionary& dictionary, bool useTheSEP)
{
    using namespace TDictionaryParseHelperDetail;
    const TWClass_DictionaryDescription* description = dictionary.Description();
    const QString& delimiters = description->Dic_CutChar();
    const auto isDelimiter = [&delimiters](QChar c) { return delimiters.contains(c); };

    CutTeil = ActContent;
    CutChar = QChar();
    if (ActContent.isEmpty()) {
        CutCode = cut_Nothing;
        CutTeil.clear();
        return;
    }
    if (isDelimiter(ActContent[0])) {
        CutChar = ActContent[0];
        CutCode = cut_Delimiter;
        CutTeil.clear();
        ActContent.remove(0, 1);
        return;
    }
    // Preset for a missing closing apostrophe: the early return below then leaves the whole rest
    // in CutTeil and also in ActContent. A walk must stop at cut_OpenText, or it gets the same
    // piece again.
    CutCode = cut_OpenText;
    if (description->AllowKlartext() && ActContent[0] == u'\'') {
        const qsizetype closing = ActContent.indexOf(u'\'', 1);
        if (closing < 0)
            return;
        CutCode = cut_Text;
        CutTeil = ActContent.mid(1, closing - 1);
        ActContent.remove(0, closing + 1);
        // A delimiter right after the closing apostrophe belongs to the text; left in place it
        // would come back as a lone delimiter piece.
        if (!ActContent.isEmpty() && isDelimiter(ActContent[0])) {
            CutChar = ActContent[0];
            ActContent.remove(0, 1);
        }
        CutTeil = TrimBlanks(CutTeil);
        return;
    }

    qsizetype at = -1;
    // Starts at 1 because a delimiter at 0 has already been handled above.
    for (qsizetype i = 1; i < ActContent.size() && at < 0; ++i) {
        if (isDelimiter(ActContent[i]))
            at = i;
    }
    if (at >= 0) {
        CutChar = ActContent[at];
        CutTeil = ActContent.left(at);
        ActContent.remove(0, at + 1);
    } else {
        CutTeil = ActContent;
        ActContent.clear();
    }
    CutCode = cut_Code;

    if (useTheSEP) {
        if (const uint8_t kind = PrefixKind(CutTeil)) {
            CutTeil.remove(0, 2);
            CutCode = kind;
            // A stratigraphic code keeps its bracketed addition, such as ton(1.20).
            if (kind == 4 && CutChar == u'(') {
                // With "(" and "," as delimiters, "S:ton(1.20),x" was cut at the bracket. The
                // addition is put back to give "ton(1.20)", CutChar becomes "," and "x" remains.
                const qsizetype closing = ActContent.indexOf(u')');
                if (closing >= 0) {
                    CutTeil += u'(' + ActContent.left(closing + 1);
                    ActContent.remove(0, closing + 1);
                    if (ActContent.isEmpty()) {
                        CutChar = QChar();
                    } else {
                        CutChar = ActContent[0];
                        ActContent.remove(0, 1);
                    }
                } else {
                    CutTeil += u'(' + ActContent;
                    CutChar = QChar();
                    ActContent.clear();
                }
            }
        }
    }

    // A colon still inside the piece ends it early, and the text after it goes back to the rest
    // together with its delimiter. With "," as the delimiter, "ab:cd,ef" gives "ab" ended by ":"
    // and leaves "cd,ef". The prefix has to be removed before this, or its own colon would split
    // it.
    const qsizetype colon = CutTeil.indexOf(u':');
    if (colon >= 0) {
        if (!CutChar.isNull())
            CutTeil += CutChar;
        CutChar = u':';
        ActContent.prepend(CutTeil.mid(colon + 1));
        CutTeil.truncate(colon);
    }
    CutTeil = TrimBlanks(CutTeil);
}

void TDictionaryParseHelper::NextCut(const QString& dictionaryDesc, bool useTheSEP, int32_t sepDefWB)
{
    TWClass_Dictionary* own = TWClass_Dictionary::FindLoaded(dictionaryDesc);
    if (!own) {
        CutCode = cut_Nothing;
        FPieceDictionary = nullptr;
        return;
    }
    // Offset of the piece from the start of the content, counted from 0: in "ab:cd,ef" the second
    // piece starts at 8 - 5 = 3.
    ActCutPos = ContentLen - static_cast<int32_t>(ActContent.size());
    FZ = u' ';
    Zahl = 0;
    SatzCode = 0;
    SEPWB = own->Descriptor();
    FPieceDictionary = own;

    CutPiece(*own, useTheSEP);

    if (useTheSEP) {
        if (CutCode >= 4 && CutCode <= 8) {
            SatzCode = CutCode;
            LenKorr = 2;
            // Set only by a piece with a prefix of its own, and cleared below by the next piece
            // without one. In "S:a-b-c" with "-" as a delimiter, b takes over kind 4 but c falls
            // back to the field's default.
            FieldZAn = CutChar == u'-' || (CutChar == u'=' && SatzCode == 7);
        } else {
            LenKorr = 0;
        }
        // The second code of a range ("-") after a prefixed code, or of a colour pair ("=") after an
        // "F:" code, belongs to the same field kind.
        if (CutCode == cut_Code && FieldZAn && VCutCode >= 4 && VCutCode <= 8)
            CutCode = VCutCode;
        // Selector 0 keeps cut_Code, the field's own dictionary; 1 to 9 give the kinds 4 to 12.
        // The range rule above must run first, because afterwards a piece may no longer be
        // cut_Code.
        if (CutCode == cut_Code)
            CutCode = static_cast<uint8_t>(cut_Code + std::clamp(sepDefWB, 0, 9));
        if (CutCode >= cut_SEPFirst && CutCode <= cut_SEPLast) {
            // If the SEP dictionary is not loaded, the piece keeps its kind but is looked up in
            // the field's own dictionary.
            if (TWClass_Dictionary* sep =
                    TWClass_Dictionary::FindLoaded(SEPDictionaryDescriptor(own->Descriptor(), CutCode))) {
                SEPWB = sep->Descriptor();
                FPieceDictionary = sep;
            }
        }
        VCutCode = CutCode;
        if (LenKorr == 0)
            FieldZAn = false;
    } else {
        LenKorr = 0;
    }

    if (CutCode > cut_Text && !CutTeil.isEmpty()) {
        // The marker goes before the number, as it would hide the digit at the end. All trailing
        // markers are removed but only the last is kept: "ab?!" leaves "ab" with FZ "!".
        if (CutTeil.endsWith(u'?') || CutTeil.endsWith(u'!')) {
            FZ = CutTeil.back();
            while (!CutTeil.isEmpty() && (CutTeil.endsWith(u'?') || CutTeil.endsWith(u'!')))
                CutTeil.chop(1);
        }
        if (useTheSEP && CutCode >= cut_SEPFirst && CutCode <= cut_SEPLast) {
            // A piece the dictionary knows as it stands keeps its digit, so a code that ends in a
            // digit is not torn apart. For the field's own dictionary below, a minimum of 0
            // switches the splitting off.
            if (!FPieceDictionary->SEARCH_CodeInExtIntCodes(CutTeil))
                Zahl = Ext_SplitTrailingDigit(CutTeil, 1, 5);
        } else if (CutCode == cut_Code && !own->SEARCH_CodeInExtIntCodes(CutTeil) &&
                   own->Dic_MinZahl() != 0) {
            Zahl = Ext_SplitTrailingDigit(CutTeil, own->Dic_MinZahl(), own->Dic_MaxZahl());
        }
    }
}

QString TDictionaryParseHelper::AppendCodeExtensions(const QString& woran) const
{
    QString result = woran;
    if (Zahl != 0)
        result += QString::number(Zahl);
    if (FZ != u' ')
        result += FZ;
    if (!CutChar.isNull())
        result += CutChar;
    return result;
}

QString TDictionaryParseHelper::AppendCode(const QString& woran, const QString& dicChars,
                                           const QString& alternateCode) const
{
    QString result = woran;
    // The comma is left out when the last piece already brought its delimiter: "a," and the piece
    // "b" give "a,b", and so does "a" without one.
    if (!result.isEmpty() && !dicChars.contains(result.back()))
        result += u',';
    result += alternateCode.isEmpty() ? CutTeil : alternateCode;
    return AppendCodeExtensions(result);
}

// On false, text is left untouched as well. The bracket itself is removed but not returned, and
// ")" as the first character gives true with an empty text.
bool TDictionaryParseHelper::TakeRestUpToClosingBracket(QString& text)
{
    const qsizetype closing = ActContent.indexOf(u')');
    if (closing < 0)
        return false;
    text = ActContent.left(closing);
    ActContent.remove(0, closing + 1);
    return true;
}
