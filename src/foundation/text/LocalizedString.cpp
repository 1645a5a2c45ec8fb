#include "foundation/text/LocalizedString.h"

#include "foundation/text/Ext_Format.h"

QHash<uint16_t, QString>& LocalizedStringTable()
{
    static QHash<uint16_t, QString> table;
    return table;
}

QString LocalizedString(uint16_t resourceId)
{
    if (resourceId == 0)
        return QString();
    return LocalizedStringTable().value(resourceId);
}

QString LocalizedStringFmt(uint16_t resourceId, const TWVariants& args)
{
    const QString text = LocalizedString(resourceId);
    if (text.isEmpty())
        return text;
    return Ext_Format(text, args);
}
