/*
 * Gives the frame key its class implementation and adds no behaviour.
 */
#include "graphics/elements/symbols/TWFrame_SimpleVectorSign.h"

BORLEX_CLASS_IMPL(TWFrame_SimpleVectorSign, TW_Borlex)
