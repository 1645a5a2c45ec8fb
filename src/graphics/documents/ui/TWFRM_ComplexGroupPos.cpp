/*
 * Supplies the lock and unlock buttons and the position page that hosts them. The page passes its
 * base the class of the button frame, not an instance, and fetches the frame back through
 * CommandsFrame.
 */
#include "graphics/documents/ui/TWFRM_ComplexGroupPos.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/groups/ui/TWFRM_BasicRectPos.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexBevel.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpeedButton.h"

using namespace Qt::StringLiterals;

namespace TWFRMComplexGroupPosDetail {

constexpr uint16_t ChangeLock = 264;
constexpr uint16_t ChangeUnlock = 265;

} // namespace TWFRMComplexGroupPosDetail

TWFRM_ComplexGroupOptions::TWFRM_ComplexGroupOptions(QWidget* owner) : TWFRM_ChangeButtonsFrame(owner)
{
    using namespace TWFRMComplexGroupPosDetail;
    SetDesignSize(240, 64);
    // SBLock and SBUnlock ask for buttons 0 and 1, so the row order must stay.
    static constexpr TRow Rows[] = {{u"SB_Lock", 1531, GlyphI_GrpSperre, ChangeLock},
                                    {u"SB_Unlock", 1532, GlyphI_GrpEntSperre, ChangeUnlock}};
    AddChangeButtons(Rows, 4);
}

TWFRM_ComplexGroupPos::TWFRM_ComplexGroupPos(QWidget* owner)
    : TWFRM_GroupPosBase(owner, FrameClassOf<TWFRM_ComplexGroupOptions>())
{
}

TWFRM_ComplexGroupOptions* TWFRM_ComplexGroupPos::SubFrameGrp() const
{
    // The unchecked cast relies on the class given in the constructor.
    return static_cast<TWFRM_ComplexGroupOptions*>(CommandsFrame());
}
