/*
 * Offers the paper sizes as a node with a single command, which is also the default and does not
 * depend on edit mode.
 */
#include "shell/objectmanager/TWOMSY_PaperSizes.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWOMSY_PaperSizes, TWOM_Elementar)

void TWOMSY_PaperSizes::InitRuntimeFields()
{
    TWOM_Elementar::InitRuntimeFields();
    DefaultMethod = CWT_PaperSizes;
}

QString TWOMSY_PaperSizes::GetUserClassName() const
{
    return LocalizedString(8674);
}

void TWOMSY_PaperSizes::GetMethodList()
{
    AddIconMethod(CWT_PaperSizes, MI_PaperSizes, 2427);
}
