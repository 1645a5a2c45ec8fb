#include "foundation/text/Ext_Identifiers.h"

#include "foundation/errors/EBorlexError.h"

#include <QDateTime>
#include <QThread>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace ExtIdentifiersDetail {

bool IsHexDigits(QStringView t)
{
    for (QChar c : t) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f')))
            return false;
    }
    return true;
}

} // namespace ExtIdentifiersDetail

QString Ext_NewGUIDString()
{
    const QUuid id = QUuid::createUuid();
    if (id.isNull())
        throw EBorlexError::CreateStr(u"Error creating GUID"_s);
    return id.toString(QUuid::WithBraces).toUpper();
}

bool Ext_IsGUIDText(const QString& t)
{
    QStringView view(t);
    if (view.startsWith(u'{') || view.endsWith(u'}')) {
        if (!(view.size() == 38 && view.startsWith(u'{') && view.endsWith(u'}')))
            return false;
        view = view.mid(1, 36);
    }
    if (view.size() != 36)
        return false;
    static constexpr qsizetype Groups[] = {8, 4, 4, 4, 12};
    qsizetype pos = 0;
    for (qsizetype length : Groups) {
        if (pos > 0) {
            if (view[pos] != u'-')
                return false;
            ++pos;
        }
        if (!ExtIdentifiersDetail::IsHexDigits(view.mid(pos, length)))
            return false;
        pos += length;
    }
    return true;
}

QString Ext_IntToBase35Text(uint64_t n)
{
    static constexpr char16_t Digits[] = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXY";
    QString result;
    while (n > 0) {
        result += QChar(Digits[n % 35]);
        n /= 35;
    }
    return result;
}

QString Ext_NewTimeId()
{
    static const QDateTime epoch(QDate(2000, 1, 1), QTime(0, 0), Qt::LocalTime);
    const qint64 ms = epoch.msecsTo(QDateTime::currentDateTime());
    return Ext_IntToBase35Text(ms > 0 ? static_cast<uint64_t>(ms) : 0).left(10).leftJustified(10, u'0');
}

QString Ext_WaitForNewValue(QString& current)
{
    QString value = Ext_NewTimeId();
    while (value == current) {
        QThread::msleep(1);
        value = Ext_NewTimeId();
    }
    current = value;
    return value;
}
