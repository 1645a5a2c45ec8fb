/*
 * Computes MD5 digests incrementally and offers a one-call form for text. Update gathers input in
 * a 64-byte buffer and passes each full block to Transform, which mixes it into the four state
 * words; Final pads the message, appends its bit length and writes out the state. The buffer's
 * fill level is not stored but derived from the running bit count, so the two must change
 * together. A context that has been through Final needs Init before it can take another message.
 */
#include "foundation/util/TW_MD5.h"

#include <algorithm>
#include <cstring>

namespace TWMD5Detail {

// Sine-derived constants and per-step rotations of RFC 1321.
constexpr uint32_t StepConstants[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// One row per round; the four amounts repeat every four steps.
constexpr int Rotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// n must be 1 to 31, because a shift by 32 is undefined; the table above keeps to that.
inline uint32_t RotateLeft(uint32_t x, int n)
{
    return (x << n) | (x >> (32 - n));
}

// Assembling the word from single bytes makes the result independent of the machine's byte order
// and of the pointer's alignment.
inline uint32_t ReadLE32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

inline void WriteLE32(uint32_t value, uint8_t* p)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(value >> (8 * i));
}

} // namespace TWMD5Detail

void TMD5Context::Init()
{
    FState[0] = 0x67452301;
    FState[1] = 0xefcdab89;
    FState[2] = 0x98badcfe;
    FState[3] = 0x10325476;
    // The message length in bits as a 64-bit number, low word first.
    FCount[0] = 0;
    FCount[1] = 0;
    std::memset(FBuffer, 0, sizeof FBuffer);
}

// Reads exactly 64 bytes from block, so the caller must have that many.
void TMD5Context::Transform(const uint8_t* block)
{
    using namespace TWMD5Detail;
    uint32_t words[16];
    for (int i = 0; i < 16; ++i)
        words[i] = ReadLE32(block + 4 * i);
    uint32_t a = FState[0];
    uint32_t b = FState[1];
    uint32_t c = FState[2];
    uint32_t d = FState[3];
    for (int i = 0; i < 64; ++i) {
        const int round = i / 16;
        uint32_t f = 0;
        int index = 0;
        switch (round) {
        case 0:
            f = (b & c) | (~b & d);
            index = i;
            break;
        case 1:
            f = (d & b) | (~d & c);
            // Each round visits all 16 words in its own order: this one starts 1, 6, 11, the next
            // 5, 8, 11 and the last 0, 7, 14.
            index = (5 * i + 1) % 16;
            break;
        case 2:
            f = b ^ c ^ d;
            index = (3 * i + 5) % 16;
            break;
        default:
            f = c ^ (b | ~d);
            index = (7 * i) % 16;
            break;
        }
        const uint32_t sum = a + f + StepConstants[i] + words[index];
        // The four variables move on by one place per step, so only b gets a newly computed value.
        // The sum above had to be taken before a is overwritten.
        a = d;
        d = c;
        c = b;
        b = b + RotateLeft(sum, Rotations[round][i % 4]);
    }
    // The block's result is added to the previous state, modulo 2^32, which chains the blocks
    // together.
    FState[0] += a;
    FState[1] += b;
    FState[2] += c;
    FState[3] += d;
}

void TMD5Context::Update(const uint8_t* data, qsizetype length)
{
    if (length <= 0 || data == nullptr)
        return;
    // Bytes already waiting in the buffer, 0 to 63; this must be read before the count is
    // advanced.
    const qsizetype index = (FCount[0] >> 3) & 0x3F;
    const uint64_t bits = (uint64_t(FCount[1]) << 32 | FCount[0]) + uint64_t(length) * 8u;
    FCount[0] = static_cast<uint32_t>(bits);
    FCount[1] = static_cast<uint32_t>(bits >> 32);

    qsizetype done = 0;
    const qsizetype room = 64 - index;
    // A buffer that becomes exactly full is processed at once, so it never holds 64 bytes between
    // calls. With 60 bytes waiting and 10 arriving, 4 complete the block and the other 6 go to the
    // start of the buffer.
    if (length >= room) {
        std::memcpy(FBuffer + index, data, size_t(room));
        Transform(FBuffer);
        // Whole blocks straight from the input.
        for (done = room; done + 64 <= length; done += 64)
            Transform(data + done);
        std::memcpy(FBuffer, data + done, size_t(length - done));
    } else {
        std::memcpy(FBuffer + index, data, size_t(length));
    }
}

void TMD5Context::Update(const QByteArray& bytes)
{
    Update(reinterpret_cast<const uint8_t*>(bytes.constData()), bytes.size());
}

void TMD5Context::Final(TMD5Digest& digest)
{
    using namespace TWMD5Detail;
    uint8_t length[8];
    // The length is saved first because the padding goes through Update as well and would be
    // counted.
    WriteLE32(FCount[0], length);
    WriteLE32(FCount[1], length + 4);
    const qsizetype index = (FCount[0] >> 3) & 0x3F;
    // Padding fills up to 56 bytes modulo 64, leaving 8 for the length, and is at least one byte
    // long for the 0x80 mark. With 3 bytes waiting it is 53 (3 + 53 + 8 = 64); with 60 it is also
    // 60 and runs into a second block (60 + 60 + 8 = 128).
    const qsizetype padding = index < 56 ? 56 - index : 120 - index;
    static const uint8_t Padding[64] = {0x80};
    Update(Padding, padding);
    Update(length, 8);
    for (int i = 0; i < 4; ++i)
        WriteLE32(FState[i], digest.data() + 4 * i);
    std::memset(FState, 0, sizeof FState);
    std::memset(FCount, 0, sizeof FCount);
    std::memset(FBuffer, 0, sizeof FBuffer);
}

// Hashes the UTF-16 units low byte first, without a byte order mark or terminator, so "A" goes in
// as 41 00 and the digest differs from that of the same text in UTF-8. Empty text gives the digest
// of an empty message.
void MD5OfText(const QString& text, TMD5Digest& digest)
{
    TMD5Context context;
    uint8_t chunk[64];
    const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype count = text.size();
    // 32 units make 64 bytes, exactly one block and the size of chunk.
    for (qsizetype start = 0; start < count; start += 32) {
        const qsizetype n = std::min<qsizetype>(32, count - start);
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t u = units[start + i];
            chunk[2 * i] = static_cast<uint8_t>(u & 0xFF);
            chunk[2 * i + 1] = static_cast<uint8_t>(u >> 8);
        }
        context.Update(chunk, 2 * n);
    }
    context.Final(digest);
}

QString MD5DigestToHex(const TMD5Digest& digest)
{
    static const char16_t Hex[] = u"0123456789abcdef";
    QString text;
    text.reserve(32);
    for (uint8_t byte : digest) {
        // The high half comes first and zeros are kept, so the text always has two lower-case
        // digits per byte: 10 becomes "0a".
        text += QChar(Hex[byte >> 4]);
        text += QChar(Hex[byte & 0x0F]);
    }
    return text;
}
