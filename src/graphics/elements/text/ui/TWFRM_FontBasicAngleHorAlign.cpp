/*
 * Puts the frame for horizontal alignment and angle under the basic font frame, using
 * TWFRM_FontBasicStack.
 */
#include "graphics/elements/text/ui/TWFRM_FontBasicAngleHorAlign.h"

#include "graphics/elements/text/ui/TWFRM_FontAngleHorAlign.h"

using namespace Qt::StringLiterals;

TWFRM_FontBasicAngleHorAlign::TWFRM_FontBasicAngleHorAlign(QWidget* owner)
    : TWFRM_FontBasicStack(owner, FrameClassOf<TWFRM_FontAngleHorAlign>(), u"SubFrameAngle"_s)
{
}
