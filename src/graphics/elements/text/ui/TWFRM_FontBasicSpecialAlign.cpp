/*
 * Puts the cell alignment frame under the basic font frame; TWFRM_FontBasicStack does the rest.
 */
#include "graphics/elements/text/ui/TWFRM_FontBasicSpecialAlign.h"

#include "graphics/elements/text/ui/TWFRM_FontSpecialAlign.h"

using namespace Qt::StringLiterals;

TWFRM_FontBasicSpecialAlign::TWFRM_FontBasicSpecialAlign(QWidget* owner)
    : TWFRM_FontBasicStack(owner, FrameClassOf<TWFRM_FontSpecialAlign>(), u"SubFrameAlign"_s)
{
}
