/*
 * Feeds hand-written RTF source to the reader and checks what comes out, first as plain text and
 * then as paragraphs and character formats of a QTextDocument. The text cases go through
 * RTFToPlainText, while the format tests let TBorlexRTFReader::Read fill a document and look at it
 * one character or block at a time. Malformed, truncated and very deeply nested input is included:
 * the reader has to return the text it could read instead of failing.
 */
#include "foundation/formats/TBorlexRTFReader.h"
#include "foundation/formats/TBorlexRTF.h"

#include "TextTestPrinters.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace RTFReaderTestDetail {

struct PlainTextCase
{
    // Printed when the row fails, since the texts alone do not tell which rule broke.
    const char* name;
    QString rtf;
    QString text;
};

// The character format of the character at the position.
QTextCharFormat FormatAt(QTextDocument& document, int position)
{
    QTextCursor cursor(&document);
    // QTextCursor::charFormat() describes the character before the cursor, so the cursor goes one
    // past the wanted one: position 0 needs the cursor at 1.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

} // namespace RTFReaderTestDetail

using RTFReaderTestDetail::FormatAt;
using RTFReaderTestDetail::PlainTextCase;

TEST(TBorlexRTFReader, PlainTextOfKnownRTF)
{
    const PlainTextCase cases[] = {
        {"tables, paragraphs and escapes",
         u"{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fnil Courier "
         u"New;}}"
         "{\\colortbl ;\\red255\\green0\\blue0;}\\viewkind4\\uc1\\pard\\f0\\fs20 M\\'e4rz\\par \\cf1 Preis 5 "
         "\\u8364?\\cf0\\par\r\n}"_s,
         u"M\u00e4rz\r\nPreis 5 \u20ac"_s},
        {"code page of the document", u"{\\rtf1\\ansi\\ansicpg1251 \\'c4\\'e0}"_s, u"\u0414\u0430"_s},
        {"code page of the font",
         u"{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset204 Arial Cyr;}}\\f1\\'c4\\f0\\'c4}"_s,
         u"\u0414\u00c4"_s},
        {"two-byte code page", u"{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0}"_s, u"\u3042"_s},
        {"unknown code page reads as the system's", u"{\\rtf1\\ansi\\ansicpg99999 \\'e4}"_s, u"\u00e4"_s},
        {"fallback as escape", u"{\\rtf1\\u228\\'e4x}"_s, u"\u00e4x"_s},
        {"two fallback characters", u"{\\rtf1\\uc2\\u8364??x}"_s, u"\u20acx"_s},
        {"no fallback", u"{\\rtf1\\uc0\\u8364 x}"_s, u"\u20acx"_s},
        {"fallback count ends with its group", u"{\\rtf1{\\uc2\\u8364?}?x}"_s, u"\u20ac?x"_s},
        {"negative value", u"{\\rtf1\\u-3913?}"_s, u"\uf0b7"_s},
        {"surrogate pair", u"{\\rtf1\\u-10179?\\u-8704?}"_s, u"\U0001F600"_s},
        {"literal symbols", u"{\\rtf1 a\\{b\\}c\\\\d}"_s, u"a{b}c\\d"_s},
        {"tab, line and non-breaking space", u"{\\rtf1 a\\tab b\\line c\\~d}"_s, u"a\tb\r\nc\u00a0d"_s},
        {"typographic words", u"{\\rtf1\\ldblquote x\\rdblquote\\endash\\bullet}"_s,
         u"\u201cx\u201d\u2013\u2022"_s},
        {"more typographic words", u"{\\rtf1\\emdash\\emspace\\enspace\\lquote y\\rquote}"_s,
         u"\u2014\u2003\u2002\u2018y\u2019"_s},
        {"optional destinations", u"{\\rtf1{\\*\\generator Riched20;}{\\*\\unknown {nested} text}Hello}"_s,
         u"Hello"_s},
        {"unknown control words", u"{\\rtf1\\viewkind4\\lang1031 Hello \\zzzunknown42 World}"_s,
         u"Hello World"_s},
        {"field result", u"{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt Link}}}"_s, u"Link"_s},
        {"skipped destinations",
         u"{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}{\\pict\\wmetafile8 0102}{\\header H}Text}"_s,
         u"Text"_s},
        {"binary data", u"{\\rtf1 a{\\*\\blip\\bin3 {}}}b}"_s, u"ab"_s},
        {"table cells and rows",
         u"{\\rtf1\\trowd\\cellx1000\\cellx2000 \\intbl A\\cell B\\cell\\row C\\par}"_s, u"A\tB\t\r\nC"_s},
        {"final paragraph mark", u"{\\rtf1 a\\par b\\par}"_s, u"a\r\nb"_s},
        {"empty last paragraph", u"{\\rtf1 a\\par\\par}"_s, u"a\r\n"_s},
        {"no final paragraph mark", u"{\\rtf1 a\\par b}"_s, u"a\r\nb"_s},
        {"paragraph by escaped line feed", u"{\\rtf1 a\\\nb}"_s, u"a\r\nb"_s},
        {"line breaks of the source", u"{\\rtf1 a\r\nb\nc}"_s, u"abc"_s},
        {"not RTF", u"Hello\r\nWorld"_s, u"Hello\r\nWorld"_s},
        {"leading blanks", u"  \r\n{\\rtf1 x}"_s, u"x"_s},
        {"truncated", u"{\\rtf1 abc"_s, u"abc"_s},
        {"text after the end", u"{\\rtf1 a}}b}"_s, u"a"_s},
        {"truncated hex escape", u"{\\rtf1 a\\'e"_s, u"a"_s},
        {"broken hex escape", u"{\\rtf1 a\\'ezb\\'x}"_s, u"azbx"_s},
        {"truncated control", u"{\\rtf1 a\\"_s, u"a"_s},
        {"huge parameters", u"{\\rtf1\\fs99999999999999999 a\\u99999999999?b\\uc-5 c}"_s, u"abc"_s},
        {"huge binary count", u"{\\rtf1 a\\bin99999999999 xyz}"_s, u"a"_s},
    };
    for (const PlainTextCase& c : cases)
        EXPECT_EQ(RTFToPlainText(c.rtf, false), c.text) << c.name;
}

TEST(TBorlexRTFReader, DeepNestingIsReadWithoutFailing)
{
    // Handling each group by a nested function call could exhaust the stack at this depth.
    constexpr int depth = 100000;
    const QString open(depth, u'{');
    const QString close(depth, u'}');
    EXPECT_EQ(RTFToPlainText(u"{\\rtf1 "_s + open + u"deep"_s + close + u" end}"_s, false), u"deep end"_s);
    // Here the groups are never closed; the end of the input has to end them.
    EXPECT_EQ(RTFToPlainText(u"{\\rtf1 "_s + open + u"\\b deep"_s, false), u"deep"_s);
    // Closing the kept groups after deeper ones restores their state: the outer text is not bold.
    QTextDocument document;
    TBorlexRTFReader::Read(u"{\\rtf1 "_s + open + u"\\b x"_s + close + u"y}"_s, document);
    EXPECT_EQ(document.toPlainText(), u"xy"_s);
    // Index 1 is the y, which stands after the closing braces of the bold x.
    EXPECT_EQ(FormatAt(document, 1).fontWeight(), QFont::Normal);
}

TEST(TBorlexRTFReader, CharacterFormats)
{
    QTextDocument document;
    // One letter is written for each format. \fs counts half points, so \fs28 is 14 points. The
    // colour table begins with an empty entry, which makes \cf1 the green one and \cf0 the default
    // colour. \plain drops the font and size set before and goes back to the \deff0 font, Arial,
    // at 12 points.
    TBorlexRTFReader::Read(u"{\\rtf1\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fnil Courier New;}}"
                           "{\\colortbl ;\\red0\\green128\\blue0;}"
                           "\\f1\\fs28\\b B\\b0\\i I\\i0\\ul U\\ulnone\\uldb D\\ul0\\cf1 G\\cf0\\plain P}"_s,
                           document);
    // The loop below finds the formats by index, which only makes sense if the text is just these
    // six letters.
    ASSERT_EQ(document.toPlainText(), u"BIUDGP"_s);
    struct Expected
    {
        QString family;
        double points;
        bool bold;
        bool italic;
        bool underline;
        // An invalid colour means that the format must carry no foreground at all; an explicit
        // black would fail.
        QColor colour;
    };
    const Expected expected[] = {
        {u"Courier New"_s, 14, true, false, false, QColor()},
        {u"Courier New"_s, 14, false, true, false, QColor()},
        {u"Courier New"_s, 14, false, false, true, QColor()},
        {u"Courier New"_s, 14, false, false, true, QColor()},
        {u"Courier New"_s, 14, false, false, false, QColor(0, 128, 0)},
        {u"Arial"_s, 12, false, false, false, QColor()},
    };
    for (int i = 0; i < 6; ++i) {
        const QTextCharFormat format = FormatAt(document, i);
        const Expected& e = expected[i];
        EXPECT_EQ(format.fontFamilies().toStringList().value(0), e.family) << i;
        EXPECT_EQ(format.fontPointSize(), e.points) << i;
        EXPECT_EQ(format.fontWeight() == QFont::Bold, e.bold) << i;
        EXPECT_EQ(format.fontItalic(), e.italic) << i;
        EXPECT_EQ(format.fontUnderline(), e.underline) << i;
        EXPECT_EQ(format.hasProperty(QTextFormat::ForegroundBrush), e.colour.isValid()) << i;
        if (e.colour.isValid()) {
            EXPECT_EQ(format.foreground().color(), e.colour) << i;
        }
    }
}

TEST(TBorlexRTFReader, ParagraphAlignment)
{
    QTextDocument document;
    // \pard takes back the centring for the second paragraph. The third ends inside its group, so
    // \qr still holds at its \par. The last has no \par and still counts as a block.
    TBorlexRTFReader::Read(u"{\\rtf1\\qc centred\\par\\pard left\\par{\\qr right\\par}\\qj last}"_s,
                           document);
    ASSERT_EQ(document.blockCount(), 4);
    const Qt::Alignment expected[] = {Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight, Qt::AlignJustify};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(document.findBlockByNumber(i).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                  expected[i])
            << i;
}
