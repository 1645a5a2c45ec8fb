/*
 * Supplies the frame's display name and answers clipboard queries with a default-constructed info,
 * whatever class is asked for, overwriting what the caller passed in.
 */
#include "editor/masks/TW_MaskItem_Bevel.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_MaskItem_Bevel, TWClass_MaskItem_Basic)

QString TWClass_MaskItem_Bevel::GetUserClassName() const
{
    return LocalizedString(7412);
}

void TWClass_MaskItem_Bevel::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                              TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}
