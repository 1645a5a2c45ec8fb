#pragma once

#include "shell/commands/TW_MethodIdent.h"

// Program-wide state of the open command windows that the windows themselves keep up to date.

// The non-modal command window to show again when the one in front closes; CWT_Unknown for none.
TMethodIdent RememberedFrontMethod();
void SetRememberedFrontMethod(TMethodIdent ident);
