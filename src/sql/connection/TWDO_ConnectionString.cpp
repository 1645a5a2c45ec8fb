/*
 * Reads, changes and masks the items of a connection string, and prepares single values and
 * messages for use. Functions that look for, remove or mask an item split the string into a list,
 * and join it again with ";" when they changed it; reading and setting one value work on the text
 * directly. No state is kept: results are returned as new strings.
 */
#include "sql/connection/TWDO_ConnectionString.h"

#include "foundation/text/Ext_StringLists.h"
#include "foundation/text/Ext_Strings.h"

#include <QStringList>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace TWDOConnectionStringDetail {

// Trimming and skipping empty parts means a string joined again is tidied: "A=1; ;B=2;" comes back
// as "A=1;B=2".
QStringList Items(const QString& connectionString)
{
    QStringList items;
    Ext_SplitByChar(connectionString, u';', items, true, true);
    return items;
}

const QString MaskedPassword = u"*****"_s;

} // namespace TWDOConnectionStringDetail

QString WDO_ConnectionStringItem(const QString& connectionString, const QString& name)
{
    return Ext_GetDelimitedValue(connectionString, name, u';').trimmed();
}

bool WDO_ConnectionStringHasItem(const QString& connectionString, const QString& name)
{
    return Ext_IndexOfName(TWDOConnectionStringDetail::Items(connectionString), name) >= 0;
}

QString WDO_SetConnectionStringItem(const QString& connectionString, const QString& name,
                                    const QString& value)
{
    return Ext_SetValueInDelimitedText(connectionString, name, value, u';');
}

QString WDO_RemoveConnectionStringItem(const QString& connectionString, const QString& name)
{
    QStringList items = TWDOConnectionStringDetail::Items(connectionString);
    Ext_DeleteNamedLines(items, name);
    return items.join(u';');
}

QString WDO_MaskConnectionPasswords(const QString& connectionString)
{
    QStringList items = TWDOConnectionStringDetail::Items(connectionString);
    bool masked = false;
    for (const QString& name : {u"Password"_s, u"PWD"_s}) {
        const int i = Ext_IndexOfName(items, name);
        if (i >= 0) {
            // Keeps the name as it was spelled and its "=": for "pwd=abc" the first 3 + 1
            // characters stay, giving "pwd=*****".
            items[i] = items[i].left(name.size() + 1) + TWDOConnectionStringDetail::MaskedPassword;
            masked = true;
        }
    }
    // Without a password item the given text goes back untouched, with its own spacing and empty
    // parts.
    return masked ? items.join(u';') : connectionString;
}

QString WDO_MaskSecret(const QString& text, const QString& secret, const QString& mask)
{
    // Replacing an empty text would insert the mask between all characters, so this case has to
    // leave first.
    if (Ext_TrimBlanks(secret).isEmpty())
        return text;
    QString result = text;
    result.replace(secret, mask);
    // Encoders differ in the case of their hex digits.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(secret));
    // A secret "a/b" is encoded as "a%2Fb", and ignoring case also finds "a%2fb". Where encoding
    // changes nothing, the first replacement has done the work.
    if (encoded != secret)
        result.replace(encoded, mask, Qt::CaseInsensitive);
    return result;
}

QString WDO_ODBCValue(const QString& value)
{
    const bool plain = !value.contains(u';') && !value.contains(u'{') && !value.contains(u'}') &&
                       !value.contains(u'=') && value == value.trimmed();
    if (plain)
        return value;
    // Doubling comes before the outer braces are added, otherwise the closing brace would be
    // doubled too: "a;b}c" becomes "{a;b}}c}".
    QString inner = value;
    inner.replace(u'}', u"}}"_s);
    return u'{' + inner + u'}';
}
