#pragma once

// The libcrypto functions of the system password hash, taken from the library when a password is
// first hashed or checked: the start-up never needs them.

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

struct TCryptoLibrary
{
    decltype(&::PKCS5_PBKDF2_HMAC) PKCS5_PBKDF2_HMAC;
    decltype(&::EVP_sha256) EVP_sha256;
    decltype(&::RAND_bytes) RAND_bytes;
    decltype(&::CRYPTO_memcmp) CRYPTO_memcmp;
};

// The library, opened on the first call; raises an EBorlexError naming it when it cannot be opened.
const TCryptoLibrary& CryptoLibrary();
