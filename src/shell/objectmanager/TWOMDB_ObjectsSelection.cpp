/*
 * Supplies the class registration and the localized caption of the object selection folder.
 */
#include "shell/objectmanager/TWOMDB_ObjectsSelection.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWOMDB_ObjectsSelection, TWOM_Elementar)

QString TWOMDB_ObjectsSelection::GetUserClassName() const
{
    return LocalizedString(3027);
}
