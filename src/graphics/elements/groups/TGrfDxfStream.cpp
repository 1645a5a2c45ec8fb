/*
 * Builds the text of a DXF file in memory as pairs of a group code and a value. The writers put
 * the code out through WriteCode and append the value in a form that does not depend on the
 * locale; points are split into several such pairs. FormatReal and EncodeText hold the conversion
 * rules for numbers and texts and can be used without a stream. The text grows in FText until
 * TakeText hands it over.
 */
#include "graphics/elements/groups/TGrfDxfStream.h"

#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/text/Ext_CodePages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

using namespace Qt::StringLiterals;

namespace TGrfDxfStreamDetail {

constexpr char LineEnd[] = "\r\n";

void AppendDigits(QByteArray& text, uint64_t value, int minimumDigits)
{
    // The digits are produced from the last to the first and then copied backwards. The value 5
    // with three minimum digits becomes "005". A 64-bit number has at most 20 digits, so 24 places
    // are enough as long as minimumDigits is not above 24.
    char buffer[24];
    int length = 0;
    do {
        buffer[length++] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (length < minimumDigits)
        buffer[length++] = '0';
    while (length > 0)
        text.append(buffer[--length]);
}

} // namespace TGrfDxfStreamDetail

// A scale of 0 or less from the options becomes 1, because the scaled writers divide by it.
TGrfDxfStream::TGrfDxfStream()
    : Scale(std::max(GraphicEditorOptions().DXFExportScale, 1)),
      RemoveSolids(GraphicEditorOptions().DXFRemoveSolids)
{
}

QByteArray TGrfDxfStream::TakeText()
{
    // The stream is empty afterwards and can be filled again; scale, solids setting and colour
    // table stay as they are.
    return std::exchange(FText, QByteArray());
}

void TGrfDxfStream::WriteCode(int code)
{
    if (code < 0) {
        FText.append('-');
        code = -code;
    }
    TGrfDxfStreamDetail::AppendDigits(FText, uint64_t(code), 1);
    FText.append(TGrfDxfStreamDetail::LineEnd);
}

void TGrfDxfStream::WriteString(int code, const QString& value)
{
    WriteCode(code);
    FText.append(EncodeText(value));
    FText.append(TGrfDxfStreamDetail::LineEnd);
}

void TGrfDxfStream::WriteInt(int code, int64_t value)
{
    WriteCode(code);
    if (value < 0)
        FText.append('-');
    // The subtraction in unsigned arithmetic also gives the right magnitude for the smallest
    // int64_t, whose negation would overflow.
    TGrfDxfStreamDetail::AppendDigits(FText, value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value), 1);
    FText.append(TGrfDxfStreamDetail::LineEnd);
}

void TGrfDxfStream::WriteHandle(int code, uint32_t handle)
{
    WriteCode(code);
    FText.append(QByteArray::number(handle, 16).toUpper());
    FText.append(TGrfDxfStreamDetail::LineEnd);
}

void TGrfDxfStream::WriteReal(int code, double value)
{
    WriteCode(code);
    FText.append(FormatReal(value));
    FText.append(TGrfDxfStreamDetail::LineEnd);
}

void TGrfDxfStream::WritePoint2D(int code, double x, double y)
{
    WriteReal(code, x);
    WriteReal(code + 10, y);
}

void TGrfDxfStream::WritePoint2DScaled(int code, double x, double y)
{
    WriteRealScaled(code, x);
    WriteRealScaled(code + 10, y);
}

void TGrfDxfStream::WritePoint3D(int code, double x, double y, double z)
{
    WriteReal(code, x);
    WriteReal(code + 10, y);
    WriteReal(code + 20, z);
}

QByteArray TGrfDxfStream::FormatReal(double value)
{
    const double magnitude = std::fabs(value);
    // Nothing below half a thousandth survives the three decimals.
    if (!std::isfinite(value) || magnitude < 1e-5)
        return QByteArrayLiteral("0.000");
    // Rounds to seven significant digits first and to thousandths second. For 1234.56789 the
    // exponent is 3 and the scale 1000, which gives 1234.568 and the text "1234.568". 9999999.6 is
    // rounded up to 1e7 and so takes the exponent form, which is why the limit is tested on the
    // rounded value.
    const int exponent = int(std::floor(std::log10(magnitude)));
    const double scale = std::pow(10.0, 6 - exponent);
    const double rounded = std::nearbyint(value * scale) / scale;
    if (std::fabs(rounded) >= 1e7)
        return QByteArray::number(rounded, 'E', 6);
    const int64_t thousandths = int64_t(std::nearbyint(rounded * 1000.0));
    QByteArray text;
    if (thousandths < 0)
        text.append('-');
    const uint64_t units = uint64_t(std::llabs(thousandths));
    TGrfDxfStreamDetail::AppendDigits(text, units / 1000, 1);
    text.append('.');
    TGrfDxfStreamDetail::AppendDigits(text, units % 1000, 3);
    return text;
}

QByteArray TGrfDxfStream::EncodeText(const QString& value)
{
    using namespace TGrfDxfStreamDetail;
    QByteArray text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value.at(i).unicode();
        // The CR of a CR LF pair is dropped and the LF writes the mark, so the pair gives one
        // paragraph and not two.
        if (c == u'\r' && i + 1 < value.size() && value.at(i + 1) == u'\n')
            continue;
        if (c == u'\r' || c == u'\n') {
            // A line break would end the value: DXF text writes it as a paragraph mark.
            text.append("\\P");
            continue;
        }
        if (c >= 0x20 && c < 0x7F) {
            text.append(char(c));
            continue;
        }
        if (c >= 0xA0 && !QChar::isSurrogate(c)) {
            const QByteArray encoded = Ext_TextToAnsi(QString(QChar(c)), 0);
            // A real question mark was already written by the ASCII branch, so a "?" here is taken
            // as a character the code page lacks. An omega missing there is written as \U+03A9.
            if (!encoded.isEmpty() && encoded != "?") {
                text.append(encoded);
                continue;
            }
        }
        // Control characters, surrogate halves and what the code page lacks, one UTF-16 unit each.
        text.append("\\U+");
        text.append(QByteArray::number(uint32_t(c), 16).toUpper().rightJustified(4, '0'));
    }
    return text;
}

QString TGrfDxfStream::DwgCodePage()
{
    // Only the digits of the code page name count: "windows-1252" gives "ANSI_1252". A name
    // without digits falls back to 1252.
    QString digits;
    for (QChar c : SystemCodePage())
        if (c.isDigit())
            digits += c;
    return u"ANSI_"_s + (digits.isEmpty() ? u"1252"_s : digits);
}
