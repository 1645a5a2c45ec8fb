#include "foundation/text/Ext_Scramble.h"

#include <QByteArray>

using namespace Qt::StringLiterals;

namespace ExtScrambleDetail {

// The substitution maps the 94 printable characters by c -> 37 * c + 11 (mod 94); 61 is the
// inverse of 37 modulo 94.
constexpr int PrintableFirst = 33;
constexpr int PrintableCount = 94;

QChar Substitute(QChar c, bool forward)
{
    const int u = c.unicode();
    if (u < PrintableFirst || u >= PrintableFirst + PrintableCount)
        return c;
    const int x = u - PrintableFirst;
    const int y =
        forward ? (x * 37 + 11) % PrintableCount : ((x - 11 + PrintableCount) * 61) % PrintableCount;
    return QChar(PrintableFirst + y);
}

QByteArray XorWithKey(QByteArray bytes, const QString& key)
{
    QByteArray keyBytes = key.toUtf8();
    if (keyBytes.isEmpty())
        keyBytes = QByteArrayLiteral("Borlex");
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(static_cast<uchar>(bytes[i]) ^
                                     static_cast<uchar>(keyBytes[i % keyBytes.size()]) ^
                                     static_cast<uchar>(i * 31 + 7));
    return bytes;
}

const QString PasswordKey = u"Borlex-Password"_s;
const QString URLParamsKey = u"Borlex-Portal"_s;
constexpr qsizetype PasswordLength = 40;
// A terminator in front of the fill keeps passwords that end with the fill character exact.
constexpr QChar PasswordEnd = QChar(0);
constexpr QChar PasswordFill = u'*';
constexpr QChar URLParamsMarker = u'~';

} // namespace ExtScrambleDetail

QString Ext_ScrambleChars(const QString& t)
{
    QString result = t;
    for (QChar& c : result)
        c = ExtScrambleDetail::Substitute(c, true);
    return result;
}

QString Ext_UnscrambleChars(const QString& t)
{
    QString result = t;
    for (QChar& c : result)
        c = ExtScrambleDetail::Substitute(c, false);
    return result;
}

QString Ext_ScrambleKeyed(const QString& t, const QString& key)
{
    if (t.isEmpty())
        return QString();
    return QString::fromLatin1(ExtScrambleDetail::XorWithKey(t.toUtf8(), key).toBase64());
}

QString Ext_UnscrambleKeyed(const QString& t, const QString& key)
{
    const auto decoded =
        QByteArray::fromBase64Encoding(t.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return QString();
    return QString::fromUtf8(ExtScrambleDetail::XorWithKey(*decoded, key));
}

QString Ext_EncodePassword(const QString& t)
{
    using namespace ExtScrambleDetail;
    QString padded = t + PasswordEnd;
    if (padded.size() < PasswordLength)
        padded += QString(PasswordLength - padded.size(), PasswordFill);
    return Ext_ScrambleKeyed(padded, PasswordKey);
}

QString Ext_DecodePassword(const QString& t)
{
    using namespace ExtScrambleDetail;
    QString padded = Ext_UnscrambleKeyed(t, PasswordKey);
    while (padded.endsWith(PasswordFill))
        padded.chop(1);
    if (padded.endsWith(PasswordEnd))
        padded.chop(1);
    return padded;
}

QString Ext_EncodeURLParams(const QString& t)
{
    using namespace ExtScrambleDetail;
    if (t.isEmpty())
        return QString();
    const QByteArray bytes = XorWithKey(t.toUtf8(), URLParamsKey);
    return URLParamsMarker + QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding |
                                                                QByteArray::OmitTrailingEquals));
}

QString Ext_DecodeURLParams(const QString& t)
{
    using namespace ExtScrambleDetail;
    if (!t.startsWith(URLParamsMarker))
        return t;
    const auto decoded = QByteArray::fromBase64Encoding(
        t.mid(1).toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return QString();
    return QString::fromUtf8(XorWithKey(*decoded, URLParamsKey));
}
