#include "SignScriptToolDriver.h"

#include "SignScriptToolMessages.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"

#include <cstdio>

int RunSignScriptTool(int argc, char* argv[], const TSignScriptTool& tool,
                      const std::function<qsizetype(const QString& source, const QString& output,
                                                    const QStringList& lines, int32_t& line)>& compile)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s %s\n", tool.Name, tool.Arguments);
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    int32_t line = 0;
    QStringList lines;
    try {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        lines = ReadToolTextLines(source);
        const qsizetype items = compile(source, output, lines, line);
        std::printf("%s: %lld %s\n", tool.Name, static_cast<long long>(items), tool.Items);
    } catch (const EBorlexError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(SignScriptToolMessage(source, lines, line, e)));
        return 1;
    }
    return 0;
}
