#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>

// The message of a failed compilation of a sign or symbol script in a build tool: file, line,
// the compiler's error in English (the tools run without the text tables) and the line's text.
QString SignScriptToolMessage(const QString& source, const QStringList& lines, int32_t line,
                              const std::exception& error);
