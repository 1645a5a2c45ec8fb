#pragma once

#include "BorlexToolSources.h"

#include "foundation/model/TW_Borlex.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// What the command line and the count line of a sign or symbol script compiler say.
struct TSignScriptTool
{
    const char* Name;      // the tool's name
    const char* Arguments; // the usage's two arguments
    const char* Items;     // what the count line counts
};

// "<tool> <source.txt> <output>": reads the source as UTF-8 lines, hands them to compile, which
// saves the library file (keeping line at the line it reads) and returns how many items it holds,
// and prints the count. Wrong arguments exit with 2; an error prints the file, the line, the
// message and the line's text and exits with 1.
int RunSignScriptTool(int argc, char* argv[], const TSignScriptTool& tool,
                      const std::function<qsizetype(const QString& source, const QString& output,
                                                    const QStringList& lines, int32_t& line)>& compile);

// The same for a library class compiled by CreateFromASCII, its descriptor the output's base name;
// a source that gives no item fails with emptyMessage.
template <class TLibrary>
int RunSignScriptTool(int argc, char* argv[], const TSignScriptTool& tool,
                      qsizetype (TLibrary::*count)() const, const QString& emptyMessage)
{
    return RunSignScriptTool(argc, argv, tool,
                             [count, &emptyMessage](const QString& source, const QString& output,
                                                    const QStringList& lines, int32_t& line) {
                                 auto library = TW_Borlex::CreateRoot<TLibrary>();
                                 library->SetDescriptor(QFileInfo(output).completeBaseName());
                                 library->CreateFromASCII(lines, line);
                                 const qsizetype items = ((*library).*count)();
                                 if (items == 0)
                                     ToolSourceFail(source, emptyMessage);
                                 library->SaveBorlexClassToFile(output);
                                 return items;
                             });
}
