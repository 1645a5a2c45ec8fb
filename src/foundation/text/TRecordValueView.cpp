#include "foundation/text/TRecordValueView.h"

#include "foundation/text/Ext_DateChars.h"
#include "foundation/text/Ext_NumberChars.h"

#include <QLatin1StringView>
#include <QStringView>

#include <charconv>
#include <cstring>

namespace TRecordValueViewDetail {

constexpr uint64_t ExactMantissaLimit = uint64_t(1) << 53;
constexpr double PowersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

qsizetype DecimalChars(bool negative, uint64_t magnitude, int scale, char* out)
{
    char digits[24];
    const int count = static_cast<int>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    char* p = out;
    if (negative)
        *p++ = '-';
    if (count <= scale) {
        *p++ = '0';
        *p++ = '.';
        std::memset(p, '0', static_cast<size_t>(scale - count));
        p += scale - count;
        std::memcpy(p, digits, static_cast<size_t>(count));
        p += count;
    } else {
        std::memcpy(p, digits, static_cast<size_t>(count - scale));
        p += count - scale;
        if (scale > 0) {
            *p++ = '.';
            std::memcpy(p, digits + count - scale, static_cast<size_t>(scale));
            p += scale;
        }
    }
    return p - out;
}

} // namespace TRecordValueViewDetail

// --- TRecordValueView -------------------------------------------------------------------------

bool TRecordValueView::IsEmpty() const
{
    return Kind == TRecordValueKind::None || (Kind == TRecordValueKind::Text && Text->isEmpty());
}

qsizetype TRecordValueView::Latin1Chars(char* buffer) const
{
    switch (Kind) {
    case TRecordValueKind::Latin1:
        std::memcpy(buffer, Bytes, static_cast<size_t>(Size));
        return Size;
    case TRecordValueKind::Decimal:
        return TRecordValueViewDetail::DecimalChars(Negative, Magnitude, Scale, buffer);
    case TRecordValueKind::Date:
        Ext_DMYCharsOfDay(Day, buffer);
        return 10;
    default:
        return -1;
    }
}

QString TRecordValueView::ToString() const
{
    switch (Kind) {
    case TRecordValueKind::None:
        return QString();
    case TRecordValueKind::Text:
        return *Text;
    case TRecordValueKind::Latin1:
        return QString::fromLatin1(Bytes, Size);
    case TRecordValueKind::Utf16: {
        QString text(Size, Qt::Uninitialized);
        std::memcpy(text.data(), Bytes, static_cast<size_t>(Size) * 2);
        return text;
    }
    default: {
        char buffer[48];
        return QString::fromLatin1(buffer, Latin1Chars(buffer));
    }
    }
}

bool TRecordValueView::ToNumber(double& value) const
{
    using namespace TRecordValueViewDetail;
    switch (Kind) {
    case TRecordValueKind::Decimal:
        if (Magnitude < ExactMantissaLimit && Scale <= 22) {
            const double magnitude = static_cast<double>(Magnitude) / PowersOfTen[Scale];
            value = Negative ? -magnitude : magnitude;
            return true;
        }
        [[fallthrough]];
    case TRecordValueKind::Date: {
        char buffer[48];
        return Ext_TryCharsToFloat(QLatin1StringView(buffer, Latin1Chars(buffer)), value);
    }
    case TRecordValueKind::Latin1:
        return Ext_TryCharsToFloat(QLatin1StringView(Bytes, Size), value);
    case TRecordValueKind::Text:
        return Ext_TryCharsToFloat(QStringView(*Text), value);
    default:
        return Ext_TryCharsToFloat(QStringView(ToString()), value);
    }
}

bool TRecordValueView::ExactNumber(double& value) const
{
    using namespace TRecordValueViewDetail;
    if (Kind != TRecordValueKind::Decimal || Magnitude >= ExactMantissaLimit || Scale > 22)
        return false;
    const double magnitude = static_cast<double>(Magnitude) / PowersOfTen[Scale];
    value = Negative ? -magnitude : magnitude;
    return true;
}

bool TRecordValueView::WholeNumber(int64_t& value) const
{
    if (Kind != TRecordValueKind::Decimal || Scale != 0)
        return false;
    const uint64_t limit = Negative ? uint64_t(1) << 63 : (uint64_t(1) << 63) - 1;
    if (Magnitude > limit)
        return false;
    value = Negative ? static_cast<int64_t>(0 - Magnitude) : static_cast<int64_t>(Magnitude);
    return true;
}
