/*
 * Supplies the class registration and the localized caption of the folder for selected groups.
 */
#include "shell/objectmanager/TWOMDB_ObjectsSelectionGroup.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWOMDB_ObjectsSelectionGroup, TWOM_Elementar)

QString TWOMDB_ObjectsSelectionGroup::GetUserClassName() const
{
    return LocalizedString(3029);
}
