#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The readable sources of the build tools: UTF-8 text, one tab-separated line per entry; empty
// lines and lines starting with "#" are passed over.

struct TToolSourceLine
{
    int Number = 0; // counted from 1, for the messages
    QStringList Cells;
};

// Raises an EBorlexError "where: message", which stops the tool and with it the build.
[[noreturn]] void ToolSourceFail(const QString& where, const QString& message);
std::vector<TToolSourceLine> ReadToolSource(const QString& fileName);
// The lines of a UTF-8 text source as they stand, line ends removed; a last line break starts no
// empty line.
QStringList ReadToolTextLines(const QString& fileName);
