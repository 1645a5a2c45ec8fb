/*
 * Makes and checks the stored form of the system password. Hashing and matching both go through
 * Derive, and a stored form is accepted only if Parse can take it apart, so the text built in
 * Ext_HashSystemPassword and the checks in Parse must change together. The iteration count for new
 * hashes is shared by the whole process.
 */
#include "foundation/config/Ext_SystemPassword.h"

#include "foundation/config/CryptoLibrary.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Scramble.h"

#include <QByteArray>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace ExtSystemPasswordDetail {

const QString Scheme = u"pbkdf2-sha256"_s;
// The iteration count recommended for PBKDF2-HMAC-SHA256 at the time of writing; a stored form
// carries its own count, so raising it later keeps old hashes valid.
constexpr int DefaultIterations = 600000;
constexpr int MaxIterations = 10000000;
constexpr int SaltSize = 16;
constexpr int HashSize = 32;

// The UTF-8 bytes of the password are the input; another encoding would stop existing hashes of
// non-ASCII passwords from matching.
QByteArray Derive(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray secret = password.toUtf8();
    QByteArray hash(HashSize, '\0');
    if (CryptoLibrary().PKCS5_PBKDF2_HMAC(secret.constData(), static_cast<int>(secret.size()),
                                          reinterpret_cast<const unsigned char*>(salt.constData()),
                                          static_cast<int>(salt.size()), iterations,
                                          CryptoLibrary().EVP_sha256(), HashSize,
                                          reinterpret_cast<unsigned char*>(hash.data())) != 1)
        throw EBorlexError::CreateStr(u"The password hash could not be computed."_s);
    return hash;
}

struct StoredHash
{
    int IterationCount = 0;
    QByteArray Salt;
    QByteArray Hash;
};

// The count is written to parsed before it is checked, so parsed may be used only after a true
// result.
bool Parse(const QString& storedForm, StoredHash& parsed)
{
    // "", scheme, iterations, salt, hash
    const QStringList parts = storedForm.split(u'$');
    // Base64 contains no '$', so a whole form always splits into five parts; an empty form gives a
    // single part and fails here.
    if (parts.size() != 5 || !parts[0].isEmpty() || parts[1] != Scheme)
        return false;
    bool ok = false;
    parsed.IterationCount = parts[2].toInt(&ok);
    // The upper limit also bounds how long a stored form can keep Ext_SystemPasswordMatches
    // computing.
    if (!ok || parsed.IterationCount < 1 || parsed.IterationCount > MaxIterations)
        return false;
    const auto salt =
        QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash =
        QByteArray::fromBase64Encoding(parts[4].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Salts of 8 to 64 bytes are accepted, though new ones have 16. The hash must be exactly 32
    // bytes, because the comparison later reads HashSize bytes from it.
    if (!salt || !hash || salt.decoded.size() < 8 || salt.decoded.size() > 64 ||
        hash.decoded.size() != HashSize)
        return false;
    parsed.Salt = salt.decoded;
    parsed.Hash = hash.decoded;
    return true;
}

int& Iterations()
{
    static int iterations = DefaultIterations;
    return iterations;
}

} // namespace ExtSystemPasswordDetail

int Ext_SystemPasswordIterations()
{
    return ExtSystemPasswordDetail::Iterations();
}

void Ext_SetSystemPasswordIterations(int iterations)
{
    if (iterations < 1 || iterations > ExtSystemPasswordDetail::MaxIterations)
        throw EBorlexError::CreateStr(u"The iteration count of the password hash must lie between 1 and "_s +
                                      QString::number(ExtSystemPasswordDetail::MaxIterations) + u'.');
    ExtSystemPasswordDetail::Iterations() = iterations;
}

QString Ext_HashSystemPassword(const QString& password)
{
    using namespace ExtSystemPasswordDetail;
    QByteArray salt(SaltSize, '\0');
    if (CryptoLibrary().RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), SaltSize) != 1)
        throw EBorlexError::CreateStr(u"No random salt could be made for the password hash."_s);
    // Read once, so that the count written into the form is the one the hash was derived with.
    const int iterations = Iterations();
    const QByteArray hash = Derive(password, salt, iterations);
    // The 16 salt bytes become 24 base64 characters and the 32 hash bytes become 44.
    return u'$' + Scheme + u'$' + QString::number(iterations) + u'$' + QString::fromLatin1(salt.toBase64()) +
           u'$' + QString::fromLatin1(hash.toBase64());
}

bool Ext_SystemPasswordMatches(const QString& password, const QString& storedForm)
{
    using namespace ExtSystemPasswordDetail;
    StoredHash stored;
    if (!Parse(storedForm, stored))
        return false;
    const QByteArray hash = Derive(password, stored.Salt, stored.IterationCount);
    // CRYPTO_memcmp takes the same time wherever the bytes differ, so timing does not show how
    // much of the hash agreed.
    return CryptoLibrary().CRYPTO_memcmp(hash.constData(), stored.Hash.constData(), HashSize) == 0;
}

bool Ext_IsSystemPasswordHash(const QString& storedForm)
{
    ExtSystemPasswordDetail::StoredHash stored;
    return ExtSystemPasswordDetail::Parse(storedForm, stored);
}

QString Ext_MigrateSystemPassword(const QString& iniValue)
{
    // A damaged hash stays as it is and matches nothing, rather than becoming a password.
    if (iniValue.isEmpty() || iniValue.startsWith(u'$' + ExtSystemPasswordDetail::Scheme + u'$'))
        return iniValue;
    // Only the prefix decides above: "$pbkdf2-sha256$600000$abc" fails Parse yet is returned
    // unchanged. The fresh salt gives a different result on each call for the same old value.
    return Ext_HashSystemPassword(Ext_UnscrambleChars(iniValue));
}
