/*
 * Collects the libcrypto functions by name into one table of function pointers, which callers
 * reach through CryptoLibrary(). The table is filled on the first call and read-only afterwards.
 */
#include "foundation/config/CryptoLibrary.h"

#include "foundation/util/Ext_SharedLibrary.h"

namespace CryptoLibraryDetail {

TCryptoLibrary Open()
{
    const TSharedLibrary library(BORLEX_CRYPTO_LIBRARY_NAME);
    // Value-initialised, so a member added to TCryptoLibrary without its own Take line below stays
    // null.
    TCryptoLibrary functions{};
    // The name is looked up as a string while the pointer type comes from the OpenSSL headers, so
    // both must name the same function.
    library.Take("PKCS5_PBKDF2_HMAC", functions.PKCS5_PBKDF2_HMAC);
    library.Take("EVP_sha256", functions.EVP_sha256);
    library.Take("RAND_bytes", functions.RAND_bytes);
    library.Take("CRYPTO_memcmp", functions.CRYPTO_memcmp);
    library.Take("BIO_new_mem_buf", functions.BIO_new_mem_buf);
    library.Take("BIO_free", functions.BIO_free);
    library.Take("PEM_read_bio_PUBKEY", functions.PEM_read_bio_PUBKEY);
    library.Take("EVP_PKEY_get_base_id", functions.EVP_PKEY_get_base_id);
    library.Take("EVP_PKEY_free", functions.EVP_PKEY_free);
    library.Take("EVP_MD_CTX_new", functions.EVP_MD_CTX_new);
    library.Take("EVP_MD_CTX_free", functions.EVP_MD_CTX_free);
    library.Take("EVP_DigestVerifyInit", functions.EVP_DigestVerifyInit);
    library.Take("EVP_DigestVerify", functions.EVP_DigestVerify);
    return functions;
}

} // namespace CryptoLibraryDetail

const TCryptoLibrary& CryptoLibrary()
{
    // Opened once for every thread; after a failure the next call tries again and raises again.
    static const TCryptoLibrary functions = CryptoLibraryDetail::Open();
    return functions;
}
