#pragma once

#include <QByteArray>

// The signature check of a downloaded update package: a detached Ed25519 signature over the whole
// package, made with the maker's private key. Only a package whose signature verifies is unpacked.

// The maker's public key (PEM), built into the program from the system library's
// "update/update-key.pem", so that no file of the user's folders can replace it.
QByteArray MakerUpdatePublicKey();
// True when the signature is a valid Ed25519 signature of data under the public key (PEM). A key
// that does not read or is not an Ed25519 key gives false, never an error.
bool VerifyUpdateSignature(const QByteArray& data, const QByteArray& signature,
                           const QByteArray& publicKeyPem);
