#include "shell/ui/queries/TFunc_AddObjectGroup.h"
