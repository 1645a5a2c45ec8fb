#include "measurements/import/TW_GMesImportOptions.h"

#include "foundation/resources/LocalizedString.h"
#include "measurements/import/TW_GMesImportOptionsRecords.h"
#include "measurements/import/TW_GMesImportOptionsValidation.h"

BORLEX_CLASS_IMPL(TWClass_GMesImportOptions, TW_Borlex)

void TWClass_GMesImportOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_GMesImportOptionsValidation>(PropValidation);
    InitBorlexClass<TWClass_GMesImportOptionsRecords>(PropRecords);
}

QString TWClass_GMesImportOptions::GetUserClassName() const
{
    return LocalizedString(2303);
}

TWClass_GMesImportOptionsValidation* TWClass_GMesImportOptions::Validation() const
{
    return ChildAs<TWClass_GMesImportOptionsValidation>(PropValidation);
}

TWClass_GMesImportOptionsRecords* TWClass_GMesImportOptions::Records() const
{
    return ChildAs<TWClass_GMesImportOptionsRecords>(PropRecords);
}
