/*
 * Stores the target of a link to a portal layout: its name, the form of output, and child objects
 * for object ids, queries and quick-layout settings. InitProperties sets up the properties that
 * the getters look up later. The tree shows the same children, but leaves out the object ids below
 * a time-line axis.
 */
#include "automation/links/TW_WLGetPortalPage.h"

#include "automation/links/TW_WLObjectID.h"
#include "automation/links/TW_WLObjectIDs.h"
#include "automation/links/TW_WLQLSettings.h"
#include "automation/links/TW_WLQueries.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WLGetPortalPage, TW_Borlex)

namespace TWWLGetPortalPageDetail {
// The time-line axis hands its own objects to the target.
constexpr uint16_t TimeLineAxisClass = 384;
} // namespace TWWLGetPortalPageDetail

void TWClass_WLGetPortalPage::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropLayoutName);
    InitBorlexClass<TWClass_WLObjectIDs>(PropObjectIDs, 1);
    InitBorlexClass<TWClass_WLQueries>(PropQueries, 2);
    InitBorlexClass<TWClass_WLQLSettings>(PropQLSettings, 3);
    if (InitProperty<TW_PropertyByte>(PropPortalPageOption))
        SetPortalPageOption(TPortalPageOption::ppo_CreateHTMLPage);
}

QString TWClass_WLGetPortalPage::GetUserClassName() const
{
    return LocalizedString(5917);
}

void TWClass_WLGetPortalPage::TreeViewUI_CreateChildNodes()
{
    // Only the tree node is left out below an axis. The ids object still exists, and ObjectIDs()
    // returns it there as well.
    if (!HasAsParent(TWWLGetPortalPageDetail::TimeLineAxisClass))
        if (TWClass_WLObjectIDs* ids = ObjectIDs())
            TreeViewUI_AddChildClass(ids);
    if (TWClass_WLQueries* queries = Queries())
        TreeViewUI_AddChildClass(queries);
    if (TWClass_WLQLSettings* settings = QLSettings())
        TreeViewUI_AddChildClass(settings);
}

TWClass_WLObjectIDs* TWClass_WLGetPortalPage::ObjectIDs() const
{
    return ChildAs<TWClass_WLObjectIDs>(PropObjectIDs);
}

TWClass_WLQueries* TWClass_WLGetPortalPage::Queries() const
{
    return ChildAs<TWClass_WLQueries>(PropQueries);
}

TWClass_WLQLSettings* TWClass_WLGetPortalPage::QLSettings() const
{
    return ChildAs<TWClass_WLQLSettings>(PropQLSettings);
}

void TWClass_WLGetPortalPage::SetObjectIDsFromList(const QStringList& list)
{
    // Does nothing when the ids child is absent, so the caller gets no sign that the list was not
    // taken over.
    if (TWClass_WLObjectIDs* ids = ObjectIDs())
        ids->SetFromList(list);
}
