#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// MD5 message digest (RFC 1321). Used for fingerprints, not for security.

// The 16 digest bytes in RFC 1321 order.
using TMD5Digest = std::array<uint8_t, 16>;

class TMD5Context
{
public:
    TMD5Context() { Init(); }

    void Init();
    // A negative length digests nothing.
    void Update(const uint8_t* data, qsizetype length);
    void Update(const QByteArray& bytes);
    // Writes the digest and wipes the context; Init starts a new message.
    void Final(TMD5Digest& digest);

private:
    void Transform(const uint8_t* block);

    uint32_t FState[4];
    uint32_t FCount[2]; // the message length in bits, low word first
    uint8_t FBuffer[64];
};

// The digest of the text's UTF-16LE bytes (two per UTF-16 code unit).
void MD5OfText(const QString& text, TMD5Digest& digest);
// 32 lower-case hexadecimal digits.
QString MD5DigestToHex(const TMD5Digest& digest);
