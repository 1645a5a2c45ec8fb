/*
 * Turns the paired results of a layer comparison into a table and a comma-separated log. Columns
 * and Rows both put "=" between the A part and the B part, so captions and values line up only if
 * both get their fields in the same order.
 */
#include "gis/tools/agency/TVEZOPlenkCompareTable.h"

#include "foundation/errors/EBorlexError.h"

#include <QSaveFile>

namespace {

constexpr uint16_t TextNotWritten = 11404; // "Die Datei %s konnte nicht geschrieben werden."

const QString Equal = QStringLiteral("=");

QString AfterFirstDot(const QString& name)
{
    const qsizetype dot = name.indexOf(u'.');
    // Only the first dot splits: "T1.A.B" gives "A.B".
    return dot < 0 ? name : name.mid(dot + 1);
}

} // namespace

QStringList TVEZOPlenkCompareTable::Columns(const QStringList& fieldsA, const QStringList& fieldsB)
{
    QStringList columns;
    for (const QString& field : fieldsA)
        columns.append(AfterFirstDot(field));
    columns.append(Equal);
    for (const QString& field : fieldsB)
        columns.append(AfterFirstDot(field));
    return columns;
}

QList<QStringList> TVEZOPlenkCompareTable::Rows(const QList<QStringList>& resultValues)
{
    QList<QStringList> rows;
    // Five results give the pairs 0/1 and 2/3.
    for (qsizetype i = 0; i + 1 < resultValues.size(); i += 2)
        rows.append(resultValues.at(i) + QStringList{Equal} + resultValues.at(i + 1));
    return rows;
}

QString TVEZOPlenkCompareTable::LogText(const QStringList& columns, const QList<QStringList>& rows)
{
    QString text = columns.join(u',') + u'\n';
    for (const QStringList& row : rows)
        text += row.join(u',') + u'\n';
    return text;
}

void TVEZOPlenkCompareTable::SaveLog(const QString& fileName, const QString& text)
{
    QSaveFile file(fileName);
    // QSaveFile replaces the target only in commit(); without that call the log would be
    // discarded.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw EBorlexError::CreateResFmt(TextNotWritten, {fileName});
}
