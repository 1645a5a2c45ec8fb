/*
 * Checks a detached Ed25519 signature with the OpenSSL functions that CryptoLibrary supplies. Each
 * object is held by a unique_ptr, so every early return frees what was made so far, in reverse
 * order.
 */
#include "automationserver/update/TW_UpdateSignature.h"

#include "foundation/config/CryptoLibrary.h"

#include "BorlexUpdateKey.h"

#include <memory>

QByteArray MakerUpdatePublicKey()
{
    return QByteArray(BORLEX_UPDATE_PUBLIC_KEY);
}

bool VerifyUpdateSignature(const QByteArray& data, const QByteArray& signature,
                           const QByteArray& publicKeyPem)
{
    // An Ed25519 signature has 64 bytes.
    if (signature.size() != 64 || publicKeyPem.isEmpty())
        return false;
    const TCryptoLibrary& crypto = CryptoLibrary();
    const auto freeBio = [&crypto](BIO* bio) { crypto.BIO_free(bio); };
    // The BIO reads the bytes of publicKeyPem in place, so that array must stay unchanged while
    // the key is read.
    const std::unique_ptr<BIO, decltype(freeBio)> bio(
        crypto.BIO_new_mem_buf(publicKeyPem.constData(), static_cast<int>(publicKeyPem.size())), freeBio);
    if (!bio)
        return false;
    const auto freeKey = [&crypto](EVP_PKEY* key) { crypto.EVP_PKEY_free(key); };
    const std::unique_ptr<EVP_PKEY, decltype(freeKey)> key(
        crypto.PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr), freeKey);
    if (!key || crypto.EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_ED25519)
        return false;
    const auto freeContext = [&crypto](EVP_MD_CTX* context) { crypto.EVP_MD_CTX_free(context); };
    const std::unique_ptr<EVP_MD_CTX, decltype(freeContext)> context(crypto.EVP_MD_CTX_new(), freeContext);
    // The digest argument stays null because Ed25519 does its own hashing; OpenSSL takes no
    // separate digest for it.
    if (!context || crypto.EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Ed25519 needs the whole data in one call. Only 1 means valid: a mismatch gives 0 and other
    // failures may give negative values, which a plain truth test would accept.
    return crypto.EVP_DigestVerify(context.get(),
                                   reinterpret_cast<const unsigned char*>(signature.constData()),
                                   static_cast<size_t>(signature.size()),
                                   reinterpret_cast<const unsigned char*>(data.constData()),
                                   static_cast<size_t>(data.size())) == 1;
}
