/*
 * Checks how TDictionaryParseHelper cuts a code string into pieces, one for each NextCut call, and
 * which dictionary a piece is read with. Walk runs a cutter to its end and copies its fields into
 * TPiece values, so that a whole walk can be compared with a literal list. Where state has to
 * carry from one cut to the next, the tests drive a cutter by hand. The fixture loads two small
 * dictionaries with different delimiters, and tests add others for special kinds and options.
 */
#include "CodeListTestSupport.h"
#include "TextTestPrinters.h"

#include "dictionaries/model/TDictionaryParseHelper.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryDescription.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace CodeListTestSupport;

namespace CodeStringParserTest {

// One piece as the parser cut it.
struct TPiece
{
    // In the walks below 3 is a plain code, 2 a text in apostrophes and 13 a delimiter with
    // nothing before it; 4, 5 and 7 come from the prefixes S:, P: and F:, and 0 or 1 ends the
    // walk.
    int CutCode;
    QString CutTeil;
    QChar CutChar;
    int32_t Zahl = 0;
    QChar FZ = u' ';
    // Offset in the whole content, with blanks, apostrophes and prefixes counted: in "'a,b',X" the
    // X is at 6.
    int32_t ActCutPos = 0;

    bool operator==(const TPiece& other) const
    {
        return CutCode == other.CutCode && CutTeil == other.CutTeil && CutChar == other.CutChar &&
               Zahl == other.Zahl && FZ == other.FZ && ActCutPos == other.ActCutPos;
    }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of TPiece
// to be used in failure messages.
void PrintTo(const TPiece& piece, std::ostream* out)
{
    *out << "{" << piece.CutCode << ", \"" << piece.CutTeil.toStdString() << "\", '"
         << QString(piece.CutChar).toStdString() << "', " << piece.Zahl << ", '"
         << QString(piece.FZ).toStdString() << "', at " << piece.ActCutPos << "}";
}

// Every piece of a walk, the last (CutCode 0 or 1) included.
std::vector<TPiece> Walk(const QString& descriptor, const QString& content, bool useTheSEP = false,
                         int32_t sepDefWB = 0)
{
    std::vector<TPiece> pieces;
    TDictionaryParseHelper cutter(content);
    // The condition is tested after the piece is stored, so the result has at least one entry and
    // at(0) and back() are valid. The limit of 100 stops the loop if a cutter no longer advances.
    do {
        cutter.NextCut(descriptor, useTheSEP, sepDefWB);
        pieces.push_back(
            {cutter.CutCode, cutter.CutTeil, cutter.CutChar, cutter.Zahl, cutter.FZ, cutter.ActCutPos});
    } while (cutter.CutCode > 1 && pieces.size() < 100);
    return pieces;
}

class CodeStringParser : public ::testing::Test
{
protected:
    // Of these two, PLAIN alone cuts at ";" and LAYER alone at "-", which the range test needs.
    // The colon is in neither list and still ends a piece in both.
    void SetUp() override
    {
        Dictionaries.Add(u"PLAIN"_s, 0, u",;()"_s, [](TWClass_Dictionary& d) {
            TTestDictionaries::AddCode(d, u"A"_s, u"Alpha"_s);
            TTestDictionaries::AddCode(d, u"X"_s, u"Ix"_s);
        });
        Dictionaries.Add(u"LAYER"_s, 0, u",()-"_s,
                         [](TWClass_Dictionary& d) { TTestDictionaries::AddCode(d, u"X"_s, u"Ix"_s); });
    }

    TTestDictionaries Dictionaries;
};

TEST_F(CodeStringParser, PiecesOfPlainCodeStrings)
{
    const QChar none;
    EXPECT_EQ(Walk(u"PLAIN"_s, u",A"_s),
              (std::vector<TPiece>{
                  {13, {}, u',', 0, u' ', 0}, {3, u"A"_s, none, 0, u' ', 1}, {0, {}, none, 0, u' ', 2}}));
    // The delimiter inside apostrophes belongs to the text.
    EXPECT_EQ(Walk(u"PLAIN"_s, u"'a,b',X"_s), (std::vector<TPiece>{{2, u"a,b"_s, u',', 0, u' ', 0},
                                                                   {3, u"X"_s, none, 0, u' ', 6},
                                                                   {0, {}, none, 0, u' ', 7}}));
    // The number after a colon becomes a piece of its own.
    EXPECT_EQ(Walk(u"PLAIN"_s, u"abc:2.5,Y"_s), (std::vector<TPiece>{{3, u"abc"_s, u':', 0, u' ', 0},
                                                                     {3, u"2.5"_s, u',', 0, u' ', 4},
                                                                     {3, u"Y"_s, none, 0, u' ', 8},
                                                                     {0, {}, none, 0, u' ', 9}}));
    EXPECT_EQ(Walk(u"PLAIN"_s, u" A ;(X)"_s).at(0), (TPiece{3, u"A"_s, u';', 0, u' ', 0}));
    // Markers: the last one counts, all are removed.
    EXPECT_EQ(Walk(u"PLAIN"_s, u"X?!"_s).at(0), (TPiece{3, u"X"_s, none, 0, u'!', 0}));
    EXPECT_EQ(Walk(u"PLAIN"_s, u"X?"_s).at(0), (TPiece{3, u"X"_s, none, 0, u'?', 0}));
    // An apostrophe without its partner: the rest is the piece and the walk stops.
    EXPECT_EQ(Walk(u"PLAIN"_s, u"A,'open"_s).back(), (TPiece{1, u"'open"_s, none, 0, u' ', 2}));
}

TEST_F(CodeStringParser, ADictionaryThatIsNotLoadedEndsTheWalk)
{
    TDictionaryParseHelper cutter(u"A,B"_s);
    cutter.NextCut(u"NOTLOADED"_s, false, 0);
    EXPECT_EQ(cutter.CutCode, 0);
    // Kind 0 means here that nothing was cut, not that everything was consumed, so the content
    // must still be whole.
    EXPECT_EQ(cutter.ActContent, u"A,B"_s);
    EXPECT_EQ(cutter.PieceDictionary(), nullptr);
}

TEST_F(CodeStringParser, SEPPrefixesSendCodesToTheirKind)
{
    const QChar none;
    // The parentheses are delimiters of LAYER, but behind the prefix they stay in the text. "S:"
    // and "ton(1.20)" take 11 characters and the comma one more, so X starts at 12.
    std::vector<TPiece> pieces = Walk(u"LAYER"_s, u"S:ton(1.20),X"_s, true);
    ASSERT_GE(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], (TPiece{4, u"ton(1.20)"_s, u',', 0, u' ', 0}));
    EXPECT_EQ(pieces[1], (TPiece{3, u"X"_s, none, 0, u' ', 12}));

    // The second code of a range belongs to the prefix's kind as well.
    TDictionaryParseHelper cutter(u"S:a-b,c"_s);
    // One cutter has to make all three calls, because the kind is carried from a to b and dropped
    // after the comma. LenKorr is 2 for the piece that holds "S:" and 0 for b; FieldZAn is true
    // while b is still to come.
    cutter.NextCut(u"LAYER"_s, true, 0);
    EXPECT_EQ(cutter.CutCode, 4);
    EXPECT_EQ(cutter.CutTeil, u"a"_s);
    EXPECT_EQ(cutter.LenKorr, 2);
    EXPECT_TRUE(cutter.FieldZAn);
    cutter.NextCut(u"LAYER"_s, true, 0);
    EXPECT_EQ(cutter.CutCode, 4);
    EXPECT_EQ(cutter.CutTeil, u"b"_s);
    EXPECT_EQ(cutter.LenKorr, 0);
    EXPECT_FALSE(cutter.FieldZAn);
    cutter.NextCut(u"LAYER"_s, true, 0);
    EXPECT_EQ(cutter.CutCode, 3);

    // The field's SEP selector sends unprefixed codes to its kind; outside SEP fields prefixes are
    // no prefixes ("S" and the colon).
    EXPECT_EQ(Walk(u"LAYER"_s, u"X"_s, true, 2).at(0).CutCode, 5);
    EXPECT_EQ(Walk(u"LAYER"_s, u"S:a"_s, false).at(0), (TPiece{3, u"S"_s, u':', 0, u' ', 0}));
}

TEST_F(CodeStringParser, TheSecondCodeOfAColourPairKeepsTheColourKind)
{
    Dictionaries.Add(u"PAIRS"_s, 0, u",=-"_s, {});
    const QChar none;
    const std::vector<TPiece> pair = Walk(u"PAIRS"_s, u"F:ro=gr,X"_s, true);
    ASSERT_EQ(pair.size(), 4u);
    EXPECT_EQ(pair[0], (TPiece{7, u"ro"_s, u'=', 0, u' ', 0}));
    EXPECT_EQ(pair[1], (TPiece{7, u"gr"_s, u',', 0, u' ', 5}));
    EXPECT_EQ(pair[2], (TPiece{3, u"X"_s, none, 0, u' ', 8}));
    // After any other prefix "=" makes no pair: the second code is a code of its own.
    const std::vector<TPiece> other = Walk(u"PAIRS"_s, u"S:ro=gr"_s, true);
    ASSERT_GE(other.size(), 2u);
    EXPECT_EQ(other[0].CutCode, 4);
    EXPECT_EQ(other[1].CutCode, 3);
}

TEST_F(CodeStringParser, TheSEPDictionaryOfAKindIsUsedWhenLoaded)
{
    // S gets a dictionary of its own and P does not, so one cutter shows both ways: S:q is read
    // with S3STRAT, while P:x keeps its kind 5 but falls back to the field's S3LAYER.
    Dictionaries.Add(u"S3STRAT"_s, 0, u","_s,
                     [](TWClass_Dictionary& d) { TTestDictionaries::AddCode(d, u"q"_s, u"Quartär"_s); });
    Dictionaries.Add(u"S3LAYER"_s, 0, u",-"_s, {});
    TDictionaryParseHelper cutter(u"S:q,P:x"_s);
    cutter.NextCut(u"S3LAYER"_s, true, 0);
    EXPECT_EQ(cutter.SEPWB, u"S3STRAT"_s);
    ASSERT_NE(cutter.PieceDictionary(), nullptr);
    EXPECT_EQ(cutter.PieceDictionary()->Descriptor(), u"S3STRAT"_s);
    cutter.NextCut(u"S3LAYER"_s, true, 0);
    EXPECT_EQ(cutter.CutCode, 5);
    EXPECT_EQ(cutter.SEPWB, u"S3LAYER"_s) << "S3PETRO is not loaded";
}

// Needs no loaded dictionary: the name follows from the field's descriptor and the kind alone. The
// start of the descriptor picks the family, so LBLAYER with 4 gives LBSTRAT, and a descriptor of
// no known family gets a general name, as OTHER does. The comparison is by exact case, which is
// why s3petro ends at SGSTRAT.
TEST(CodeStringParserFamilies, SEPDictionariesByFamily)
{
    struct Case
    {
        const char16_t* Own;
        int Kind;
        const char16_t* Expected;
    };
    for (const Case& c :
         {Case{u"LBLAYER", 4, u"LBSTRAT"}, Case{u"S3PETRO", 12, u"S3KALK"},
          Case{u"DLMSCHICHT", 7, u"DLMFARB"}, Case{u"DLMSCHICHT", 9, u"SGBSBG"}, Case{u"KLEX", 8, u"KLEZUSA"},
          Case{u"GOXTLAYER", 5, u"GOXTP"}, Case{u"OTHER", 11, u"SGBOGRP"}, Case{u"s3petro", 4, u"SGSTRAT"}})
        EXPECT_EQ(TDictionaryParseHelper::SEPDictionaryDescriptor(QString::fromUtf16(c.Own), c.Kind),
                  QString::fromUtf16(c.Expected))
            << QString::fromUtf16(c.Own).toStdString() << " " << c.Kind;
}

TEST_F(CodeStringParser, NumbersBehindCodes)
{
    // Both dictionaries get the same codes and the allowed numbers 1 to 3, so different results
    // come from the dicopt_UseExtIntCodes bit.
    const auto withNumbers = [](TWClass_Dictionary& d) {
        TTestDictionaries::AddCode(d, u"fS"_s, u"Feinsand"_s);
        TTestDictionaries::AddCode(d, u"x1"_s, u"Ix eins"_s);
        for (const QString& n : {u"1"_s, u"2"_s, u"3"_s})
            TTestDictionaries::AddParam(d, u"$TRNUMB"_s + n, n);
    };
    Dictionaries.Add(u"EXTINT"_s, 1u << dicopt_UseExtIntCodes, u","_s, withNumbers);
    Dictionaries.Add(u"WHOLE"_s, 0, u","_s, withNumbers);
    const auto first = [](const QString& descriptor, const QString& content) {
        return Walk(descriptor, content).at(0);
    };
    const QChar none;
    EXPECT_EQ(first(u"EXTINT"_s, u"fS2"_s), (TPiece{3, u"fS"_s, none, 2, u' ', 0}));
    EXPECT_EQ(first(u"EXTINT"_s, u"fS2?"_s), (TPiece{3, u"fS"_s, none, 2, u'?', 0}));
    EXPECT_EQ(first(u"EXTINT"_s, u"fS4"_s).CutTeil, u"fS4"_s) << "4 is no allowed number";
    EXPECT_EQ(first(u"EXTINT"_s, u"x1"_s).CutTeil, u"x1"_s) << "a code ending with a digit";
    EXPECT_EQ(first(u"EXTINT"_s, u"1.2"_s).CutTeil, u"1.2"_s);
    EXPECT_EQ(first(u"EXTINT"_s, u"x12"_s).CutTeil, u"x12"_s);
    EXPECT_EQ(first(u"WHOLE"_s, u"fS2"_s).CutTeil, u"fS2"_s);

    // In SEP fields the digits 1 to 5 are split off by the piece's dictionary.
    const TPiece sep = Walk(u"EXTINT"_s, u"P:fS5"_s, true).at(0);
    EXPECT_EQ(sep.CutTeil, u"fS"_s);
    // EXTINT has no $TRNUMB5, so in a SEP field the list of allowed numbers does not limit the
    // digit.
    EXPECT_EQ(sep.Zahl, 5);
}

TEST_F(CodeStringParser, CodesAndTheirExtensionsAppend)
{
    TDictionaryParseHelper cutter(u"A2?;X"_s);
    Dictionaries.Add(u"NUMBERS"_s, 1u << dicopt_UseExtIntCodes, u";"_s, [](TWClass_Dictionary& d) {
        TTestDictionaries::AddCode(d, u"A"_s, u"Alpha"_s);
        TTestDictionaries::AddParam(d, u"$TRNUMB2"_s, u"20"_s);
    });
    cutter.NextCut(u"NUMBERS"_s, false, 0);
    // The number, the marker and the delimiter of the current piece go behind the given code, in
    // this order.
    EXPECT_EQ(cutter.AppendCodeExtensions(u"db"_s), u"db2?;"_s);
    // A comma is put in when the list does not end with one of the given delimiters: "B" needs it,
    // "B;" and an empty list do not. A third argument takes the place of the piece's own code.
    EXPECT_EQ(cutter.AppendCode(u"B"_s, u";"_s), u"B,A2?;"_s);
    EXPECT_EQ(cutter.AppendCode(u"B;"_s, u";"_s, u"Z"_s), u"B;Z2?;"_s);
    EXPECT_EQ(cutter.AppendCode(QString(), u";"_s), u"A2?;"_s);
}

} // namespace CodeStringParserTest
