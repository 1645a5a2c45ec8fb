#pragma once

// The libcrypto functions of the system password hash and of the signature check of downloaded
// updates, taken from the library when first needed: the start-up never needs them.

#include <openssl/crypto.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>

struct TCryptoLibrary
{
    decltype(&::PKCS5_PBKDF2_HMAC) PKCS5_PBKDF2_HMAC;
    decltype(&::EVP_sha256) EVP_sha256;
    decltype(&::RAND_bytes) RAND_bytes;
    decltype(&::CRYPTO_memcmp) CRYPTO_memcmp;
    decltype(&::BIO_new_mem_buf) BIO_new_mem_buf;
    decltype(&::BIO_free) BIO_free;
    decltype(&::PEM_read_bio_PUBKEY) PEM_read_bio_PUBKEY;
    decltype(&::EVP_PKEY_get_base_id) EVP_PKEY_get_base_id;
    decltype(&::EVP_PKEY_free) EVP_PKEY_free;
    decltype(&::EVP_MD_CTX_new) EVP_MD_CTX_new;
    decltype(&::EVP_MD_CTX_free) EVP_MD_CTX_free;
    decltype(&::EVP_DigestVerifyInit) EVP_DigestVerifyInit;
    decltype(&::EVP_DigestVerify) EVP_DigestVerify;
};

// The library, opened on the first call; raises an EBorlexError naming it when it cannot be opened.
const TCryptoLibrary& CryptoLibrary();
