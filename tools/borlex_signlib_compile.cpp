// Build tool: compiles the readable default fill signs (syslib/signs/BRLXDEF.txt, a text sign table
// in UTF-8 with ";" comments) into the sign library file "BRLXDEF.SGN", whose descriptor is the
// output's base name. The table goes through the program's own compiler, so a table that builds
// is one the program loads; an error stops the build with the file, the line and the message.
//
//   borlex_signlib_compile <BRLXDEF.txt> <output BRLXDEF.SGN>
#include "SignScriptToolDriver.h"

#include "graphics/elements/signs/TW_SignLib.h"

int main(int argc, char* argv[])
{
    return RunSignScriptTool<TWClass_SignLib>(
        argc, argv, {"borlex_signlib_compile", "<signs.txt> <output .SGN>", "signs"},
        &TWClass_SignLib::SignCount, QStringLiteral("the table holds no sign"));
}
