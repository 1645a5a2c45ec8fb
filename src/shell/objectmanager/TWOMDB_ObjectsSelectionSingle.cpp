/*
 * Supplies the class registration and the localized caption of the folder for individually
 * selected objects.
 */
#include "shell/objectmanager/TWOMDB_ObjectsSelectionSingle.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWOMDB_ObjectsSelectionSingle, TWOM_Elementar)

QString TWOMDB_ObjectsSelectionSingle::GetUserClassName() const
{
    return LocalizedString(3028);
}
