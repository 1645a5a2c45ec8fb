/*
 * Stores the target of a report link: a layout list, a report in it, and the object ids and
 * queries to make it for. AddReportNames works from the stored list name and asks the current
 * IBorlexPortalLinkTargets for the reports, which it offers as tree nodes.
 */
#include "automation/links/TW_WLGetPortalReport.h"

#include "automation/links/IBorlexPortalLinkTargets.h"
#include "automation/links/TW_WLObjectIDs.h"
#include "automation/links/TW_WLQueries.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WLGetPortalReport, TW_Borlex)

namespace TWWLGetPortalReportDetail {
constexpr uint16_t TimeLineAxisClass = 384;
constexpr uint16_t GraphicClass = 135;
} // namespace TWWLGetPortalReportDetail

void TWClass_WLGetPortalReport::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropLayoutListName);
    InitProperty<TW_PropertyString>(PropReportName);
    InitBorlexClass<TWClass_WLObjectIDs>(PropObjectIDs, 1);
    InitBorlexClass<TWClass_WLQueries>(PropQueries, 2);
}

QString TWClass_WLGetPortalReport::GetUserClassName() const
{
    return LocalizedString(5929);
}

void TWClass_WLGetPortalReport::TreeViewUI_CreateChildNodes()
{
    // Below an axis the ids are only hidden from the tree; the child object itself remains.
    if (!HasAsParent(TWWLGetPortalReportDetail::TimeLineAxisClass))
        if (TWClass_WLObjectIDs* ids = ObjectIDs())
            TreeViewUI_AddChildClass(ids);
    if (TWClass_WLQueries* queries = Queries())
        TreeViewUI_AddChildClass(queries);
}

TWClass_WLObjectIDs* TWClass_WLGetPortalReport::ObjectIDs() const
{
    return ChildAs<TWClass_WLObjectIDs>(PropObjectIDs);
}

TWClass_WLQueries* TWClass_WLGetPortalReport::Queries() const
{
    return ChildAs<TWClass_WLQueries>(PropQueries);
}

void TWClass_WLGetPortalReport::AddReportNames(TWClass_BorlexTree& tree) const
{
    const QString listName = LayoutListName();
    // Both tests come before the lookup, so the targets interface is asked only with a list name
    // and from within a graphic document.
    if (listName.isEmpty() || !HasAsParent(TWWLGetPortalReportDetail::GraphicClass))
        return;
    const QStringList names = IBorlexPortalLinkTargets::Current().LayoutListReportNames(*this, listName);
    if (names.isEmpty())
        return;
    // The heading is added only once there are names, so a list without reports leaves the tree
    // untouched. The names then go below this node.
    TWClass_BorlexTreeNode* root =
        tree.AddNameDescriptorNode(nullptr, uint16_t(5944), nullptr, 144, listName);
    for (const QString& name : names)
        tree.AddNameDescriptorNode(root, name, nullptr, 266, name);
}
