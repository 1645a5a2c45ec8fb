/*
 * Gives the node of the anchor settings its localised name.
 */
#include "graphics/documents/document/TW_MultiAnchorsGrp.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_MultiAnchorsGrp, TW_Borlex)

QString TWClass_MultiAnchorsGrp::GetUserClassName() const
{
    return LocalizedString(8678);
}
