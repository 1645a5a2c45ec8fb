/*
 * Turns a QTextDocument into one RTF string in two stages. Run first walks the blocks and builds
 * the body; along the way FormatOf turns each run's format into table indexes, adding fonts and
 * colours as it meets them, and WriteFormat emits just the control words that changed since the
 * run before. The header with its font and colour tables is composed after that, because the
 * tables are complete only once the body is done. Text and font names both pass through
 * AppendEscaped, which keeps the output ASCII.
 */
#include "foundation/formats/TBorlexRTFWriter.h"

#include "foundation/text/Ext_CodePages.h"

#include <QColor>
#include <QList>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace TBorlexRTFWriterDetail {

// A run's format reduced to what RTF can say. The defaults also stand for the state a reader
// starts in, which WriteFormat relies on for Vertical and Background.
struct TRunFormat
{
    // Index into FFonts, written as \f; 0 is the document's default font.
    int Font = 0;
    // RTF counts font sizes in half points, so 24 is 12 pt.
    int HalfPoints = 24;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    // One-based index into FColours; 0 means no colour of its own and picks the empty first entry
    // of the colour table.
    int Colour = 0;
    // 0 normal, 1 subscript, 2 superscript.
    int Vertical = 0;
    // Counted like Colour and drawn from the same table.
    int Background = 0;
};

// Twips per pixel of the editor (96 pixels an inch).
constexpr double TwipsPerPixel = 15.0;

// The number of the system code page for \ansicpg; 0 when its name carries none.
int SystemCodePageNumber()
{
    // Takes the digits of names such as "windows-1252" or "cp1250"; a name of another shape, such
    // as "ISO-8859-2", does not match and gives 0.
    static const QRegularExpression pattern(u"^(?:windows-|cp|ms)?(\\d+)$"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    const QString name = SystemCodePage();
    if (name.compare(u"UTF-8"_s, Qt::CaseInsensitive) == 0)
        return 65001;
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The list of families wins over the single family name, and just its first entry is used, since a
// run refers to one font table entry.
QString FamilyOf(const QTextCharFormat& format, const QString& defaultFamily)
{
    if (format.hasProperty(QTextFormat::FontFamilies)) {
        const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
        if (!families.isEmpty() && !families.first().isEmpty())
            return families.first();
    }
    const QString family = format.stringProperty(QTextFormat::FontFamily);
    return family.isEmpty() ? defaultFamily : family;
}

// Serves a single document and a single Run, as the body and the tables grow in the members. It
// keeps a reference to the document, which must outlive it.
class TWriter
{
public:
    explicit TWriter(const QTextDocument& document) : FDocument(document), FCodePage(SystemCodePageNumber())
    {
        const QFont font = document.defaultFont();
        // The default family goes in first, so that \deff0 points at it and FFonts.first() is
        // valid in FormatOf.
        FFonts.append(font.family());
        // A font sized in pixels reports a point size of -1; the default of 24 half points then
        // stays.
        if (font.pointSizeF() > 0)
            FDefaultHalfPoints = static_cast<int>(std::lround(font.pointSizeF() * 2));
    }

    QString Run();

private:
    TRunFormat FormatOf(const QTextCharFormat& format);
    void WriteFormat(const TRunFormat& format);
    void AppendEscaped(QString& out, const QString& text) const;
    void AppendEscaped(QString& out, QChar c) const;

    const QTextDocument& FDocument;
    const int FCodePage;
    int FDefaultHalfPoints = 24;
    QStringList FFonts;
    QList<QRgb> FColours;
    QString FBody;
    // Empty until the first run is written, which makes WriteFormat spell out the basic properties
    // once.
    std::optional<TRunFormat> FCurrent;
};

// Besides translating the format, this registers its font and colours, so every format has to pass
// through here before the header is composed.
TRunFormat TWriter::FormatOf(const QTextCharFormat& format)
{
    TRunFormat result;
    const QString family = FamilyOf(format, FFonts.first());
    result.Font = static_cast<int>(FFonts.indexOf(family));
    if (result.Font < 0) {
        FFonts.append(family);
        result.Font = static_cast<int>(FFonts.size() - 1);
    }
    // Rounded to the nearest half point: 10.5 pt gives 21. Runs without a point size take the
    // document's default.
    result.HalfPoints = format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0
                            ? static_cast<int>(std::lround(format.fontPointSize() * 2))
                            : FDefaultHalfPoints;
    // RTF knows bold as on or off, so weights from DemiBold upwards count as bold and Medium does
    // not.
    result.Bold = format.fontWeight() >= QFont::DemiBold;
    result.Italic = format.fontItalic();
    result.Underline = format.fontUnderline();
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush) {
        // rgb() drops transparency, so colours that differ in alpha alone share one entry.
        const QRgb rgb = format.foreground().color().rgb();
        qsizetype index = FColours.indexOf(rgb);
        if (index < 0) {
            FColours.append(rgb);
            index = FColours.size() - 1;
        }
        // Shifted by one because entry 0 of the written table is the empty one: the first colour
        // registered becomes \cf1.
        result.Colour = static_cast<int>(index + 1);
    }
    if (format.hasProperty(QTextFormat::BackgroundBrush) && format.background().style() != Qt::NoBrush) {
        const QRgb rgb = format.background().color().rgb();
        qsizetype index = FColours.indexOf(rgb);
        if (index < 0) {
            FColours.append(rgb);
            index = FColours.size() - 1;
        }
        result.Background = static_cast<int>(index + 1);
    }
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        result.Vertical = 1;
    else if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        result.Vertical = 2;
    return result;
}

// Writes the difference from the last format written. FCurrent carries over from paragraph to
// paragraph, because \pard resets paragraph properties and leaves character formatting alone.
void TWriter::WriteFormat(const TRunFormat& format)
{
    QString words;
    const bool all = !FCurrent.has_value();
    const TRunFormat current = FCurrent.value_or(TRunFormat());
    if (all || format.Font != current.Font)
        words += u"\\f"_s + QString::number(format.Font);
    if (all || format.HalfPoints != current.HalfPoints)
        words += u"\\fs"_s + QString::number(format.HalfPoints);
    if (all || format.Bold != current.Bold)
        words += format.Bold ? u"\\b"_s : u"\\b0"_s;
    if (all || format.Italic != current.Italic)
        words += format.Italic ? u"\\i"_s : u"\\i0"_s;
    if (all || format.Underline != current.Underline)
        words += format.Underline ? u"\\ul"_s : u"\\ulnone"_s;
    if (all || format.Colour != current.Colour)
        words += u"\\cf"_s + QString::number(format.Colour);
    // Vertical position and highlight are compared with the defaults even for the first run, so a
    // document without them never mentions them.
    if (format.Vertical != current.Vertical)
        words += format.Vertical == 1 ? u"\\sub"_s : format.Vertical == 2 ? u"\\super"_s : u"\\nosupersub"_s;
    if (format.Background != current.Background)
        words += u"\\highlight"_s + QString::number(format.Background);
    FCurrent = format;
    // The space ends the last control word; without it "\fs24" before the text "5" would read as
    // \fs245. With no words there must be no space, as it would count as text.
    if (!words.isEmpty())
        FBody += words + u' ';
}

void TWriter::AppendEscaped(QString& out, QChar c) const
{
    const char16_t u = c.unicode();
    switch (u) {
    case u'\\':
    case u'{':
    case u'}':
        out += u'\\';
        out += c;
        return;
    case u'\t':
        out += u"\\tab "_s;
        return;
    case 0x2028:
        out += u"\\line "_s;
        return;
    case 0x00A0:
        out += u"\\~"_s;
        return;
    default:
        break;
    }
    if (u >= 0x20 && u < 0x80) {
        out += c;
        return;
    }
    out += u"\\u"_s + QString::number(static_cast<int16_t>(u));
    const QByteArray fallback =
        FCodePage > 0 && !c.isSurrogate() ? Ext_TextToAnsi(QString(c), 0) : QByteArray();
    if (fallback.size() == 1 && static_cast<uchar>(fallback.at(0)) >= 0x80)
        out += u"\\'"_s + QString::number(static_cast<uchar>(fallback.at(0)), 16).rightJustified(2, u'0');
    else
        out += u'?';
}

void TWriter::AppendEscaped(QString& out, const QString& text) const
{
    for (const QChar c : text)
        AppendEscaped(out, c);
}

QString TWriter::Run()
{
    for (QTextBlock block = FDocument.begin(); block.isValid(); block = block.next()) {
        FBody += u"\\pard"_s;
        // \pard sets the alignment back to left, so left-aligned paragraphs need no word.
        const Qt::Alignment alignment = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (alignment & Qt::AlignHCenter)
            FBody += u"\\qc"_s;
        else if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
            FBody += u"\\qr"_s;
        else if (alignment & Qt::AlignJustify)
            FBody += u"\\qj"_s;
        const QTextBlockFormat paragraph = block.blockFormat();
        // A left margin of 40 pixels becomes \li600.
        if (const long left = std::lround(paragraph.leftMargin() * TwipsPerPixel); left != 0)
            FBody += u"\\li"_s + QString::number(left);
        if (const long first = std::lround(paragraph.textIndent() * TwipsPerPixel); first != 0)
            FBody += u"\\fi"_s + QString::number(first);
        // The delimiter, so that text after an unchanged format does not lengthen the word.
        FBody += u' ';
        // Bullets and numbers: the numbering group, and the number as text for readers without it.
        if (const QTextList* list = block.textList()) {
            // itemNumber counts from 0, so the third item shows "3)". List styles other than
            // decimal are written as bullets.
            if (list->format().style() == QTextListFormat::ListDecimal) {
                FBody += u"{\\pntext "_s + QString::number(list->itemNumber(block) + 1) + u")\\tab}"_s +
                         u"{\\*\\pn\\pnlvlbody\\pndec\\pnstart1\\pnindent360{\\pntxta )}}"_s;
            } else {
                FBody += u"{\\pntext \\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnindent360{\\pntxtb \\'b7}}"_s;
            }
        }
        bool empty = true;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Pictures and other objects stand in the text as U+FFFC; they are not written.
            const int object =
                fragment.isValid() ? fragment.charFormat().objectType() : QTextFormat::NoObject;
            if (!fragment.isValid() || object == QTextFormat::ImageObject ||
                object >= QTextFormat::UserObject)
                continue;
            WriteFormat(FormatOf(fragment.charFormat()));
            AppendEscaped(FBody, fragment.text());
            empty = false;
        }
        // A block without written runs, be it blank or holding just a picture, still records its
        // own format, so the empty line keeps its font and size.
        if (empty)
            WriteFormat(FormatOf(block.charFormat()));
        FBody += u"\\par\r\n"_s;
    }

    QString rtf = u"{\\rtf1\\ansi"_s;
    if (FCodePage > 0)
        rtf += u"\\ansicpg"_s + QString::number(FCodePage);
    rtf += u"\\deff0{\\fonttbl"_s;
    for (qsizetype i = 0; i < FFonts.size(); ++i) {
        QString name = FFonts.at(i);
        // A semicolon ends a font table entry, so it cannot stay in the name.
        name.remove(u';');
        rtf += u"{\\f"_s + QString::number(i) + u"\\fnil "_s;
        AppendEscaped(rtf, name);
        rtf += u";}"_s;
    }
    rtf += u"}\r\n"_s;
    if (!FColours.isEmpty()) {
        // The lone semicolon is the empty entry 0 to which \cf0 and \highlight0 refer.
        rtf += u"{\\colortbl ;"_s;
        for (const QRgb rgb : FColours)
            rtf += u"\\red%1\\green%2\\blue%3;"_s.arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
        rtf += u"}\r\n"_s;
    }
    rtf += u"\\uc1"_s + FBody + u'}';
    return rtf;
}

} // namespace TBorlexRTFWriterDetail

QString TBorlexRTFWriter::Write(const QTextDocument& document)
{
    TBorlexRTFWriterDetail::TWriter writer(document);
    return writer.Run();
}
