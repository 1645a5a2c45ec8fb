#include "TStreamTextForms.h"

#include <QtEndian>

bool NarrowStreamText(QByteArray& stream, const QString& text)
{
    QByteArray wide(4, '\0');
    qToLittleEndian(static_cast<uint32_t>(text.size() * 2), wide.data());
    for (QChar c : text) {
        wide.append(static_cast<char>(c.unicode() & 0xFF));
        wide.append(static_cast<char>(c.unicode() >> 8));
    }
    if (!stream.contains(wide))
        return false;
    QByteArray narrow(2, '\0');
    qToLittleEndian(static_cast<uint16_t>(text.size()), narrow.data());
    narrow.append(text.toLatin1());
    stream.replace(wide, narrow);
    return true;
}
