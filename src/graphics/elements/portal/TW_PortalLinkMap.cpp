/*
 * Turns the condition links of a graphic element into link parameters, link-map areas and the
 * parameter lists offered while a link is edited. BasicLinkMap and CalculateLink hand their
 * results back through linkParams and conditionFontColor, which belong to the caller; the class
 * keeps no state of its own. AddLayoutQueryNames and AddLayoutQVCNames first find the destination
 * layout above the given object and then ask the current IBorlexPortalLinkTargets for its names.
 * BuildLinkParameters picks the lists by the class of the edited object.
 */
#include "graphics/elements/portal/TW_PortalLinkMap.h"

#include "automation/links/IBorlexPortalLinkTargets.h"
#include "automation/links/TPageInformation.h"
#include "automation/links/TW_WLConditionLink.h"
#include "automation/links/TW_WLConditionLinks.h"
#include "automation/links/TW_WLGetPortalData.h"
#include "automation/links/TW_WLGetPortalPage.h"
#include "automation/links/TW_WLGetPortalReport.h"
#include "automation/links/TW_WLGoToURL.h"
#include "automation/links/TW_WLLink.h"
#include "automation/links/TW_WLLinkParams.h"
#include "automation/links/TW_WLObjectID.h"
#include "automation/links/TW_WLQLSettingParam.h"
#include "automation/links/TW_WLQuery.h"
#include "automation/links/TW_WLQueryParam.h"
#include "automation/links/TW_WLShowDocument.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/graphics/world/TWO_System.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "querymodel/TLoadedSingleQueryResults.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "schema/fields/TLTO_BuildFieldListOptions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Table.h"

// linkParams is input as well as output: an object passed in is reused, and if no go-to-page link
// is met it still yields an area with the contents it came with. An element that is not
// portal-enabled, or null conditionLinks, leaves the outputs and items untouched.
void TW_PortalLinkMap::BasicLinkMap(const TWClass_GraphicElementar& element,
                                    const TWClass_WLConditionLinks* conditionLinks, const QString& hintText,
                                    int32_t& conditionFontColor,
                                    std::unique_ptr<TWClass_WLLinkParams>& linkParams,
                                    TWClass_LinkMapItems& items, const TWO_System& world)
{
    if (!element.PortalEnabled() || !conditionLinks)
        return;
    // The page information is passed on only when the element could fill it; otherwise the link
    // methods get null instead of a default-constructed object that looks like real data.
    TPageInformation pageInfo;
    const bool hasPage = element.PORTAL_GetGraphicPageInfo(pageInfo);
    // There is no break on a hit, so a later go-to-page link overrides an earlier one. If the
    // first can jump and the second cannot, the second frees linkParams, restores the font colour,
    // and no area is added.
    for (qsizetype i = 0; i < conditionLinks->Count(); ++i) {
        const TWClass_WLConditionLink* conditionLink = conditionLinks->ConditionLink(i);
        const TWClass_WLLink* link = conditionLink ? conditionLink->WLLink() : nullptr;
        if (!link || link->LinkType() != TWLinkType::glinkt_GoToPage)
            continue;
        if (conditionLink->CheckCanGoToPage(hasPage ? &pageInfo : nullptr)) {
            // Created on demand, because an earlier pass of the loop may have freed it.
            if (!linkParams)
                linkParams = TW_Borlex::CreateRoot<TWClass_WLLinkParams>();
            // When the link yields no parameters the object is freed again, while
            // conditionFontColor keeps the value it had before this link.
            if (link->GetLinkParams(*linkParams, hasPage ? &pageInfo : nullptr))
                conditionFontColor = conditionLink->FontColor();
            else
                linkParams.reset();
        } else {
            linkParams.reset();
            // An element without a font falls back to colour 0.
            const TWClass_Font* font = element.Font();
            conditionFontColor = font ? font->FontColor() : 0;
        }
    }
    if (!linkParams)
        return;
    TWClass_LinkMapItem* item = items.AddItem();
    const TWRect& extent = element.ExtR;
    item->SetRectangle(world.ConWX(extent.Left), world.ConWY(extent.Top), world.ConWX(extent.Right),
                       world.ConWY(extent.Bottom));
    item->SetBorlexServiceAction(linkParams->BorlexServiceAction());
    item->SetURLParams(linkParams->URLParams());
    item->SetHREFMacro(linkParams->HREFMacro());
    item->SetHintText(hintText);
    item->SetClientJumpPageNumber(static_cast<uint16_t>(linkParams->ClientJumpPageNumber));
}

// In contrast to BasicLinkMap this takes the first condition that holds, does not look at the link
// type and adds no area. For an element that is not portal-enabled it returns before the reset
// below, so linkParams keeps what the caller had in it.
void TW_PortalLinkMap::CalculateLink(const TWClass_GraphicElementar& element,
                                     const QString& dataSourceQueryName, uint16_t mFrameObjIndex,
                                     int32_t& conditionFontColor,
                                     std::unique_ptr<TWClass_WLLinkParams>& linkParams,
                                     const QString& conditionText,
                                     const TWClass_WLConditionLinks* conditionLinks)
{
    if (!element.PortalEnabled())
        return;
    const TWClass_TableStructure* structure = nullptr;
    const TWClass_Record* record = nullptr;
    // Without a database, a source query or a result row, structure and record stay null, and the
    // conditions are still tried with the text and the object count.
    if (element.DATA_Database()) {
        bool isMesPoint = false;
        QString mesPointINVID;
        QString invid;
        // Frame objects count from 1 and the lookup from 0: object 1 becomes index 0, and 0
        // becomes -1.
        const int32_t objectIndex = static_cast<int32_t>(mFrameObjIndex) - 1;
        element.DATA_GetObjectInvidInfo(objectIndex, isMesPoint, mesPointINVID, invid);
        if (TWClass_WQSingleQuery* query = element.DATA_GetSourceQuery(dataSourceQueryName)) {
            const TLoadedSingleQueryResult* result = element.DATA_FrameQueryResultNeeded(
                *query, isMesPoint ? tmofot_mespoint : tmofot_location, invid, nullptr, false);
            if (result && result->ResultTable && result->ResultTable->RecordCount() > 0) {
                // Both pointers are borrowed from the same result table, so they belong together,
                // and they are not freed here.
                structure = result->ResultTable->TableStructure();
                record = result->ResultTable->GetRecord(0);
            }
        }
    }
    // Reset before the check below, so that null conditionLinks end with no link rather than with
    // one left from a previous call.
    linkParams.reset();
    if (!conditionLinks)
        return;
    TPageInformation pageInfo;
    const bool hasPage = element.PORTAL_GetGraphicPageInfo(pageInfo);
    const TWClass_WLConditionLink* found = conditionLinks->FindTrueCondition(
        conditionText, record, element.DATA_ObjectCount(), structure, hasPage ? &pageInfo : nullptr);
    const TWClass_WLLink* link = found ? found->WLLink() : nullptr;
    if (!link)
        return;
    // The colour is taken before the parameters are requested, so a condition that holds still
    // sets it when its link yields none and linkParams ends up null.
    conditionFontColor = found->FontColor();
    linkParams = TW_Borlex::CreateRoot<TWClass_WLLinkParams>();
    if (!link->GetLinkParams(*linkParams, hasPage ? &pageInfo : nullptr))
        linkParams.reset();
}

namespace TWPortalLinkMapDetail {

// The object's parameters of its object type: its head tables or its location variables.
void AddObjectParameters(const TWClass_LoadedBorlexObject* object, TLTO_BuildFieldListOption option,
                         TWClass_BorlexTree& tree)
{
    // A null object or missing definitions add nothing, so callers can pass currentObject on
    // unchecked.
    const TWClass_ObjectTypeDefinitions* definitions = object ? object->ObjectTypeDefinitions() : nullptr;
    if (!definitions)
        return;
    // The location variables are those of the location level.
    constexpr int32_t LocationVariables = 3;
    definitions->BuildObjectTypeParameters(
        tree, nullptr, QString(), TLTO_BuildFieldListOptions(option), -1,
        option == TLTO_BuildFieldListOption::lbtvo_locvars ? LocationVariables : -1, QString(),
        object->ObjectDescriptor());
}

// The destination layout of the link above item; empty without one.
QString DestinationLayoutName(const TW_Borlex& item)
{
    // The lookup is by class, which is what makes the static_cast valid; the null result is caught
    // below.
    const auto* link = static_cast<const TWClass_WLLink*>(item.GetParentClass(TWClass_WLLink::StaticClass()));
    QString layoutName;
    if (!link || !link->GetDestinationLayout(layoutName))
        return {};
    return layoutName;
}

} // namespace TWPortalLinkMapDetail

void TW_PortalLinkMap::AddLayoutQueryNames(const TW_Borlex& query, TWClass_BorlexTree& tree)
{
    const QString layoutName = TWPortalLinkMapDetail::DestinationLayoutName(query);
    if (layoutName.isEmpty())
        return;
    // The names are fetched before the root node is made, so a layout without queries leaves no
    // childless caption in the tree.
    const QStringList names = IBorlexPortalLinkTargets::Current().LayoutQueryNames(query, layoutName);
    if (names.isEmpty())
        return;
    TWClass_BorlexTreeNode* root = tree.AddNameDescriptorNode(nullptr, layoutName, nullptr, 145, layoutName);
    for (const QString& name : names)
        tree.AddNameDescriptorNode(root, name, nullptr, 266, name);
}

// Appends to list and keeps the entries already in it; without a destination layout the list stays
// as it is.
void TW_PortalLinkMap::AddLayoutQVCNames(const TW_Borlex& setting, QStringList& list)
{
    const QString layoutName = TWPortalLinkMapDetail::DestinationLayoutName(setting);
    if (!layoutName.isEmpty())
        list.append(IBorlexPortalLinkTargets::Current().LayoutQVCNames(setting, layoutName));
}

// The first matching class test wins, so the order of the branches matters: if a portal-page
// target is also a TWClass_WLLink, it gets the portal layouts and not the object's head tables. A
// class that matches no branch adds nothing. Within a branch, the order of the calls is the order
// in which the groups are added to the tree.
void TW_PortalLinkMap::BuildLinkParameters(const TWClass_GraphicElementar& element,
                                           const TWClass_LoadedBorlexObject* currentObject,
                                           const QString& dataSourceQueryName, TWClass_BorlexTree& tree,
                                           const TW_Borlex* propObject, uint8_t propID)
{
    using namespace TWPortalLinkMapDetail;
    using O = TLTO_BuildFieldListOption;
    if (!propObject)
        return;
    if (propObject->InheritsFrom(TWClass_WLConditionLink::StaticClass())) {
        const auto* conditionLink = static_cast<const TWClass_WLConditionLink*>(propObject);
        // Only a record condition needs the query's fields; other conditions build their list
        // themselves, without the element or its query.
        if (conditionLink->ConditionLinkType() == Tcltype::tcl_recordcondition)
            element.AddDataSourceQueryParams(dataSourceQueryName, tree);
        else
            conditionLink->BuildCellTextParameters(tree);
    } else if (propObject->InheritsFrom(TWClass_WLObjectID::StaticClass())) {
        AddObjectParameters(currentObject, O::lbtvo_locvars, tree);
        element.AddDataSourceQueryParams(dataSourceQueryName, tree);
    } else if (propObject->InheritsFrom(TWClass_WLGetPortalPage::StaticClass()) ||
               propObject->InheritsFrom(TWClass_WLGetPortalData::StaticClass())) {
        element.AddDataSourceQueryParams(dataSourceQueryName, tree);
        element.PORTAL_AddPortalInformation(tree, 1);
    } else if (propObject->InheritsFrom(TWClass_WLGetPortalReport::StaticClass())) {
        element.AddDataSourceQueryParams(dataSourceQueryName, tree);
        // This is the one branch that reads propID. The default 0 differs from PropLayoutListName,
        // so it leads to the report names.
        if (propID == TWClass_WLGetPortalReport::PropLayoutListName)
            element.PORTAL_AddPortalInformation(tree, 2);
        else
            static_cast<const TWClass_WLGetPortalReport*>(propObject)->AddReportNames(tree);
    } else if (propObject->InheritsFrom(TWClass_WLQueryParam::StaticClass()) ||
               propObject->InheritsFrom(TWClass_WLQLSettingParam::StaticClass()) ||
               propObject->InheritsFrom(TWClass_WLShowDocument::StaticClass()) ||
               propObject->InheritsFrom(TWClass_WLGoToURL::StaticClass()) ||
               propObject->InheritsFrom(TWClass_WLLink::StaticClass())) {
        // With no currentObject both AddObjectParameters calls do nothing, and the query fields
        // are offered alone.
        AddObjectParameters(currentObject, O::lbtvo_addallheadtables, tree);
        element.AddDataSourceQueryParams(dataSourceQueryName, tree);
        AddObjectParameters(currentObject, O::lbtvo_locvars, tree);
    } else if (propObject->InheritsFrom(TWClass_WLQuery::StaticClass())) {
        AddLayoutQueryNames(*propObject, tree);
    }
}
