/*
 * Splits a field text at its first dot: "A.B.C" gives the table "A" and the field "B.C".
 */
#include "querymodel/TW_WQFieldParts.h"

QString WQFieldTablePart(const QString& field)
{
    const qsizetype dot = field.indexOf(u'.');
    return dot < 0 ? QString() : field.left(dot);
}

QString WQFieldNamePart(const QString& field)
{
    const qsizetype dot = field.indexOf(u'.');
    return dot < 0 ? QString() : field.mid(dot + 1);
}
