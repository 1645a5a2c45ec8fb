// The legend operations of the group.
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/legends/TW_LegendItems.h"

using namespace Qt::StringLiterals;

namespace TWGraphicGroupLegendDetail {

// The order of a group's legend: main signs, sub-signs, components, consistencies, measuring
// points, samples, groundwater. Items of no type are not collected.
constexpr TLegendItemType CollectedTypes[] = {
    legit_LayerMainSign,    legit_LayerSubSign, legit_LayerComponent, legit_Consistency,
    legit_MeasurementPoint, legit_Samples,      legit_Groundwater};

} // namespace TWGraphicGroupLegendDetail

void TWClass_GraphicGroup::LEGEND_FinalCalculation()
{
    using namespace TWGraphicGroupLegendDetail;
    auto items = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    const TWClass_GraphicObjects* children = Children();
    for (const TLegendItemType type : CollectedTypes) {
        auto collected = TW_Borlex::CreateRoot<TWClass_LegendItems>();
        for (qsizetype i = 0; children && i < children->Count(); ++i)
            if (TWClass_GraphicElementar* child = children->ElementAt(i))
                child->LEGEND_CollectItems(LegendItemTypeBit(type), *collected);
        collected->Compact(u"\r\n"_s);
        for (qsizetype i = 0; i < collected->Count(); ++i)
            items->AddClassCopyToCollection(collected->Item(i));
    }
    items->SetParentBorlex(this);
    FLegendItems = std::move(items);
}

TWClass_LegendItems* TWClass_GraphicGroup::LEGEND_GetItems()
{
    return static_cast<TWClass_LegendItems*>(FLegendItems.get());
}
