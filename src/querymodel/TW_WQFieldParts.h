#pragma once

#include <QString>

// The table part of a "table.field" text: the text before the first "."; empty without one.
QString WQFieldTablePart(const QString& field);
// The field part: the text after the first "."; empty without one.
QString WQFieldNamePart(const QString& field);
