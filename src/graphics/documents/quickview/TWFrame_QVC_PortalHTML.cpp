/*
 * Registers the frame class with the class registry's macro; it adds no behaviour.
 */
#include "graphics/documents/quickview/TWFrame_QVC_PortalHTML.h"

BORLEX_CLASS_IMPL(TWFrame_QVC_PortalHTML, TW_Borlex)
