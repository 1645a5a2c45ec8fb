/*
 * Sets up two child lists and hands them out for nodes, with an empty list reported as none.
 */
#include "querymodel/TW_FavouredQueryLayouts.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_FavouredQueryLayouts, TW_Borlex)

namespace TWFavouredQueryLayoutsDetail {

// A missing list and an empty one both give null, so callers need one test.
TW_Borlex* NonEmpty(TW_Borlex* list)
{
    return list && list->Count() > 0 ? list : nullptr;
}

} // namespace TWFavouredQueryLayoutsDetail

void TWClass_FavouredQueryLayouts::InitProperties()
{
    TW_Borlex::InitProperties();
    // The class comes from the registry by number, not by type. The children 1 and 2 are those
    // that QueryLayouts and ResultLayouts read.
    InitBorlexClass(TW_ClassRegistry::Current().BorlexClassOrBase(631), 1, 1);
    InitBorlexClass(TW_ClassRegistry::Current().BorlexClassOrBase(631), 2, 2);
}

void TWClass_FavouredQueryLayouts::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7816;
}

QString TWClass_FavouredQueryLayouts::GetUserClassName() const
{
    return LocalizedString(1058);
}

TW_Borlex* TWClass_FavouredQueryLayouts::QueryLayoutsForNode() const
{
    return TWFavouredQueryLayoutsDetail::NonEmpty(QueryLayouts());
}

TW_Borlex* TWClass_FavouredQueryLayouts::ResultLayoutsForNode() const
{
    return TWFavouredQueryLayoutsDetail::NonEmpty(ResultLayouts());
}
