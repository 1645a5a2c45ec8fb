/*
 * Puts the angle frame under the basic font frame; TWFRM_FontBasicStack does the rest.
 */
#include "graphics/elements/text/ui/TWFRM_FontBasicAngle.h"

#include "graphics/elements/text/ui/TWFRM_FontAngle.h"

using namespace Qt::StringLiterals;

TWFRM_FontBasicAngle::TWFRM_FontBasicAngle(QWidget* owner)
    : TWFRM_FontBasicStack(owner, FrameClassOf<TWFRM_FontAngle>(), u"SubFrameAngle"_s)
{
}
