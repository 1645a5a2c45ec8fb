#include "gis/tools/agency/TVEZOPlenkAddressAnswer.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/xml/TBorlexXmlDocument.h"

#include <QFile>
#include <QUrl>

std::unique_ptr<TBorlexXslStylesheet> TVEZOPlenkAddressAnswer::LoadStylesheet(const QString& fileName)
{
    QFile file(fileName);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        throw EBorlexError::CreateResFmt(3692, {fileName});
    if (file.size() > TBorlexXmlDocument::MaxParseBytes)
        throw EBorlexError::CreateResFmt(3692, {fileName});
    return TBorlexXslStylesheet::Compile(file.readAll());
}

QList<QStringList> TVEZOPlenkAddressAnswer::Rows(const QByteArray& answer, const TBorlexXslStylesheet& xmlToDS)
{
    const std::unique_ptr<TBorlexXmlDocument> document = TBorlexXmlDocument::Parse(answer);
    // The rows are read from the result tree: written out, it would carry the declaration of the
    // stylesheet's output encoding, which no longer holds for the text decoded from it.
    return xmlToDS.TransformToDocument(*document)->RowTexts("row", "f");
}

QString TVEZOPlenkAddressAnswer::Field(const QStringList& row, int position)
{
    return row.value(position);
}

QByteArray TVEZOPlenkAddressAnswer::QueryValue(const QString& typed)
{
    return QUrl::toPercentEncoding(typed);
}
