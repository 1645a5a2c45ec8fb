/*
 * Supplies the one shared do-nothing grid window, created on the first call.
 */
#include "editor/grid/IBorlexCxGridUI.h"

IBorlexCxGridUI& IBorlexCxGridUI::Quiet()
{
    static IBorlexCxGridUI quiet;
    return quiet;
}
