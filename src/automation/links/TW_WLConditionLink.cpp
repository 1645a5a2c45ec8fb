/*
 * Keeps a name, a condition, a cell format and one child link as properties, and derives the
 * caption, the property page, the field type and the permission to change pages from them.
 * InitProperties creates the properties and the child that the other methods read. The choice of
 * the property page depends on the parents, so it can differ for the same link in another place of
 * the tree.
 */
#include "automation/links/TW_WLConditionLink.h"

#include "automation/links/TPageInformation.h"
#include "automation/links/TWFrame_WLConditionLink_NameOnly.h"
#include "automation/links/TWFrame_WLConditionLink_Simple.h"
#include "automation/links/TW_WLGoToPage.h"
#include "automation/links/TW_WLLink.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WLConditionLink, TW_Borlex)

namespace TWWLConditionLinkDetail {
constexpr uint16_t MapLayoutClass = 884;
constexpr uint16_t TimeLineAxisClass = 384;
constexpr uint16_t PictureClass = 148;
} // namespace TWWLConditionLinkDetail

void TWClass_WLConditionLink::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropConditionLinkName);
    if (InitProperty<TW_PropertyByte>(PropConditionLinkType))
        SetConditionLinkType(Tcltype::tcl_withoutcondition);
    InitProperty<TW_PropertyString>(PropCondition);
    // 2 is the format the numeric cell-type button stores, so a new link starts as numeric.
    if (InitProperty<TW_PropertyByte>(PropCellTextFormat))
        SetPVByte(PropCellTextFormat, 2);
    InitBorlexClass<TWClass_WLLink>(PropWLLink, 1);
    InitProperty<TW_PropertyInt32>(PropFontColor);
}

QString TWClass_WLConditionLink::GetUserClassName() const
{
    const QString name = ConditionLinkName();
    // With SortID 3 and the name "Depth" the caption is "3.) Depth"; without a name the shortened
    // condition takes its place.
    return QString::number(SortID) + u".) "_s + (name.isEmpty() ? Ext_Abbreviate(Condition(), 15) : name);
}

const TW_MetaClass& TWClass_WLConditionLink::GetFrameClass(const TW_Borlex* referenceType) const
{
    using namespace TWWLConditionLinkDetail;
    // A map layout lies in a picture element: it is asked first.
    if (HasAsParent(MapLayoutClass))
        return TWFrame_WLConditionLink_Simple::StaticClass();
    if (HasAsParent(TimeLineAxisClass) || HasAsParent(PictureClass))
        return TWFrame_WLConditionLink_NameOnly::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

TBorlexFieldType TWClass_WLConditionLink::CellFieldType() const
{
    return Ext_CellTypeToFieldType(CellTextFormat());
}

TWClass_WLLink* TWClass_WLConditionLink::WLLink() const
{
    return ChildAs<TWClass_WLLink>(PropWLLink);
}

// Restricts only go-to-page links during a page output. No link, another kind of link, no page
// information or no target all answer true.
bool TWClass_WLConditionLink::CheckCanGoToPage(const TPageInformation* page) const
{
    const TWClass_WLLink* link = WLLink();
    if (!link || link->LinkType() != TWLinkType::glinkt_GoToPage || !page)
        return true;
    const TWClass_WLGoToPage* target = link->LinkGoToPage();
    if (!target)
        return true;
    // An action other than first or previous counts as forwards.
    const bool backwards = target->GoToPageAction() == TGoToPageAction::gotopa_first ||
                           target->GoToPageAction() == TGoToPageAction::gotopa_prev;
    // Tiled output moves by objects, not pages. With 10 frames and 30 objects, start index 20
    // blocks forwards because 20 + 10 is not below 30; with 31 objects it is allowed. Backwards is
    // blocked only at start index 0.
    if (page->IsTiledQuickLayout)
        return backwards
                   ? page->Tiled_ObjectStartIndex != 0
                   : page->Tiled_ObjectStartIndex + page->Tiled_SingleFrameCount < page->Tiled_WOMObjectCount;
    // CurrentPage counts from 1: of 5 pages, page 1 blocks backwards and page 5 blocks forwards.
    return backwards ? page->CurrentPage != 1 : page->CurrentPage != page->PageCount;
}

void TWClass_WLConditionLink::BuildCellTextParameters(TWClass_BorlexTree& tree) const
{
    // This node is the parent of the two macro entries, so it has to be added first.
    TWClass_BorlexTreeNode* node =
        tree.AddNameDescriptorNode(nullptr, uint16_t(3308), nullptr, 46, u"CALCPARS"_s);
    tree.AddNameDescriptorNode(node, uint16_t(3439), nullptr, 110, u"%CELLTEXT"_s);
    tree.AddNameDescriptorNode(node, uint16_t(4133), nullptr, 110, u"%ObjectCount"_s);
}
