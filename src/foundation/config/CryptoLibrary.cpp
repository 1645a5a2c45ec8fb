#include "foundation/config/CryptoLibrary.h"

#include "foundation/util/Ext_SharedLibrary.h"

namespace CryptoLibraryDetail {

TCryptoLibrary Open()
{
    const TSharedLibrary library(BORLEX_CRYPTO_LIBRARY_NAME);
    TCryptoLibrary functions{};
    library.Take("PKCS5_PBKDF2_HMAC", functions.PKCS5_PBKDF2_HMAC);
    library.Take("EVP_sha256", functions.EVP_sha256);
    library.Take("RAND_bytes", functions.RAND_bytes);
    library.Take("CRYPTO_memcmp", functions.CRYPTO_memcmp);
    return functions;
}

} // namespace CryptoLibraryDetail

const TCryptoLibrary& CryptoLibrary()
{
    // Opened once for every thread; after a failure the next call tries again and raises again.
    static const TCryptoLibrary functions = CryptoLibraryDetail::Open();
    return functions;
}
