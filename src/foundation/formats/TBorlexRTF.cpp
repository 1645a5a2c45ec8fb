/*
 * Keeps a text document behind an RTF interface, so that RTF can be converted, searched, changed,
 * measured and drawn. RTF comes in through RTFTextToRichEdit and goes out through
 * RichEditToRTFText; what lies between works on the QTextDocument and its character positions.
 * FSelStart links the replacing methods: ReplaceText leaves it behind the inserted text, and
 * ReplaceAll starts its next search there. RTFToPlainText and RTFWithText use a converter of their
 * own for one call.
 */
#include "foundation/formats/TBorlexRTF.h"

#include "foundation/formats/TBorlexRTFReader.h"
#include "foundation/formats/TBorlexRTFWriter.h"
#include "foundation/util/TW_SystemUtils.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TBorlexRTFDetail {

// Paragraph and line separators of the document as CR LF.
QString WithLineBreaks(QString text)
{
    text.replace(QChar::ParagraphSeparator, u"\r\n"_s);
    text.replace(QChar::LineSeparator, u"\r\n"_s);
    return text;
}

// Line breaks of a text to insert, as the document's own.
QString WithParagraphBreaks(QString text)
{
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    return text;
}

// The document counts the separator that ends its last paragraph as a character: "ab" counts 3 and
// has length 2, an empty document counts 1 and has length 0.
int TextLength(const QTextDocument& document)
{
    return std::max(document.characterCount() - 1, 0);
}

// Gives FindText and ReplaceText the same hit, selected in the returned cursor, or a null cursor.
// The document searches to its end, so the limit is checked afterwards: with start 2 and length 5
// the limit is 7, and a hit ending at 8 is refused.
QTextCursor Find(const QTextDocument& document, const QString& searchText, int startPos, TSearchTypes options,
                 int length)
{
    const int textLength = TextLength(document);
    const int start = std::max(startPos, 0);
    if (searchText.isEmpty() || start >= textLength)
        return QTextCursor();
    QTextDocument::FindFlags flags;
    if (options & stMatchCase)
        flags |= QTextDocument::FindCaseSensitively;
    if (options & stWholeWord)
        flags |= QTextDocument::FindWholeWords;
    QTextCursor found = document.find(searchText, start, flags);
    // Added in 64 bits, because startPos plus a very large length would overflow an int.
    const int64_t limit = length < 0 ? textLength : std::min<int64_t>(int64_t(start) + length, textLength);
    if (found.isNull() || found.selectionEnd() > limit)
        return QTextCursor();
    return found;
}

// The format of the document's first character, or of its first paragraph when it has none.
QTextCharFormat FormatAtStart(const QTextDocument& document)
{
    const QTextBlock first = document.begin();
    for (auto it = first.begin(); !it.atEnd(); ++it) {
        if (it.fragment().isValid())
            return it.fragment().charFormat();
    }
    return first.charFormat();
}

} // namespace TBorlexRTFDetail

TBorlexRTF::TBorlexRTF() : FDocument(std::make_unique<QTextDocument>())
{
    // Measured texts fill their rectangle exactly.
    FDocument->setDocumentMargin(0);
}

TBorlexRTF::~TBorlexRTF() = default;

QString TBorlexRTF::RTFString() const
{
    return RichEditToRTFText(*FDocument);
}

void TBorlexRTF::SetRTFString(const QString& rtf)
{
    RTFTextToRichEdit(rtf, *FDocument);
    // The old caret could lie behind the end of the new text.
    FSelStart = 0;
}

QString TBorlexRTF::PlainText() const
{
    // Collected block by block because toPlainText of the document would turn no-break spaces into
    // ordinary ones.
    QStringList paragraphs;
    for (QTextBlock block = FDocument->begin(); block.isValid(); block = block.next())
        paragraphs.append(block.text());
    return TBorlexRTFDetail::WithLineBreaks(paragraphs.join(QChar::ParagraphSeparator));
}

void TBorlexRTF::SetPlainText(const QString& text)
{
    FDocument->setPlainText(TBorlexRTFDetail::WithParagraphBreaks(text));
    FSelStart = 0;
}

int TBorlexRTF::FindText(const QString& searchText, int startPos, TSearchTypes options, int length) const
{
    const QTextCursor found = TBorlexRTFDetail::Find(*FDocument, searchText, startPos, options, length);
    return found.isNull() ? -1 : found.selectionStart();
}

int TBorlexRTF::ReplaceText(const QString& searchText, const QString& replaceText, TSearchTypes options,
                            int length, int startPos)
{
    QTextCursor found = TBorlexRTFDetail::Find(*FDocument, searchText, startPos, options, length);
    if (found.isNull())
        return -1;
    const int position = found.selectionStart();
    QTextCursor first(FDocument.get());
    // A cursor reports the format of the character before it, so it has to stand one behind the
    // start of the hit. The format is read before the removal takes that character away.
    first.setPosition(position + 1);
    const QTextCharFormat format = first.charFormat();
    const QString text = TBorlexRTFDetail::WithParagraphBreaks(replaceText);
    found.removeSelectedText();
    found.insertText(text, format);
    // Counted after the line breaks are folded: "a\r\nb" takes 3 positions in the document, not 4.
    FSelStart = position + static_cast<int>(text.size());
    return position;
}

void TBorlexRTF::ReplaceAll(const QString& searchText, const QString& replaceText)
{
    if (searchText.isEmpty())
        return;
    int position = 0;
    // With "a" replaced by "aa", "aba" becomes "aaba" with the caret at 2, then "aabaa" with the
    // caret at 5, the end of the text, where the search stops.
    while (ReplaceText(searchText, replaceText, 0, -1, position) >= 0)
        position = FSelStart;
}

QString TBorlexRTF::GetTextRange(int startPos, int endPos) const
{
    if (startPos == 0 && endPos == -1)
        return PlainText();
    const int end = std::min(endPos, TBorlexRTFDetail::TextLength(*FDocument));
    if (startPos < 0 || startPos >= end)
        return QString();
    QTextCursor range(FDocument.get());
    range.setPosition(startPos);
    range.setPosition(end, QTextCursor::KeepAnchor);
    // Each break becomes two characters here, so the result can be longer than endPos - startPos.
    return TBorlexRTFDetail::WithLineBreaks(range.selectedText());
}

void TBorlexRTF::PerformRender(QPaintDevice* device, const QString& rtf, TWRect& rectangle, bool toScreen,
                               QPicture* metafile, bool transparent)
{
    // The document never paints a background of its own, so every drawing is transparent.
    Q_UNUSED(transparent);
    if (rtf.isEmpty()) {
        rectangle = TWRect();
        return;
    }
    // Rendering loads the text into this object's own document: the earlier contents and caret are
    // lost.
    SetRTFString(rtf);
    QAbstractTextDocumentLayout* layout = FDocument->documentLayout();
    // Set before measuring, since line breaks and heights depend on the resolution of the device.
    layout->setPaintDevice(device);
    const double dpiX = device ? device->logicalDpiX() : Ext_SystemDPI();
    const double dpiY = device ? device->logicalDpiY() : Ext_SystemDPI();
    // An inch has 254 tenths of a millimetre: Right = 1000 at 96 dpi is about 378 pixels. The
    // height goes the other way, 48 pixels giving 127.
    const double width = rectangle.Right * dpiX / 254.0;
    FDocument->setTextWidth(width);
    const double height = FDocument->size().height();
    rectangle.Bottom = static_cast<int32_t>(std::lround(height * 254.0 / dpiY));

    if (metafile) {
        double pictureDpiX = dpiX;
        double pictureDpiY = dpiY;
        const int screenDpi = Ext_SystemDPI();
        // Each axis is adjusted only when the device reports exactly 96 dpi: on a 120 dpi screen
        // the picture gets 96 * 96 / 120 = 76.8 dpi, a scale of 0.8.
        if (toScreen && screenDpi > 96) {
            if (pictureDpiX == 96)
                pictureDpiX = 96.0 * 96.0 / screenDpi;
            if (pictureDpiY == 96)
                pictureDpiY = 96.0 * 96.0 / screenDpi;
        }
        *metafile = QPicture();
        QPainter painter(metafile);
        painter.scale(pictureDpiX / dpiX, pictureDpiY / dpiY);
        FDocument->drawContents(&painter, QRectF(0, 0, width, height));
        painter.end();
        // Uses the same factors as the painter's scale, so that the bounds match what was drawn.
        metafile->setBoundingRect(QRect(0, 0, static_cast<int>(std::lround(width * pictureDpiX / dpiX)),
                                        static_cast<int>(std::lround(height * pictureDpiY / dpiY))));
    }
    // The layout must not keep the caller's device.
    layout->setPaintDevice(nullptr);
    // Lifts the fixed width again, so the document no longer wraps at this rectangle.
    FDocument->setTextWidth(-1);
}

void RTFTextToRichEdit(const QString& text, QTextDocument& richEdit)
{
    richEdit.clear();
    if (!text.isEmpty())
        TBorlexRTFReader::Read(text, richEdit);
}

QString RichEditToRTFText(const QTextDocument& richEdit)
{
    return TBorlexRTFWriter::Write(richEdit);
}

QString RTFToPlainText(const QString& rtf, bool removeLineFeeds)
{
    TBorlexRTF converter;
    converter.SetRTFString(rtf);
    QString text = converter.PlainText();
    if (removeLineFeeds)
        text.remove(u'\n');
    return text;
}

QString RTFWithText(const QString& rtf, const QString& text)
{
    TBorlexRTF converter;
    converter.SetRTFString(rtf);
    QTextDocument& document = converter.Document();
    // Must be read before the contents are removed, because the fragments carrying it go with
    // them.
    const QTextCharFormat format = TBorlexRTFDetail::FormatAtStart(document);
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    all.removeSelectedText();
    all.insertText(TBorlexRTFDetail::WithParagraphBreaks(text), format);
    return converter.RTFString();
}
