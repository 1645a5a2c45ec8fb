/*
 * Puts the background frame under the basic font frame; TWFRM_FontBasicStack does the rest.
 */
#include "graphics/elements/text/ui/TWFRM_FontBasicOpaque.h"

#include "graphics/elements/text/ui/TWFRM_FontOpaque.h"

using namespace Qt::StringLiterals;

TWFRM_FontBasicOpaque::TWFRM_FontBasicOpaque(QWidget* owner)
    : TWFRM_FontBasicStack(owner, FrameClassOf<TWFRM_FontOpaque>(), u"SubFrameOpaque"_s)
{
}
