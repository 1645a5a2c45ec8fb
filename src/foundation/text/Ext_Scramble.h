#pragma once

#include <QString>

// Reversible scrambles of stored passwords and portal parameters. They only obscure a value
// against a glance at a file; they protect nothing. Passwords are kept in the secret store, and
// these schemes remain to read values written before. Each decoder gives back exactly the text
// its encoder was given.

// Character-for-character substitution within the printable ASCII characters "!".."~"; all
// other characters stay as they are.
QString Ext_ScrambleChars(const QString& t);
QString Ext_UnscrambleChars(const QString& t);
// Text in, base64 text out. Unscrambling a text that is not base64 gives an empty text.
QString Ext_ScrambleKeyed(const QString& t, const QString& key);
QString Ext_UnscrambleKeyed(const QString& t, const QString& key);
// The password padded to 40 characters, then scrambled with the keyed scheme.
QString Ext_EncodePassword(const QString& t);
QString Ext_DecodePassword(const QString& t);
// URL-safe: "~" followed by base64url. Decoding a text without the "~" returns it unchanged;
// a damaged encoded text gives an empty text.
QString Ext_EncodeURLParams(const QString& t);
QString Ext_DecodeURLParams(const QString& t);
