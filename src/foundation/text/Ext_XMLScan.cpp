#include "foundation/text/Ext_XMLScan.h"

#include <QStringDecoder>

#include <optional>

namespace ExtXMLScanDetail {

// Code units compared with ASCII characters; 8-bit units are taken unsigned.
inline char32_t UnitAt(const char* data, qsizetype i)
{
    return static_cast<unsigned char>(data[i]);
}

inline char32_t UnitAt(const char16_t* data, qsizetype i)
{
    return data[i];
}

template <typename Unit> class TStartTagScan
{
public:
    TStartTagScan(const Unit* data, qsizetype size) : FData(data), FSize(size) {}

    qint64 CrowdedTagLine(int maxAttributes)
    {
        while (FPos < FSize) {
            const char32_t c = Next();
            if (c != U'<' || FPos >= FSize)
                continue;
            if (StartsWith("!--")) {
                SkipPast("-->");
            } else if (StartsWith("![CDATA[")) {
                SkipPast("]]>");
            } else if (StartsWith("!")) {
                // A document type declaration: what follows is never read.
                return 0;
            } else if (StartsWith("?")) {
                SkipPast("?>");
            } else if (StartsWith("/")) {
                SkipPast(">");
            } else {
                const qint64 line = FLine;
                if (AttributesOfStartTag(maxAttributes) > maxAttributes)
                    return line;
            }
        }
        return 0;
    }

private:
    char32_t Next()
    {
        const char32_t c = UnitAt(FData, FPos++);
        if (c == U'\n')
            ++FLine;
        return c;
    }

    bool StartsWith(const char* ascii) const
    {
        qsizetype i = FPos;
        for (; *ascii; ++ascii, ++i) {
            if (i >= FSize || UnitAt(FData, i) != static_cast<unsigned char>(*ascii))
                return false;
        }
        return true;
    }

    void SkipPast(const char* terminator)
    {
        while (FPos < FSize && !StartsWith(terminator))
            Next();
        for (; *terminator && FPos < FSize; ++terminator)
            Next();
    }

    // Counts up to one more than the limit; the tag's end is passed.
    int AttributesOfStartTag(int maxAttributes)
    {
        int count = 0;
        char32_t quote = 0;
        while (FPos < FSize) {
            const char32_t c = Next();
            if (quote != 0) {
                if (c == quote)
                    quote = 0;
            } else if (c == U'"' || c == U'\'') {
                quote = c;
            } else if (c == U'=') {
                if (++count > maxAttributes)
                    return count;
            } else if (c == U'>') {
                break;
            }
        }
        return count;
    }

    const Unit* FData;
    qsizetype FSize;
    qsizetype FPos = 0;
    qint64 FLine = 1;
};

bool IsWideEncoding(QStringConverter::Encoding encoding)
{
    switch (encoding) {
    case QStringConverter::Utf16:
    case QStringConverter::Utf16LE:
    case QStringConverter::Utf16BE:
    case QStringConverter::Utf32:
    case QStringConverter::Utf32LE:
    case QStringConverter::Utf32BE:
        return true;
    default:
        return false;
    }
}

// The encoding named by the XML declaration of an 8-bit prologue, if any.
std::optional<QStringConverter::Encoding> DeclaredEncoding(const QByteArray& document)
{
    if (!document.startsWith("<?xml"))
        return std::nullopt;
    const qsizetype end = document.indexOf("?>");
    if (end < 0)
        return std::nullopt;
    const QByteArray declaration = document.left(end);
    qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return std::nullopt;
    at += 8;
    while (at < declaration.size() &&
           (declaration.at(at) == ' ' || declaration.at(at) == '=' || declaration.at(at) == '\t' ||
            declaration.at(at) == '\r' || declaration.at(at) == '\n'))
        ++at;
    if (at >= declaration.size() || (declaration.at(at) != '"' && declaration.at(at) != '\''))
        return std::nullopt;
    const qsizetype close = declaration.indexOf(declaration.at(at), at + 1);
    if (close < 0)
        return std::nullopt;
    return QStringConverter::encodingForName(declaration.mid(at + 1, close - at - 1).constData());
}

} // namespace ExtXMLScanDetail

qint64 Ext_XMLCrowdedStartTagLine(QStringView text, int maxAttributes)
{
    return ExtXMLScanDetail::TStartTagScan<char16_t>(text.utf16(), text.size()).CrowdedTagLine(maxAttributes);
}

qint64 Ext_XMLCrowdedStartTagLine(const QByteArray& document, int maxAttributes)
{
    using namespace ExtXMLScanDetail;
    // Detected as the XML reader detects it.
    const std::optional<QStringConverter::Encoding> detected =
        QStringConverter::encodingForData(document, char16_t(u'<'));
    if (detected && IsWideEncoding(*detected)) {
        const QString text = QStringDecoder(*detected).decode(document);
        return Ext_XMLCrowdedStartTagLine(text, maxAttributes);
    }
    const qint64 line =
        TStartTagScan<char>(document.constData(), document.size()).CrowdedTagLine(maxAttributes);
    if (line != 0)
        return line;
    // The reader switches to a declared encoding, however unlikely that is.
    const std::optional<QStringConverter::Encoding> declared = DeclaredEncoding(document);
    if (declared && IsWideEncoding(*declared)) {
        const QString text = QStringDecoder(*declared).decode(document);
        return Ext_XMLCrowdedStartTagLine(text, maxAttributes);
    }
    return 0;
}
