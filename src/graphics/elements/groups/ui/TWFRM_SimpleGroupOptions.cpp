/*
 * Fills the button page with the three group commands and their change codes.
 */
#include "graphics/elements/groups/ui/TWFRM_SimpleGroupOptions.h"

TWFRM_SimpleGroupOptions::TWFRM_SimpleGroupOptions(QWidget* owner) : TWFRM_ChangeButtonsFrame(owner)
{
    SetDesignSize(240, 92);
    // The header's accessors find the buttons by this order.
    static constexpr TRow Rows[] = {{u"SB_Ungroup", 1530, GlyphI_EntGruppieren, 261},
                                    {u"SB_Lock", 1531, GlyphI_GrpSperre, 264},
                                    {u"SB_Unlock", 1532, GlyphI_GrpEntSperre, 265}};
    AddChangeButtons(Rows, 4);
}
