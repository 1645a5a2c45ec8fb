#pragma once

#include <QString>

// Connection strings (ADO, FireDAC, ODBC): name=value items separated by ";". Items are split with
// each part trimmed and empty parts skipped; names compare ignoring case.

// The trimmed value of the item, empty when absent.
QString WDO_ConnectionStringItem(const QString& connectionString, const QString& name);
bool WDO_ConnectionStringHasItem(const QString& connectionString, const QString& name);
// The string with the item set (appended when absent).
QString WDO_SetConnectionStringItem(const QString& connectionString, const QString& name,
                                    const QString& value);
// The string without the item.
QString WDO_RemoveConnectionStringItem(const QString& connectionString, const QString& name);
// The values of the password items ("Password", and "PWD" of ODBC) replaced by "*****", so that
// the string can be shown, traced or put into an error text.
QString WDO_MaskConnectionPasswords(const QString& connectionString);
// Every occurrence of the secret in the text, as it stands and percent-encoded as a URL carries
// it, replaced by the mask, "*****" unless given (nothing for an empty or blank secret): the last
// guard before a driver message or a service's answer reaches an error text or the trace.
QString WDO_MaskSecret(const QString& text, const QString& secret,
                       const QString& mask = QStringLiteral("*****"));
// A value for an ODBC connection string: in braces (with "}" doubled) when it holds ";", "{", "}",
// "=" or blanks at its ends, so that no value can add items of its own.
QString WDO_ODBCValue(const QString& value);
