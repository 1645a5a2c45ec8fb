/*
 * Checks the MD5 routines against known digests and against Qt's own implementation. The helpers
 * reduce each path to a hex text: bytes fed to a context in pieces, a text hashed in one call, and
 * Qt's result for the same bytes. The tests vary piece size and length, where buffering and
 * padding matter.
 */
#include "NumberSettingsScope.h"

#include "foundation/util/TW_MD5.h"

#include <QCryptographicHash>

using namespace Qt::StringLiterals;

namespace MD5TestDetail {

// The last piece may be shorter. piece must be above zero or the loop never ends. For empty bytes
// Update is not called, and Final works on a fresh context.
QString DigestOfBytes(const QByteArray& bytes, qsizetype piece)
{
    TMD5Context context;
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        context.Update(reinterpret_cast<const uint8_t*>(bytes.constData()) + at,
                       std::min(piece, bytes.size() - at));
    TMD5Digest digest;
    context.Final(digest);
    return MD5DigestToHex(digest);
}

QString QtDigest(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Puts the low byte first whatever the byte order of the machine, so U+20AC becomes AC 20. A
// surrogate pair is two QChars and gives four bytes.
QByteArray Utf16LE(const QString& text)
{
    QByteArray bytes;
    for (QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

QString DigestOfText(const QString& text)
{
    TMD5Digest digest;
    MD5OfText(text, digest);
    return MD5DigestToHex(digest);
}

} // namespace MD5TestDetail

using namespace MD5TestDetail;

TEST(MD5Test, Rfc1321TestSuite)
{
    struct Case
    {
        const char* Message;
        const char* Digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases)
        for (qsizetype piece : {1, 7, 64, 1000})
            EXPECT_EQ(DigestOfBytes(QByteArray(c.Message), piece), QString::fromLatin1(c.Digest))
                << c.Message << " in pieces of " << piece;
}

TEST(MD5Test, AgreesWithQtAroundBlockBoundaries)
{
    // Padding takes one byte plus an eight-byte length, so 55 bytes still fit one block (55 + 1 +
    // 8 = 64) and 56 need a second. 119 and 120 repeat this one block later.
    for (qsizetype length : {55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 129, 1000}) {
        QByteArray bytes(length, '\0');
        for (qsizetype i = 0; i < length; ++i)
            bytes[i] = static_cast<char>((i * 37 + 11) & 0xFF);
        for (qsizetype piece : {3, 63, 64, 65})
            EXPECT_EQ(DigestOfBytes(bytes, piece), QtDigest(bytes)) << length << " in pieces of " << piece;
    }
}

TEST(MD5Test, TextDigestCoversEveryUtf16Byte)
{
    EXPECT_EQ(DigestOfText(QString()), u"d41d8cd98f00b204e9800998ecf8427e"_s);
    for (const QString& text :
         {u"abc"_s, u"Gr\u00FC\u00DFe \u20AC"_s, QString(QString(100, u'x') + u"\U0001F600"_s)})
        EXPECT_EQ(DigestOfText(text), QtDigest(Utf16LE(text))) << text.toStdString();
    // Texts that differ only in their second half give different digests.
    EXPECT_NE(DigestOfText(u"abcd"_s), DigestOfText(u"abzz"_s));
}

TEST(MD5Test, HexFormAndContextReuse)
{
    TMD5Digest digest;
    // Fills in 00, 11, 22 up to FF; the first byte shows that leading zeros are kept.
    for (size_t i = 0; i < digest.size(); ++i)
        digest[i] = static_cast<uint8_t>(i * 17);
    EXPECT_EQ(MD5DigestToHex(digest), u"00112233445566778899aabbccddeeff"_s);

    TMD5Context context;
    // A negative length must add nothing: the digest below is that of abc alone.
    context.Update(reinterpret_cast<const uint8_t*>("abc"), -5);
    context.Update(reinterpret_cast<const uint8_t*>("abc"), 3);
    context.Final(digest);
    EXPECT_EQ(MD5DigestToHex(digest), u"900150983cd24fb0d6963f7d28e17f72"_s);
    // Init returns the finished context to its start, so the next digest is that of the empty
    // message.
    context.Init();
    context.Final(digest);
    EXPECT_EQ(MD5DigestToHex(digest), u"d41d8cd98f00b204e9800998ecf8427e"_s);
}
