#include "shell/objectmanager/TWOM_Elementar.h"

BORLEX_CLASS_IMPL(TWOM_Elementar, TW_Borlex)
