#pragma once

#include <QString>

#include <exception>

// The keys of the outside services the map tools ask (elevation, geocoding): kept in the desktop's
// secret store first, else in the main INI file, and never shown: every message, log line and
// error that could carry one shows "***" in its place ("key=***").

// The value of the key in the section "System" of the main INI file, trimmed; empty without one.
QString VEZO_SystemIniValue(const QString& key);
// The key stored in the secret store under secretName, else the INI value given.
QString VEZO_ServiceKey(const QString& secretName, const QString& iniValue);
// What messages show in a key's place; WDO_MaskSecret(text, key, VEZO_KeyMask) masks a text.
extern const QString VEZO_KeyMask;
// Raises the caught error again with the key masked in each of its lines.
[[noreturn]] void VEZO_RaiseMasked(const std::exception& e, const QString& key);
