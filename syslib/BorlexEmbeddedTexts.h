#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One built-in text table as the program carries it: its name and one object record of a
// TWClass_StringResources.
struct TBorlexEmbeddedTextTable
{
    QString Name;
    QByteArray Record;
};

// The built-in text tables, compiled from syslib/texts.tsv when the program is built. The records
// point into the program's constant data.
QList<TBorlexEmbeddedTextTable> BorlexEmbeddedTextTables();
