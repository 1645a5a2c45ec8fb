#include "BorlexToolSources.h"

#include "foundation/errors/EBorlexError.h"

#include <QFile>

using namespace Qt::StringLiterals;

void ToolSourceFail(const QString& where, const QString& message)
{
    throw EBorlexError::CreateStr(where + u": "_s + message);
}

std::vector<TToolSourceLine> ReadToolSource(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        ToolSourceFail(fileName, u"cannot be read"_s);
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    std::vector<TToolSourceLine> result;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        result.push_back({i + 1, line.split(u'\t')});
    }
    return result;
}

QStringList ReadToolTextLines(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        ToolSourceFail(fileName, u"cannot be read"_s);
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
