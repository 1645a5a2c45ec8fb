/*
 * Checks RTF handling from both sides: documents are written as RTF and read back, and the text
 * operations and rendering of TBorlexRTF are tried on short known texts. The round trips build a
 * document with a cursor, convert it and compare the copy with what went in, in some tests through
 * RTFDocumentDump. The search, replace and range calls work with document positions, where a
 * paragraph break takes one place although the plain text shows it as \r\n.
 */
#include "foundation/formats/TBorlexRTF.h"

#include "foundation/model/TBorlexStream.h"

#include "RTFFuzzCheck.h"
#include "TextTestPrinters.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TBorlexRTFTestDetail {

// Starts from an empty format, so a run carries only what the callback sets and takes nothing over
// from the run before it.
void Append(QTextCursor& cursor, const QString& text, const std::function<void(QTextCharFormat&)>& change)
{
    QTextCharFormat format;
    change(format);
    cursor.insertText(text, format);
}

// Black pixels drawn by the picture on a white image.
int InkPixels(const QPicture& picture)
{
    // A picture with nothing drawn has an empty bounding rectangle; the 1 by 1 minimum still gives
    // an image that can be painted on.
    QImage image(picture.boundingRect().size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, picture);
    painter.end();
    // Text edges may be smoothed to greys, so a pixel counts as ink when it is darker than the
    // middle grey, 128.
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return ink;
}

} // namespace TBorlexRTFTestDetail

using TBorlexRTFTestDetail::Append;

TEST(TBorlexRTF, WriterAndReaderKeepParagraphsAndFormats)
{
    QTextDocument original;
    QTextCursor cursor(&original);
    Append(cursor, u"plain "_s, [](QTextCharFormat&) {});
    Append(cursor, u"bold"_s, [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); });
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.insertBlock(centred);
    Append(cursor, u"italic 16"_s, [](QTextCharFormat& f) {
        f.setFontItalic(true);
        f.setFontPointSize(16);
    });
    Append(cursor, u"red underlined"_s, [](QTextCharFormat& f) {
        f.setFontUnderline(true);
        f.setForeground(QColor(200, 10, 20));
    });
    cursor.insertBlock(QTextBlockFormat());
    // The second break leaves an empty paragraph, which is the third of the four blocks expected
    // below.
    cursor.insertBlock(QTextBlockFormat());
    Append(cursor, u"\u20ac \u00e4 \u03a9 {x} \\ a\tb\u00a0c \U0001F600"_s,
           [](QTextCharFormat& f) { f.setFontFamilies({u"Courier New"_s}); });

    const QString rtf = RichEditToRTFText(original);
    for (const QChar c : rtf)
        ASSERT_LT(c.unicode(), 0x80) << "the RTF text is plain ASCII";
    QTextDocument copy;
    RTFTextToRichEdit(rtf, copy);
    EXPECT_EQ(copy.blockCount(), 4);
    EXPECT_EQ(RTFDocumentDump(copy), RTFDocumentDump(original));
    // Written again, the copy gives the same RTF.
    EXPECT_EQ(RichEditToRTFText(copy), rtf);
}

// Paragraphs of every alignment whose text follows without a change of format: the paragraph's
// control words must not take the first letters as part of themselves. Control characters, blanks
// at the start and a replacement character that is no picture keep their places too.
TEST(TBorlexRTF, EveryCharacterReadsBackAfterParagraphControlWords)
{
    QTextDocument original;
    QTextCursor cursor(&original);
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify,
                                        Qt::AlignLeft};
    // The _s literal knows its length, so U+0000 does not cut the last text short. The other texts
    // start with letters that could extend a control word: \qr directly followed by right would
    // read as \qrright. A blank directly after a control word only ends it, so one of the two
    // leading blanks is lost unless the writer adds its own.
    const QString texts[] = {u"line 1"_s, u"line 2"_s, u"right"_s, u"justified"_s,
                             u"  lead\u0000\u0001\u001f\ufffc tail"_s};
    for (int i = 0; i < 5; ++i) {
        QTextBlockFormat block;
        block.setAlignment(alignments[i]);
        // A new document already has one block; inserting another for the first text would leave
        // an empty paragraph in front.
        if (i == 0)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        cursor.insertText(texts[i]);
    }
    const QString rtf = RichEditToRTFText(original);
    QTextDocument copy;
    RTFTextToRichEdit(rtf, copy);
    ASSERT_EQ(copy.blockCount(), 5) << rtf.toStdString();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(copy.findBlockByNumber(i).text(), texts[i]) << rtf.toStdString();
    EXPECT_EQ(RTFDocumentDump(copy), RTFDocumentDump(original));
}

// Font names are written with \uN escapes like the text; they read back whole.
TEST(TBorlexRTF, FontNamesOutsideASCIIReadBack)
{
    QTextDocument original;
    QTextCursor cursor(&original);
    Append(cursor, u"text"_s,
           [](QTextCharFormat& f) { f.setFontFamilies({u"Schrift\t\u00e4\u4e2d\u0001"_s}); });
    QTextDocument copy;
    RTFTextToRichEdit(RichEditToRTFText(original), copy);
    EXPECT_EQ(RTFDocumentDump(copy), RTFDocumentDump(original));
    // Checked against the literal as well, so the test does not rest on the dump alone.
    EXPECT_EQ(copy.begin().begin().fragment().charFormat().fontFamilies().toStringList(),
              QStringList{u"Schrift\t\u00e4\u4e2d\u0001"_s});
}

TEST(TBorlexRTF, RTFSurvivesTheSingleAnsiStringStream)
{
    TBorlexRTF rtf;
    rtf.SetPlainText(u"Gr\u00fc\u00dfe \u20ac\r\n\u03a9 und {Klammern}"_s);
    TBorlexStream stream;
    stream.WriteSingleAnsiString(rtf.RTFString());
    TBorlexRTF loaded;
    loaded.SetRTFString(stream.ReadSingleAnsiString());
    EXPECT_EQ(loaded.PlainText(), rtf.PlainText());
}

TEST(TBorlexRTF, FindText)
{
    TBorlexRTF rtf;
    // In document positions Alpha starts at 0, beta at 6, ALPHA at 11 and alphabet at 17; the line
    // break is position 16.
    rtf.SetPlainText(u"Alpha beta ALPHA\nalphabet"_s);
    struct Case
    {
        QString search;
        int start;
        TSearchTypes options;
        int length;
        int found;
    };
    // A length of -1 searches to the end. Otherwise the whole match must fit: beta covers 6 to 9,
    // so a length of 9 from 0 misses it and 10 finds it. A negative start counts as 0, and an
    // empty search finds nothing. With stWholeWord the alpha in alphabet is passed over, and
    // adding stMatchCase rules out Alpha and ALPHA too.
    const Case cases[] = {
        {u"alpha"_s, 0, 0, -1, 0},
        {u"alpha"_s, 1, 0, -1, 11},
        {u"alpha"_s, 1, stMatchCase, -1, 17},
        {u"alpha"_s, 12, stWholeWord, -1, -1},
        {u"alpha"_s, 0, stWholeWord | stMatchCase, -1, -1},
        {u"beta"_s, 0, 0, 9, -1},
        {u"beta"_s, 0, 0, 10, 6},
        {u"beta"_s, -5, 0, -1, 6},
        {u"bet"_s, 7, 0, -1, 22},
        {u"x"_s, 0, 0, -1, -1},
        {QString(), 0, 0, -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtf.FindText(c.search, c.start, c.options, c.length), c.found)
            << c.search.toStdString() << " from " << c.start;
}

TEST(TBorlexRTF, ReplaceTextReturnsThePositionAndMovesTheCaret)
{
    TBorlexRTF rtf;
    rtf.SetPlainText(u"one two two"_s);
    // The search begins at 5, past the two at 4, so the one at 8 is replaced. The caret ends
    // behind the replacement: 8 + 1 = 9.
    EXPECT_EQ(rtf.ReplaceText(u"two"_s, u"2"_s, 0, -1, 5), 8);
    EXPECT_EQ(rtf.SelStart(), 9);
    EXPECT_EQ(rtf.PlainText(), u"one two 2"_s);
    EXPECT_LT(rtf.ReplaceText(u"three"_s, u"3"_s, 0, -1, 0), 0);
    EXPECT_EQ(rtf.PlainText(), u"one two 2"_s);
}

TEST(TBorlexRTF, ReplaceAllDoesNotReplaceInsideAReplacement)
{
    TBorlexRTF rtf;
    rtf.SetRTFString(u"{\\rtf1 Cat and {\\b cat}\\par cat}"_s);
    // The replacement contains the search text, so the search has to go on behind it; looking
    // again inside concat would find cat without end. Cat is replaced too, since case is ignored
    // here.
    rtf.ReplaceAll(u"cat"_s, u"concat"_s);
    EXPECT_EQ(rtf.PlainText(), u"concat and concat\r\nconcat"_s);
    // The replacement takes the format of the text it replaces.
    QTextCursor cursor(&rtf.Document());
    // The second concat starts at 11, so the cursor at 12 gives the format of its first letter.
    cursor.setPosition(12);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    rtf.ReplaceAll(QString(), u"x"_s);
    EXPECT_EQ(rtf.PlainText(), u"concat and concat\r\nconcat"_s);
}

TEST(TBorlexRTF, GetTextRange)
{
    TBorlexRTF rtf;
    rtf.SetPlainText(u"ab\r\ncd"_s);
    struct Case
    {
        int start;
        int end;
        QString text;
    };
    // The positions are a 0, b 1, break 2, c 3 and d 4. The range 1 to 4 takes b, the break and c,
    // and the break comes out as two characters. An end of -1 means the whole text with start 0,
    // but 2 to -1 is empty. An end past the text is cut back to it, while a negative start gives
    // nothing.
    const Case cases[] = {
        {0, -1, u"ab\r\ncd"_s}, {5, 5, QString()}, {-1, 3, QString()}, {3, 2, QString()},
        {1, 4, u"b\r\nc"_s},    {3, 100, u"cd"_s}, {2, -1, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtf.GetTextRange(c.start, c.end), c.text) << c.start << ", " << c.end;
}

TEST(TBorlexRTF, PlainTextConversions)
{
    const QString rtf = u"{\\rtf1 a\\par b\\line c}"_s;
    EXPECT_EQ(RTFToPlainText(rtf, false), u"a\r\nb\r\nc"_s);
    // With true a break becomes a single \r, for \par and \line alike.
    EXPECT_EQ(RTFToPlainText(rtf, true), u"a\rb\rc"_s);
    EXPECT_EQ(RTFToPlainText(QString(), false), QString());
}

TEST(TBorlexRTF, RTFWithTextTakesTheFormatAtTheStart)
{
    // The format comes from the bold Old at the start, not from the plain text after it, and the
    // second paragraph goes with the old text. \fs32 is 16 points.
    const QString rtf = RTFWithText(
        u"{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}\\f1\\fs32\\b Old\\b0  text\\par second\\par}"_s,
        u"New"_s);
    TBorlexRTF result;
    result.SetRTFString(rtf);
    EXPECT_EQ(result.PlainText(), u"New"_s);
    QTextCursor cursor(&result.Document());
    cursor.setPosition(1);
    const QTextCharFormat format = cursor.charFormat();
    EXPECT_EQ(format.fontWeight(), QFont::Bold);
    EXPECT_EQ(format.fontPointSize(), 16);
    EXPECT_EQ(format.fontFamilies().toStringList().value(0), u"Courier New"_s);
}

TEST(TBorlexRTF, PerformRenderMeasuresAndDraws)
{
    QImage device(10, 10, QImage::Format_RGB32);
    device.setDotsPerMeterX(3780); // 96 dpi
    device.setDotsPerMeterY(3780);
    TBorlexRTF rtf;

    // Filled on entry, so the check shows that an empty RTF resets the rectangle.
    TWRect empty{0, 0, 1000, 500};
    QPicture untouched;
    rtf.PerformRender(&device, QString(), empty, false, &untouched, true);
    EXPECT_EQ(empty, TWRect());
    EXPECT_TRUE(untouched.isNull());

    const QString text =
        u"{\\rtf1\\fs20 A text long enough to need several lines when the rectangle is narrow.\\par Second.\\par}"_s;
    // The rectangle is in tenths of a millimetre. Its width is given and the call fills in Bottom.
    // At 96 dpi the width becomes 2000 * 96 / 254 = 755.9, which gives the 756 pixels below.
    TWRect wide{0, 0, 2000, 0};
    QPicture picture;
    rtf.PerformRender(&device, text, wide, false, &picture, true);
    EXPECT_GT(wide.Bottom, 0);
    EXPECT_EQ(wide.Right, 2000);
    EXPECT_EQ(picture.boundingRect().width(), 756); // 20 cm at 96 dpi
    EXPECT_NEAR(picture.boundingRect().height(), wide.Bottom * 96 / 254.0, 1);
    EXPECT_GT(TBorlexRTFTestDetail::InkPixels(picture), 0);

    TWRect narrow{0, 0, 300, 0};
    // The height is measured even when there is no picture to draw into.
    rtf.PerformRender(&device, text, narrow, false, nullptr, true);
    EXPECT_GT(narrow.Bottom, wide.Bottom) << "a narrower rectangle wraps into more lines";
}

TEST(TBorlexRTF, SubscriptSuperscriptBackgroundAndIndentReadBack)
{
    TBorlexRTF rtf;
    QTextCursor cursor(&rtf.Document());
    QTextCharFormat normal;
    cursor.insertText(u"H"_s, normal);
    QTextCharFormat sub;
    sub.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    cursor.insertText(u"2"_s, sub);
    QTextCharFormat super;
    super.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    super.setBackground(QColor(255, 255, 0));
    cursor.insertText(u"3"_s, super);
    cursor.insertText(u"O"_s, normal);
    QTextBlockFormat indent;
    indent.setLeftMargin(20);
    // Indents are written in twips, 15 to a pixel at 96 dpi: 20 becomes \li300 and -10 becomes
    // \fi-150, a hanging first line.
    indent.setTextIndent(-10);
    cursor.mergeBlockFormat(indent);
    const QString text = rtf.RTFString();
    EXPECT_TRUE(text.contains(u"\\sub"_s) && text.contains(u"\\super"_s) && text.contains(u"\\li300\\fi-150"_s))
        << text.toStdString();

    TBorlexRTF back;
    back.SetRTFString(text);
    EXPECT_EQ(back.PlainText(), u"H23O"_s);
    // Takes the position behind the character it asks about, so 1 is the H and 4 the O.
    const auto formatAt = [&back](int position) {
        QTextCursor at(&back.Document());
        at.setPosition(position);
        return at.charFormat();
    };
    EXPECT_EQ(formatAt(1).verticalAlignment(), QTextCharFormat::AlignNormal);
    EXPECT_EQ(formatAt(2).verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(formatAt(3).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(formatAt(3).background().color(), QColor(255, 255, 0));
    // The O has the normal format again, so both the superscript and the background must have
    // ended before it.
    EXPECT_EQ(formatAt(4).verticalAlignment(), QTextCharFormat::AlignNormal);
    EXPECT_EQ(formatAt(4).background().style(), Qt::NoBrush);
    const QTextBlockFormat block = back.Document().begin().blockFormat();
    EXPECT_DOUBLE_EQ(block.leftMargin(), 20);
    EXPECT_DOUBLE_EQ(block.textIndent(), -10);
}

TEST(TBorlexRTF, BulletsAndNumbersReadBackAsLists)
{
    TBorlexRTF rtf;
    QTextCursor cursor(&rtf.Document());
    cursor.insertText(u"Title"_s);
    cursor.insertBlock();
    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListDecimal);
    // Makes only the current block a list item, so Title, in the block before, stays outside.
    cursor.createList(numbers);
    cursor.insertText(u"one"_s);
    // A new block takes over the block format and with it the list, so two becomes the second item
    // without another createList.
    cursor.insertBlock();
    cursor.insertText(u"two"_s);
    cursor.insertBlock();
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    // The block just inserted still belongs to the numbered list; createList moves it to the new
    // one, which leaves two numbered items.
    cursor.createList(bullets);
    cursor.insertText(u"dot"_s);
    TBorlexRTF back;
    back.SetRTFString(rtf.RTFString());
    EXPECT_EQ(back.PlainText(), u"Title\r\none\r\ntwo\r\ndot"_s) << "the numbers are no text";
    QTextBlock block = back.Document().begin();
    EXPECT_EQ(block.textList(), nullptr);
    block = block.next();
    ASSERT_NE(block.textList(), nullptr);
    EXPECT_EQ(block.textList()->format().style(), QTextListFormat::ListDecimal);
    // Kept to compare by address: a separate list of the same style would start its numbering
    // again.
    const QTextList* first = block.textList();
    block = block.next();
    EXPECT_EQ(block.textList(), first) << "one list of two items";
    EXPECT_EQ(first->count(), 2);
    block = block.next();
    ASSERT_NE(block.textList(), nullptr);
    EXPECT_EQ(block.textList()->format().style(), QTextListFormat::ListDisc);
}
