/*
 * Checks two quick-view classes on freshly created root objects: the vertical scale selector is
 * driven through its portal calls, and the site plan group is asked for its two parts, its user
 * name and its registered number.
 */
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/quickview/TW_QVC_Coordinates.h"
#include "graphics/documents/quickview/TW_QVC_ScaleParamsVerScale.h"
#include "graphics/documents/quickview/TW_QVC_Siteplan.h"
#include "graphics/documents/quickview/TW_QVC_SiteplanScale.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The vertical scale selector starts at 1:100 and takes its scale from the portal's one parameter;
// a text that is no integer is refused and the scale stays.
TEST(SitePlanQuickView, TheVerticalScaleSelectorTakesThePortalsScale)
{
    auto selector = TW_Borlex::CreateRoot<TWClass_QVC_ScaleParamsVerScale>();
    EXPECT_EQ(selector->Scale(), 100u);
    EXPECT_EQ(selector->ClassImageIndex(), 5);
    EXPECT_EQ(selector->HelpClassID(), 3653);
    QStringList names;
    EXPECT_EQ(selector->GetPortalParameterInfo(&names), 1);
    EXPECT_EQ(names, QStringList{LocalizedString(3573)});
    EXPECT_EQ(selector->GetPortalName(), LocalizedString(3573));
    // The blanks around the number do not matter: " 250 " replaces the starting 100 by 250.
    selector->AssignPortalParams({u" 250 "_s});
    EXPECT_EQ(selector->Scale(), 250u);
    EXPECT_THROW(selector->AssignPortalParams({u"2,5"_s}), EBorlexError);
    EXPECT_EQ(selector->Scale(), 250u);
    // No parameter at all is no error, unlike the text before: the call returns and 250 stays.
    selector->AssignPortalParams({});
    EXPECT_EQ(selector->Scale(), 250u);
}

TEST(SitePlanQuickView, TheSitePlanGroupHoldsScaleAndCoordinates)
{
    auto group = TW_Borlex::CreateRoot<TWClass_QVC_Siteplan>();
    EXPECT_NE(group->QVC_SiteplanScale(), nullptr);
    EXPECT_NE(group->QVC_Coordinates(), nullptr);
    EXPECT_EQ(group->GetUserClassName(), LocalizedString(2397));
    // The number is looked up by the object's class type, so the class has to be registered under
    // it.
    EXPECT_EQ(TW_ClassRegistry::Current().GetBorlexClassGUID(group->ClassType()), 1075);
}
