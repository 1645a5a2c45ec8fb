#include "foundation/config/CryptoLibrary.h"

#include "foundation/util/Ext_SharedLibrary.h"

namespace CryptoLibraryDetail {

TCryptoLibrary Open()
{
    constexpr const char* name = BORLEX_CRYPTO_LIBRARY_NAME;
    void* library = Ext_OpenSharedLibrary(name);
    TCryptoLibrary functions{};
    Ext_TakeSharedLibraryFunction(library, name, "PKCS5_PBKDF2_HMAC", functions.PKCS5_PBKDF2_HMAC);
    Ext_TakeSharedLibraryFunction(library, name, "EVP_sha256", functions.EVP_sha256);
    Ext_TakeSharedLibraryFunction(library, name, "RAND_bytes", functions.RAND_bytes);
    Ext_TakeSharedLibraryFunction(library, name, "CRYPTO_memcmp", functions.CRYPTO_memcmp);
    return functions;
}

} // namespace CryptoLibraryDetail

const TCryptoLibrary& CryptoLibrary()
{
    // Opened once for every thread; after a failure the next call tries again and raises again.
    static const TCryptoLibrary functions = CryptoLibraryDetail::Open();
    return functions;
}
