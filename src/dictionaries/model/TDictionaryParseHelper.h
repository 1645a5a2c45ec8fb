#pragma once

#include <QChar>
#include <QSet>
#include <QString>

#include <cstdint>

class TWClass_Dictionary;

// Cuts a code string into its pieces, one per NextCut: codes of the field's dictionary (or, in SEP
// layer fields, of the SEP dictionary a prefix or the field's default names), plain texts in
// apostrophes and lone delimiters, each with the delimiter that ended it, a "?" or "!" marker and a
// number split off its end. The syntax check, the translation and the recoding walk a content
// with it while CutCode is greater than 1.
//
// Dictionaries are looked up among the loaded ones of the current registration; nothing is loaded.
class TDictionaryParseHelper
{
public:
    // Kinds of the current piece (CutCode).
    enum : uint8_t
    {
        cut_Nothing = 0,    // nothing left, or the dictionary of the walk is not loaded
        cut_OpenText = 1,   // plain text whose closing apostrophe is missing
        cut_Text = 2,       // plain text in apostrophes
        cut_Code = 3,       // a code of the field's own dictionary
        cut_SEPFirst = 4,   // 4-8: a code of the SEP field kind named by a prefix
        cut_SEPLast = 12,   // 9-12: a SEP field kind reached through the field's SEP default only
        cut_Delimiter = 13, // a lone delimiter at the start of the rest
    };

    explicit TDictionaryParseHelper(const QString& fieldContent);

    // Cuts the next piece of the field whose own dictionary is dictionaryDesc; useTheSEP for SEP
    // layer fields, whose SEP dictionary selector is sepDefWB (0, or 1-9).
    void NextCut(const QString& dictionaryDesc, bool useTheSEP, int32_t sepDefWB);
    // woran followed by the number (when not 0), the marker (when not blank) and the delimiter
    // (when not the null character) of the current piece.
    QString AppendCodeExtensions(const QString& woran) const;
    // woran, a "," unless it is empty or ends with one of dicChars, alternateCode (or the piece when
    // empty), then the extensions.
    QString AppendCode(const QString& woran, const QString& dicChars,
                       const QString& alternateCode = {}) const;
    // The dictionary of the current piece (the SEP dictionary named by SEPWB when it is loaded, else
    // the field's own); none after a walk of a dictionary that is not loaded.
    TWClass_Dictionary* PieceDictionary() const { return FPieceDictionary; }
    // Takes the rest up to the first ")" out of the rest (the rest then continues after it): true
    // with the text before it; false, and the rest unchanged, when there is no ")".
    bool TakeRestUpToClosingBracket(QString& text);

    // The descriptor of the SEP dictionary of kind 4-12 in the family of a field's own dictionary.
    static QString SEPDictionaryDescriptor(const QString& ownDescriptor, int32_t kind);

    QString ActContent;
    int32_t ContentLen = 0;
    QString SEPWB;
    QString CutTeil;
    QChar CutChar;
    QChar FZ = QChar(u' ');
    uint8_t CutCode = 0;
    uint8_t VCutCode = 0;
    uint8_t SatzCode = 0;
    uint8_t LenKorr = 0;
    int32_t Zahl = 0;
    int32_t ActCutPos = 1;
    bool FieldZAn = false;
    bool SyntaxOptionColon = false;
    bool SyntaxOptionParenthesis = false;
    // Codes met so far (case-sensitive), for unique code input.
    QSet<QString> CodeList;

private:
    void CutPiece(const TWClass_Dictionary& dictionary, bool useTheSEP);

    TWClass_Dictionary* FPieceDictionary = nullptr;
};
