/*
 * Creates four child objects under fixed numbers and hands them out by type. The number is the
 * only tie between InitProperties and the accessors, so a number or class changed in one place
 * must be changed in the other as well.
 */
#include "TTestLayoutList.h"

#include "graphics/elements/layouts/TW_LayoutCollection.h"
#include "graphics/elements/layouts/TW_LayoutGroups.h"
#include "graphics/elements/layouts/TW_LayoutListPictures.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"

BORLEX_CLASS_IMPL(TTestLayoutList, TW_Borlex)

void TTestLayoutList::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_LayoutCollection>(1);
    InitBorlexClass<TWClass_LayoutListPictures>(2);
    InitBorlexClass<TWClass_LayoutGroups>(3);
    InitBorlexClass<TWClass_LayoutReports>(4);
}

TWClass_LayoutCollection* TTestLayoutList::Layouts() const
{
    return ChildAs<TWClass_LayoutCollection>(1);
}

TWClass_LayoutListPictures* TTestLayoutList::Pictures() const
{
    return ChildAs<TWClass_LayoutListPictures>(2);
}

TWClass_LayoutGroups* TTestLayoutList::Groups() const
{
    return ChildAs<TWClass_LayoutGroups>(3);
}

TWClass_LayoutReports* TTestLayoutList::Reports() const
{
    return ChildAs<TWClass_LayoutReports>(4);
}
