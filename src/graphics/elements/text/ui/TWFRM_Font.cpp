/*
 * Supplies the extended font frame as the sub-frame of the basic font stack, which does the rest.
 */
#include "graphics/elements/text/ui/TWFRM_Font.h"

#include "graphics/elements/text/ui/TWFRM_FontExtended.h"

using namespace Qt::StringLiterals;

TWFRM_Font::TWFRM_Font(QWidget* owner)
    : TWFRM_FontBasicStack(owner, FrameClassOf<TWFRM_FontExtended>(), u"SubFrameExtended"_s)
{
}
