#include "graphics/documents/document/TW_MultiSelectedObjects.h"

#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiAnchorsGrp.h"
#include "graphics/documents/document/TW_MultiObjectsGrp.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_MultiSelectedObjects, TW_Borlex)

namespace TWMultiSelectedObjectsDetail {

constexpr uint16_t TextOnDifferentLayers = 3116;

bool IsGroup(const TWClass_GraphicElementar* element)
{
    return element->InheritsFrom(TWClass_GraphicGroup::StaticClass());
}

bool InGroup(const TWClass_GraphicElementar* element)
{
    return element->GetParentClass(TWClass_GraphicGroup::StaticClass()) != nullptr;
}

uint16_t Kind(const TWClass_GraphicElementar* element)
{
    const TWClass_GraphicBasic* basic = element->GetBasic();
    return basic ? basic->Ident() : uint16_t(WLOT_Null);
}

uint8_t Layer(const TWClass_GraphicElementar* element)
{
    const TWClass_GraphicBasic* basic = element->GetBasic();
    return basic ? basic->Layer() : 0;
}

} // namespace TWMultiSelectedObjectsDetail

void TWClass_MultiSelectedObjects::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_MultiObjectsGrp>(PropGroupFunctions);
    InitBorlexClass<TWClass_MultiAnchorsGrp>(PropGroupAnchors);
}

void TWClass_MultiSelectedObjects::DoneRuntimeFields()
{
    FSelectedObjects.clear();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_MultiSelectedObjects::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 2419;
}

QString TWClass_MultiSelectedObjects::GetUserClassName() const
{
    return LocalizedString(3115);
}

void TWClass_MultiSelectedObjects::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                                    TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

void TWClass_MultiSelectedObjects::TreeViewUI_CreateChildNodes()
{
    for (uint8_t ident : {PropGroupFunctions, PropGroupAnchors}) {
        if (TW_Borlex* child = GetChildObject(ident))
            TreeViewUI_AddChildClass(child);
    }
}

TW_Borlex* TWClass_MultiSelectedObjects::TreeViewUI_DefaultClass()
{
    return GetChildObject(PropGroupFunctions);
}

TWClass_Graphic* TWClass_MultiSelectedObjects::GetParentGraphic() const
{
    if (FSelectedObjects.empty())
        return nullptr;
    TW_Borlex* graphic = FSelectedObjects.front()->GetParentClass(TWClass_Graphic::StaticClass());
    return static_cast<TWClass_Graphic*>(graphic);
}

bool TWClass_MultiSelectedObjects::CanCreateGroup(int32_t& count) const
{
    using namespace TWMultiSelectedObjectsDetail;
    count = int32_t(FSelectedObjects.size());
    if (count <= 1)
        return false;
    return std::none_of(
        FSelectedObjects.begin(), FSelectedObjects.end(),
        [](const TWClass_GraphicElementar* element) { return IsGroup(element) || InGroup(element); });
}

bool TWClass_MultiSelectedObjects::CanDestroyGroup(int32_t& count) const
{
    using namespace TWMultiSelectedObjectsDetail;
    count = 0;
    for (const TWClass_GraphicElementar* element : FSelectedObjects) {
        if (!IsGroup(element))
            continue;
        // The plain groups before the first group of another kind.
        if (Kind(element) != WLOT_GraphicGroup)
            return false;
        ++count;
    }
    return count > 0;
}

bool TWClass_MultiSelectedObjects::CanDisableGrpElements(int32_t& count) const
{
    using namespace TWMultiSelectedObjectsDetail;
    count = int32_t(std::count_if(
        FSelectedObjects.begin(), FSelectedObjects.end(),
        [](const TWClass_GraphicElementar* element) { return !IsGroup(element) && InGroup(element); }));
    return count > 0;
}

bool TWClass_MultiSelectedObjects::CanEnableGrpElements(int32_t& count) const
{
    using namespace TWMultiSelectedObjectsDetail;
    count = int32_t(std::count_if(FSelectedObjects.begin(), FSelectedObjects.end(), IsGroup));
    return count > 0;
}

bool TWClass_MultiSelectedObjects::CanJoinGroups(int32_t& count) const
{
    using namespace TWMultiSelectedObjectsDetail;
    count = 0;
    bool singleFrame = false;
    bool multiFrame = false;
    for (const TWClass_GraphicElementar* element : FSelectedObjects) {
        const uint16_t kind = Kind(element);
        if (kind != WLOT_GraphicGroup && kind != WLOT_SObjectFrame && kind != WLOT_MObjectFrame)
            continue;
        ++count;
        singleFrame = singleFrame || kind == WLOT_SObjectFrame;
        multiFrame = multiFrame || kind == WLOT_MObjectFrame;
    }
    if (singleFrame && multiFrame)
        return false;
    return count > 1;
}

bool TWClass_MultiSelectedObjects::GetExtRSumme(TWRect& rectangle) const
{
    rectangle = TWRect();
    if (FSelectedObjects.empty())
        return false;
    rectangle = FSelectedObjects.front()->ExtR;
    for (const TWClass_GraphicElementar* element : FSelectedObjects) {
        rectangle.Left = std::min(rectangle.Left, element->ExtR.Left);
        rectangle.Top = std::min(rectangle.Top, element->ExtR.Top);
        rectangle.Right = std::max(rectangle.Right, element->ExtR.Right);
        rectangle.Bottom = std::max(rectangle.Bottom, element->ExtR.Bottom);
    }
    return true;
}

bool TWClass_MultiSelectedObjects::HasElementsInGroup() const
{
    return std::any_of(FSelectedObjects.begin(), FSelectedObjects.end(),
                       TWMultiSelectedObjectsDetail::InGroup);
}

void TWClass_MultiSelectedObjects::SetAnchorType(TGraphicAnchorType anchorType, bool dynamic)
{
    for (TWClass_GraphicElementar* element : FSelectedObjects) {
        if (TWClass_GraphicBasic* basic = element->GetBasic()) {
            basic->SetAnchorType(anchorType);
            basic->SetAnchorDynamic(dynamic);
        }
    }
}

QString TWClass_MultiSelectedObjects::GetMultiSelectedLayerName(int32_t& layerNumber) const
{
    using namespace TWMultiSelectedObjectsDetail;
    layerNumber = -1;
    if (FSelectedObjects.empty())
        return QString();
    const uint8_t first = Layer(FSelectedObjects.front());
    for (const TWClass_GraphicElementar* element : FSelectedObjects) {
        if (Layer(element) != first)
            return LocalizedString(TextOnDifferentLayers);
    }
    uint8_t number = first;
    const QString name = FSelectedObjects.front()->GetLayerName(number);
    layerNumber = number;
    return name;
}
