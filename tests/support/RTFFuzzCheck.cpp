/*
 * Reads bytes into a text document, writes that as RTF, reads the result into a second document
 * and compares the two as lists of lines. The lines come from RTFDocumentDump, which records
 * effective formats. The input itself is not compared with the RTF written, so whatever the first
 * reading drops does not count as a difference.
 */
#include "RTFFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/formats/TBorlexRTFReader.h"
#include "foundation/formats/TBorlexRTFWriter.h"

#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::StringLiterals;

QStringList RTFDocumentDump(const QTextDocument& document)
{
    QStringList lines;
    const QFont defaultFont = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The mask drops the vertical bits. Left and no horizontal bit both give 0, so a paragraph
        // aligned left outright equals one that leaves it open.
        const int alignment = static_cast<int>(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
        lines.append(u"paragraph align %1"_s.arg(alignment == Qt::AlignLeft ? 0 : alignment));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // A family or size the fragment does not set is taken from the document's default
            // font, so that a value left out and the same value written out give equal lines.
            const QStringList families = format.fontFamilies().toStringList();
            const QString family = families.isEmpty() ? defaultFont.family() : families.first();
            const double points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                                 : defaultFont.pointSizeF();
            const QString colour = format.hasProperty(QTextFormat::ForegroundBrush)
                                       ? format.foreground().color().name()
                                       : u"auto"_s;
            const QString look = u"%1 %2 b%3 i%4 u%5 %6"_s.arg(family)
                                     .arg(points)
                                     .arg(format.fontWeight() >= QFont::DemiBold)
                                     .arg(format.fontItalic())
                                     .arg(format.fontUnderline())
                                     .arg(colour);
            // One line per UTF-16 unit: "A" starts its line with 41, and a character beyond U+FFFF
            // gives two lines.
            for (const QChar c : it.fragment().text())
                lines.append(QString::number(c.unicode(), 16) + u' ' + look);
        }
    }
    return lines;
}

void CheckRTFInput(const uint8_t* data, size_t size)
{
    try {
        QTextDocument first;
        TBorlexRTFReader::Read(QString::fromLatin1(FuzzInputBytes(data, size)), first);
        const QString rtf = TBorlexRTFWriter::Write(first);
        for (const QChar c : rtf) {
            if (c.unicode() >= 0x80)
                FuzzCheckFailed("RTF", u"the RTF written is not plain ASCII"_s);
        }
        QTextDocument second;
        TBorlexRTFReader::Read(rtf, second);
        const QStringList before = RTFDocumentDump(first);
        const QStringList after = RTFDocumentDump(second);
        if (before != after) {
            // The search stops at the end of the shorter list. With 3 lines against 5 equal so
            // far, at is 3, and value() gives an empty text for the missing line instead of
            // reading past the end.
            qsizetype at = 0;
            while (at < before.size() && at < after.size() && before[at] == after[at])
                ++at;
            FuzzCheckFailed("RTF",
                            u"written and read again, the text differs at line %1: %2 / %3\n"_s.arg(at).arg(
                                before.value(at), after.value(at)) +
                                rtf);
        }
    } catch (const std::exception& e) {
        // No input may make the reader or writer throw, so an exception counts as a failure and
        // not as a refusal.
        FuzzCheckFailed("RTF", QString::fromLocal8Bit(e.what()));
    }
}
