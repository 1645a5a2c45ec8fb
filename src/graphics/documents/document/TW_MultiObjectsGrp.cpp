#include "graphics/documents/document/TW_MultiObjectsGrp.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_MultiObjectsGrp, TW_Borlex)

void TWClass_MultiObjectsGrp::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 2417;
}

QString TWClass_MultiObjectsGrp::GetUserClassName() const
{
    return LocalizedString(3118);
}
