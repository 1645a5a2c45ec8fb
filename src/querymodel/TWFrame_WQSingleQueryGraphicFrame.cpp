/*
 * Supplies the class implementation through BORLEX_CLASS_IMPL, with TW_Borlex as base.
 */
#include "querymodel/TWFrame_WQSingleQueryGraphicFrame.h"

BORLEX_CLASS_IMPL(TWFrame_WQSingleQueryGraphicFrame, TW_Borlex)
