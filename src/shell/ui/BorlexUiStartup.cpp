#include "shell/ui/BorlexUiStartup.h"

void BorlexUi_InstallHooks()
{
    // No widget implementations exist yet; the core keeps its quiet defaults.
}
