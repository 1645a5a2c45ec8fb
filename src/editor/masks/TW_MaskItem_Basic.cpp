/*
 * Gives mask items their position child and keeps that position when another item is pasted over
 * them.
 */
#include "editor/masks/TW_MaskItem_Basic.h"

#include "editor/masks/TW_MaskItem_Position.h"

BORLEX_CLASS_IMPL(TWClass_MaskItem_Basic, TW_Borlex)

void TWClass_MaskItem_Basic::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_MaskItem_Position>(PropPosition, 1);
}

void TWClass_MaskItem_Basic::ExecutePasteFromClipboard(const TW_Borlex* clipClass,
                                                       TClipInsertOption insertOption)
{
    if (insertOption != TClipInsertOption::tclpo_PasteClass || !clipClass) {
        TW_Borlex::ExecutePasteFromClipboard(clipClass, insertOption);
        return;
    }
    // The copy has to be taken before the base paste, which may overwrite the position.
    std::unique_ptr<TW_Borlex> position = Position() ? Position()->CreateCopy() : nullptr;
    TW_Borlex::ExecutePasteFromClipboard(clipClass, insertOption);
    // Position() is asked again because the paste may have replaced the child; without a saved
    // copy nothing is restored.
    if (position && Position())
        Position()->AssignClass(position.get());
}

TWClass_MaskItem_Position* TWClass_MaskItem_Basic::Position() const
{
    return ChildAs<TWClass_MaskItem_Position>(PropPosition);
}
