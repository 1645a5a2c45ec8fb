/*
 * Passes the field-name property to the single-text base frame, which does the rest.
 */
#include "objects/ui/TWFRM_FieldDependency.h"

#include "schema/tables/TW_FieldDependency.h"

TWFRM_FieldDependency::TWFRM_FieldDependency(QWidget* owner)
    : TW3SingleTextFrame(owner, 3470, TWClass_FieldDependency::PropFieldName)
{
}
