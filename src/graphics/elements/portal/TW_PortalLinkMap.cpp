#include "graphics/elements/portal/TW_PortalLinkMap.h"

#include "automation/links/TPageInformation.h"
#include "automation/links/TW_WLConditionLink.h"
#include "automation/links/TW_WLConditionLinks.h"
#include "automation/links/TW_WLLink.h"
#include "automation/links/TW_WLLinkParams.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_System.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"

void TW_PortalLinkMap::BasicLinkMap(const TWClass_GraphicElementar& element,
                                    const TWClass_WLConditionLinks* conditionLinks, const QString& hintText,
                                    int32_t& conditionFontColor,
                                    std::unique_ptr<TWClass_WLLinkParams>& linkParams,
                                    TWClass_LinkMapItems& items, const TWO_System& world)
{
    if (!element.PortalEnabled() || !conditionLinks)
        return;
    TPageInformation pageInfo;
    const bool hasPage = element.PORTAL_GetGraphicPageInfo(pageInfo);
    for (qsizetype i = 0; i < conditionLinks->Count(); ++i) {
        const TWClass_WLConditionLink* conditionLink = conditionLinks->ConditionLink(i);
        const TWClass_WLLink* link = conditionLink ? conditionLink->WLLink() : nullptr;
        if (!link || link->LinkType() != TWLinkType::glinkt_GoToPage)
            continue;
        if (conditionLink->CheckCanGoToPage(hasPage ? &pageInfo : nullptr)) {
            if (!linkParams)
                linkParams = TW_Borlex::CreateRoot<TWClass_WLLinkParams>();
            if (link->GetLinkParams(*linkParams, hasPage ? &pageInfo : nullptr))
                conditionFontColor = conditionLink->FontColor();
            else
                linkParams.reset();
        } else {
            linkParams.reset();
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
