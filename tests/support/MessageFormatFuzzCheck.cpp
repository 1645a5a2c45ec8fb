/*
 * Cuts a byte string into typed arguments and a format text, formats once, and aborts with a line
 * on stderr when the call raises a standard exception or returns a longer text than the format can
 * account for. Bytes select arguments from a fixed set of extreme and odd values, so a few bytes
 * are enough to pair a placeholder with an argument of an unexpected type.
 */
#include "MessageFormatFuzzCheck.h"

#include "foundation/text/Ext_Format.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>

namespace MessageFormatFuzzCheckDetail {

TWVariant ArgumentOfKind(uint8_t kind)
{
    // The modulo makes every byte a valid kind: 13 gives case 1, and only a remainder of 11
    // reaches the default.
    switch (kind % 12) {
    case 0:
        return TWVariant(-42);
    case 1:
        return TWVariant(std::numeric_limits<long long>::min());
    case 2:
        return TWVariant(std::numeric_limits<unsigned long long>::max());
    case 3:
        return TWVariant(-1234567.891);
    case 4:
        return TWVariant(std::numeric_limits<double>::infinity());
    case 5:
        return TWVariant(std::numeric_limits<double>::quiet_NaN());
    case 6:
        return TWVariant::FromDate(43831.5);
    case 7:
        return TWVariant(QStringLiteral("text with %s and %d"));
    case 8:
        return TWVariant(QStringLiteral("4096"));
    case 9:
        return TWVariant();
    case 10:
        return TWVariant::FromBool(true);
    default:
        return TWVariant(1e308);
    }
}

} // namespace MessageFormatFuzzCheckDetail

void CheckMessageFormatInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    // Capped by the bytes that follow, so the reads below stay inside the buffer: a first byte of
    // 5 in a 3-byte input gives min(5, 2) = 2 arguments and an empty format.
    const size_t count = std::min<size_t>(data[0] % 8, size - 1);
    TWVariants args;
    for (size_t i = 0; i < count; ++i)
        args.push_back(MessageFormatFuzzCheckDetail::ArgumentOfKind(data[1 + i]));
    const size_t start = 1 + count;
    const QString format =
        QString::fromUtf8(reinterpret_cast<const char*>(data + start), static_cast<qsizetype>(size - start));
    try {
        const QString text = Ext_Format(format, args);
        // Each placeholder is at most a few characters of the format and widens to at most 4096
        // characters plus its argument's own text.
        const qsizetype limit = format.size() * 4200 + 1024;
        if (text.size() > limit) {
            std::fprintf(stderr, "formatted text of %lld characters from a format of %lld\n",
                         static_cast<long long>(text.size()), static_cast<long long>(format.size()));
            std::abort();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "message formatting raised: %s\n", e.what());
        std::abort();
    }
}
