#include "shell/ui/queries/TMethDeleteObjectGroup.h"
