/*
 * Passes the name property to the single-text base frame, which does the rest.
 */
#include "objects/ui/TWFRM_FieldDependencyDef.h"

#include "schema/tables/TW_FieldDependencyDef.h"

TWFRM_FieldDependencyDef::TWFRM_FieldDependencyDef(QWidget* owner)
    : TW3SingleTextFrame(owner, 2051, TWClass_FieldDependencyDef::PropName)
{
}
