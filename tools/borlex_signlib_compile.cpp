// Build tool: compiles the readable default fill signs (syslib/signs/BRLXDEF.txt, a text sign table
// in UTF-8 with ";" comments) into the sign library file "BRLXDEF.SGN", whose descriptor is the
// output's base name. The table goes through the program's own compiler, so a table that builds
// is one the program loads; an error stops the build with the file, the line and the message.
//
//   borlex_signlib_compile <BRLXDEF.txt> <output BRLXDEF.SGN>
#include "BorlexToolSources.h"
#include "SignScriptToolMessages.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/elements/signs/TW_SignLib.h"

#include <QFileInfo>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: borlex_signlib_compile <signs.txt> <output .SGN>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    int32_t line = 0;
    QStringList lines;
    try {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        lines = ReadToolTextLines(source);
        auto library = TW_Borlex::CreateRoot<TWClass_SignLib>();
        library->SetDescriptor(QFileInfo(output).completeBaseName());
        library->CreateFromASCII(lines, line);
        if (library->SignCount() == 0)
            ToolSourceFail(source, QStringLiteral("the table holds no sign"));
        library->SaveBorlexClassToFile(output);
        std::printf("borlex_signlib_compile: %lld signs\n", static_cast<long long>(library->SignCount()));
    } catch (const EBorlexError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(SignScriptToolMessage(source, lines, line, e)));
        return 1;
    }
    return 0;
}
