#pragma once

#include <QString>

// The stored form of the system password: a salted PBKDF2-HMAC-SHA256 hash,
// "$pbkdf2-sha256$" + iterations + "$" + salt (base64) + "$" + hash (base64). The password itself
// is never kept. An empty stored form means no password is set.

// A new stored form of the password, with a fresh random salt and the current iteration count.
QString Ext_HashSystemPassword(const QString& password);
// The iteration count of new stored forms: 600,000 unless set otherwise. Tests lower it, since
// every hash costs that many rounds; stored forms keep their own count, so a change never
// invalidates them. A count outside 1 to 10,000,000 raises EBorlexError.
int Ext_SystemPasswordIterations();
void Ext_SetSystemPasswordIterations(int iterations);
// True when the password gives the stored form. A stored form that is not a well-formed hash
// (damaged, or an iteration count outside reason) matches nothing; so does an empty one.
bool Ext_SystemPasswordMatches(const QString& password, const QString& storedForm);
bool Ext_IsSystemPasswordHash(const QString& storedForm);
// The stored form for a value read from the main INI file: a hash (even a damaged one, which then
// matches nothing) stays as it is, an empty value stays empty, and a password in the old
// character-substitution scramble is unscrambled and hashed at once, so that it is never kept readable. The
// old value is never written back.
QString Ext_MigrateSystemPassword(const QString& iniValue);
