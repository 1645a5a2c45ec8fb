/*
 * Sets up a record of one string property and one nested list object; the list is created under
 * its property number in InitProperties and fetched again by that number through ChildAs.
 */
#include "measurements/import/TW_MesImportInvids.h"

#include "foundation/model/TW_Property.h"
#include "measurements/import/TW_MesImportInvidlist.h"

BORLEX_CLASS_IMPL(TWClass_MesImportInvids, TW_Borlex)

void TWClass_MesImportInvids::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropSourceField);
    InitBorlexClass<TWClass_MesImportInvidlist>(PropMesImportInvidList);
}

TWClass_MesImportInvidlist* TWClass_MesImportInvids::MesImportInvidList() const
{
    return ChildAs<TWClass_MesImportInvidlist>(PropMesImportInvidList);
}
