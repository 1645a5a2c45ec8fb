// Build tool: compiles the readable default symbols (syslib/symbols/BRLXDEF.txt, a symbol
// definition text in UTF-8 with ";" comments) into the symbol library file "BRLXDEF.SYM", whose
// descriptor is the output's base name. The text goes through the program's own compiler, so a
// text that builds is one the program loads; an error stops the build with the file, the line and
// the message.
//
//   borlex_symlib_compile <BRLXDEF.txt> <output BRLXDEF.SYM>
#include "SignScriptToolDriver.h"

#include "graphics/elements/symbols/TW_SymbolLib.h"

int main(int argc, char* argv[])
{
    return RunSignScriptTool<TWClass_SymbolLib>(
        argc, argv, {"borlex_symlib_compile", "<symbols.txt> <output .SYM>", "symbols"},
        &TWClass_SymbolLib::SymbolCount, QStringLiteral("the text holds no symbol"));
}
