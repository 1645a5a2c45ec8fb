/*
 * Sets up two child lists of links and hands them out for nodes, with an empty list reported as
 * none.
 */
#include "querymodel/TW_FavouredQueryURLs.h"

#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_FavouredURLs.h"

BORLEX_CLASS_IMPL(TWClass_FavouredQueryURLs, TW_Borlex)

namespace TWFavouredQueryURLsDetail {

// Null stands for both a missing and an empty list, so the caller needs one test before using the
// default.
TWClass_FavouredURLs* NonEmpty(TWClass_FavouredURLs* list)
{
    return list && list->Count() > 0 ? list : nullptr;
}

} // namespace TWFavouredQueryURLsDetail

void TWClass_FavouredQueryURLs::InitProperties()
{
    TW_Borlex::InitProperties();
    // The numbers 1 and 2 must agree with those in QueryURLs and ResultURLs.
    InitBorlexClass<TWClass_FavouredURLs>(1, 1);
    InitBorlexClass<TWClass_FavouredURLs>(2, 2);
}

void TWClass_FavouredQueryURLs::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7818;
}

QString TWClass_FavouredQueryURLs::GetUserClassName() const
{
    return LocalizedString(5818);
}

// Defined here, not in the header, which only declares the list class by name.
TWClass_FavouredURLs* TWClass_FavouredQueryURLs::QueryURLs() const
{
    return ChildAs<TWClass_FavouredURLs>(1);
}

TWClass_FavouredURLs* TWClass_FavouredQueryURLs::ResultURLs() const
{
    return ChildAs<TWClass_FavouredURLs>(2);
}

TWClass_FavouredURLs* TWClass_FavouredQueryURLs::QueryURLsForNode() const
{
    return TWFavouredQueryURLsDetail::NonEmpty(QueryURLs());
}

TWClass_FavouredURLs* TWClass_FavouredQueryURLs::ResultURLsForNode() const
{
    return TWFavouredQueryURLsDetail::NonEmpty(ResultURLs());
}
