/*
 * Sets up the single stored string of sample types and supplies the localized caption under which
 * the object is shown.
 */
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Samples.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_UGL_Conf_Samples, TW_Borlex)

void TWClass_UGL_Conf_Samples::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropSampleTypes);
}

QString TWClass_UGL_Conf_Samples::GetUserClassName() const
{
    return LocalizedString(1069);
}
