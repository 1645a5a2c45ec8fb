/*
 * Hands every caller a reference to the same flags, initially all false.
 */
#include "commands/TBorlexProgramFlags.h"

TBorlexProgramFlags& BorlexProgramFlags()
{
    static TBorlexProgramFlags flags;
    return flags;
}
