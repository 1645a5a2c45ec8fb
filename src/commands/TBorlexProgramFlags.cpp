#include "shell/start/TBorlexProgramFlags.h"

TBorlexProgramFlags& BorlexProgramFlags()
{
    static TBorlexProgramFlags flags;
    return flags;
}
