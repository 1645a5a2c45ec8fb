#pragma once

#include <QString>

#include <cstdint>

// A new GUID in registry form: braces, upper-case hexadecimal digits.
QString Ext_NewGUIDString();
// 8-4-4-4-12 hexadecimal digits of either case, wholly in braces or without any.
bool Ext_IsGUIDText(const QString& t);
// Base 35 with the digits 0-9 and A-Y, least significant digit first; 0 gives an empty text.
QString Ext_IntToBase35Text(uint64_t n);
// Ten characters: the milliseconds since 01.01.2000 00:00 local time in base 35, padded with "0".
QString Ext_NewTimeId();
// Draws time ids until one differs from current; stores it in current and returns it.
QString Ext_WaitForNewValue(QString& current);
