// Build tool: compiles the readable default symbols (syslib/symbols/BRLXDEF.txt, a symbol
// definition text in UTF-8 with ";" comments) into the symbol library file "BRLXDEF.SYM", whose
// descriptor is the output's base name. The text goes through the program's own compiler, so a
// text that builds is one the program loads; an error stops the build with the file, the line and
// the message.
//
//   borlex_symlib_compile <BRLXDEF.txt> <output BRLXDEF.SYM>
#include "BorlexToolSources.h"
#include "SignScriptToolMessages.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/elements/symbols/TW_SymbolLib.h"

#include <QFileInfo>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: borlex_symlib_compile <symbols.txt> <output .SYM>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    int32_t line = 0;
    QStringList lines;
    try {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        lines = ReadToolTextLines(source);
        auto library = TW_Borlex::CreateRoot<TWClass_SymbolLib>();
        library->SetDescriptor(QFileInfo(output).completeBaseName());
        library->CreateFromASCII(lines, line);
        if (library->SymbolCount() == 0)
            ToolSourceFail(source, QStringLiteral("the text holds no symbol"));
        library->SaveBorlexClassToFile(output);
        std::printf("borlex_symlib_compile: %lld symbols\n", static_cast<long long>(library->SymbolCount()));
    } catch (const EBorlexError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(SignScriptToolMessage(source, lines, line, e)));
        return 1;
    }
    return 0;
}
